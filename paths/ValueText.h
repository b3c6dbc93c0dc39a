// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A number as it appears in a message to the user: up to six significant
// digits, no trailing zeros ("0", "0.2", "-1.5", "1e-09", "inf", "nan").
std::string ValueText(double Value);

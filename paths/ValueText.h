// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A number as it appears in a message to the user: up to six significant
// digits, no trailing zeros ("0", "0.2", "-1.5", "1e-09", "inf", "nan").
std::string ValueText(double Value);

// The shortest text that reads back as exactly Value, with a point whatever
// the locale ("0.5", "0.99990001", "1e-05"): for a value whose last digits
// matter, such as a speed just above a limit.
std::string ExactValueText(double Value);

// Text without the blanks at either end: spaces, tabs, and the carriage
// return a line with a CRLF end keeps.
std::string TrimmedText(const std::string& Text);

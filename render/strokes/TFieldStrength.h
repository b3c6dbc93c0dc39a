// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the field-strength layer under the lines shows (TFieldStrengthMap).
enum class TFieldStrength : uint8_t {
  Off,
  Total,      // |E| of the whole field, on a logarithmic scale
  Radiation,  // the radiation part's signed transverse component, a diverging scale
};

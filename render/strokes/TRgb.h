// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// An opaque colour, 0..255 per component.
struct TRgb {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;

  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A device pixel: column X, row Y (rows grow downward).
struct TPixelPoint {
  int32_t X = 0;
  int32_t Y = 0;

  friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

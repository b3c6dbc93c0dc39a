// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A 1-pixel solid line between two device pixels, both end pixels included.
// X1 == X2 and Y1 == Y2 is a stroke of zero length, which still covers its one
// pixel.
struct TStroke {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;

  friend bool operator==(const TStroke&, const TStroke&) = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A rectangle of device pixels; all four edges belong to it (as PointInRect).
struct TPixelRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

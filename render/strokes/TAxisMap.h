// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

// One axis of a chart: pixel = Offset + Scale * value, value in model units
// (after any translation of the view), pixel in device pixels of the canvas.
// A vertical axis has a negative Scale, since pixel rows grow downward.
struct TAxisMap {
  // Pixels further out than this are clamped to it: 2^28 leaves room for the
  // sums and differences of two coordinates, and a rasterizer's 16.16 fixed
  // point slopes, in 64-bit arithmetic without overflow. Such a point lies
  // hundreds of thousands of screens away, so a clamped stroke still leaves
  // the visible area in practically the same direction.
  static constexpr int32_t PixelLimit = 1 << 28;

  double Offset = 0.0;  // pixel of value 0
  double Scale = 1.0;   // pixels per model unit

  // The pixel of a value, rounded to nearest with halves going up (as qRound),
  // clamped to +-PixelLimit; NaN gives -PixelLimit. Inline, with the usual
  // case first: a frame converts every node of the grid.
  int32_t ToPixel(double value) const { return FloorPixel(Offset + Scale * value + 0.5); }

  // floor(p) clamped to +-PixelLimit, NaN giving -PixelLimit: ToPixel's
  // rounding for a pixel coordinate already moved on by half a pixel.
  static int32_t FloorPixel(double p) {
    constexpr double limit = static_cast<double>(PixelLimit);
    if (std::fabs(p) < limit) [[likely]] {
      const int32_t truncated = static_cast<int32_t>(p);                // towards zero
      return truncated - (p < static_cast<double>(truncated) ? 1 : 0);  // floor
    }
    return p >= limit ? PixelLimit : -PixelLimit;  // NaN fails both tests
  }

  // The value at a (possibly fractional) pixel.
  double ToValue(double pixel) const { return (pixel - Offset) / Scale; }
};

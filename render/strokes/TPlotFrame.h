// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TAxisMap.h"
#include "TPixelRect.h"
#include "TVector2D.h"

// Height over width of a drawing area, pixels: the model's y extent per unit
// of x, so that both axes get the same scale and circles stay round. A
// collapsed width counts as one pixel.
inline double AspectRatio(int32_t WidthPx, int32_t HeightPx) {
  return static_cast<double>(HeightPx) / static_cast<double>(WidthPx > 1 ? WidthPx : 1);
}

// Everything the stroke builder needs to know about the chart it draws on.
struct TPlotFrame {
  TAxisMap XAxis;           // chart value to pixel column
  TAxisMap YAxis;           // chart value to pixel row; its scale also sets the arc step
  TPixelRect Bounds;        // the chart's drawing area; what cannot reach it is skipped
  int32_t MaxPiecePx = 10;  // pixels: node pairs this close are joined by one straight stroke
  // Pixels beyond Bounds from which a line can still colour a pixel inside
  // them: 0 for the screen's one-pixel lines, about half the pen for a
  // picture's wide ones. Straight strokes, arc pieces and runs of rows that
  // lie further out are left out.
  int32_t OverhangPx = 0;
  // The model point drawn at chart value (0, 0): (0, 0) for the main chart,
  // the particle position for the zoomed view. Every model point is translated
  // by -Origin before it is converted to pixels.
  TVector2D Origin;
};

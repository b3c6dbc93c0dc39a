#pragma once

#include <cstdint>

#include "TAxisMap.h"
#include "TPixelRect.h"
#include "TVector2D.h"

// Everything the stroke builder needs to know about the chart it draws on.
struct TPlotFrame {
  TAxisMap XAxis;           // chart value to pixel column
  TAxisMap YAxis;           // chart value to pixel row; its scale also sets the arc step
  TPixelRect Bounds;        // the chart's drawing area; arc pieces outside it are skipped
  int32_t MaxPiecePx = 10;  // pixels: node pairs this close are joined by one straight stroke
  // The model point drawn at chart value (0, 0): (0, 0) for the main chart,
  // the particle position for the zoomed view. Every model point is translated
  // by -Origin before it is converted to pixels.
  TVector2D Origin;
};

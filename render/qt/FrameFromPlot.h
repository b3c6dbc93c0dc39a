// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TPlotFrame.h"
#include "TVector2D.h"

class QCustomPlot;

// The plot frame of a chart as it is laid out now: each axis map is read
// from the chart's own axis (its pixels at values 0 and 1), so every
// conversion follows the chart's ranges and geometry; Bounds is the chart's
// viewport, the whole drawing area, edges included.
TPlotFrame FrameFromPlot(const QCustomPlot& Plot, int32_t MaxPiecePx, TVector2D Origin);

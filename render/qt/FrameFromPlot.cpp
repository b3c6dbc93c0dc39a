// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameFromPlot.h"

#include <qcustomplot.h>

namespace {

// Axes are linear: two samples give offset and scale exactly.
TAxisMap MapOf(const QCPAxis& Axis) {
  const double atZero = Axis.coordToPixel(0.0);
  // Pixels per unit, negative where values grow upward, since pixel rows count downward.
  return TAxisMap{atZero, Axis.coordToPixel(1.0) - atZero};
}

}  // namespace

TPlotFrame FrameFromPlot(const QCustomPlot& Plot, int32_t MaxPiecePx, TVector2D Origin) {
  TPlotFrame frame;
  frame.XAxis = MapOf(*Plot.xAxis);
  frame.YAxis = MapOf(*Plot.yAxis);
  const QRect viewport = Plot.viewport();
  // QRect's right() and bottom() are the last pixels inside: a viewport 100 wide from 0 gives 0 to
  // 99.
  frame.Bounds = TPixelRect{viewport.left(), viewport.top(), viewport.right(), viewport.bottom()};
  frame.MaxPiecePx = MaxPiecePx;
  frame.Origin = Origin;
  return frame;
}

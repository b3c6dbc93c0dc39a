// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "TColourScheme.h"
#include "TDisplayList.h"
#include "TFieldSimulation.h"
#include "TLayerSwitches.h"
#include "TPath.h"
#include "TPlotFrame.h"
#include "TRgb.h"

// How the frame is meant to be drawn.
struct TFrameLook {
  TColourScheme Scheme = TColourScheme::Dark;  // the layers' colours
  // Wavefront strokes wavefront by wavefront (row by row, each around its
  // circle) instead of in the grid's column order, so that every line of a
  // stroke layer is a run of consecutive strokes, each starting where the
  // one before ended, which a backend can join into one path. For
  // pictures; the screen keeps the column order, which reads the grid in
  // storage order.
  bool LinesInOrder = false;
};

// Composes the display list of a whole chart repaint, layer by layer in the
// order the layers must cover one another. Backends only paint the result.
class TFrameComposer {
 public:
  using TLook = TFrameLook;

  // The main chart (Frame.Origin normally (0, 0)). Each switched-on layer gets
  // its own entry, in this order: field lines; wavefronts; node points; the
  // trajectory; then, with the field lines, the charge disc at the pixel of
  // node (0, 0), over everything else; in the colours of Look.Scheme. A layer that is on but has
  // nothing to draw is still there, empty, so the layers depend on the switches alone. The stroke
  // layers are built on two threads when TwoThreads says so, by default when the grid is large
  // enough to gain (TStrokeBuilder::UsesTwoThreads); the list is the same either way.
  static void ComposeMainFrame(const TFieldSimulation& Sim, const TPath& Path,
                               int32_t PointsPerLine, int32_t LineCount, const TPlotFrame& Frame,
                               TLayerSwitches Switches, TDisplayList& Out, TLook Look = {},
                               std::optional<bool> TwoThreads = std::nullopt);

  // The zoomed view (Frame.Origin = the particle position Pos): field lines
  // without the disc, wavefronts, then the disc at the pixel of chart value
  // (0, 0), i.e. on the particle, over everything else. No switch applies.
  static void ComposeZoomFrame(const TFieldSimulation& Sim, int32_t PointsPerLine,
                               int32_t LineCount, const TPlotFrame& Frame, TDisplayList& Out,
                               TColourScheme Scheme = TColourScheme::Dark);
};

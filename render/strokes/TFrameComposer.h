// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "TDisplayList.h"
#include "TFieldSimulation.h"
#include "TLayerSwitches.h"
#include "TPath.h"
#include "TPlotFrame.h"
#include "TRgb.h"

// Composes the display list of a whole chart repaint, layer by layer in the
// order the layers must cover one another. Backends only paint the result.
class TFrameComposer {
 public:
  static constexpr TRgb FieldLinePen{0, 200, 255};
  static constexpr TRgb DiscPen{255, 0, 0};
  static constexpr TRgb DiscBrush{0, 0, 255};
  static constexpr TRgb WavefrontPen{255, 100, 150};
  static constexpr TRgb NodePointPen{255, 255, 255};
  static constexpr TRgb TrajectoryPen{230, 230, 0};

  // The main chart (Frame.Origin normally (0, 0)). Each switched-on layer gets
  // its own entry, in this order: field lines, then the charge disc at the
  // pixel of node (0, 0), both with ShowEFieldLines; wavefronts; node points;
  // the trajectory. A layer that is on but has nothing to draw is still
  // there, empty, so the layers depend on the switches alone. The stroke
  // layers are built on two threads when TwoThreads says so, by default when
  // the grid is large enough to gain (TStrokeBuilder::UsesTwoThreads); the
  // list is the same either way.
  static void ComposeMainFrame(const TFieldSimulation& Sim, const TPath& Path,
                               int32_t PointsPerLine, int32_t LineCount, const TPlotFrame& Frame,
                               TLayerSwitches Switches, TDisplayList& Out,
                               std::optional<bool> TwoThreads = std::nullopt);

  // The zoomed view (Frame.Origin = the particle position Pos): field lines
  // without the disc, wavefronts, then the disc at the pixel of chart value
  // (0, 0), i.e. on the particle, over everything else. No switch applies.
  static void ComposeZoomFrame(const TFieldSimulation& Sim, int32_t PointsPerLine,
                               int32_t LineCount, const TPlotFrame& Frame, TDisplayList& Out);
};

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

// What the main frame draws over the field besides the grid, when its
// switches ask for it: the charge's motion as arrows, and the length of the
// scale unit for the scale bar's label.
struct TFrameOverlay {
  TVector2D Velocity;          // fraction of the wave speed
  TVector2D Acceleration;      // change of Velocity per unit model time
  double MetresPerUnit = 1.0;  // length of one model unit (TScaleUnit)
};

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
  // Width of the raster's lines and scale of the charge disc
  // (TDisplayList::LineWidthPx): 1 on screen, ScreenLineWidthPx in the
  // presentation mode.
  int32_t LineWidthPx = 1;
  TFrameOverlay Overlay{};
};

// Composes the display list of a whole chart repaint, layer by layer in the
// order the layers must cover one another. Backends only paint the result.
class TFrameComposer {
 public:
  using TLook = TFrameLook;

  // The screen's line width for a chart ChartWidthPx pixels wide: 1 pixel,
  // the fast path; for a projector (Presentation) 2 pixels, and 3 on a chart
  // of full-HD width or more, where a projector's pixels are smallest on the
  // wall.
  static constexpr int32_t PresentationWideChartPx = 1600;
  static int32_t ScreenLineWidthPx(bool Presentation, int32_t ChartWidthPx) {
    if (!Presentation) return 1;
    return ChartWidthPx >= PresentationWideChartPx ? 3 : 2;
  }

  // Arrow lengths, pixels. The velocity's grows with the speed, ArrowPx at
  // the wave speed. The acceleration's shows its direction and, saturating,
  // its size: ArrowPx |a| / (|a| + AccelerationHalfLength), half of ArrowPx
  // at 4 per unit time (a circle of radius 0.2 at 0.9 of the wave speed).
  static constexpr double ArrowPx = 100.0;
  static constexpr double AccelerationHalfLength = 4.0;  // per unit model time
  static constexpr double ArrowHeadPx = 10.0;
  // The scale bar: the longest of 1, 2 or 5 times a power of ten model
  // units that stays within this share of the chart's width, so that a
  // plain frame shows one unit; ScaleBarMarginPx from the bottom left.
  static constexpr double ScaleBarShare = 0.6;
  static constexpr int32_t ScaleBarMarginPx = 20;
  static double ScaleBarUnits(double PixelsPerUnit, int32_t ChartWidthPx);

  // The main chart (Frame.Origin normally (0, 0)). Each switched-on layer gets
  // its own entry, in this order: the field's strength (an image,
  // TFieldStrengthMap, on two threads unless TwoThreads is false); field lines; wavefronts; node
  // points; the trajectory; with ShowMotionArrows the velocity arrow, then the acceleration arrow,
  // from the charge; with ShowScaleBar the bar, then its label; with the field strength its colour
  // bar (image, outline, labels); then, with the field lines, the charge disc at the pixel of node
  // (0, 0), over everything else; in the colours of Look.Scheme. A layer that is on but has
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
                               TColourScheme Scheme = TColourScheme::Dark, int32_t LineWidthPx = 1);
};

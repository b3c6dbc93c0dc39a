// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFrameComposer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "TFieldStrengthMap.h"
#include "TScaleUnit.h"

#include "TStrokeBuilder.h"
#include "VectorRegisters.h"

namespace {

// Where the second thread of a frame builds its half of the columns.
TColumnLayers SecondHalf(TDisplayList& List) {
  return TColumnLayers{&List.SecondHalfFieldLines, &List.SecondHalfWavefronts,
                       &List.SecondHalfNodePoints};
}

// An arrow from At, LengthPx long, in the pixel direction of the model
// vector Dir (the vertical axis points down on the page): a shaft and two
// head strokes at 25 degrees. Nothing for a zero vector or length.
void AddArrow(std::vector<TStroke>& Strokes, TPixelPoint At, const TPlotFrame& Frame, TVector2D Dir,
              double LengthPx) {
  const double dx = Dir.X * (Frame.XAxis.Scale < 0 ? -1.0 : 1.0);
  const double dy = Dir.Y * (Frame.YAxis.Scale < 0 ? -1.0 : 1.0);
  const double norm = std::hypot(dx, dy);
  if (!(norm > 0.0) || !(LengthPx >= 1.0) || !std::isfinite(norm)) return;
  const double ux = dx / norm;
  const double uy = dy / norm;
  const auto px = [](double v) { return static_cast<int32_t>(std::lround(v)); };
  const double tipX = At.X + LengthPx * ux;
  const double tipY = At.Y + LengthPx * uy;
  Strokes.push_back(TStroke{At.X, At.Y, px(tipX), px(tipY)});
  const double head = std::min(TFrameComposer::ArrowHeadPx, 0.5 * LengthPx);
  const double c = std::cos(0.436332313);  // 25 degrees
  const double s = std::sin(0.436332313);
  for (const double side : {1.0, -1.0}) {
    const double bx = -ux * c - side * uy * s;
    const double by = -uy * c + side * ux * s;
    Strokes.push_back(TStroke{px(tipX), px(tipY), px(tipX + head * bx), px(tipY + head * by)});
  }
}

}  // namespace

double TFrameComposer::ScaleBarUnits(double PixelsPerUnit, int32_t ChartWidthPx) {
  const double room = ScaleBarShare * ChartWidthPx / std::fabs(PixelsPerUnit);  // units
  if (!(room > 0.0) || !std::isfinite(room)) return 1.0;
  double decade = std::pow(10.0, std::floor(std::log10(room)));
  for (;;) {
    for (const double step : {5.0, 2.0, 1.0}) {
      if (step * decade <= room * (1.0 + 1e-12)) return step * decade;
    }
    decade /= 10.0;  // only when rounding put room just below the decade
  }
}

void TFrameComposer::ComposeMainFrame(const TFieldSimulation& Sim, const TPath& Path,
                                      int32_t PointsPerLine, int32_t LineCount,
                                      const TPlotFrame& Frame, TLayerSwitches Switches,
                                      TDisplayList& Out, TLook Look,
                                      std::optional<bool> TwoThreads) {
  // The painting thread may come here from Qt's AVX2 code (VectorRegisters.h).
  ClearUpperVectorHalves();
  Out.Clear();
  Out.LineWidthPx = Look.LineWidthPx;
  const TSchemeColours colours = SchemeColours(Look.Scheme);
  const TStrokeBuilder builder(Frame);
  // Both stroke layers are begun before they are filled, so that they can be
  // built in one pass over the grid. Layers are found by index afterwards:
  // beginning a layer may move the others.
  constexpr size_t none = static_cast<size_t>(-1);
  size_t fieldLines = none;
  size_t wavefronts = none;
  size_t nodePoints = none;
  // The field's strength under everything else.
  if (Switches.FieldStrength != TFieldStrength::Off) {
    TFieldStrengthMap::AddMap(Sim, Frame, Switches.FieldStrength, Look.Scheme,
                              Out.Begin(TLayerKind::Image, TRgb{}), TwoThreads.value_or(true),
                              &Out.MapRows);
  }
  if (Switches.ShowEFieldLines) {
    fieldLines = Out.Layers.size();
    Out.Begin(TLayerKind::Strokes, colours.FieldLine);
  }
  if (Switches.ShowWavefront) {
    wavefronts = Out.Layers.size();
    Out.Begin(TLayerKind::Strokes, colours.Wavefront);
  }
  if (Switches.ShowNodePoints) {
    nodePoints = Out.Layers.size();
    Out.Begin(TLayerKind::Squares, colours.NodePoint);
  }
  builder.FindShownRowRuns(Sim, PointsPerLine, Out.ShownRowRuns);
  if (Look.LinesInOrder && wavefronts != none) {
    // Field lines are built line by line anyway; wavefronts need a pass of their own.
    builder.AddWavefrontRows(Sim, PointsPerLine, LineCount, Out.Layers[wavefronts].Strokes);
    wavefronts = none;
  }
  if (fieldLines != none || wavefronts != none || nodePoints != none) {
    const TColumnLayers layers{fieldLines != none ? &Out.Layers[fieldLines].Strokes : nullptr,
                               wavefronts != none ? &Out.Layers[wavefronts].Strokes : nullptr,
                               nodePoints != none ? &Out.Layers[nodePoints].Points : nullptr};
    builder.AddColumnsOnThreads(
        Sim, PointsPerLine, LineCount, layers,
        TwoThreads.value_or(TStrokeBuilder::UsesTwoThreads(PointsPerLine, LineCount)),
        SecondHalf(Out), Out.ShownRowRuns, &Out.FirstHalfShare);
  }
  if (Switches.ShowTrajectory) {
    builder.AddTrajectory(Path, Out.Begin(TLayerKind::Polyline, colours.Trajectory).Points);
  }
  const TFrameOverlay& overlay = Look.Overlay;
  if (Switches.ShowMotionArrows) {
    const TPixelPoint at = builder.Pixel(Sim.Pos);
    const TVector2D v = overlay.Velocity;
    AddArrow(Out.Begin(TLayerKind::Strokes, colours.VelocityArrow).Strokes, at, Frame, v,
             ArrowPx * std::min(1.0, std::hypot(v.X, v.Y)));
    const TVector2D a = overlay.Acceleration;
    const double size = std::hypot(a.X, a.Y);
    AddArrow(Out.Begin(TLayerKind::Strokes, colours.AccelerationArrow).Strokes, at, Frame, a,
             ArrowPx * size / (size + AccelerationHalfLength));
  }
  if (Switches.ShowScaleBar) {
    const int32_t width = Frame.Bounds.Right - Frame.Bounds.Left + 1;
    const double units = ScaleBarUnits(Frame.XAxis.Scale, width);
    const int32_t length = static_cast<int32_t>(std::lround(units * std::fabs(Frame.XAxis.Scale)));
    const int32_t left = Frame.Bounds.Left + ScaleBarMarginPx;
    const int32_t y = Frame.Bounds.Bottom - ScaleBarMarginPx;
    constexpr int32_t tick = 6;  // pixels up from the bar at both ends
    std::vector<TStroke>& bar = Out.Begin(TLayerKind::Strokes, colours.Text).Strokes;
    bar.push_back(TStroke{left, y, left + length, y});
    bar.push_back(TStroke{left, y - tick, left, y});
    bar.push_back(TStroke{left + length, y - tick, left + length, y});
    TDrawLayer& label = Out.Begin(TLayerKind::Label, colours.Text);
    label.Points.push_back(TPixelPoint{left + tick, y - tick - 2});
    label.Text = WithPrefix(units * overlay.MetresPerUnit, "m");
  }
  TFieldStrengthMap::AddColourBar(Frame, Switches.FieldStrength, Look.Scheme, Out);
  // The charge last, over the wavefronts and its own path, as in the zoomed
  // view: where it is must never be hidden.
  if (Switches.ShowEFieldLines) {
    TDrawLayer& disc = Out.Begin(TLayerKind::Disc, colours.DiscPen, colours.DiscBrush);
    // Node (0, 0) is the newest emission: at the particle when the emission
    // point is tracked, at the origin when it is not.
    if (TStrokeBuilder::GridMatches(Sim, PointsPerLine, LineCount)) {
      disc.Points.push_back(builder.Pixel(Sim.NodePos(0, 0)));
    }
  }
}

void TFrameComposer::ComposeZoomFrame(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                      int32_t LineCount, const TPlotFrame& Frame, TDisplayList& Out,
                                      TColourScheme Scheme, int32_t LineWidthPx) {
  ClearUpperVectorHalves();
  Out.Clear();
  Out.LineWidthPx = LineWidthPx;
  const TSchemeColours colours = SchemeColours(Scheme);
  const TStrokeBuilder builder(Frame);
  Out.Begin(TLayerKind::Strokes, colours.FieldLine);
  Out.Begin(TLayerKind::Strokes, colours.Wavefront);
  builder.FindShownRowRuns(Sim, PointsPerLine, Out.ShownRowRuns);
  builder.AddColumnsOnThreads(
      Sim, PointsPerLine, LineCount,
      TColumnLayers{&Out.Layers[0].Strokes, &Out.Layers[1].Strokes, nullptr},
      TStrokeBuilder::UsesTwoThreads(PointsPerLine, LineCount), SecondHalf(Out), Out.ShownRowRuns,
      &Out.FirstHalfShare);
  Out.Begin(TLayerKind::Disc, colours.DiscPen, colours.DiscBrush)
      .Points.push_back(TPixelPoint{Frame.XAxis.ToPixel(0.0), Frame.YAxis.ToPixel(0.0)});
}

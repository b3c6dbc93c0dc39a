// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFrameComposer.h"

#include <cstddef>

#include "TStrokeBuilder.h"
#include "VectorRegisters.h"

namespace {

// Where the second thread of a frame builds its half of the columns.
TColumnLayers SecondHalf(TDisplayList& List) {
  return TColumnLayers{&List.SecondHalfFieldLines, &List.SecondHalfWavefronts,
                       &List.SecondHalfNodePoints};
}

}  // namespace

void TFrameComposer::ComposeMainFrame(const TFieldSimulation& Sim, const TPath& Path,
                                      int32_t PointsPerLine, int32_t LineCount,
                                      const TPlotFrame& Frame, TLayerSwitches Switches,
                                      TDisplayList& Out, TLook Look,
                                      std::optional<bool> TwoThreads) {
  // The painting thread may come here from Qt's AVX2 code (VectorRegisters.h).
  ClearUpperVectorHalves();
  Out.Clear();
  const TSchemeColours colours = SchemeColours(Look.Scheme);
  const TStrokeBuilder builder(Frame);
  // Both stroke layers are begun before they are filled, so that they can be
  // built in one pass over the grid. Layers are found by index afterwards:
  // beginning a layer may move the others.
  constexpr size_t none = static_cast<size_t>(-1);
  size_t fieldLines = none;
  size_t wavefronts = none;
  size_t nodePoints = none;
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
                                      TColourScheme Scheme) {
  ClearUpperVectorHalves();
  Out.Clear();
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

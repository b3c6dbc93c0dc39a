// SPDX-License-Identifier: GPL-3.0-or-later

#include "TWebSession.h"

#include <algorithm>

#include "TColourScheme.h"
#include "TCommandLine.h"
#include "TFrameComposer.h"
#include "TRasterCanvas.h"
#include "TSetupFile.h"

TWebSession::TWebSession() {
  // The grid of the state's model size, as the window allocates it before its
  // first reset; a reset of a grid not yet allocated is refused.
  static_cast<void>(
      Driver.ChangeModelSize(State.PointsPerLine, State.LineCount, State.NodeInterval));
  Driver.Reset();
}

TStatus TWebSession::ApplySetup(const std::string& Text) {
  const TSetupFile::TParsed setup = TSetupFile::Parse(Text);
  if (!setup.Status) return setup.Status;
  const TCommandLine line = TCommandLine::Parse(setup.Args);
  return TSetupFile::Apply(line, State, Driver);
}

std::string TWebSession::SetupText() {
  return TSetupFile::Text(State);
}

void TWebSession::Tick(bool Held, double X, double Y) {
  State.Drag.Active = Held && State.TrajectoryKind == TTrajectoryKind::Mouse;
  Driver.Tick(State.Drag.Active ? std::optional<TVector2D>(TVector2D{X, Y}) : std::nullopt);
}

void TWebSession::Reset() {
  Driver.Reset();
}

TPlotFrame TWebSession::Frame(int32_t Width, int32_t Height) const {
  // The chart's axes map values linearly onto the whole drawing area: x from
  // the left edge across Width pixels, y from the bottom row up Height
  // pixels, as a chart whose axis rectangle is the whole canvas.
  const double aspect = AspectRatio(Width, Height);
  const TPlotView& view = State.View;
  const double xLower = view.CentreX - 1.0 / view.Zoom;
  const double yLower = view.CentreY - aspect / view.Zoom;
  const double xScale = Width * view.Zoom / 2.0;
  const double yScale = Height * view.Zoom / (2.0 * aspect);
  TPlotFrame frame;
  frame.XAxis = TAxisMap{-xLower * xScale, xScale};
  frame.YAxis = TAxisMap{(Height - 1) + yLower * yScale, -yScale};
  frame.Bounds = TPixelRect{0, 0, Width - 1, Height - 1};
  frame.MaxPiecePx = State.MaxPiecePx;
  return frame;
}

const std::vector<uint8_t>& TWebSession::Draw(int32_t Width, int32_t Height) {
  Width = std::max(Width, 1);
  Height = std::max(Height, 1);
  State.AspectRatio = AspectRatio(Width, Height);
  const size_t count = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  const uint32_t background = TRasterCanvas::Argb(SchemeColours(State.ColourScheme).Background);
  Pixels.assign(count, background);
  TFrameComposer::ComposeMainFrame(State.Field, State.Trajectory.Path, State.PointsPerLine,
                                   State.LineCount, Frame(Width, Height), ShownLayers(State), List,
                                   TFrameLook{State.ColourScheme});
  TRasterCanvas canvas(Pixels.data(), Width, Height, Width);
  canvas.Draw(List);
  Rgba.resize(count * 4);
  uint8_t* out = Rgba.data();
  for (const uint32_t pixel : Pixels) {
    *out++ = static_cast<uint8_t>(pixel >> 16);
    *out++ = static_cast<uint8_t>(pixel >> 8);
    *out++ = static_cast<uint8_t>(pixel);
    *out++ = static_cast<uint8_t>(pixel >> 24);
  }
  return Rgba;
}

const TRadiationPattern& TWebSession::Pattern() {
  PowerPattern.Compute(Driver.Velocity(), Driver.Acceleration());
  return PowerPattern;
}

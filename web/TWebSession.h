// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TDisplayList.h"
#include "TPlotFrame.h"
#include "TProgramState.h"
#include "TRadiationPattern.h"
#include "TSimulationDriver.h"
#include "TStatus.h"

// The page's side of the program: one program state with its driver, and
// the frame drawn from it. Everything the page does goes through the same
// driver, set-up files and composer as the window, so the page shows what
// the desktop shows.
class TWebSession {
 public:
  // The program as it starts: the start-up state, reset.
  TWebSession();

  // Puts the program into the set-up of Text, a setup file's text, with the
  // same checks and messages as opening the file in the window; a refusal
  // changes nothing.
  TStatus ApplySetup(const std::string& Text);

  // The set-up now, as a setup file's text. The view is the page's.
  std::string SetupText();

  // One tick; while the charge is held (Drag.Active), towards the model
  // point (X, Y).
  void Tick(bool Held, double X, double Y);
  void Reset();

  // The main plot's frame for a drawing area of Width x Height pixels and
  // the view in State.View: the x range is CentreX -+ 1 / Zoom across the
  // whole width, the y range follows with the same scale, the model's y
  // upward.
  TPlotFrame Frame(int32_t Width, int32_t Height) const;

  // Draws the main plot into Rgba (Width x Height pixels, 4 bytes each in the
  // order red, green, blue, alpha, as a canvas' image data): the scheme's
  // background, then the composer's layers through the raster canvas.
  // Returns the pixels.
  const std::vector<uint8_t>& Draw(int32_t Width, int32_t Height);
  // The same frame as 0xAARRGGBB pixels, as the desktop's raster canvas
  // leaves them.
  const std::vector<uint32_t>& Argb() const { return Pixels; }

  // The power pattern of the motion now.
  const TRadiationPattern& Pattern();

  TProgramState State;
  TSimulationDriver Driver{State};

 private:
  std::vector<uint32_t> Pixels;
  std::vector<uint8_t> Rgba;
  TDisplayList List;
  TRadiationPattern PowerPattern;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TFieldStrength.h"

// Which layers the main chart shows.
struct TLayerSwitches {
  bool ShowEFieldLines = true;  // field lines and the charge disc
  bool ShowWavefront = false;
  bool ShowNodePoints = false;
  bool ShowTrajectory = false;    // set by the window for every preset trajectory
  bool ShowMotionArrows = false;  // the charge's velocity and acceleration as arrows
  bool ShowScaleBar = false;      // a bar of one model unit, labelled in metres
  // The field's strength as colours under the lines, with a colour bar.
  TFieldStrength FieldStrength = TFieldStrength::Off;
};

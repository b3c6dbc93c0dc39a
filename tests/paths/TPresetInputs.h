// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectoryParams.h"

// What a preset path is built from: the trajectory parameters and the time
// step of the model (0.01 is the default model of 200 points per line).
struct TPresetInputs : TTrajectoryParams {
  double TimeStep = 0.01;
};

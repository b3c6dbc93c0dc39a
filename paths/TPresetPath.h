// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TPathGeneration.h"
#include "TStatus.h"
#include "TTrajectoryKind.h"
#include "TTrajectoryParams.h"

// The preset trajectories as the menu commands build them, from the
// trajectory parameters of the simulation.

// Speed (fraction of the wave speed) at which the path of a preset mode is
// played: LineVelocity, DipoleVelocity, CircleVelocity, RacetrackVelocity,
// UndulatorBeta or BendingVelocity. 0 for a mode without a path.
double PresetSpeed(TTrajectoryKind kind, const TTrajectoryParams& params);

// Builds the path of mode (TTrajectoryKind::Line .. TTrajectoryKind::Bending) with its generator
// and speed, samples it with Ds = speed x params.TimeStep and, for the dipole, projects the circle
// onto the y axis. Everything is built in a candidate first: only a complete build replaces
// target.Path, a refused one leaves it as it was. Refuses a mode without a path, a speed or time
// step of 0 or below, a speed above BetaCap (SpeedLimit.h), and whatever the generator or the
// sampling refuses.
TStatus BuildPresetPath(TPathGeneration& target, TTrajectoryKind kind,
                        const TTrajectoryParams& params, double TimeStep);

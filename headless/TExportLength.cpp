// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExportLength.h"

#include <algorithm>

#include "TTrajectoryKind.h"

namespace {

// StepCount of the path the current mode plays, 0 when it plays none.
int64_t PlayedSteps(const TProgramState& State) {
  const int64_t steps = State.Trajectory.Path.StepCount;
  if (!IsPresetKind(State.TrajectoryKind) || steps < 2) return 0;
  return steps;
}

int32_t Capped(int64_t Ticks) {
  return static_cast<int32_t>(std::min<int64_t>(Ticks, TExportLength::MaxTicks));
}

}  // namespace

int64_t TExportLength::PeriodTicks(const TProgramState& State) {
  const int64_t steps = PlayedSteps(State);
  return steps == 0 ? MouseModeTicks : steps - 1;
}

int32_t TExportLength::AnimationTicks(const TProgramState& State) {
  return Capped(PeriodTicks(State));
}

int32_t TExportLength::PictureTicks(const TProgramState& State) {
  const int64_t steps = PlayedSteps(State);
  if (steps == 0) return MouseModeTicks;
  const TTrajectoryKind mode = State.TrajectoryKind;
  // A path of a single playable entry has nothing before its restart.
  if (mode == TTrajectoryKind::Undulator || mode == TTrajectoryKind::Bending)
    return Capped(steps > 2 ? steps - 2 : 0);
  return Capped(steps - 1);
}

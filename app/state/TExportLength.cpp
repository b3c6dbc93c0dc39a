#include "TExportLength.h"

#include "TTrajectoryKind.h"

namespace {

// StepCount of the path the current mode plays, 0 when it plays none.
int32_t PlayedSteps(const TProgramState& State) {
  const int32_t steps = State.Trajectory.Path.StepCount;
  if (!IsPresetKind(State.TrajectoryKind) || steps < 2) return 0;
  return steps;
}

}  // namespace

int32_t TExportLength::AnimationTicks(const TProgramState& State) {
  const int32_t steps = PlayedSteps(State);
  return steps == 0 ? MouseModeTicks : steps - 1;
}

int32_t TExportLength::PictureTicks(const TProgramState& State) {
  const int32_t steps = PlayedSteps(State);
  if (steps == 0) return MouseModeTicks;
  const TTrajectoryKind mode = State.TrajectoryKind;
  // A path of a single playable entry has nothing before its restart.
  if (mode == TTrajectoryKind::Undulator || mode == TTrajectoryKind::Bending)
    return steps > 2 ? steps - 2 : 0;
  return steps - 1;
}

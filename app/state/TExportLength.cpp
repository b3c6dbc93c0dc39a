#include "TExportLength.h"

#include "TTrajectoryMode.h"

namespace {

// StepCount of the path the current mode plays, 0 when it plays none.
int32_t PlayedSteps(const TProgramState& State) {
  const int32_t steps = State.PathGeneration1.Path.StepCount;
  if (!IsPresetMode(State.SimControl.TrajectoryMode) || steps < 2) return 0;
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
  const int32_t mode = State.SimControl.TrajectoryMode;
  // A path of a single playable entry has nothing before its restart.
  if (mode == tmUndulator || mode == tmBending) return steps > 2 ? steps - 2 : 0;
  return steps - 1;
}

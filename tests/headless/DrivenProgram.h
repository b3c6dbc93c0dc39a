// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>

#include "TSimulationDriver.h"

// A program state with its grid allocated, in mouse mode and reset, and the
// driver that ticks it: where the tests of the keys, the sound and the spoken
// state start.
struct TDrivenProgram {
  TProgramState state;
  TSimulationDriver driver{state};

  TDrivenProgram() {
    // The start-up sizes are a preset, which the core always accepts.
    if (!state.Field
             .AllocateGrid(state.PointsPerLine, state.LineCount, TProgramState::FieldLineLength)
             .IsOk()) {
      std::abort();
    }
    state.TrajectoryKind = TTrajectoryKind::Mouse;
    driver.Reset();
  }
};

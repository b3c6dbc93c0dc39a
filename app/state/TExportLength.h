#pragma once

#include <cstdint>

#include "TProgramState.h"

// How many ticks an export runs when the user does not say: one full period
// of the current path, so that a looping animation shows the whole motion.
class TExportLength {
 public:
  // With the mouse the charge does nothing by itself; this many ticks let a
  // static field settle over a medium model.
  static constexpr int32_t MouseModeTicks = 200;

  // StepCount - 1 ticks: entry 1 to the last playable entry and one tick
  // more, which returns a closed path to entry 0, brings a line to rest and
  // restarts an undulator or bending path. MouseModeTicks in mouse mode or
  // without a playable path.
  static int32_t AnimationTicks(const TProgramState& State);

  // Ticks before a still picture, grid or pattern: as AnimationTicks, except
  // that an undulator or bending path stops on its last entry (StepCount - 2),
  // because the next tick resets the field to its start.
  static int32_t PictureTicks(const TProgramState& State);
};

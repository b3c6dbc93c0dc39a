// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TProgramState.h"

// How many ticks an export runs when the user does not say: one full period
// of the current path, so that a looping animation shows the whole motion,
// but never more than MaxTicks.
class TExportLength {
 public:
  // With the mouse the charge does nothing by itself; this many ticks let a
  // static field settle over a medium model.
  static constexpr int32_t MouseModeTicks = 200;

  // The longest default, and the most frames an animation may have (the
  // window's Export Animation and --frame-count offer no more). A slow
  // charge on a large path has a period of a million ticks and more.
  static constexpr int32_t MaxTicks = 100'000;

  // One period of the path: StepCount - 1 ticks, entry 1 to the last
  // playable entry and one tick more, which returns a closed path to entry
  // 0, brings a line to rest and restarts an undulator or bending path.
  // MouseModeTicks in mouse mode or without a playable path. Not capped.
  static int64_t PeriodTicks(const TProgramState& State);

  // PeriodTicks, capped at MaxTicks.
  static int32_t AnimationTicks(const TProgramState& State);

  // Ticks before a still picture, grid or pattern: as AnimationTicks, except
  // that an undulator or bending path stops on its last entry (StepCount - 2),
  // because the next tick resets the field to its start. Capped at MaxTicks.
  static int32_t PictureTicks(const TProgramState& State);
};

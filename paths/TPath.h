// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "TTrajectoryKind.h"

#include "TBezierSegment.h"
#include "TPathStep.h"
#include "TWigglerLayout.h"

// A preset trajectory: the curve as a chain of cubic Bezier segments, and the
// table of equal steps sampled from it, one entry per animation tick.
//
// Entries 0 .. StepCount - 2 are playable; entry StepCount - 1 exists but is
// read by nobody (it may lie one step past the end, or be left zero).
struct TPath {
  // The shape generated: Line, Circle (also for the dipole), Racetrack,
  // Undulator or Bending; empty before the first build.
  std::optional<TTrajectoryKind> PathKind;
  bool Closed = false;       // the path returns to its start (circle, racetrack)
  int32_t SegmentCount = 0;  // entries of Segments
  std::vector<TBezierSegment> Segments;
  int32_t StepCount = 0;  // entries of Steps
  std::vector<TPathStep> Steps;
  // One period of a motion that repeats while it drifts (the undulator's
  // wiggle): PeriodSegmentCount segments from PeriodFirstSegment on, the
  // same shape as every period after it. 0 segments when the path has none.
  int32_t PeriodFirstSegment = 0;
  int32_t PeriodSegmentCount = 0;
  // The undulator's layout: its table and its history before the start are
  // sampled from the undulator's law (TUndulatorArc.h), which the chain
  // only approximates. Empty for every other path.
  std::optional<TWigglerLayout> Wiggler;
};

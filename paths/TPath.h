#pragma once

#include <cstdint>
#include <vector>

#include "TBezierSegment.h"
#include "TPathStep.h"

// A preset trajectory: the curve as a chain of cubic Bezier segments, and the
// table of equal steps sampled from it, one entry per animation tick.
//
// Entries 0 .. StepCount - 2 are playable; entry StepCount - 1 exists but is
// read by nobody (it may lie one step past the end, or be left zero).
struct TPath {
  int32_t PathKind = 0;      // 2 line, 4 circle (also the dipole), 5 racetrack, 6 undulator,
                             // 7 bending magnet; 0 before the first build
  bool Closed = false;       // the path returns to its start (circle, racetrack)
  int32_t SegmentCount = 0;  // entries of Segments
  std::vector<TBezierSegment> Segments;
  int32_t StepCount = 0;  // entries of Steps
  std::vector<TPathStep> Steps;
};

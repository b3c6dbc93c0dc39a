// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TPath.h"
#include "TStatus.h"

// Builds the preset trajectories and samples them into the path table that
// the animation plays back, one entry per tick.
//
// Use: a generator fills the segments, BuildSteps samples them with
// Ds = speed x TimeStep, and the dipole also calls ProjectToYAxis. Every
// operation that can refuse its input checks it first and then changes
// nothing: a refused generator keeps the old segments, a refused BuildSteps
// keeps the old table (and the old segments). Because a generator replaces
// the segments before BuildSteps can refuse the step length, the menu commands
// use BuildPresetPath (TPresetPath.h), which builds into a candidate first.
class TPathGeneration {
 public:
  // Largest path table BuildSteps builds (40 MB); more steps are refused
  // before anything is allocated.
  static constexpr int32_t MaxStepCount = 1'000'000;
  // Most undulator periods accepted.
  static constexpr int32_t MaxPeriodCount = 100'000;

  TPath Path;

  // --- Generators: set PathKind, Closed, SegmentCount and Segments ----------

  // Straight line along the x axis from (StartX, 0) to (StopX, 0), one
  // segment. Refuses StartX = StopX.
  TStatus GenerateLine(double StartX, double StopX);

  // Circle of radius R about (Cx, Cy) in four quarter segments, started at
  // (Cx + R, Cy) and run counter-clockwise. The quarters after the first are
  // rotated about the origin, not about (Cx, Cy): the presets always pass the
  // origin. A negative R gives the same circle started on the opposite side.
  // Refuses R = 0.
  TStatus GenerateCircle(double Cx, double Cy, double R);

  // Storage-ring racetrack: bends of radius R (> 0) joined by straights of
  // length L (> 0), centred on the origin; starts at (L/2 + R, 0) and runs
  // counter-clockwise. Six segments, length 2 pi R + 2 L.
  TStatus GenerateRacetrack(double R, double L);

  // Bending magnet: straight from x = -1 to x = -0.2, one cubic arc of radius
  // R (> 0) bending left through AngleDeg degrees (> 0), then a straight 1.5
  // long in the new direction.
  TStatus GenerateBending(double R, double AngleDeg);

  // Undulator: lead-in from x = -1 to -0.8, N periods of PeriodLength (> 0)
  // wiggling between y = 0 and y = Amplitude on the orbit of a planar
  // undulator (UndulatorOrbit.h), lead-out to x = 1. When the periods would
  // run past x = 1, N becomes the number of whole periods that fit between
  // -0.8 and 1. Each half period is WigglePiecesPerHalfPeriod segments (fewer
  // for more than 12,500 periods), plus one straight at each end. The chain
  // approximates the orbit; the path also keeps its layout (TPath::Wiggler), from
  // which BuildSteps samples the table by the undulator's law itself
  // (TUndulatorArc.h). Refuses
  // N < 0, periods that end at x = 1 within rounding (no lead-out), and a
  // wiggle so high for its period that its steepest angle rounds to 90
  // degrees.
  TStatus GenerateUndulator(int32_t N, double Amplitude, double PeriodLength);

  // --- Sampling -------------------------------------------------------------

  // Samples the segments into Steps, each Ds (model units, > 0) further along
  // the arc than the one before, entry 0 one step past the start. The path is
  // first shrunk about the origin (by at most 1 / StepCount) so that it is a
  // whole number of steps long; the segments keep that shrink. Speed (a
  // fraction of the wave speed, >= 0) is copied into every entry. Refuses a
  // path shorter than one step or needing more than MaxStepCount entries.
  // The samples are exactly Ds apart along the arc (TArcLengthWalker.h; for
  // the undulator along its law's orbit, TUndulatorArc.h), so a charge
  // playing them moves at one speed; the last playable entry lies on
  // the end point, and entry StepCount - 1 is left empty. Should rounding
  // leave a sample of the shrunk path out, the table ends with the last entry
  // written, so that every playable entry (0 .. StepCount - 2) is a sample.
  TStatus BuildSteps(double Ds, double Speed);

  // Turns a sampled circle about the origin into an oscillation on the y
  // axis: X and DirX become 0, DirY the sign of the motion (-1 when it was
  // 0), and Speed the y component of the circle's velocity.
  void ProjectToYAxis();

  // --- Internals of BuildSteps (public for tests) ---------------------------

  // Walks the current segments (the undulator: its law's orbit) with Ds and
  // counts the samples, Ds of arc length apart, that fall inside the path.
  // Remainder is the arc length (model units) between the last of them and
  // the end of the path. Refuses a segment that cannot be stepped along, and
  // stops counting (refusing) beyond MaxStepCount.
  TStatus CountSteps(double Ds, int32_t& Count, double& Remainder) const;

  // Walks the current segments (the undulator: its law's orbit) with Ds and
  // writes the samples into the first N entries of Steps (which must hold at
  // least N entries). An entry's direction is the unit tangent at the
  // entry's own place: the direction of motion at its position. Returns the
  // number of entries written (from entry 0 on).
  TStatus FillSteps(int32_t N, double Ds, double Speed, std::vector<TPathStep>& Steps,
                    int32_t& Written) const;

  // Multiplies every control point (and the undulator's layout) by Factor:
  // the path scales about the origin.
  void ScalePath(double Factor);
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TFieldSimulation.h"
#include "TVector2D.h"

// What the field at one point is known as.
enum class TFieldKnown {
  Yes,
  // The wavefront of the oldest emission the grid keeps has not reached the
  // point yet: the field there was sent before the start of the history.
  BeforeHistory,
  // The point is the charge's present position, where the field is infinite.
  AtCharge,
};

// The electric field at one point of the plane and where it came from.
//
// Units: c = 1 and a unit charge with the constants left out (docs/GLOSSARY.md,
// "unit charge"): the velocity part falls off as 1 / R^2 model units, the
// radiation part as 1 / R. Lengths in model units, times in ticks.
struct TFieldValue {
  TFieldKnown Known = TFieldKnown::BeforeHistory;
  TVector2D Total;      // velocity (Coulomb) part + radiation part
  TVector2D Radiation;  // the acceleration part alone, perpendicular to N
  // Radiation . N rotated by +90 degrees: the signed transverse component,
  // positive counter-clockwise about the retarded position.
  double Transverse = 0.0;
  double Distance = 0.0;    // R: from the retarded position to the point, model units
  double DelayTicks = 0.0;  // how long ago the charge sent it = R / c, in ticks
  TVector2D RetardedPos;    // where the charge was then
  TVector2D N;              // unit vector from there to the point
  TVector2D Beta;           // the charge's velocity then, fraction of c
  TVector2D Accel;          // its acceleration d beta / d t then, per model time unit
  int32_t Row = 0;          // the older row of the tick holding the retarded instant
};

// The Lienard-Wiechert field of the charge whose motion the grid records.
//
// The grid keeps, row by row, the charge's position and velocity at each
// emission (TFieldSimulation::RowCharge) and the tick's law of motion
// and so its acceleration, so the motion is known continuously over the whole
// history.
// A point's retarded instant is that of the one emission whose wavefront
// passes through it: with g(r) = |X - P(r)| - r TimeStep for the emission point
// P(r) of row r, g falls as r grows (the charge is slower than its waves), so a
// search over the rows brackets the tick in which g crosses zero; inside it
// the same function of the instant, with the tick's motion, is solved by
// Newton's method to within 1e-12 of the tick. There,
//   E = (n - beta)(1 - beta^2) / (k^3 R^2) + n x ((n - beta) x beta') / (k^3 R),
// k = 1 - n . beta, beta' = d beta / d t per model time unit.
//
// The motion inside a tick. A dragged charge's velocity changes evenly over
// each tick (TFieldSimulation::UpdateMouseVelocity): that is taken exactly.
// On a preset path the velocity is the cubic through the two rows'
// velocities with the accelerations at the rows as slopes, and the position
// its integral. The accelerations are the path's own (the curvature of its
// curve, TFieldSimulation::RowAcceleration) where they account for the
// tick's change of velocity; otherwise (a stop, a bend that begins between
// two rows) each row's is the mean of the two ticks beside it, except where
// the acceleration jumps: there each tick keeps its own mean, so that the
// jump stays within its tick.
//
// Reads the grid only; several evaluators may read one grid at once.
class TRetardedField {
 public:
  explicit TRetardedField(const TFieldSimulation& Field) : Field(Field) {}

  TFieldValue At(TVector2D X) const {
    int32_t hint = -1;
    return At(X, hint);
  }

  // The same, starting the search at RowHint (the row of a nearby point, or
  // of this point a tick before; -1 or a row beyond the grid: none), which
  // it updates; the value is the same whatever the hint. Neighbouring points
  // of a map share their rows,
  // and the search steps out from the hint by 1, 2, 4, ... rows before it
  // bisects, so a hint a few rows off costs a few steps.
  TFieldValue At(TVector2D X, int32_t& RowHint) const;

  // Works out the motion within every tick of the history once, for an
  // evaluator that will be asked for many points (a map of the plot); the
  // answers are the same. The grid must not change while it is kept.
  void PrepareAllTicks();

  // How finely the retarded instant is solved. Newton's method stops at the
  // first step below FinalStep (a fraction of the tick) and takes it to
  // first order, which leaves an error of about the step's square:
  // PreciseStep puts the instant within 1e-12 of the tick (the default:
  // probes, tests, exports of values); MapStep within about 1e-6, where the
  // field has changed by a millionth of what it changes in a tick, far
  // below a colour's resolution, and most points need one evaluation of the
  // tick's motion instead of two.
  static constexpr double PreciseStep = 1e-6;
  static constexpr double MapStep = 1e-3;
  void SetFinalStep(double Step) { FinalStep = Step; }

 private:
  // g of row r: the point's distance to the row's emission point less the
  // row's wavefront radius. Positive: that wavefront has not reached X.
  double Gap(TVector2D X, int32_t r) const;

  // The charge over the tick from row r (F = 0) to row r - 1 (F = 1).
  struct TTickPath {
    TVector2D P0, P1;  // model units
    TVector2D V0, V1;  // fraction of the wave speed
    TVector2D A0, A1;  // per model time unit
    double Dt = 0.0;
    TVector2D Pos(double F) const;
    TVector2D Vel(double F) const;
    TVector2D Acc(double F) const;  // per model time unit
  };
  TTickPath TickPath(int32_t r) const;
  // The mean acceleration over the tick from row r to row r - 1.
  TVector2D TickMean(int32_t r) const;
  // Whether the acceleration jumps between ticks r + 1 and r.
  bool JumpBetween(int32_t r) const;

  const TFieldSimulation& Field;
  std::vector<TTickPath> Ticks;  // by row, when PrepareAllTicks was called
  double FinalStep = PreciseStep;
};

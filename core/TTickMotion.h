// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TVector2D.h"

// How the velocity changes between two emissions of the grid.
enum class TVelocityChange {
  // A preset path: the velocity turns at an even rate and its speed changes
  // evenly, which is exact on a circle and second order on any smooth curve.
  Turning,
  // A dragged charge: the velocity vector changes evenly over the tick, as
  // the drag moves it (TFieldSimulation::UpdateMouseVelocity).
  Even,
};

// What an emission needs of the charge at one instant.
struct TChargeState {
  TVector2D Pos;       // model units
  TVector2D Velocity;  // fraction of the wave speed, shorter than 1
  // Thomas angle, radians, counted on without folding (TFieldSimulation::ThomasWinding).
  double ThomasWinding = 0.0;
};

// The charge over one tick, from the emission of the older row (F = 0) to
// that of the newer (F = 1): the instants inside the tick at which fast
// turning field lines are given extra nodes. The position is the cubic with
// the end positions and velocities (the exact path of a charge whose velocity
// changes evenly, and within a part in 10^6 of an orbit turning 0.05 rad per
// tick); the Thomas angle turns from its start by the rule of the two boosts,
// so that it arrives exactly at the end's.
class TTickMotion {
 public:
  // TimeStep: the tick's length, model time units. Precession: whether the
  // Thomas angle turns at all (the exact emission law) or stays at the start.
  TTickMotion(const TChargeState& Start, const TChargeState& End, double TimeStep,
              TVelocityChange Change, bool Precession);

  // The state at fraction F of the tick, 0 <= F <= 1.
  TChargeState At(double F) const;

 private:
  TVector2D VelocityAt(double F) const;

  TChargeState Start;
  TChargeState End;
  double TimeStep;
  bool Precession;
  // Turning: the start and end speeds and the start direction, and the signed
  // turn between the directions (radians, within +-pi/2). A turn larger than
  // that (a reversal through rest) or a speed too small to have a direction
  // makes the change even instead.
  bool Turns = false;
  double Speed0 = 0.0;
  double Speed1 = 0.0;
  double Turn = 0.0;
  TVector2D Dir0;
};

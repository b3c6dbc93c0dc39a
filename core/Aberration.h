// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include "TEmitDirection.h"

#include "TVector2D.h"

// The relativistic aberration of light: a ray that leaves a charge moving
// with speed b (fraction of the wave speed, gamma = 1 / sqrt(1 - b^2)) at the
// angle theta' from its motion in its rest frame leaves at theta in the
// plot's frame, with
//   cos theta = (cos theta' + b) / (1 + b cos theta'),
//   sin theta = sin theta' / (gamma (1 + b cos theta')).
// Rays crowd towards the direction of motion; theta and theta' lie on the
// same side of it, so the turn from the rest direction to the emitted one
// always lies strictly within +-pi.

// The direction in which a line is emitted whose rest direction, turned by
// the Thomas angle, has the angle TurnedRestAngle (radians, any winding), by
// a charge with Velocity (capped like every emission at BetaCap). The angle
// of the result is TurnedRestAngle plus the aberration's turn, so it is
// continuous in time and in the rest angle: the angles of one line at two
// instants differ by the signed turn the line really made, and those of two
// neighbouring lines of one emission by their positive gap, however large.
// Without aberration (or at rest, below 1e-6) the rest direction itself.
TEmitDirection AberratedDirection(double TurnedRestAngle, TVector2D Velocity, bool Aberration);

// The turn (radians, within +-pi) from a rest direction (C, S) = (cos, sin of
// its angle from the motion) to the emitted direction (Cp, Sp) of the same
// line.
inline double AberrationTurn(double C, double S, double Cp, double Sp) {
  return std::atan2(C * Sp - S * Cp, C * Cp + S * Sp);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aberration.h"

#include <cmath>

#include "Constants.h"

// Splits the rest direction into parts along and across the motion, transforms both, and rotates
// them back into the plot's axes.
TEmitDirection AberratedDirection(double TurnedRestAngle, TVector2D Velocity, bool Aberration) {
  const double rx = std::cos(TurnedRestAngle);
  const double ry = std::sin(TurnedRestAngle);
  const double speed = VecLength(Velocity);
  // Also keeps a zero speed out of the divisions below.
  if (!Aberration || speed < 1e-6) return TEmitDirection{rx, ry, TurnedRestAngle};
  const double b = speed < BetaCap ? speed : BetaCap;
  const double gamma = 1.0 / std::sqrt(1.0 - b * b);
  const double ux = Velocity.X / speed;
  const double uy = Velocity.Y / speed;
  const double c = ux * rx + uy * ry;  // cos theta'
  const double s = ux * ry - uy * rx;  // sin theta', counter-clockwise from the motion
  // Positive since b stays below 1. With b = 0.6, c = 0, s = 1, (cp, sp) becomes (0.6, 0.8).
  const double k = 1.0 / (b * c + 1.0);
  const double cp = (c + b) * k;
  const double sp = k * s / gamma;
  return TEmitDirection{cp * ux - sp * uy, cp * uy + sp * ux,
                        TurnedRestAngle + AberrationTurn(c, s, cp, sp)};
}

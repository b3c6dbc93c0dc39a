// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTickMotion.h"

#include <cmath>

#include "Constants.h"
#include "ThomasPrecession.h"

TTickMotion::TTickMotion(const TChargeState& Start, const TChargeState& End, double TimeStep,
                         TVelocityChange Change, bool Precession)
    : Start(Start), End(End), TimeStep(TimeStep), Precession(Precession) {
  const TVector2D v0 = Start.Velocity;
  const TVector2D v1 = End.Velocity;
  Speed0 = VecLength(v0);
  Speed1 = VecLength(v1);
  if (Change == TVelocityChange::Turning && Speed0 > 1e-9 && Speed1 > 1e-9) {
    // Cross and dot product give the signed turn without normalizing: from (0.5, 0) to (0.3, 0.3)
    // both are 0.15, so Turn is pi / 4.
    Turn = std::atan2(v0.X * v1.Y - v0.Y * v1.X, v0.X * v1.X + v0.Y * v1.Y);
    Dir0 = TVector2D{v0.X / Speed0, v0.Y / Speed0};
    Turns = std::fabs(Turn) <= HalfPi;
  }
}

TVector2D TTickMotion::VelocityAt(double F) const {
  if (Turns) {
    // From (0.6, 0) to (0, 0.8), F = 0.5 gives speed 0.7 at 45 degrees, where the even blend below
    // would give (0.3, 0.4), speed 0.5.
    const double speed = (1.0 - F) * Speed0 + F * Speed1;
    const double c = std::cos(F * Turn);
    const double s = std::sin(F * Turn);
    return TVector2D{speed * (c * Dir0.X - s * Dir0.Y), speed * (s * Dir0.X + c * Dir0.Y)};
  }
  return TVector2D{(1.0 - F) * Start.Velocity.X + F * End.Velocity.X,
                   (1.0 - F) * Start.Velocity.Y + F * End.Velocity.Y};
}

TChargeState TTickMotion::At(double F) const {
  // The ends are returned as stored, free of rounding from the cubic or the Thomas turn.
  if (F <= 0.0) return Start;
  if (F >= 1.0) return End;
  // Cubic Hermite basis on [0, 1]; the tangents are the velocities times the
  // tick's length.
  const double f2 = F * F;
  const double f3 = f2 * F;
  const double h00 = 2.0 * f3 - 3.0 * f2 + 1.0;
  const double h10 = f3 - 2.0 * f2 + F;
  const double h01 = -2.0 * f3 + 3.0 * f2;
  const double h11 = f3 - f2;
  const TVector2D p0 = Start.Pos;
  const TVector2D p1 = End.Pos;
  const TVector2D t0{Start.Velocity.X * TimeStep, Start.Velocity.Y * TimeStep};
  const TVector2D t1{End.Velocity.X * TimeStep, End.Velocity.Y * TimeStep};
  TChargeState s;
  // At F = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125: the midpoint of the ends plus an eighth
  // of t0 - t1.
  s.Pos = TVector2D{h00 * p0.X + h10 * t0.X + h01 * p1.X + h11 * t1.X,
                    h00 * p0.Y + h10 * t0.Y + h01 * p1.Y + h11 * t1.Y};
  s.Velocity = VelocityAt(F);
  // The turn is taken afresh from Start's velocity, not added up over calls, so instants may be
  // asked for in any order.
  s.ThomasWinding = Precession ? Start.ThomasWinding + ThomasTurn(Start.Velocity, s.Velocity)
                               : Start.ThomasWinding;
  return s;
}

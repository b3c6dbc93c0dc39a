// SPDX-License-Identifier: GPL-3.0-or-later

#include "TReferenceField.h"

#include <cmath>
#include "Constants.h"

namespace {

// The angle of an emitted direction (X, Y), counted on from the angle
// RestAngle of the rest direction it was aberrated from (turned by the Thomas
// winding): aberration turns a ray by less than half a turn, so the nearest
// angle of the direction to the rest angle is the one.
double Angle(double X, double Y, double RestAngle) {
  // std::remainder brings the difference into plus or minus pi, so the result stays beside
  // RestAngle however far that has wound. With RestAngle 3.2 and atan2 giving -3.0, the difference
  // -6.2 becomes about 0.083 and the result 3.283.
  return RestAngle + std::remainder(std::atan2(Y, X) - RestAngle, 6.283185307179586);
}

// Needs a speed below 1, otherwise the root is zero or NaN; ComputeEmitDirections caps the speed
// before a velocity gets here.
double Gamma(TVector2D b) {
  return 1.0 / std::sqrt(1.0 - (b.X * b.X + b.Y * b.Y));
}

// The change of the Thomas angle from one emission velocity to the next.
double ThomasStep(TVector2D b0, TVector2D b1) {
  const double cross = b0.X * b1.Y - b0.Y * b1.X;
  const double dot = b0.X * b1.X + b0.Y * b1.Y;
  const double turn = std::atan2(cross, dot);
  // Up to a quarter turn the step is the mean of gamma - 1 times the turn, against its sense: two
  // gammas of 2 and a turn of 0.1 give -0.1. A zero velocity makes the turn 0, so starting or
  // stopping adds nothing.
  if (std::fabs(turn) <= 1.5707963267948966) {
    return -(0.5 * (Gamma(b0) + Gamma(b1)) - 1.0) * turn;
  }
  // For larger turns dot is negative, so the second argument stays above 1 and the result is
  // continuous through a full reversal, where cross is 0 and the step is 0. The form above would
  // jump there, as atan2 flips between pi and -pi.
  const double w = Gamma(b0) * Gamma(b1) / ((Gamma(b0) + 1.0) * (Gamma(b1) + 1.0));
  return -2.0 * std::atan2(w * cross, 1.0 - w * dot);
}

}  // namespace

// Must run before Reset with the same counts, both positive since they divide. The extra column
// repeats the first direction at a full turn, and the extra row holds the far end.
TStatus TReferenceField::AllocateGrid(int32_t PointsPerLine, int32_t LineCount, double Length) {
  RestDir.resize(LineCount + 1);
  EmitDir.resize(LineCount + 1);
  Nodes.resize(PointsPerLine + 1);
  for (auto& row : Nodes) row.resize(LineCount + 1);
  TimeStep = Length / PointsPerLine;
  InvTimeStep = 1.0 / TimeStep;
  const double step = 6.283185307179586 / LineCount;
  for (int32_t j = 0; j <= LineCount; ++j) {
    const double a = j * step;
    RestDir[j] = TVector2D{std::cos(a), std::sin(a)};
  }
  return TStatus::Ok();
}

void TReferenceField::ComputeEmitDirections(int32_t LineCount, bool LightAberration,
                                            bool ThomasPrecession) {
  // The cap keeps gamma finite when Beta reaches 1 or more.
  const double b = std::fabs(Beta) < BetaCap ? Beta : BetaCap;
  const double gamma = 1.0 / std::sqrt(1.0 - b * b);
  TVector2D velocity{0.0, 0.0};
  if (std::fabs(Beta) >= 1e-6) velocity = TVector2D{b * BetaDir.X, b * BetaDir.Y};
  if (LightAberration && ThomasPrecession) {
    // Both angles take the same step from the previous emission velocity, so EmittedVelocity may
    // be overwritten only afterwards.
    ThomasWinding += ThomasStep(EmittedVelocity, velocity);
    ThomasAngle = ThomasAngle + ThomasStep(EmittedVelocity, velocity);
    while (ThomasAngle > 3.141592653589793) ThomasAngle -= 6.283185307179586;
    while (ThomasAngle < -3.141592653589793) ThomasAngle += 6.283185307179586;
  } else {
    // The velocity is still recorded below while precession is off, so switching it on later
    // starts from the latest emission, not from a stale one.
    ThomasAngle = 0.0;
    ThomasWinding = 0.0;
  }
  EmittedVelocity = velocity;
  const double restStep = 6.283185307179586 / LineCount;
  if (std::fabs(Beta) < 1e-6 || !LightAberration) {
    for (int32_t j = 0; j <= LineCount; ++j) {
      EmitDir[j].X = RestDir[j].X;
      EmitDir[j].Y = RestDir[j].Y;
      // A charge that has come to rest can still carry a Thomas angle from its earlier motion.
      if (ThomasAngle != 0.0) {
        EmitDir[j].X = std::cos(ThomasAngle) * RestDir[j].X - std::sin(ThomasAngle) * RestDir[j].Y;
        EmitDir[j].Y = std::sin(ThomasAngle) * RestDir[j].X + std::cos(ThomasAngle) * RestDir[j].Y;
      }
      EmitDir[j].Angle = Angle(EmitDir[j].X, EmitDir[j].Y, j * restStep + ThomasWinding);
    }
    return;
  }
  const double ux = BetaDir.X, uy = BetaDir.Y;
  for (int32_t j = 0; j <= LineCount; ++j) {
    double rx = RestDir[j].X, ry = RestDir[j].Y;
    if (ThomasAngle != 0.0) {
      rx = std::cos(ThomasAngle) * RestDir[j].X - std::sin(ThomasAngle) * RestDir[j].Y;
      ry = std::sin(ThomasAngle) * RestDir[j].X + std::cos(ThomasAngle) * RestDir[j].Y;
    }
    // Components of the rest direction along and across the motion; BetaDir must have unit length.
    const double c = ux * rx + uy * ry;
    const double s = ux * ry - uy * rx;
    const double k = 1.0 / (b * c + 1.0);
    // With b = 0.9 and a ray at right angles (c = 0, s = 1), cp is 0.9 and sp is 1 / gamma =
    // 0.436, about 26 degrees from the motion.
    const double cp = (c + b) * k;
    const double sp = k * s / gamma;
    EmitDir[j].X = cp * ux - sp * uy;
    EmitDir[j].Y = cp * uy + sp * ux;
    EmitDir[j].Angle = Angle(EmitDir[j].X, EmitDir[j].Y, j * restStep + ThomasWinding);
  }
}

void TReferenceField::Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                              bool TrackEmissionPoint) {
  for (int32_t j = 0; j <= LineCount; ++j) {
    // Runs from the outside in, so each row is read before it is overwritten.
    for (int32_t r = PointsPerLine - 1; r >= 1; --r) {
      const TFieldNode old = Nodes[r - 1][j];
      TFieldNode& n = Nodes[r][j];
      n.X = old.X + old.DX;
      n.Y = old.Y + old.DY;
      n.Radius = old.Radius + TimeStep;
      n.DX = old.DX;
      n.DY = old.DY;
      n.Angle = old.Angle;
      n.EmitX = old.EmitX;
      n.EmitY = old.EmitY;
      n.IsNodePoint = old.IsNodePoint;
      n.Valid = old.Valid;
    }
    // After the shift this row holds the mark due at the centre, which keeps the spacing periodic.
    // NodeInterval must lie below PointsPerLine, as the far row's mark is not shifted.
    Nodes[0][j].IsNodePoint = Nodes[NodeInterval][j].IsNodePoint;
  }
  for (int32_t j = 0; j <= LineCount; ++j) {
    TFieldNode& n = Nodes[0][j];
    n.X = TrackEmissionPoint ? Pos.X : 0.0;
    n.Y = TrackEmissionPoint ? Pos.Y : 0.0;
    n.DX = TimeStep * EmitDir[j].X;
    n.DY = TimeStep * EmitDir[j].Y;
    n.Angle = EmitDir[j].Angle;
    n.EmitX = TrackEmissionPoint ? Pos.X : 0.0;
    n.EmitY = TrackEmissionPoint ? Pos.Y : 0.0;
    n.Radius = 0.0;
  }
  // The far end continues the line's last piece by twice the line length.
  for (int32_t j = 0; j <= LineCount; ++j) {
    const TFieldNode& last = Nodes[PointsPerLine - 1][j];
    const TFieldNode& before = Nodes[PointsPerLine - 2][j];
    double dx = last.X - before.X, dy = last.Y - before.Y;
    double len = std::sqrt(dx * dx + dy * dy);
    // Coinciding nodes give no direction, so the node's own step is used; the negated test also
    // catches NaN.
    if (!(len > 1e-12 * TimeStep)) {
      dx = last.DX;
      dy = last.DY;
      len = TimeStep;
    }
    Nodes[PointsPerLine][j].X = last.X + 2.0 * PointsPerLine * TimeStep * dx / len;
    Nodes[PointsPerLine][j].Y = last.Y + 2.0 * PointsPerLine * TimeStep * dy / len;
    Nodes[PointsPerLine][j].DX = 0.0;
    Nodes[PointsPerLine][j].DY = 0.0;
  }
}

TStatus TReferenceField::Reset(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                               double Length, TVector2D StartPos, TVector2D StartVel,
                               bool LightAberration, bool TrackEmissionPoint) {
  const TVector2D v = StartVel;
  const double speed = std::sqrt(v.X * v.X + v.Y * v.Y);
  ThomasAngle = 0.0;
  ThomasWinding = 0.0;
  if (speed > 1e-6) {
    BetaDir.X = v.X / speed;
    BetaDir.Y = v.Y / speed;
  } else {
    BetaDir = TVector2D{0.0, 0.0};
  }
  Beta = speed;
  for (int32_t j = 0; j <= LineCount; ++j) {
    for (int32_t r = 0; r <= PointsPerLine; ++r) {
      Nodes[r][j].Valid = true;
      // The marks travel outwards with the ticks below: 6 points at interval 4 start with rows 0
      // and 4 marked and end with row 2.
      Nodes[r][j].IsNodePoint = (r % NodeInterval == 0);
    }
  }
  // The particle moves, then emits: the last row is emitted at StartPos.
  for (int32_t n = 0; n < PointsPerLine; ++n) {
    Pos.X = StartPos.X - (PointsPerLine - 1 - n) * (v.X * TimeStep);
    Pos.Y = StartPos.Y - (PointsPerLine - 1 - n) * (v.Y * TimeStep);
    // Uniform motion has no precession, and the call leaves EmittedVelocity at the start velocity
    // for the next tick.
    ComputeEmitDirections(LineCount, LightAberration, false);
    Advance(PointsPerLine, LineCount, NodeInterval, TrackEmissionPoint);
  }
  PrevPos.X = Pos.X - v.X * TimeStep;
  PrevPos.Y = Pos.Y - v.Y * TimeStep;
  (void)Length;
  return TStatus::Ok();
}

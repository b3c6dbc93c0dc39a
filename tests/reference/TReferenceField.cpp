// SPDX-License-Identifier: GPL-3.0-or-later

#include "TReferenceField.h"

#include <cmath>
#include "Constants.h"

namespace {

double Angle(double X, double Y) {
  if (std::fabs(X) <= 1e-6) return Y > 0.0 ? 1.5707963267948966 : -1.5707963267948966;
  return std::atan2(Y, X);
}

double Gamma(TVector2D b) {
  return 1.0 / std::sqrt(1.0 - (b.X * b.X + b.Y * b.Y));
}

// The change of the Thomas angle from one emission velocity to the next.
double ThomasStep(TVector2D b0, TVector2D b1) {
  const double cross = b0.X * b1.Y - b0.Y * b1.X;
  const double dot = b0.X * b1.X + b0.Y * b1.Y;
  const double turn = std::atan2(cross, dot);
  if (std::fabs(turn) <= 1.5707963267948966) {
    return -(0.5 * (Gamma(b0) + Gamma(b1)) - 1.0) * turn;
  }
  const double w = Gamma(b0) * Gamma(b1) / ((Gamma(b0) + 1.0) * (Gamma(b1) + 1.0));
  return -2.0 * std::atan2(w * cross, 1.0 - w * dot);
}

}  // namespace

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
  const double b = std::fabs(Beta) < BetaCap ? Beta : BetaCap;
  const double gamma = 1.0 / std::sqrt(1.0 - b * b);
  TVector2D velocity{0.0, 0.0};
  if (std::fabs(Beta) >= 1e-6) velocity = TVector2D{b * BetaDir.X, b * BetaDir.Y};
  if (LightAberration && ThomasPrecession) {
    ThomasAngle = ThomasAngle + ThomasStep(EmittedVelocity, velocity);
    while (ThomasAngle > 3.141592653589793) ThomasAngle -= 6.283185307179586;
    while (ThomasAngle < -3.141592653589793) ThomasAngle += 6.283185307179586;
  } else {
    ThomasAngle = 0.0;
  }
  EmittedVelocity = velocity;
  if (std::fabs(Beta) < 1e-6 || !LightAberration) {
    for (int32_t j = 0; j <= LineCount; ++j) {
      EmitDir[j].X = RestDir[j].X;
      EmitDir[j].Y = RestDir[j].Y;
      if (ThomasAngle != 0.0) {
        EmitDir[j].X = std::cos(ThomasAngle) * RestDir[j].X - std::sin(ThomasAngle) * RestDir[j].Y;
        EmitDir[j].Y = std::sin(ThomasAngle) * RestDir[j].X + std::cos(ThomasAngle) * RestDir[j].Y;
      }
      EmitDir[j].Angle = Angle(EmitDir[j].X, EmitDir[j].Y);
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
    const double c = ux * rx + uy * ry;
    const double s = ux * ry - uy * rx;
    const double k = 1.0 / (b * c + 1.0);
    const double cp = (c + b) * k;
    const double sp = k * s / gamma;
    EmitDir[j].X = cp * ux - sp * uy;
    EmitDir[j].Y = cp * uy + sp * ux;
    EmitDir[j].Angle = Angle(EmitDir[j].X, EmitDir[j].Y);
  }
}

void TReferenceField::Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                              bool TrackEmissionPoint) {
  for (int32_t j = 0; j <= LineCount; ++j) {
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
    Nodes[PointsPerLine][j].X += Nodes[PointsPerLine][j].DX;
    Nodes[PointsPerLine][j].Y += Nodes[PointsPerLine][j].DY;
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
}

TStatus TReferenceField::Reset(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                               double Length, TVector2D StartPos, TVector2D StartVel,
                               bool LightAberration, bool TrackEmissionPoint) {
  const TVector2D v = StartVel;
  const double speed = std::sqrt(v.X * v.X + v.Y * v.Y);
  ThomasAngle = 0.0;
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
      Nodes[r][j].IsNodePoint = (r % NodeInterval == 0);
    }
  }
  // The particle moves, then emits: the last row is emitted at StartPos.
  for (int32_t n = 0; n < PointsPerLine; ++n) {
    Pos.X = StartPos.X - (PointsPerLine - 1 - n) * (v.X * TimeStep);
    Pos.Y = StartPos.Y - (PointsPerLine - 1 - n) * (v.Y * TimeStep);
    ComputeEmitDirections(LineCount, LightAberration, false);
    Advance(PointsPerLine, LineCount, NodeInterval, TrackEmissionPoint);
  }
  PrevPos.X = Pos.X - v.X * TimeStep;
  PrevPos.Y = Pos.Y - v.Y * TimeStep;
  for (int32_t j = 0; j <= LineCount; ++j) {
    const double dx = Nodes[PointsPerLine - 1][j].X - Nodes[PointsPerLine - 2][j].X;
    const double dy = Nodes[PointsPerLine - 1][j].Y - Nodes[PointsPerLine - 2][j].Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > 1e-30) {
      Nodes[PointsPerLine][j].X = Nodes[PointsPerLine - 1][j].X + 2.0 * Length * dx / len;
      Nodes[PointsPerLine][j].Y = Nodes[PointsPerLine - 1][j].Y + 2.0 * Length * dy / len;
      Nodes[PointsPerLine][j].DX = v.X * TimeStep;
      Nodes[PointsPerLine][j].DY = v.Y * TimeStep;
    }
  }
  return TStatus::Ok();
}

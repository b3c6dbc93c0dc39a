// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRetardedField.h"

#include <cmath>

#include <algorithm>

double TRetardedField::Gap(TVector2D X, int32_t r) const {
  const TVector2D p = Field.RowCharge(r).Pos;
  return std::hypot(X.X - p.X, X.Y - p.Y) - static_cast<double>(r) * Field.TimeStep;
}

TVector2D TRetardedField::TickMean(int32_t r) const {
  return Field.TickAcceleration(r);
}

bool TRetardedField::JumpBetween(int32_t r) const {
  // Ticks r + 1 (older) and r. On a smooth path the means of consecutive
  // ticks change by similar steps; a step four times its neighbours' is a
  // jump of the acceleration (a bend begins or ends, the charge stops).
  const int32_t rows = Field.GridPointsPerLine();
  const auto step = [this](int32_t k) {  // between ticks k + 1 and k
    const TVector2D a = TickMean(k + 1), b = TickMean(k);
    return std::hypot(a.X - b.X, a.Y - b.Y);
  };
  const double here = step(r);
  double around = 0.0;
  if (r + 2 <= rows - 1) around = std::max(around, step(r + 1));
  if (r - 1 >= 1) around = std::max(around, step(r - 1));
  return here > 4.0 * around;
}

TRetardedField::TTickPath TRetardedField::TickPath(int32_t r) const {
  TTickPath t;
  const double dt = Field.TimeStep;
  const int32_t rows = Field.GridPointsPerLine();
  const TChargeState& older = Field.RowCharge(r);
  const TChargeState& newer = Field.RowCharge(r - 1);
  t.P0 = older.Pos;
  t.V0 = older.Velocity;
  t.V1 = newer.Velocity;
  const TVector2D mean = TickMean(r);
  TVector2D a0 = mean, a1 = mean;
  // A dragged charge: its velocity changes evenly over the tick. On a path
  // the acceleration at each end is the average of the means of the ticks
  // that meet there, unless the acceleration jumps there; at the ends of the
  // history it is continued from the next tick.
  if (Field.RowVelocityChange(r - 1) != TVelocityChange::Even) {
    const bool hasOlder = r + 1 <= rows - 1, hasNewer = r - 1 >= 1;
    const TVector2D o = hasOlder ? TickMean(r + 1) : TVector2D{};
    const TVector2D n = hasNewer ? TickMean(r - 1) : TVector2D{};
    const bool smoothOlder = hasOlder && !JumpBetween(r);
    const bool smoothNewer = hasNewer && !JumpBetween(r - 1);
    if (smoothOlder) {
      a0 = TVector2D{0.5 * (o.X + mean.X), 0.5 * (o.Y + mean.Y)};
    } else if (smoothNewer) {
      a0 = TVector2D{mean.X - 0.5 * (n.X - mean.X), mean.Y - 0.5 * (n.Y - mean.Y)};
    }
    if (smoothNewer) {
      a1 = TVector2D{0.5 * (n.X + mean.X), 0.5 * (n.Y + mean.Y)};
    } else if (smoothOlder) {
      a1 = TVector2D{mean.X + 0.5 * (mean.X - o.X), mean.Y + 0.5 * (mean.Y - o.Y)};
    }
  }
  t.A0 = TVector2D{a0.X * dt, a0.Y * dt};
  t.A1 = TVector2D{a1.X * dt, a1.Y * dt};
  t.Dt = dt;
  // The integral of the velocity misses the newer row's position by the
  // path's higher orders; spread the difference evenly over the tick, so that
  // the tick ends where the row was emitted.
  const TVector2D end = t.Pos(1.0);
  t.Drift = TVector2D{newer.Pos.X - end.X, newer.Pos.Y - end.Y};
  return t;
}

// Velocity: the cubic Hermite of the two rows' velocities and accelerations
// (times the tick, per unit of F). Position: its integral.
TVector2D TRetardedField::TTickPath::Vel(double F) const {
  const double f2 = F * F, f3 = f2 * F;
  const double h00 = 2.0 * f3 - 3.0 * f2 + 1.0, h10 = f3 - 2.0 * f2 + F;
  const double h01 = -2.0 * f3 + 3.0 * f2, h11 = f3 - f2;
  return TVector2D{h00 * V0.X + h10 * A0.X + h01 * V1.X + h11 * A1.X,
                   h00 * V0.Y + h10 * A0.Y + h01 * V1.Y + h11 * A1.Y};
}

TVector2D TRetardedField::TTickPath::Acc(double F) const {
  const double f2 = F * F;
  const double d00 = 6.0 * f2 - 6.0 * F, d10 = 3.0 * f2 - 4.0 * F + 1.0;
  const double d01 = -d00, d11 = 3.0 * f2 - 2.0 * F;
  return TVector2D{(d00 * V0.X + d10 * A0.X + d01 * V1.X + d11 * A1.X) / Dt,
                   (d00 * V0.Y + d10 * A0.Y + d01 * V1.Y + d11 * A1.Y) / Dt};
}

TVector2D TRetardedField::TTickPath::Pos(double F) const {
  const double f2 = F * F, f3 = f2 * F, f4 = f3 * F;
  const double i00 = F - f3 + 0.5 * f4, i10 = 0.5 * f2 - 2.0 * f3 / 3.0 + 0.25 * f4;
  const double i01 = f3 - 0.5 * f4, i11 = -f3 / 3.0 + 0.25 * f4;
  return TVector2D{P0.X + Dt * (i00 * V0.X + i10 * A0.X + i01 * V1.X + i11 * A1.X) + F * Drift.X,
                   P0.Y + Dt * (i00 * V0.Y + i10 * A0.Y + i01 * V1.Y + i11 * A1.Y) + F * Drift.Y};
}

TFieldValue TRetardedField::At(TVector2D X, int32_t& RowHint) const {
  TFieldValue v;
  const int32_t rows = Field.GridPointsPerLine();
  if (rows < 2) return v;
  const double dt = Field.TimeStep;

  // Bracket: the smallest row r >= 1 with Gap(r) <= 0, Gap(r - 1) > 0.
  int32_t lo = 1;  // every row below lo has a positive gap
  int32_t hi = rows - 1;
  if (RowHint >= 1 && RowHint < rows) {
    if (Gap(X, RowHint) <= 0.0) {
      hi = RowHint;
    } else {
      lo = RowHint + 1;
    }
  }
  if (lo > hi || Gap(X, hi) > 0.0) {
    v.Known = TFieldKnown::BeforeHistory;
    return v;
  }
  if (Gap(X, 0) <= 0.0) {
    v.Known = TFieldKnown::AtCharge;
    v.RetardedPos = Field.RowCharge(0).Pos;
    return v;
  }
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (Gap(X, mid) <= 0.0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  const int32_t r = hi;
  RowHint = r;

  // Inside the tick from row r (F = 0) to row r - 1 (F = 1): the instant of
  // fraction F sent a wavefront of radius (r - F) TimeStep.
  const TTickPath motion = TickPath(r);
  const auto gap = [&](double F) {
    const TVector2D p = motion.Pos(F);
    return std::hypot(X.X - p.X, X.Y - p.Y) - (static_cast<double>(r) - F) * dt;
  };
  // Regula falsi, Illinois variant: the gap is smooth and nearly linear in F.
  double f0 = 0.0, f1 = 1.0;
  double g0 = Gap(X, r), g1 = Gap(X, r - 1);
  double f = 0.0;
  int side = 0;
  for (int i = 0; i < 60; ++i) {
    f = (g1 - g0) != 0.0 ? f0 - g0 * (f1 - f0) / (g1 - g0) : 0.5 * (f0 + f1);
    const double g = gap(f);
    if (std::fabs(g) <= 1e-14 * dt || f1 - f0 <= 1e-15) break;
    if (g > 0.0) {
      f1 = f;
      g1 = g;
      if (side == 1) g0 *= 0.5;
      side = 1;
    } else {
      f0 = f;
      g0 = g;
      if (side == -1) g1 *= 0.5;
      side = -1;
    }
  }

  const TVector2D pos = motion.Pos(f);
  const TVector2D accel = motion.Acc(f);
  const TVector2D beta = motion.Vel(f);

  const TVector2D d{X.X - pos.X, X.Y - pos.Y};
  const double R = VecLength(d);
  if (!(R > 0.0)) {
    v.Known = TFieldKnown::AtCharge;
    v.RetardedPos = pos;
    return v;
  }
  const TVector2D n{d.X / R, d.Y / R};
  const TVector2D nb{n.X - beta.X, n.Y - beta.Y};
  const double kappa = 1.0 - (n.X * beta.X + n.Y * beta.Y);
  const double k3 = kappa * kappa * kappa;
  const double b2 = beta.X * beta.X + beta.Y * beta.Y;
  const double coulomb = (1.0 - b2) / (k3 * R * R);
  // n x ((n - beta) x a) = (n - beta)(n . a) - a (n . (n - beta)), and
  // n . (n - beta) = kappa.
  const double na = n.X * accel.X + n.Y * accel.Y;
  const double radiation = 1.0 / (k3 * R);
  v.Radiation = TVector2D{(nb.X * na - accel.X * kappa) * radiation,
                          (nb.Y * na - accel.Y * kappa) * radiation};
  v.Total = TVector2D{nb.X * coulomb + v.Radiation.X, nb.Y * coulomb + v.Radiation.Y};
  v.Transverse = -n.Y * v.Radiation.X + n.X * v.Radiation.Y;
  v.Distance = R;
  v.DelayTicks = static_cast<double>(r) - f;
  v.RetardedPos = pos;
  v.N = n;
  v.Beta = beta;
  v.Accel = accel;
  v.Row = r;
  v.Known = TFieldKnown::Yes;
  return v;
}

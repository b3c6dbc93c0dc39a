// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRetardedField.h"

#include <cmath>

#include <algorithm>
#include <optional>

namespace {

// Whether a path's accelerations at the ends of a tick account for its change
// of velocity (their mean over the tick, to a tenth): not so where the motion
// jumps within the tick (a stop, a bend that begins between two rows), which
// the accelerations at the rows cannot show.
bool OwnAccelerationsFit(TVector2D V0, TVector2D V1, TVector2D A0, TVector2D A1, double Dt) {
  const TVector2D change{V1.X - V0.X, V1.Y - V0.Y};
  const TVector2D mean{0.5 * Dt * (A0.X + A1.X), 0.5 * Dt * (A0.Y + A1.Y)};
  const double miss = std::hypot(change.X - mean.X, change.Y - mean.Y);
  return miss <= 0.1 * std::max(VecLength(change), VecLength(mean)) + 1e-12;
}

}  // namespace

double TRetardedField::Gap(TVector2D X, int32_t r) const {
  // The plain root of VecLength, not std::hypot: these lengths lie far
  // from overflow, and the root is several times faster, which matters to a
  // map of the field.
  const TVector2D p = Field.RowCharge(r).Pos;
  return VecLength(TVector2D{X.X - p.X, X.Y - p.Y}) - static_cast<double>(r) * Field.TimeStep;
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
  const std::optional<TVector2D>& own0 = Field.RowAcceleration(r);
  const std::optional<TVector2D>& own1 = Field.RowAcceleration(r - 1);
  if (Field.RowVelocityChange(r - 1) != TVelocityChange::Even && own0 && own1 &&
      OwnAccelerationsFit(older.Velocity, newer.Velocity, *own0, *own1, dt)) {
    // A path's own accelerations at both ends.
    a0 = *own0;
    a1 = *own1;
  } else if (Field.RowVelocityChange(r - 1) != TVelocityChange::Even) {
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
  t.P1 = newer.Pos;
  t.A0 = a0;
  t.A1 = a1;
  t.Dt = dt;
  return t;
}

// The quintic Hermite of the two rows' positions, velocities and
// accelerations (F from 0 to 1, so velocities times the tick and
// accelerations times its square): exact for a charge whose velocity
// changes evenly, and within (omega dt)^4 of a smooth path turning omega
// per unit time, in its acceleration too.
TVector2D TRetardedField::TTickPath::Pos(double F) const {
  const double f2 = F * F, f3 = f2 * F, f4 = f3 * F, f5 = f4 * F;
  const double p0 = 1.0 - 10.0 * f3 + 15.0 * f4 - 6.0 * f5;
  const double v0 = (F - 6.0 * f3 + 8.0 * f4 - 3.0 * f5) * Dt;
  const double a0 = 0.5 * (f2 - 3.0 * f3 + 3.0 * f4 - f5) * Dt * Dt;
  const double a1 = 0.5 * (f3 - 2.0 * f4 + f5) * Dt * Dt;
  const double v1 = (-4.0 * f3 + 7.0 * f4 - 3.0 * f5) * Dt;
  const double p1 = 1.0 - p0;
  return TVector2D{p0 * P0.X + v0 * V0.X + a0 * A0.X + a1 * A1.X + v1 * V1.X + p1 * P1.X,
                   p0 * P0.Y + v0 * V0.Y + a0 * A0.Y + a1 * A1.Y + v1 * V1.Y + p1 * P1.Y};
}

TVector2D TRetardedField::TTickPath::Vel(double F) const {
  const double f2 = F * F, f3 = f2 * F, f4 = f3 * F;
  const double p = (-30.0 * f2 + 60.0 * f3 - 30.0 * f4) / Dt;  // of P0; -p of P1
  const double v0 = 1.0 - 18.0 * f2 + 32.0 * f3 - 15.0 * f4;
  const double a0 = (F - 4.5 * f2 + 6.0 * f3 - 2.5 * f4) * Dt;
  const double a1 = (1.5 * f2 - 4.0 * f3 + 2.5 * f4) * Dt;
  const double v1 = -12.0 * f2 + 28.0 * f3 - 15.0 * f4;
  return TVector2D{p * (P0.X - P1.X) + v0 * V0.X + a0 * A0.X + a1 * A1.X + v1 * V1.X,
                   p * (P0.Y - P1.Y) + v0 * V0.Y + a0 * A0.Y + a1 * A1.Y + v1 * V1.Y};
}

TVector2D TRetardedField::TTickPath::Acc(double F) const {
  const double f2 = F * F, f3 = f2 * F;
  const double p = (-60.0 * F + 180.0 * f2 - 120.0 * f3) / (Dt * Dt);  // of P0; -p of P1
  const double v0 = (-36.0 * F + 96.0 * f2 - 60.0 * f3) / Dt;
  const double a0 = 1.0 - 9.0 * F + 18.0 * f2 - 10.0 * f3;
  const double a1 = 3.0 * F - 12.0 * f2 + 10.0 * f3;
  const double v1 = (-24.0 * F + 84.0 * f2 - 60.0 * f3) / Dt;
  return TVector2D{p * (P0.X - P1.X) + v0 * V0.X + a0 * A0.X + a1 * A1.X + v1 * V1.X,
                   p * (P0.Y - P1.Y) + v0 * V0.Y + a0 * A0.Y + a1 * A1.Y + v1 * V1.Y};
}

void TRetardedField::PrepareAllTicks() {
  const int32_t rows = Field.GridPointsPerLine();
  Ticks.clear();
  if (rows < 2) return;
  Ticks.resize(static_cast<size_t>(rows));
  for (int32_t r = 1; r < rows; ++r) Ticks[static_cast<size_t>(r)] = TickPath(r);
}

TFieldValue TRetardedField::At(TVector2D X, int32_t& RowHint) const {
  TFieldValue v;
  const int32_t rows = Field.GridPointsPerLine();
  if (rows < 2) return v;
  const double dt = Field.TimeStep;

  // The smallest row r with Gap(r) <= 0. Every row below lo has a positive
  // gap, every row from hi on none (hi == rows: no such row known yet); the
  // gaps of rows lo - 1 and hi are kept for the solution inside the tick. As
  // g falls strictly, the row found is the same wherever the search starts.
  int32_t lo = 0;
  int32_t hi = rows;
  double gapBelow = 0.0;  // Gap(lo - 1)
  double gapAt = 0.0;     // Gap(hi)
  // Whether row r's wavefront has not reached X yet; narrows lo .. hi.
  const auto notReached = [&](int32_t r) {
    const double g = Gap(X, r);
    if (g > 0.0) {
      lo = r + 1;
      gapBelow = g;
      return true;
    }
    hi = r;
    gapAt = g;
    return false;
  };
  if (RowHint >= 0 && RowHint < rows) {
    // Out from the hint in growing steps until the gap changes sign.
    if (!notReached(RowHint)) {
      for (int32_t step = 1; hi - step >= lo; step *= 2) {
        if (notReached(hi - step)) break;
      }
    } else {
      for (int32_t step = 1; lo + step - 1 < hi; step *= 2) {
        if (!notReached(lo + step - 1)) break;
      }
    }
  }
  while (lo < hi) notReached(lo + (hi - lo) / 2);
  if (hi == rows) {
    // Not even the oldest emission's wavefront has passed X.
    v.Known = TFieldKnown::BeforeHistory;
    return v;
  }
  if (hi == 0) {
    v.Known = TFieldKnown::AtCharge;
    v.RetardedPos = Field.RowCharge(0).Pos;
    return v;
  }
  const int32_t r = hi;
  RowHint = r;

  // Inside the tick from row r (F = 0) to row r - 1 (F = 1): the instant of
  // fraction F sent a wavefront of radius (r - F) TimeStep.
  TTickPath own;
  const TTickPath& motion =
      static_cast<size_t>(r) < Ticks.size() ? Ticks[static_cast<size_t>(r)] : (own = TickPath(r));
  // Newton's method from the secant's root, kept inside the bracket: the gap
  // is smooth and nearly linear in F, and its slope is TimeStep (1 - n . beta),
  // at least TimeStep (1 - beta), so two or three steps reach rounding. A step
  // that would leave the bracket halves it instead. A step smaller than
  // FinalStep of the tick is the last: Newton's next one would be of its
  // square's order, so it is taken to first order, the position moved along
  // the velocity and the velocity along the acceleration, instead of by
  // another evaluation of the path (a map of the field makes millions of
  // these a second).
  double f0 = 0.0, f1 = 1.0;
  double f = gapBelow - gapAt > 0.0 ? -gapAt / (gapBelow - gapAt) : 0.5;
  TVector2D pos, beta;
  TVector2D d;        // from there to X
  double R = 0.0;     // its length
  double last = 0.0;  // the small step taken to first order
  for (int i = 0;; ++i) {
    pos = motion.Pos(f);
    beta = motion.Vel(f);
    d = TVector2D{X.X - pos.X, X.Y - pos.Y};
    R = VecLength(d);
    const double g = R - (static_cast<double>(r) - f) * dt;
    if (std::fabs(g) <= 1e-14 * dt || i == 60) break;
    if (g > 0.0) {
      f1 = f;
    } else {
      f0 = f;
    }
    const double step = g / (dt * (1.0 - (d.X * beta.X + d.Y * beta.Y) / R));
    if (std::fabs(step) <= 1e-12 || f1 - f0 <= 1e-15) break;
    const double next = f - step;
    if (std::fabs(step) <= FinalStep && next > f0 && next < f1) {
      last = step;
      f = next;
      break;
    }
    f = next > f0 && next < f1 ? next : 0.5 * (f0 + f1);
  }
  const TVector2D accel = motion.Acc(f);
  if (last != 0.0) {
    // Velocity times the tick is the path's rate in F, and so is the
    // acceleration's for the velocity; the terms dropped are of order
    // last^2, as Newton's own error.
    const double moved = -last * dt;
    pos = TVector2D{pos.X + moved * beta.X, pos.Y + moved * beta.Y};
    beta = TVector2D{beta.X + moved * accel.X, beta.Y + moved * accel.Y};
    d = TVector2D{X.X - pos.X, X.Y - pos.Y};
    R = VecLength(d);
  }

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

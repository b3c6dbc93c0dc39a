// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TFieldSimulation.h"

namespace {

// Evaluates the exact field of a moving point charge by looking back along its trajectory, and
// measures how far drawn field lines deviate from it. A trajectory is a function of time, so the
// same evaluator serves the circle, the stopped line and the sinusoid. For a field point,
// RetardedTime finds the emission instant and ExactFieldParts evaluates the motion there. The two
// chord functions compare that field with the direction of each line piece, and StatsOf condenses
// the resulting radians into degrees.
double Dot(TVector2D a, TVector2D b) {
  return a.X * b.X + a.Y * b.Y;
}

double Cross(TVector2D a, TVector2D b) {
  return a.X * b.Y - a.Y * b.X;
}

TVector2D Sub(TVector2D a, TVector2D b) {
  return {a.X - b.X, a.Y - b.Y};
}

// Light-cone condition: positive before the retarded time, negative after.
double ConeGap(const TTrajectory& Motion, TVector2D X, double T, double Tau) {
  // Strictly falling in Tau while the charge is slower than 1, so it has a single zero and its
  // sign tells which side of it Tau lies on.
  return (T - Tau) - VecLength(Sub(X, Motion(Tau).Pos));
}

}  // namespace

double RetardedTime(const TTrajectory& Motion, TVector2D X, double T) {
  double hi = T;  // the gap is <= 0 here
  // The 1e-9 keeps reach positive when X is on the charge; doubling zero would never move lo.
  double reach = VecLength(Sub(X, Motion(T).Pos)) + 1e-9;
  double lo = T - reach;
  // Doubles the look-back until lo precedes the emission. A charge heading straight for X at 0.9,
  // now a distance d away, has delay 10d, so reach grows from d to 16d in four doublings.
  for (int i = 0; i < 200 && ConeGap(Motion, X, T, lo) <= 0.0; ++i) {
    hi = lo;
    reach *= 2.0;
    lo = T - reach;
  }
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    // Stops once no double lies between the ends.
    if (mid <= lo || mid >= hi) break;
    (ConeGap(Motion, X, T, mid) > 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TVector2D ExactField(const TTrajectory& Motion, TVector2D X, double T) {
  return ExactFieldParts(Motion, X, T).Total;
}

TExactFieldParts ExactFieldParts(const TTrajectory& Motion, TVector2D X, double T) {
  const double tau = RetardedTime(Motion, X, T);
  const TMotion m = Motion(tau);
  const TVector2D d = Sub(X, m.Pos);
  const double R = VecLength(d);
  // X must not coincide with the charge's retarded position, since R is a divisor.
  const TVector2D n{d.X / R, d.Y / R};
  const TVector2D w = Sub(n, m.Beta);
  // Stays positive for speeds below 1, and equals nw below because n is a unit vector.
  const double k = 1.0 - Dot(n, m.Beta);
  const double k3 = k * k * k;
  const double invGamma2 = 1.0 - Dot(m.Beta, m.Beta);
  // Velocity field, and the radiation field n x (w x a) = w (n.a) - a (n.w).
  const double near = invGamma2 / (k3 * R * R);
  const double na = Dot(n, m.Accel);
  const double nw = Dot(n, w);
  const double far = 1.0 / (k3 * R);
  const TVector2D radiation{far * (w.X * na - m.Accel.X * nw), far * (w.Y * na - m.Accel.Y * nw)};
  return TExactFieldParts{{near * w.X + radiation.X, near * w.Y + radiation.Y}, radiation, T - tau};
}

TTrajectory CircleMotion(double Radius, double Beta, double Phase0) {
  // Captures by value, because the returned function outlives the parameters.
  return [=](double Tau) {
    const double phi = Phase0 + Beta / Radius * Tau;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const double a = Beta * Beta / Radius;
    return TMotion{{Radius * c, Radius * s}, {-Beta * s, Beta * c}, {-a * c, -a * s}};
  };
}

TTrajectory LineWithStop(TVector2D Start, TVector2D Velocity, double StopTime) {
  return [=](double Tau) {
    const double t = std::min(Tau, StopTime);
    const TVector2D pos{Start.X + Velocity.X * t, Start.Y + Velocity.Y * t};
    // At Tau equal to StopTime the velocity is already zero. The acceleration stays zero
    // throughout, so the stop itself adds no radiation term.
    return TMotion{pos, Tau < StopTime ? Velocity : TVector2D{}, {}};
  };
}

TTrajectory SinusoidMotion(TVector2D Centre, TVector2D Drift, TVector2D Swing, double Omega) {
  return [=](double Tau) {
    const double s = std::sin(Omega * Tau);
    const double c = std::cos(Omega * Tau);
    // The caller must keep the combined speed below 1; a swing of 0.05 with Omega 18 alone peaks
    // at 0.9.
    return TMotion{{Centre.X + Drift.X * Tau + Swing.X * s, Centre.Y + Drift.Y * Tau + Swing.Y * s},
                   {Drift.X + Swing.X * Omega * c, Drift.Y + Swing.Y * Omega * c},
                   {-Swing.X * Omega * Omega * s, -Swing.Y * Omega * Omega * s}};
  };
}

std::vector<double> ChordAngles(const TFieldSimulation& Field, const TTrajectory& Motion, double T,
                                int MaxRow, double Extent,
                                const std::function<bool(int Row)>& Skip) {
  std::vector<double> angles;
  // One row less than the grid holds, because each chord also reads row r + 1.
  const int rows = std::min(MaxRow, Field.GridPointsPerLine() - 1);
  for (int j = 0; j <= Field.GridLineCount(); ++j) {
    for (int r = 0; r < rows; ++r) {
      if (Skip && Skip(r)) continue;
      const TVector2D a = Field.NodePos(r, j);
      const TVector2D b = Field.NodePos(r + 1, j);
      const TVector2D mid{0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y)};
      if (std::fabs(mid.X) > Extent || std::fabs(mid.Y) > Extent) continue;
      const TVector2D chord = Sub(b, a);
      // A zero chord has no direction, and atan2(0, 0) would count it as perfect agreement.
      if (VecLength(chord) == 0.0) continue;
      const TVector2D e = ExactField(Motion, mid, T);
      // Gives 0 to pi, so a reversed chord shows as pi, and keeps tiny angles accurate where acos
      // would lose digits.
      angles.push_back(std::atan2(std::fabs(Cross(chord, e)), Dot(chord, e)));
    }
  }
  return angles;
}

std::vector<double> LineChordAngles(const TFieldSimulation& Field, const TTrajectory& Motion,
                                    double T, int MaxRow, double Extent) {
  std::vector<double> angles;
  const int rows = std::min(MaxRow, Field.GridPointsPerLine());
  const auto add = [&](TVector2D a, TVector2D b) {
    const TVector2D mid{0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y)};
    if (std::fabs(mid.X) > Extent || std::fabs(mid.Y) > Extent) return;
    const TVector2D chord = Sub(b, a);
    if (VecLength(chord) < 1e-9) return;
    const TVector2D e = ExactField(Motion, mid, T);
    angles.push_back(std::atan2(std::fabs(Cross(chord, e)), Dot(chord, e)));
  };
  for (int j = 0; j <= Field.GridLineCount(); ++j) {
    for (int r = 1; r < rows; ++r) {
      TVector2D a = Field.NodePos(r - 1, j);
      const auto [first, end] = Field.SubNodes(r, j);
      // Runs backwards from end - 1 to first; testing before decrementing keeps the unsigned index
      // from wrapping when first is 0.
      for (uint64_t p = end; p-- > first;) {
        const TFieldNode n = Field.SubNode(r, p);
        add(a, {n.X, n.Y});
        // Advances even when add rejected the chord, so the next one still starts at its true
        // neighbour.
        a = {n.X, n.Y};
      }
      add(a, Field.NodePos(r, j));
    }
  }
  return angles;
}

TAngleStats StatsOf(std::vector<double> Angles) {
  TAngleStats stats;
  stats.Count = static_cast<int>(Angles.size());
  // An empty set yields zeros, which look like perfect agreement unless Count is checked.
  if (Angles.empty()) return stats;
  std::sort(Angles.begin(), Angles.end());
  const double toDeg = 180.0 / std::numbers::pi;
  const size_t n = Angles.size();
  stats.MedianDeg = toDeg * (n % 2 ? Angles[n / 2] : 0.5 * (Angles[n / 2 - 1] + Angles[n / 2]));
  // Rounds down without interpolating: 100 angles give index 94.
  stats.P95Deg = toDeg * Angles[static_cast<size_t>(std::floor(0.95 * static_cast<double>(n - 1)))];
  double sum = 0.0;
  for (const double a : Angles) sum += a;
  stats.MeanDeg = toDeg * sum / static_cast<double>(n);
  return stats;
}

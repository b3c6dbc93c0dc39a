// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathMotion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

TVector2D Point(const TBezierSegment& S, double t) {
  const double u = 1.0 - t;
  const double a = u * u * u, b = 3.0 * t * u * u, c = 3.0 * t * t * u, d = t * t * t;
  return {a * S.P0.X + b * S.P1.X + c * S.P2.X + d * S.P3.X,
          a * S.P0.Y + b * S.P1.Y + c * S.P2.Y + d * S.P3.Y};
}

TVector2D First(const TBezierSegment& S, double t) {
  const double u = 1.0 - t;
  const double a = -u * u, b = u * (1.0 - 3.0 * t), c = t * (2.0 - 3.0 * t), d = t * t;
  return {3.0 * (a * S.P0.X + b * S.P1.X + c * S.P2.X + d * S.P3.X),
          3.0 * (a * S.P0.Y + b * S.P1.Y + c * S.P2.Y + d * S.P3.Y)};
}

TVector2D Second(const TBezierSegment& S, double t) {
  const double a = 1.0 - t, b = 3.0 * t - 2.0, c = 1.0 - 3.0 * t, d = t;
  return {6.0 * (a * S.P0.X + b * S.P1.X + c * S.P2.X + d * S.P3.X),
          6.0 * (a * S.P0.Y + b * S.P1.Y + c * S.P2.Y + d * S.P3.Y)};
}

double Speed(const TBezierSegment& S, double t) {
  return VecLength(First(S, t));
}

// Arc length from t0 to t1, eight-point Gauss-Legendre: exact to rounding on
// the short pieces it is used for (the speed is a smooth square root).
double ArcLength(const TBezierSegment& S, double t0, double t1) {
  static constexpr std::array<double, 4> x{0.1834346424956498, 0.5255324099163290,
                                           0.7966664774136267, 0.9602898564975363};
  static constexpr std::array<double, 4> w{0.3626837833783620, 0.3137066458778873,
                                           0.2223810344533745, 0.1012285362903763};
  const double mid = 0.5 * (t0 + t1), half = 0.5 * (t1 - t0);
  double sum = 0.0;
  for (size_t i = 0; i < 4; ++i) {
    sum += w[i] * (Speed(S, mid - half * x[i]) + Speed(S, mid + half * x[i]));
  }
  return half * sum;
}

struct TChain {
  static constexpr int Pieces = 256;  // per segment
  std::vector<TBezierSegment> Segments;
  std::vector<std::vector<double>> Length;  // arc length at t = i / Pieces, per segment
  std::vector<double> Start;                // arc length at each segment's start
  double Total = 0.0;

  explicit TChain(const TPath& Path)
      : Segments(Path.Segments.begin(), Path.Segments.begin() + Path.SegmentCount) {
    for (const TBezierSegment& S : Segments) {
      std::vector<double> table(Pieces + 1, 0.0);
      for (int i = 1; i <= Pieces; ++i) {
        table[i] = table[i - 1] + ArcLength(S, double(i - 1) / Pieces, double(i) / Pieces);
      }
      Start.push_back(Total);
      Total += table.back();
      Length.push_back(std::move(table));
    }
  }

  // Segment and parameter at arc length s, 0 <= s <= Total.
  void Locate(double s, size_t& k, double& t) const {
    k = static_cast<size_t>(std::upper_bound(Start.begin(), Start.end(), s) - Start.begin());
    k = k == 0 ? 0 : k - 1;
    const std::vector<double>& table = Length[k];
    const double local = std::clamp(s - Start[k], 0.0, table.back());
    const auto i = static_cast<size_t>(std::clamp<std::ptrdiff_t>(
        std::upper_bound(table.begin(), table.end(), local) - table.begin() - 1, 0, Pieces - 1));
    const double t0 = double(i) / Pieces;
    t = t0;
    for (int n = 0; n < 8; ++n) {
      t -= (table[i] + ArcLength(Segments[k], t0, t) - local) / Speed(Segments[k], t);
    }
  }
};

}  // namespace

TTrajectory PathMotion(const TPath& Path, double TimeStep, bool ProjectOnY, double StopTime) {
  auto chain = std::make_shared<const TChain>(Path);
  // Entry k lies (k + 1) of StepCount - 1 equal parts along the path: the
  // sampling made the path a whole number of steps long, entry 0 one step
  // past the start, entry StepCount - 2 at the end.
  const double step = chain->Total / (Path.StepCount - 1);
  const double speed = step / TimeStep;
  const bool closed = Path.Closed;
  return [=](double Tau) {
    const double tau = std::min(Tau, StopTime);
    double s = step * (tau / TimeStep + 1.0);
    TMotion m;
    if (closed) s -= chain->Total * std::floor(s / chain->Total);
    if (s < 0.0 || s > chain->Total) {
      // Straight on along the tangent at the nearer end.
      const bool before = s < 0.0;
      const TBezierSegment& S = before ? chain->Segments.front() : chain->Segments.back();
      const double tEnd = before ? 0.0 : 1.0;
      const TVector2D d = First(S, tEnd);
      const double L = VecLength(d);
      const TVector2D p = Point(S, tEnd);
      const double past = before ? s : s - chain->Total;
      m.Pos = {p.X + past * d.X / L, p.Y + past * d.Y / L};
      m.Beta = {speed * d.X / L, speed * d.Y / L};
    } else {
      size_t k = 0;
      double t = 0.0;
      chain->Locate(s, k, t);
      const TBezierSegment& S = chain->Segments[k];
      const TVector2D d1 = First(S, t), d2 = Second(S, t);
      const double L2 = d1.X * d1.X + d1.Y * d1.Y, L = std::sqrt(L2);
      const double along = (d1.X * d2.X + d1.Y * d2.Y) / L2;
      m.Pos = Point(S, t);
      m.Beta = {speed * d1.X / L, speed * d1.Y / L};
      // Curvature vector d2r/ds2 = (B'' - B' (B'.B'') / |B'|^2) / |B'|^2.
      m.Accel = {speed * speed * (d2.X - d1.X * along) / L2,
                 speed * speed * (d2.Y - d1.Y * along) / L2};
    }
    if (Tau >= StopTime) m.Beta = m.Accel = TVector2D{};
    if (ProjectOnY) {
      m.Pos.X = 0.0;
      m.Beta.X = 0.0;
      m.Accel.X = 0.0;
    }
    return m;
  };
}

double SegmentLength(const TBezierSegment& Segment) {
  double length = 0.0;
  for (int i = 0; i < 256; ++i) length += ArcLength(Segment, i / 256.0, (i + 1) / 256.0);
  return length;
}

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

namespace {

// The orbit tabulated in its arc length s (unscaled, from x = -0.8): z and y
// every H of arc length, with their derivatives for Hermite interpolation.
struct TUndulatorTable {
  double S;  // sin(MaxAngle)
  double K;  // wave number 2 pi / period
  double H;  // arc length between two rows
  std::vector<double> Z, Y;
  double Length = 0.0;  // of the wiggle

  double SinPsi(double z) const { return S * std::sin(K * z); }
  double CosPsi(double z) const {
    const double s = SinPsi(z);
    return std::sqrt(1.0 - s * s);
  }

  TUndulatorTable(int Periods, double MaxAngle, double Period)
      : S(std::sin(MaxAngle)), K(2.0 * 3.141592653589793 / Period), H(Period / 4000.0) {
    // dz/ds = cos psi(z), dy/ds = sin psi(z): classical Runge-Kutta, until z
    // reaches the end of the last period, where the last step is cut to it.
    const double end = Periods * Period;
    double z = 0.0, y = 0.0;
    Z.push_back(z);
    Y.push_back(y);
    while (z < end) {
      const double k1 = CosPsi(z), l1 = SinPsi(z);
      const double k2 = CosPsi(z + 0.5 * H * k1), l2 = SinPsi(z + 0.5 * H * k1);
      const double k3 = CosPsi(z + 0.5 * H * k2), l3 = SinPsi(z + 0.5 * H * k2);
      const double k4 = CosPsi(z + H * k3), l4 = SinPsi(z + H * k3);
      const double dz = H / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
      if (z + dz >= end) {
        // The rest of the arc to z = end, where psi is 0 and y returns to 0.
        Length = H * static_cast<double>(Z.size() - 1) + (end - z) / k1;
        break;
      }
      z += dz;
      y += H / 6.0 * (l1 + 2.0 * l2 + 2.0 * l3 + l4);
      Z.push_back(z);
      Y.push_back(y);
    }
  }

  // Position and unit direction at arc length s of the wiggle.
  void At(double s, TVector2D& P, TVector2D& D) const {
    const auto last = static_cast<double>(Z.size() - 1);
    const double f = std::min(s / H, last);
    const auto i = static_cast<size_t>(std::min(std::floor(f), last - 1.0));
    const double t = s / H - static_cast<double>(i);
    if (t > 1.0) {  // the short last piece: straight on from the last row
      const double z = Z[i + 1] + (s - H * static_cast<double>(i + 1)) * CosPsi(Z[i + 1]);
      P = {z, Y[i + 1] + (s - H * static_cast<double>(i + 1)) * SinPsi(Z[i + 1])};
      D = {CosPsi(z), SinPsi(z)};
      return;
    }
    // Cubic Hermite in s between rows i and i + 1.
    const double h00 = (1 + 2 * t) * (1 - t) * (1 - t), h10 = t * (1 - t) * (1 - t);
    const double h01 = t * t * (3 - 2 * t), h11 = t * t * (t - 1);
    const double z0 = Z[i], z1 = Z[i + 1];
    P.X = h00 * z0 + h10 * H * CosPsi(z0) + h01 * z1 + h11 * H * CosPsi(z1);
    P.Y = h00 * Y[i] + h10 * H * SinPsi(z0) + h01 * Y[i + 1] + h11 * H * SinPsi(z1);
    D = {CosPsi(P.X), SinPsi(P.X)};
  }
};

}  // namespace

TTrajectory UndulatorMotion(int Periods, double MaxAngle, double PeriodLength, double Scale,
                            int StepCount, double TimeStep, bool SteadyBefore) {
  auto table = std::make_shared<const TUndulatorTable>(Periods, MaxAngle, PeriodLength);
  constexpr double LeadIn = 0.2;  // from x = -1 to -0.8
  const double leadOut = 1.0 - (-0.8 + Periods * PeriodLength);
  const double total = LeadIn + table->Length + leadOut;  // unscaled
  const double step = Scale * total / (StepCount - 1);
  const double speed = step / TimeStep;
  return [=](double Tau) {
    const double s = (step * (Tau / TimeStep + 1.0)) / Scale;  // unscaled arc length
    TMotion m;
    TVector2D p, d{1.0, 0.0};
    if (s < LeadIn && SteadyBefore) {
      // The first period, Back periods before the wiggler's start.
      const double period = table->Length / Periods;
      const double back = std::ceil((LeadIn - s) / period);
      table->At(s - LeadIn + back * period, p, d);
      const double kappa = table->S * table->K * std::cos(table->K * p.X) / Scale;
      m.Accel = {-speed * speed * kappa * d.Y, speed * speed * kappa * d.X};
      p.X -= 0.8 + back * PeriodLength;
    } else if (s < LeadIn) {
      p = {-1.0 + s, 0.0};
    } else if (s > LeadIn + table->Length) {
      p = {-0.8 + Periods * PeriodLength + (s - LeadIn - table->Length), 0.0};
    } else {
      table->At(s - LeadIn, p, d);
      // Curvature d psi / ds = sin(MaxAngle) k cos(k z), towards the left of
      // the motion.
      const double kappa = table->S * table->K * std::cos(table->K * p.X) / Scale;
      m.Accel = {-speed * speed * kappa * d.Y, speed * speed * kappa * d.X};
      p.X -= 0.8;
    }
    m.Pos = {Scale * p.X, Scale * p.Y};
    m.Beta = {speed * d.X, speed * d.Y};
    return m;
  };
}

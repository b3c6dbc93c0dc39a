// SPDX-License-Identifier: GPL-3.0-or-later

#include "UndulatorOrbit.h"

#include <array>
#include <cmath>

#include "Constants.h"

TUndulatorOrbit::TUndulatorOrbit(double Amplitude, double PeriodLength)
    : Period(PeriodLength), T(std::sinh(Pi * Amplitude / PeriodLength)) {}

double TUndulatorOrbit::Height(double u) const {
  return Period / TwoPi * (std::asinh(T) - std::asinh(T * std::cos(u)));
}

TVector2D TUndulatorOrbit::Direction(double u) const {
  // cos psi = sqrt(1 - sin^2 phi sin^2 u) = sqrt((1 + T^2 cos^2 u) / (1 + T^2)),
  // written so that it stays accurate for steep orbits (T large).
  const double c = T * std::cos(u);
  const double x = std::sqrt(1.0 + c * c);
  const double y = T * std::sin(u);
  const double n = std::hypot(x, y);
  return TVector2D{x / n, y / n};
}

double TUndulatorOrbit::ArcLength(double u0, double u1) const {
  // ds/du = lambda_u / (2 pi cos psi), smooth in u: eight-point
  // Gauss-Legendre on the short phase steps it is used for.
  static constexpr std::array<double, 4> Node{0.1834346424956498, 0.5255324099163290,
                                              0.7966664774136267, 0.9602898564975363};
  static constexpr std::array<double, 4> Weight{0.3626837833783620, 0.3137066458778873,
                                                0.2223810344533745, 0.1012285362903763};
  const auto perPhase = [this](double u) {
    const double c = T * std::cos(u);
    return Period / TwoPi * std::sqrt((1.0 + T * T) / (1.0 + c * c));
  };
  const double mid = 0.5 * (u0 + u1), half = 0.5 * (u1 - u0);
  double sum = 0.0;
  for (std::size_t i = 0; i < Node.size(); ++i) {
    sum += Weight[i] * (perPhase(mid - half * Node[i]) + perPhase(mid + half * Node[i]));
  }
  return half * sum;
}

void AppendWiggle(std::vector<TBezierSegment>& Segments, const TUndulatorOrbit& Orbit,
                  double StartX, const std::vector<double>& HalfPeriodEnds, double Amplitude,
                  int32_t Pieces) {
  double x0 = StartX;
  bool rising = true;
  for (const double x1 : HalfPeriodEnds) {
    // Phase u runs from 0 to pi over the half period; a falling half period
    // is the rising one mirrored: y(u) = y(pi - u) and the direction's y
    // component reversed.
    const auto point = [&](int32_t j) {
      if (j == 0) return TVector2D{x0, rising ? 0.0 : Amplitude};
      if (j == Pieces) return TVector2D{x1, rising ? Amplitude : 0.0};
      const double u = Pi * j / Pieces;
      return TVector2D{x0 + (x1 - x0) * j / Pieces, Orbit.Height(rising ? u : Pi - u)};
    };
    const auto direction = [&](int32_t j) {
      // Level at the trough and the crest, exactly.
      if (j == 0 || j == Pieces) return TVector2D{1.0, 0.0};
      const TVector2D d = Orbit.Direction(Pi * j / Pieces);
      return TVector2D{d.X, rising ? d.Y : -d.Y};
    };
    for (int32_t j = 0; j < Pieces; ++j) {
      const TVector2D a = point(j), b = point(j + 1);
      const TVector2D da = direction(j), db = direction(j + 1);
      const double arm = Orbit.ArcLength(Pi * j / Pieces, Pi * (j + 1) / Pieces) / 3.0;
      Segments.push_back(TBezierSegment{
          a, {a.X + arm * da.X, a.Y + arm * da.Y}, {b.X - arm * db.X, b.Y - arm * db.Y}, b});
    }
    x0 = x1;
    rising = !rising;
  }
}

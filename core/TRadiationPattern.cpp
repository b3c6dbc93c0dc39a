// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRadiationPattern.h"

#include <algorithm>
#include <cmath>
#include "Constants.h"
#include "VectorRegisters.h"

namespace {

// Below this |betaDot| (per time unit) the charge counts as unaccelerated:
// it is far below a single drag step at the largest model.
constexpr double kNoAcceleration = 1e-9;

// Scaling by BetaCap / b shortens the vector to length BetaCap and keeps its direction, so the
// divisors 1 - n.beta and 1 - beta^2 stay above zero.
TVector2D Capped(TVector2D beta) {
  const double b = std::hypot(beta.X, beta.Y);
  if (b < BetaCap) return beta;
  const double f = BetaCap / b;
  return TVector2D{beta.X * f, beta.Y * f};
}

}  // namespace

int TRadiationPattern::DirectionCount(double beta) {
  const double b = std::min(std::fabs(beta), BetaCap);
  const double gamma = 1.0 / std::sqrt(1.0 - b * b);
  // The floor of 360 holds until gamma passes about 5.7: at speed 0.6 gamma is 1.25 and the second
  // term gives 79, at 0.99 gamma is about 7.09 and it gives 446.
  return std::max(360, static_cast<int>(std::ceil(10.0 * TwoPi * gamma)));
}

double TRadiationPattern::PowerAt(double a, TVector2D beta, TVector2D betaDot) {
  const TVector2D v = Capped(beta);
  const double nx = std::cos(a), ny = std::sin(a);
  // At rest with betaDot = (1, 0), b is -sin a and k is 1, so the power is sin^2 a: zero along the
  // acceleration, largest across it.
  const double b = (nx - v.X) * betaDot.Y - (ny - v.Y) * betaDot.X;
  const double k = 1.0 - (nx * v.X + ny * v.Y);
  const double k2 = k * k;
  return b * b / (k2 * k2 * k);
}

void TRadiationPattern::Compute(TVector2D beta, TVector2D betaDot) {
  ClearUpperVectorHalves();  // called from the window's tick (VectorRegisters.h)
  const TVector2D v = Capped(beta);
  Beta = std::hypot(v.X, v.Y);
  Gamma = 1.0 / std::sqrt(1.0 - Beta * Beta);
  const int n = DirectionCount(Beta);
  Angle.resize(static_cast<size_t>(n));
  Power.resize(static_cast<size_t>(n));
  PeakPower = 0.0;
  PeakAngle = 0.0;
  Empty = std::hypot(betaDot.X, betaDot.Y) < kNoAcceleration;
  for (int k = 0; k < n; ++k) {
    const double a = TwoPi * k / n;
    Angle[static_cast<size_t>(k)] = a;
    const double p = Empty ? 0.0 : PowerAt(a, v, betaDot);
    Power[static_cast<size_t>(k)] = p;
    // The strict test leaves PeakAngle at 0 when Empty makes every p zero.
    if (p > PeakPower) {
      PeakPower = p;
      PeakAngle = a > TwoPi / 2 ? a - TwoPi : a;
    }
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThomasPrecession.h"

#include <cmath>
#include <numbers>

namespace {

// Beta must be shorter than 1: at length 1 this divides by zero, beyond it the root is NaN. Length
// 0.6 gives 1 / 0.8 = 1.25.
double GammaOf(TVector2D Beta) {
  return 1.0 / std::sqrt(1.0 - (Beta.X * Beta.X + Beta.Y * Beta.Y));
}

}  // namespace

double ThomasTurn(TVector2D Beta0, TVector2D Beta1) {
  const double cross = Beta0.X * Beta1.Y - Beta0.Y * Beta1.X;
  const double dot = Beta0.X * Beta1.X + Beta0.Y * Beta1.Y;
  const double gamma0 = GammaOf(Beta0);
  const double gamma1 = GammaOf(Beta1);
  const double turn = std::atan2(cross, dot);
  // At speed 0.6 and a turn of +0.1 both gammas are 1.25, so the result is -0.25 * 0.1 = -0.025,
  // against the turn.
  if (std::fabs(turn) <= 0.5 * std::numbers::pi) return -(0.5 * (gamma0 + gamma1) - 1.0) * turn;
  const double w = gamma0 * gamma1 / ((gamma0 + 1.0) * (gamma1 + 1.0));
  return -2.0 * std::atan2(w * cross, 1.0 - w * dot);
}

double WrapAngle(double Angle) {
  // The quotient is rounded to the nearest integer, not down: 4.0 becomes 4.0 - 2 pi, about
  // -2.283.
  return std::remainder(Angle, 2.0 * std::numbers::pi);
}

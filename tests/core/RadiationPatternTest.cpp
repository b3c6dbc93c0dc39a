// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radiated power pattern against the closed forms of textbook
// electrodynamics, each compared after normalising to its peak.
#include <gtest/gtest.h>

#include <cmath>

#include "Constants.h"
#include "TRadiationPattern.h"

namespace {

// Computes radiation patterns for chosen velocities and accelerations and checks their shape, peak
// direction, number of directions and limiting cases. Each Compute call takes the velocity first
// and the acceleration second, and fills the angles, powers and peak that the checks read. The
// shape tests share ExpectShape, where the size of the acceleration cancels out.
constexpr double kPi = 3.141592653589793;

// Compares the pattern with a closed form f(theta) of the angle from the
// velocity, both normalised to their largest value over the same directions.
template <class F>
void ExpectShape(const TRadiationPattern& p, double velocityAngle, F closedForm, const char* what,
                 double beta) {
  std::vector<double> expected(p.Angle.size());
  double peak = 0.0;
  for (size_t k = 0; k < p.Angle.size(); ++k) {
    // Sampling the closed form at the pattern's own angles puts both peaks on the same grid, so a
    // true peak between two directions adds no error.
    expected[k] = closedForm(p.Angle[k] - velocityAngle);
    peak = std::max(peak, expected[k]);
  }
  // PeakPower is the divisor below, so a zero must stop the comparison here.
  ASSERT_GT(p.PeakPower, 0.0);
  for (size_t k = 0; k < p.Angle.size(); ++k) {
    ASSERT_NEAR(p.Power[k] / p.PeakPower, expected[k] / peak, 1e-9)
        << what << " beta " << beta << " at " << p.Angle[k];
  }
}

TEST(RadiationPattern, AccelerationAlongTheVelocityGivesTheBentSinSquaredShape) {
  for (double beta : {0.0, 0.1, 0.5, 0.9, 0.99}) {
    for (double dir : {0.0, 1.1}) {
      const TVector2D u{std::cos(dir), std::sin(dir)};
      TRadiationPattern p;
      p.Compute({beta * u.X, beta * u.Y}, {0.3 * u.X, 0.3 * u.Y});
      ExpectShape(
          p, dir,
          [beta](double t) {
            // Straight ahead at beta 0.9, k is 0.1 and the divisor 0.00001, which bends the lobes
            // forward, while the sine keeps t = 0 itself dark.
            const double k = 1.0 - beta * std::cos(t);
            return std::pow(std::sin(t), 2) / std::pow(k, 5);
          },
          "parallel", beta);
    }
  }
}

TEST(RadiationPattern, AccelerationAcrossTheVelocityGivesTheHeadlight) {
  for (double beta : {0.0, 0.2, 0.6, 0.9, 0.99}) {
    const double dir = -0.4;
    const TVector2D u{std::cos(dir), std::sin(dir)};
    const TVector2D across{-u.Y, u.X};
    TRadiationPattern p;
    p.Compute({beta * u.X, beta * u.Y}, {2.0 * across.X, 2.0 * across.Y});
    const double gamma2 = 1.0 / (1.0 - beta * beta);
    ExpectShape(
        p, dir,
        [beta, gamma2](double t) {
          // The power vanishes where cos t equals beta. At beta 0.9 it is 1000 ahead, about 0.15
          // behind and zero near 26 degrees.
          const double k = 1.0 - beta * std::cos(t);
          return (1.0 - std::pow(std::sin(t), 2) / (gamma2 * k * k)) / (k * k * k);
        },
        "perpendicular", beta);
  }
}

TEST(RadiationPattern, AtRestBothReduceToTheDipoleDoughnut) {
  const double accel = 0.7;  // direction of the acceleration
  TRadiationPattern p;
  p.Compute({0, 0}, {std::cos(accel), std::sin(accel)});
  // At rest the velocity has no direction, so the angle is measured from the acceleration.
  ExpectShape(
      p, accel, [](double t) { return std::pow(std::sin(t), 2); }, "dipole", 0.0);
  // Nothing along the acceleration, most across it.
  EXPECT_NEAR(std::fabs(std::remainder(p.PeakAngle - accel, kPi)), kPi / 2, 2 * kPi / 360);
}

TEST(RadiationPattern, TheCirclesPeakPointsForwardWithinOneDirectionStep) {
  for (double beta : {0.5, 0.9, 0.99}) {
    const double dir = 2.0;
    const TVector2D u{std::cos(dir), std::sin(dir)};
    TRadiationPattern p;
    p.Compute({beta * u.X, beta * u.Y}, {u.Y, -u.X});
    const double step = 2 * kPi / static_cast<double>(p.Angle.size());
    // The remainder treats angles a full turn apart as equal. One step is allowed because
    // direction 2.0 may fall between two samples.
    EXPECT_LE(std::fabs(std::remainder(p.PeakAngle - dir, 2 * kPi)), step) << beta;
  }
}

TEST(RadiationPattern, FastChargesGetMoreDirectionsThanTheirLobeIsWide) {
  EXPECT_EQ(TRadiationPattern::DirectionCount(0.0), 360);
  EXPECT_EQ(TRadiationPattern::DirectionCount(0.9), 360);
  for (double beta : {0.99, 0.999, 1.5}) {
    const double b = std::min(beta, BetaCap);
    const double lobe = std::sqrt(1 - b * b);  // 1 / gamma, radians
    // At beta 0.99 the lobe is about 0.141 wide, so at least 446 directions are needed and 360
    // would fail.
    EXPECT_LE(2 * kPi / TRadiationPattern::DirectionCount(beta), lobe / 10) << beta;
  }
}

TEST(RadiationPattern, WithoutAccelerationNothingIsRadiated) {
  for (TVector2D beta : {TVector2D{0, 0}, TVector2D{0.9, 0.1}}) {
    TRadiationPattern p;
    p.Compute(beta, {0, 0});
    EXPECT_TRUE(p.Empty);
    EXPECT_EQ(p.PeakPower, 0.0);
    for (double power : p.Power) ASSERT_EQ(power, 0.0);
  }
  // A small acceleration must clear Empty, which shows that the flag follows the acceleration and
  // not the speed.
  TRadiationPattern q;
  q.Compute({0.5, 0}, {0, 0.1});
  EXPECT_FALSE(q.Empty);
}

TEST(RadiationPattern, SpeedsBeyondTheWaveSpeedAreCappedAndStayFinite) {
  TRadiationPattern p;
  p.Compute({1.5, 0.0}, {0.0, 1.0});
  // Uncapped, 1 - beta cos t would reach zero at cos t = 1 / 1.5, about 48 degrees, and the closed
  // forms would divide by it.
  EXPECT_DOUBLE_EQ(p.Beta, BetaCap);
  for (double power : p.Power) ASSERT_TRUE(std::isfinite(power));
  EXPECT_GT(p.PeakPower, 0.0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Thomas angle: its step between two emission velocities, its sum over a
// turn of a circle, and how the emission directions use it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TFieldSimulation.h"
#include "ThomasPrecession.h"

namespace {

constexpr double Pi = std::numbers::pi;

double GammaOf(double beta) {
  return 1.0 / std::sqrt(1.0 - beta * beta);
}

TVector2D Polar(double speed, double angle) {
  return {speed * std::cos(angle), speed * std::sin(angle)};
}

// Difference of two angles, folded into [-pi, pi].
double AngleGap(double a, double b) {
  return std::remainder(a - b, 2.0 * Pi);
}

// A core whose charge is given its velocity tick by tick.
struct Precessing : ::testing::Test {
  TFieldSimulation sim;
  void SetUp() override {
    ASSERT_TRUE(sim.AllocateGrid(50, 12, 2.0).IsOk());
    ASSERT_TRUE(sim.Reset(50, 12, 5, 2.0, {0, 0}, {0, 0}, true, true).IsOk());
  }
  void Emit(TVector2D beta, bool aberration = true, bool precession = true) {
    sim.Beta = VecLength(beta);
    if (sim.Beta > 0.0) sim.BetaDir = {beta.X / sim.Beta, beta.Y / sim.Beta};
    sim.ComputeEmitDirections(12, aberration, precession);
  }
};

TEST(ThomasTurn, IsZeroFromRestAndForCollinearVelocitiesAlsoThroughRest) {
  EXPECT_EQ(ThomasTurn({0, 0}, {0.9, 0}), 0.0);
  EXPECT_EQ(ThomasTurn({0.5, 0.5}, {0, 0}), 0.0);
  EXPECT_EQ(ThomasTurn({0.125, 0.25}, {0.25, 0.5}), 0.0);
  EXPECT_NEAR(ThomasTurn({0.3, 0.4}, {0.45, 0.6}), 0.0, 1e-16);
  // The dipole's turning point: up, then down.
  EXPECT_EQ(ThomasTurn({0, 0.2}, {0, -0.1}), 0.0);
  EXPECT_EQ(ThomasTurn({-0.99, 0}, {0.99, 0}), 0.0);
}

TEST(ThomasTurn, IsGammaMinusOneTimesTheTurnBackwardsAtConstantSpeed) {
  for (const double beta : {0.1, 0.5, 0.9, 0.99}) {
    for (const double turn : {1e-4, 0.01, 0.3, -0.7, 1.5}) {
      const double expected = -(GammaOf(beta) - 1.0) * turn;
      EXPECT_NEAR(ThomasTurn(Polar(beta, 0.4), Polar(beta, 0.4 + turn)), expected,
                  1e-13 * GammaOf(beta))
          << beta << " " << turn;
    }
  }
}

TEST(ThomasTurn, BeyondAQuarterTurnIsTheRotationOfTheComposedBoosts) {
  // Two boosts at right angles to each other give the Wigner rotation
  // tan(theta / 2) = w b0 b1 / 1 with w = g0 g1 / ((g0 + 1)(g1 + 1)); beyond
  // pi / 2 the step uses that formula.
  const double b0 = 0.6, b1 = 0.8;
  const double g0 = GammaOf(b0), g1 = GammaOf(b1);
  const double w = g0 * g1 / ((g0 + 1.0) * (g1 + 1.0));
  const double turn = 2.0;  // radians, more than a quarter turn
  const TVector2D v0 = Polar(b0, 0.0), v1 = Polar(b1, turn);
  const double cross = v0.X * v1.Y - v0.Y * v1.X, dot = v0.X * v1.X + v0.Y * v1.Y;
  EXPECT_NEAR(ThomasTurn(v0, v1), -2.0 * std::atan2(w * cross, 1.0 - w * dot), 1e-15);
  // Small steps agree with the constant-speed rule to second order.
  const double small = ThomasTurn(Polar(0.9, 0.0), Polar(0.9, 1e-3));
  EXPECT_NEAR(small, -(GammaOf(0.9) - 1.0) * 1e-3, 1e-12);
}

TEST(WrapAngle, FoldsIntoPlusMinusPi) {
  EXPECT_NEAR(WrapAngle(3.0 * Pi + 0.25), -Pi + 0.25, 1e-12);
  EXPECT_NEAR(WrapAngle(-7.0), -7.0 + 2.0 * Pi, 1e-15);
  EXPECT_EQ(WrapAngle(0.5), 0.5);
}

TEST_F(Precessing, OneTurnOfACircleTurnsTheLinesByMinusTwoPiTimesGammaMinusOne) {
  for (const double beta : {0.5, 0.9, 0.99}) {
    for (const int ticksPerTurn : {36, 139, 1000}) {
      ASSERT_TRUE(sim.Reset(50, 12, 5, 2.0, {0.2, 0}, {0, beta}, true, true).IsOk());
      EXPECT_EQ(sim.ThomasAngle, 0.0);
      const int turns = 3;
      for (int k = 1; k <= turns * ticksPerTurn; ++k) {
        Emit(Polar(beta, 0.5 * Pi + 2.0 * Pi * k / ticksPerTurn));
        if (k % ticksPerTurn == 0) {
          const double expected = -2.0 * Pi * (GammaOf(beta) - 1.0) * (k / ticksPerTurn);
          EXPECT_NEAR(AngleGap(sim.ThomasAngle, expected), 0.0, 1e-9 * (k / ticksPerTurn))
              << "beta " << beta << ", " << ticksPerTurn << " ticks per turn";
        }
      }
      EXPECT_LE(std::fabs(sim.ThomasAngle), Pi);
    }
  }
}

TEST_F(Precessing, TheDirectionsAreTheAberrationOfTheRestDirectionsTurnedByTheAngle) {
  Emit(Polar(0.9, 0.0));
  Emit(Polar(0.9, 0.3));
  const double theta = sim.ThomasAngle;
  ASSERT_NEAR(theta, -0.3 * (GammaOf(0.9) - 1.0), 1e-12);
  // Line j leaves at the aberration of rest angle 2 pi j / 12 + theta,
  // measured from the motion at 0.3.
  const double g = GammaOf(0.9);
  for (int j = 0; j <= 12; ++j) {
    const double rest = 2.0 * Pi * j / 12 + theta - 0.3;
    const double c = (std::cos(rest) + 0.9) / (1.0 + 0.9 * std::cos(rest));
    const double s = std::sin(rest) / (g * (1.0 + 0.9 * std::cos(rest)));
    const double angle = 0.3 + std::atan2(s, c);
    EXPECT_NEAR(sim.EmitDir[j].X, std::cos(angle), 1e-14) << j;
    EXPECT_NEAR(sim.EmitDir[j].Y, std::sin(angle), 1e-14) << j;
  }
  // The same velocity again turns nothing further.
  const TEmitDirection before = sim.EmitDir[5];
  Emit(Polar(0.9, 0.3));
  EXPECT_EQ(sim.ThomasAngle, theta);
  EXPECT_EQ(sim.EmitDir[5].X, before.X);
}

TEST_F(Precessing, AtRestTheLinesKeepTheirTurnedRestDirections) {
  Emit(Polar(0.9, 0.0));
  Emit(Polar(0.9, 1.0));
  const double theta = sim.ThomasAngle;
  Emit({0, 0});  // the charge stops: nothing turns, no line changes its place
  EXPECT_EQ(sim.ThomasAngle, theta);
  for (int j = 0; j <= 12; ++j) {
    EXPECT_NEAR(sim.EmitDir[j].X, std::cos(2.0 * Pi * j / 12 + theta), 1e-15) << j;
    EXPECT_NEAR(sim.EmitDir[j].Y, std::sin(2.0 * Pi * j / 12 + theta), 1e-15) << j;
  }
}

TEST_F(Precessing, OffOrWithoutAberrationTheDirectionsAreTheFixedOnesToTheLastBit) {
  // A fresh core knows only the velocity now: the fixed rest directions.
  TFieldSimulation fresh;
  ASSERT_TRUE(fresh.AllocateGrid(50, 12, 2.0).IsOk());
  fresh.Beta = 0.9;
  fresh.BetaDir = {std::cos(1.0), std::sin(1.0)};
  fresh.ComputeEmitDirections(12, true, false);

  Emit(Polar(0.9, 0.0), true, false);
  Emit(Polar(0.9, 1.0), true, false);
  EXPECT_EQ(sim.ThomasAngle, 0.0);
  for (int j = 0; j <= 12; ++j) {
    EXPECT_EQ(sim.EmitDir[j].X, fresh.EmitDir[j].X) << j;
    EXPECT_EQ(sim.EmitDir[j].Y, fresh.EmitDir[j].Y) << j;
    EXPECT_EQ(sim.EmitDir[j].Angle, fresh.EmitDir[j].Angle) << j;
  }
  // Without aberration the precession does nothing: rest directions.
  Emit(Polar(0.9, 0.0), false, true);
  Emit(Polar(0.9, 1.0), false, true);
  EXPECT_EQ(sim.ThomasAngle, 0.0);
  for (int j = 0; j <= 12; ++j) EXPECT_EQ(sim.EmitDir[j].X, sim.RestDir[j].X) << j;
}

TEST_F(Precessing, AResetStartsTheAngleAtZeroFromTheStartVelocity) {
  Emit(Polar(0.9, 0.0));
  Emit(Polar(0.9, 2.0));
  ASSERT_NE(sim.ThomasAngle, 0.0);
  ASSERT_TRUE(sim.Reset(50, 12, 5, 2.0, {0, 0}, {0.95, 0}, true, true).IsOk());
  EXPECT_EQ(sim.ThomasAngle, 0.0);
  EXPECT_EQ(sim.EmittedVelocity.X, 0.95);
  // Going on at the start velocity turns nothing.
  Emit({0.95, 0});
  EXPECT_EQ(sim.ThomasAngle, 0.0);
}

}  // namespace

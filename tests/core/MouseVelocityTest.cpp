// SPDX-License-Identifier: GPL-3.0-or-later
//
// Velocity of a dragged charge: the average of the last four displacements
// the drag asked for, which the charge then moves with.
#include <gtest/gtest.h>

#include <cmath>

#include "TFieldSimulation.h"

namespace {

struct Mouse : ::testing::Test {
  TFieldSimulation sim;
  void SetUp() override {
    ASSERT_TRUE(sim.AllocateGrid(200, 8, 2.0).IsOk());
    ASSERT_TRUE(sim.Reset(200, 8, 5, 2.0, {0, 0}, {0, 0}, true, true).IsOk());
  }
  // One mouse-mode tick that moved the charge by (dx, dy).
  void Step(double dx, double dy) {
    sim.Pos.X += dx;
    sim.Pos.Y += dy;
    sim.UpdateMouseVelocity();
  }
};

TEST_F(Mouse, AtRestTheSpeedIsExactlyZero) {
  for (int i = 0; i < 4; ++i) Step(0, 0);
  EXPECT_EQ(sim.Beta, 0.0);
}

TEST_F(Mouse, ADragAtTheLimitRisesByAQuarterPerTickAndFallsTheSameWay) {
  const double limit = 0.99 * sim.TimeStep;
  const TVector2D dir{0.6, -0.8};
  for (int tick = 1; tick <= 6; ++tick) {
    Step(limit * dir.X, limit * dir.Y);
    EXPECT_NEAR(sim.Beta, 0.99 * std::min(tick, 4) / 4.0, 1e-12) << tick;
    EXPECT_NEAR(sim.BetaDir.X, 0.6, 1e-12);
    EXPECT_NEAR(sim.BetaDir.Y, -0.8, 1e-12);
  }
  for (int tick = 1; tick <= 4; ++tick) {
    Step(0, 0);
    EXPECT_NEAR(sim.Beta, 0.99 * (4 - tick) / 4.0, 1e-12) << tick;
  }
  EXPECT_EQ(sim.BetaDir.X, 1.0);  // below 1e-6 the direction is a placeholder
  EXPECT_EQ(sim.BetaDir.Y, 1.0);
}

TEST_F(Mouse, SpeedsAboveTheWaveSpeedAreCappedButTheDirectionIsKept) {
  for (int i = 0; i < 4; ++i) Step(0.0, -1.2 * sim.TimeStep);
  EXPECT_EQ(sim.Beta, 0.9999);
  EXPECT_EQ(sim.BetaDir.X, 0.0);
  EXPECT_EQ(sim.BetaDir.Y, -1.0);
}

TEST_F(Mouse, TheChargeMovesWithTheMeanOfTheLastTwoVelocitiesSoItEmitsWithItsOwn) {
  // A drag at the limit: the velocity rises by a quarter of 0.99 per tick and
  // the charge covers the mean of the velocity before and after each tick, so
  // at every tick Beta x BetaDir is the velocity of its (smooth) path there.
  const double limit = 0.99 * sim.TimeStep;
  double previous = 0.0;
  for (int tick = 1; tick <= 6; ++tick) {
    const double x = sim.Pos.X;
    Step(limit, 0.0);
    EXPECT_NEAR(sim.Pos.X - x, 0.5 * (previous + sim.Beta) * sim.TimeStep, 1e-15) << tick;
    EXPECT_EQ(sim.PrevPos.X, sim.Pos.X);
    previous = sim.Beta;
  }
  // Released: the charge slows down over four ticks and comes to rest.
  for (int tick = 1; tick <= 5; ++tick) Step(0, 0);
  const double x = sim.Pos.X;
  Step(0, 0);
  EXPECT_EQ(sim.Pos.X, x);
  EXPECT_EQ(sim.Beta, 0.0);
}

TEST_F(Mouse, AResetLeavesTheChargeAtRestWithNoDragFromBefore) {
  // The reset's field is that of a charge at rest: the charge is, too (the
  // old drag kept averaging the old drag in, a moving field beside a charge
  // standing still).
  for (int i = 0; i < 4; ++i) Step(0.99 * sim.TimeStep, 0);
  ASSERT_TRUE(sim.Reset(200, 8, 5, 2.0, {0, 0}, {0, 0}, true, true).IsOk());
  Step(0, 0);
  EXPECT_EQ(sim.Beta, 0.0);
  EXPECT_EQ(sim.Pos.X, 0.0);
  EXPECT_EQ(sim.Pos.Y, 0.0);
}

}  // namespace

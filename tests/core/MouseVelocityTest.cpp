// Velocity of a dragged charge: the average of its last four displacements.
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

TEST_F(Mouse, AResetKeepsTheHistorySoTheNextTicksStillAverageTheOldDrag) {
  for (int i = 0; i < 4; ++i) Step(0.99 * sim.TimeStep, 0);
  ASSERT_TRUE(sim.Reset(200, 8, 5, 2.0, {0, 0}, {0, 0}, true, true).IsOk());
  Step(0, 0);
  EXPECT_NEAR(sim.Beta, 0.99 * 3 / 4.0, 1e-12);
  Step(0, 0);
  Step(0, 0);
  Step(0, 0);
  EXPECT_EQ(sim.Beta, 0.0);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reset and the tick on the whole grid: the static field, the marks of the
// node points, a uniformly moving charge and the untracked emission point.
#include <gtest/gtest.h>

#include <cmath>

#include "TFieldSimulation.h"

namespace {

constexpr double kLength = 2.0;

struct Field : ::testing::Test {
  TFieldSimulation sim;
  void Make(int PointsPerLine, int LineCount, int NodeInterval, TVector2D start, TVector2D vel,
            bool aberration = true, bool track = true) {
    ASSERT_TRUE(sim.AllocateGrid(PointsPerLine, LineCount, kLength).IsOk());
    ASSERT_TRUE(
        sim.Reset(PointsPerLine, LineCount, NodeInterval, kLength, start, vel, aberration, track)
            .IsOk());
  }
};

TEST_F(Field, ResetAtRestGivesStraightRadialLinesAndFarEndsFourUnitsOut) {
  Make(200, 40, 5, {0, 0}, {0, 0});
  for (int j : {0, 7, 10, 25, 40}) {
    for (int r : {0, 1, 50, 199}) {
      const TFieldNode n = sim.Node(r, j);
      EXPECT_NEAR(n.X, r * 0.01 * sim.RestDir[j].X, 1e-12) << r << "," << j;
      EXPECT_NEAR(n.Y, r * 0.01 * sim.RestDir[j].Y, 1e-12);
      EXPECT_NEAR(n.Radius, r * 0.01, 1e-12);
      EXPECT_EQ(n.EmitX, 0.0);
      EXPECT_TRUE(n.Valid);
    }
  }
  EXPECT_NEAR(sim.Node(200, 0).X, 5.99, 1e-12);
  EXPECT_NEAR(sim.Node(200, 0).Y, 0.0, 1e-12);
  EXPECT_EQ(sim.Node(200, 0).DX, 0.0);
  EXPECT_EQ(sim.Pos.X, 0.0);
  EXPECT_EQ(sim.Beta, 0.0);
}

TEST_F(Field, OneTickAtRestMovesEveryRowOneStepOutAndEmitsAtTheParticle) {
  Make(200, 40, 5, {0, 0}, {0, 0});
  TFieldNode before[200];
  for (int r = 0; r < 200; ++r) before[r] = sim.Node(r, 13);
  sim.ComputeEmitDirections(40, true, false);
  sim.Advance(200, 40, 5, true);
  for (int r = 1; r < 200; ++r) {
    const TFieldNode n = sim.Node(r, 13);
    EXPECT_NEAR(n.X, before[r - 1].X + before[r - 1].DX, 1e-12) << r;
    EXPECT_NEAR(n.Y, before[r - 1].Y + before[r - 1].DY, 1e-12);
    EXPECT_NEAR(n.Radius, before[r - 1].Radius + 0.01, 1e-12);
    EXPECT_EQ(n.IsNodePoint, before[r - 1].IsNodePoint);
  }
  EXPECT_EQ(sim.Node(0, 13).X, 0.0);
  EXPECT_EQ(sim.Node(0, 13).Y, 0.0);
  EXPECT_EQ(sim.Node(0, 13).Radius, 0.0);
}

// After a reset row r (r < PointsPerLine) is marked exactly when r - PointsPerLine is a
// multiple of the node interval; with the interval equal to PointsPerLine every row
// copies the far end's mark.
TEST_F(Field, MarksAfterResetRepeatWithTheNodeIntervalCountedFromTheFarEnd) {
  struct Case {
    int PointsPerLine, NodeInterval;
  };
  for (const Case c : {Case{200, 5}, Case{200, 20}, Case{203, 5}, Case{37, 37}, Case{10, 1}}) {
    Make(c.PointsPerLine, 4, c.NodeInterval, {0, 0}, {0.3, 0});
    for (int r = 0; r < c.PointsPerLine; ++r) {
      const bool expected =
          c.NodeInterval == c.PointsPerLine || (c.PointsPerLine - r) % c.NodeInterval == 0;
      EXPECT_EQ(sim.IsNodePoint(r, 2), expected)
          << "PointsPerLine " << c.PointsPerLine << " row " << r;
    }
    EXPECT_EQ(sim.IsNodePoint(c.PointsPerLine, 2), c.PointsPerLine % c.NodeInterval == 0);
  }
}

TEST_F(Field, MarksMoveOutwardWithTheRows) {
  Make(200, 4, 5, {0, 0}, {0, 0});
  for (int tick = 1; tick <= 12; ++tick) {
    sim.ComputeEmitDirections(4, true, false);
    sim.Advance(200, 4, 5, true);
    for (int r = 0; r < 200; ++r) {
      EXPECT_EQ(sim.IsNodePoint(r, 1), (200 + tick - r) % 5 == 0) << tick << " " << r;
    }
  }
}

TEST_F(Field, ResetOfAMovingChargeEndsAtTheStartWithFarEndsDrifting) {
  const double x0 = 0.3;
  Make(200, 40, 5, {x0, 0}, {0.95, 0});
  EXPECT_EQ(sim.Pos.X, x0);
  EXPECT_NEAR(sim.PrevPos.X, x0 - 0.95 * 0.01, 1e-15);
  EXPECT_EQ(sim.Beta, 0.95);
  EXPECT_EQ(sim.BetaDir.X, 1.0);
  // Row r was emitted r ticks ago where the charge then was: the oldest 199
  // ticks ago, the newest at x0 now (the next tick's row then
  // follows one regular step on, not two).
  EXPECT_NEAR(sim.Node(199, 5).EmitX, x0 - 199 * 0.0095, 1e-12);
  EXPECT_NEAR(sim.Node(0, 5).EmitX, x0, 1e-12);
  EXPECT_NEAR(sim.Node(1, 5).EmitX, x0 - 0.0095, 1e-12);
  const double farX = sim.Node(200, 5).X;
  sim.ComputeEmitDirections(40, true, false);
  sim.Advance(200, 40, 5, true);
  EXPECT_NEAR(sim.Node(200, 5).X - farX, 0.95 * 0.01, 1e-12);
}

TEST_F(Field, UntrackedEmissionPointEmitsEveryRowAtTheOrigin) {
  Make(100, 8, 5, {0.4, -0.2}, {0.5, 0.0}, true, false);
  for (int r = 0; r < 100; ++r) EXPECT_EQ(sim.Node(r, 3).EmitX, 0.0);
  sim.Pos = {0.7, 0.1};
  sim.ComputeEmitDirections(8, true, false);
  sim.Advance(100, 8, 5, false);
  EXPECT_EQ(sim.Node(0, 3).X, 0.0);
  EXPECT_EQ(sim.Node(0, 3).EmitY, 0.0);
  sim.Advance(100, 8, 5, true);
  EXPECT_EQ(sim.Node(0, 3).X, 0.7);
  EXPECT_EQ(sim.Node(0, 3).EmitY, 0.1);
}

// The field of a uniformly moving charge points away from its present
// position and is compressed towards the plane across the motion: every node
// of a line lies on the straight line through the charge's position now (the
// reset's newest emission), at the angle theta from the motion with
// tan theta = gamma tan theta', theta' being the line's direction in the rest
// frame.
TEST_F(Field, AUniformlyMovingChargeHasStraightLinesThroughItsPresentPosition) {
  for (double beta : {0.1, 0.5, 0.9, 0.99}) {
    for (double motion : {0.0, 0.7, -2.5}) {
      const TVector2D dir{std::cos(motion), std::sin(motion)};
      Make(300, 24, 5, {0.1, -0.3}, {beta * dir.X, beta * dir.Y}, true, true);
      const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
      const TVector2D p = sim.Pos;
      for (int j = 0; j <= 24; ++j) {
        const double restAngle = std::atan2(sim.RestDir[j].Y, sim.RestDir[j].X) - motion;
        // theta from tan theta = gamma tan theta', in the quadrant of theta'.
        const double theta = std::atan2(gamma * std::sin(restAngle), std::cos(restAngle)) + motion;
        const TVector2D u{std::cos(theta), std::sin(theta)};
        for (int r = 1; r < 300; r += 7) {
          const TVector2D n = sim.NodePos(r, j);
          const double along = (n.X - p.X) * u.X + (n.Y - p.Y) * u.Y;
          const double across = -(n.X - p.X) * u.Y + (n.Y - p.Y) * u.X;
          EXPECT_NEAR(across, 0.0, 1e-9) << "beta " << beta << " line " << j << " row " << r;
          EXPECT_GT(along, 0.0);
        }
      }
    }
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Allocation of the node grid and the sizes the core refuses.
#include <gtest/gtest.h>

#include "TFieldSimulation.h"

namespace {

// Exercises the node grid's allocation: the time step and array sizes it derives, the sizes it
// refuses and what a repeated or smaller allocation keeps. Where contents matter, AllocateGrid
// comes first and a Reset with the same sizes fills the nodes; copies taken then are compared
// after the next call. Here 2.0 / 200 gives the step 0.01, and 40 lines need 41 directions because
// columns run from 0 to 40.
TEST(Grid, TimeStepIsTheLineLengthOverThePointCount) {
  TFieldSimulation sim;
  ASSERT_TRUE(sim.AllocateGrid(200, 40, 2.0).IsOk());
  EXPECT_DOUBLE_EQ(sim.TimeStep, 0.01);
  EXPECT_DOUBLE_EQ(sim.InvTimeStep, 100.0);
  EXPECT_EQ(sim.GridPointsPerLine(), 200);
  EXPECT_EQ(sim.GridLineCount(), 40);
  EXPECT_EQ(sim.RestDir.size(), 41u);
  EXPECT_EQ(sim.EmitDir.size(), 41u);
}

struct BadSize {
  int PointsPerLine;
  int LineCount;
  int NodeInterval;
  const char* mentions;  // a word the message must contain
};

class RefusedSizes : public ::testing::TestWithParam<BadSize> {};

// A refused size leaves the old grid, its sizes, its time step and its
// contents exactly as they were, so the program keeps running on them.
TEST_P(RefusedSizes, AreRefusedWithAMessageAndTheOldGridStaysIntact) {
  const BadSize bad = GetParam();
  TFieldSimulation sim;
  ASSERT_TRUE(sim.AllocateGrid(50, 8, 2.0).IsOk());
  ASSERT_TRUE(sim.Reset(50, 8, 5, 2.0, {0.1, 0.2}, {0.5, 0.0}, true, true).IsOk());
  const TFieldNode before = sim.Node(17, 3);
  // Row 50 is the far end, one past the regular rows 0 to 49, so it is compared separately.
  const TFieldNode farBefore = sim.Node(50, 3);

  TStatus status =
      TFieldSimulation::CheckModelSize(bad.PointsPerLine, bad.LineCount, bad.NodeInterval);
  ASSERT_FALSE(status.IsOk());
  EXPECT_NE(status.Message().find(bad.mentions), std::string::npos) << status.Message();

  // Intervals 0 and 51 come with a valid 50 by 8 size that the allocation would accept, so those
  // cases must be refused by Reset instead.
  if (bad.NodeInterval >= 1 && bad.NodeInterval <= 50) {
    // Only sizes matter to the allocation.
    TStatus alloc = sim.AllocateGrid(bad.PointsPerLine, bad.LineCount, 2.0);
    EXPECT_FALSE(alloc.IsOk());
  } else {
    TStatus reset = sim.Reset(50, 8, bad.NodeInterval, 2.0, {}, {}, true, true);
    EXPECT_FALSE(reset.IsOk());
    EXPECT_NE(reset.Message().find("node interval"), std::string::npos);
  }
  EXPECT_EQ(sim.GridPointsPerLine(), 50);
  EXPECT_EQ(sim.GridLineCount(), 8);
  EXPECT_DOUBLE_EQ(sim.TimeStep, 2.0 / 50);
  const TFieldNode after = sim.Node(17, 3);
  EXPECT_EQ(after.X, before.X);
  EXPECT_EQ(after.Y, before.Y);
  EXPECT_EQ(after.Angle, before.Angle);
  EXPECT_EQ(sim.Node(50, 3).X, farBefore.X);
  // The refused Reset asks for a start at the origin, so 0 here would mean it wrote the position
  // before checking its arguments.
  EXPECT_EQ(sim.Pos.X, 0.1);
}

// 20000 x 400 is 8000000, twice the 4000000 the message must name. The product of the two
// 2000000000 sizes does not fit in 32 bits, so it catches a check that wraps round.
INSTANTIATE_TEST_SUITE_P(
    Core, RefusedSizes,
    ::testing::Values(BadSize{1, 8, 1, "at least 2"}, BadSize{0, 8, 1, "at least 2"},
                      BadSize{-5, 8, 1, "at least 2"}, BadSize{50, 0, 1, "at least 1"},
                      BadSize{50, -1, 1, "at least 1"}, BadSize{20000, 400, 1, "4000000"},
                      BadSize{2000000000, 2000000000, 1, "4000000"},
                      BadSize{50, 8, 0, "between 1 and"}, BadSize{50, 8, 51, "between 1 and"}));

TEST(Grid, TheLargestOfferedModelIsAccepted) {
  EXPECT_TRUE(TFieldSimulation::CheckModelSize(2000, 200, 20).IsOk());
  EXPECT_TRUE(TFieldSimulation::CheckModelSize(2, 1, 2).IsOk());
}

TEST(Grid, ReallocatingTheSameSizesKeepsTheNodesUntilTheNextReset) {
  TFieldSimulation sim;
  ASSERT_TRUE(sim.AllocateGrid(30, 6, 2.0).IsOk());
  ASSERT_TRUE(sim.Reset(30, 6, 5, 2.0, {0.2, 0.0}, {0.3, 0.4}, true, true).IsOk());
  // Moving the charge and ticking once makes the nodes differ from a fresh reset, so refilling
  // them would show.
  sim.Pos = {0.5, 0.5};
  sim.ComputeEmitDirections(6, true, false);
  sim.Advance(30, 6, 5, true);
  const TFieldNode before = sim.Node(12, 4);
  ASSERT_TRUE(sim.AllocateGrid(30, 6, 2.0).IsOk());
  const TFieldNode after = sim.Node(12, 4);
  EXPECT_EQ(after.X, before.X);
  EXPECT_EQ(after.Y, before.Y);
  EXPECT_EQ(after.IsNodePoint, before.IsNodePoint);
}

TEST(Grid, ShrinkingKeepsTheRowsThatStillExist) {
  TFieldSimulation sim;
  ASSERT_TRUE(sim.AllocateGrid(30, 6, 2.0).IsOk());
  ASSERT_TRUE(sim.Reset(30, 6, 5, 2.0, {0.0, 0.0}, {0.0, 0.0}, true, true).IsOk());
  // Row 9 is the last regular row of a ten-point grid. Its DX must stay as stored although the
  // time step grows from 2.0 / 30 to 0.2.
  const TFieldNode row9 = sim.Node(9, 2);
  ASSERT_TRUE(sim.AllocateGrid(10, 4, 2.0).IsOk());
  EXPECT_EQ(sim.GridPointsPerLine(), 10);
  EXPECT_EQ(sim.Node(9, 2).DX, row9.DX);
  EXPECT_EQ(sim.Node(9, 2).EmitX, row9.EmitX);
  EXPECT_DOUBLE_EQ(sim.TimeStep, 0.2);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "RenderTestSupport.h"
#include "TStrokeBuilder.h"

namespace {

bool ByPosition(const TStroke& A, const TStroke& B) {
  return std::tie(A.X1, A.Y1, A.X2, A.Y2) < std::tie(B.X1, B.Y1, B.X2, B.Y2);
}

TStroke StrokeBetween(const TStrokeBuilder& Builder, TVector2D A, TVector2D B) {
  const TPixelPoint a = Builder.Pixel(A);
  const TPixelPoint b = Builder.Pixel(B);
  return TStroke{a.X, a.Y, b.X, b.Y};
}

TEST(FieldLines, StraightLinesOfAChargeAtRestEndAtTheFarEnd) {
  // TimeStep 0.5: nodes 50 pixels apart, within a resolution of 60; the far
  // ends lie 4 units beyond row 3.
  const TFieldSimulation sim = StaticField(4, 4, 2);
  const TStrokeBuilder builder(SimpleFrame(60));
  std::vector<TStroke> strokes;
  builder.AddFieldLines(sim, 4, 4, strokes);
  ASSERT_EQ(strokes.size(), 16u);
  const std::vector<TStroke> columns01(strokes.begin(), strokes.begin() + 8);
  const std::vector<TStroke> expected{
      {100, 100, 150, 100}, {150, 100, 200, 100}, {200, 100, 250, 100}, {250, 100, 650, 100},
      {100, 100, 100, 50},  {100, 50, 100, 0},    {100, 0, 100, -50},   {100, -50, 100, -450}};
  EXPECT_EQ(columns01, expected);
}

TEST(FieldLines, OutermostSegmentIsDrawnStraightEvenOffScreen) {
  // Resolution 10 makes every inner segment an arc; with a one-pixel chart far
  // from the field all their pieces are skipped, the far segments are not.
  const TFieldSimulation sim = StaticField(4, 4, 2);
  TPlotFrame frame = SimpleFrame(10);
  frame.Bounds = TPixelRect{0, 0, 0, 0};
  const TStrokeBuilder builder(frame);
  std::vector<TStroke> strokes;
  builder.AddFieldLines(sim, 4, 4, strokes);
  std::vector<TStroke> expected;
  for (int32_t j = 0; j < 4; ++j) {
    expected.push_back(StrokeBetween(builder, sim.NodePos(3, j), sim.NodePos(4, j)));
  }
  EXPECT_EQ(strokes, expected);
}

TEST(FieldLines, InterpolatesWithTheStepAtTheOuterNodesRadius) {
  // One tick at beta 0.9 along +x bends the new row of column 1 from 90 to
  // about 26 degrees: a kink between row 0 (radius 0) and row 1 (radius 0.5).
  // The arc itself is the subject, so the tick emits no nodes inside it.
  TFieldSimulation sim = StaticField(4, 4, 2);
  sim.MaxNodeTurn = std::numeric_limits<double>::infinity();
  sim.Beta = 0.9;
  sim.BetaDir = TVector2D{1.0, 0.0};
  sim.ComputeEmitDirections(4, true, false);
  sim.Advance(4, 4, 2, true);

  const TStrokeBuilder builder(SimpleFrame(10));
  const double turn = std::fabs(sim.Node(1, 1).Angle - sim.Node(0, 1).Angle);
  const int32_t outerPieces = builder.ArcPieceCount(0.0, turn, sim.Node(1, 1).Radius);
  ASSERT_NE(outerPieces, builder.ArcPieceCount(0.0, turn, sim.Node(0, 1).Radius));

  std::vector<TStroke> strokes;
  builder.AddFieldLines(sim, 4, 4, strokes);
  // Column 0 keeps its direction: radial arcs of t = 1 (two strokes) for the
  // three inner segments, then the far end.
  const size_t column0 = 3 * 2 + 1;
  // Column 1: the kink, then two radial arcs and the far end.
  const size_t column1 = static_cast<size_t>(outerPieces) + 1 + 2 * 2 + 1;
  ASSERT_GE(strokes.size(), column0 + column1);
  const std::vector<TStroke> kink(strokes.begin() + column0,
                                  strokes.begin() + column0 + outerPieces + 1);
  EXPECT_EQ(kink.front().X1, builder.Pixel(sim.NodePos(0, 1)).X);
  EXPECT_EQ(kink.back().X2, builder.Pixel(sim.NodePos(1, 1)).X);
  EXPECT_EQ(kink.back().Y2, builder.Pixel(sim.NodePos(1, 1)).Y);
  EXPECT_EQ(strokes[column0 + column1 - 1],
            StrokeBetween(builder, sim.NodePos(3, 1), sim.NodePos(4, 1)));
}

TEST(FieldLines, OnePassGivesTheSameStrokesAsTwo) {
  // A field bent by a few ticks of circular motion, seen through a chart that
  // cuts it, so that straight strokes, drawn and skipped arcs all occur.
  TFieldSimulation sim = StaticField(300, 24, 7, TVector2D{0.2, 0.0});
  for (int32_t t = 0; t < 300; ++t) {
    const double phase = 0.05 * t;
    sim.Pos = TVector2D{0.2 * std::cos(phase), 0.2 * std::sin(phase)};
    sim.Beta = 0.9;
    sim.BetaDir = TVector2D{-std::sin(phase), std::cos(phase)};
    sim.ComputeEmitDirections(24, true, false);
    sim.Advance(300, 24, 7, true);
  }
  TPlotFrame frame = SimpleFrame(10);
  frame.XAxis = TAxisMap{300.0, 400.0};
  frame.YAxis = TAxisMap{200.0, -400.0};
  frame.Bounds = TPixelRect{0, 0, 599, 399};
  const TStrokeBuilder builder(frame);
  std::vector<TStroke> lines, waves, fusedLines, fusedWaves;
  builder.AddFieldLines(sim, 300, 24, lines);
  builder.AddWavefronts(sim, 300, 24, waves);
  builder.AddFieldLinesAndWavefronts(sim, 300, 24, fusedLines, fusedWaves);
  // Fewer strokes than segments: arcs outside the chart were skipped.
  EXPECT_GT(lines.size(), 2000u);
  EXPECT_LT(lines.size(), 300u * 24u);
  EXPECT_FALSE(waves.empty());
  EXPECT_EQ(fusedLines, lines);
  EXPECT_EQ(fusedWaves, waves);
}

TEST(FieldLines, SizesThatDoNotMatchTheGridDrawNothing) {
  const TFieldSimulation sim = StaticField(4, 4, 2);
  const TStrokeBuilder builder(SimpleFrame(10));
  std::vector<TStroke> strokes;
  builder.AddFieldLines(sim, 5, 4, strokes);
  builder.AddFieldLines(sim, 4, 3, strokes);
  builder.AddWavefronts(sim, 4, 5, strokes);
  EXPECT_TRUE(strokes.empty());
}

TEST(Wavefronts, OnlyMarkedRowsOneToPointsPerLineMinusOneClosedThroughColumnLineCount) {
  // PointsPerLine 6, NodeInterval 2: rows 0, 2, 4 and the far row 6 are marked; only
  // rows 2 and 4 are wavefronts. A huge resolution keeps every gap straight.
  const TFieldSimulation sim = StaticField(6, 4, 2);
  ASSERT_TRUE(sim.IsNodePoint(0, 0));
  ASSERT_TRUE(sim.IsNodePoint(6, 0));
  ASSERT_FALSE(sim.IsNodePoint(3, 0));
  const TStrokeBuilder builder(SimpleFrame(1000));
  std::vector<TStroke> strokes;
  builder.AddWavefronts(sim, 6, 4, strokes);

  std::vector<TStroke> expected;
  for (int32_t i : {2, 4}) {
    for (int32_t j = 0; j < 4; ++j) {
      expected.push_back(StrokeBetween(builder, sim.NodePos(i, j), sim.NodePos(i, j + 1)));
    }
    // The gap from the last column ends where the circle began.
    EXPECT_EQ(builder.Pixel(sim.NodePos(i, 4)), builder.Pixel(sim.NodePos(i, 0)));
  }
  std::sort(strokes.begin(), strokes.end(), ByPosition);
  std::sort(expected.begin(), expected.end(), ByPosition);
  EXPECT_EQ(strokes, expected);
}

TEST(Wavefronts, LargeCircleIsInterpolatedOnceAroundAcrossTheSeam) {
  // Only row 2 is marked (radius 2/3, 66.7 pixels); its four quarter gaps are
  // far beyond the resolution. Column 2 (angle pi) to 3 (-pi/2) crosses the
  // seam: taken the long way, the outline would be 3/4 of a turn longer.
  const TFieldSimulation sim = StaticField(6, 4, 4);
  const double radiusPx = 200.0 / 3.0;
  const TStrokeBuilder builder(SimpleFrame(10));
  std::vector<TStroke> strokes;
  builder.AddWavefronts(sim, 6, 4, strokes);
  // Each quarter: pi/2 at a step of 0.1 / (2/3) rad is 10.5 steps, so 11
  // pieces after the zero-length one.
  ASSERT_EQ(strokes.size(), 4u * 12u);
  double length = 0.0;
  for (const TStroke& s : strokes) {
    EXPECT_NEAR(std::hypot(s.X2 - 100.0, s.Y2 - 100.0), radiusPx, 1.0);
    length += std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
  }
  const double circumference = 2.0 * 3.141592653589793 * radiusPx;
  EXPECT_NEAR(length, circumference, 0.05 * circumference);
}

TEST(NodePoints, MarkedNodesOfInnerRowsAndRealColumns) {
  const TFieldSimulation sim = StaticField(6, 4, 2);
  const TStrokeBuilder builder(SimpleFrame(10));
  std::vector<TPixelPoint> points;
  builder.AddNodePoints(sim, 6, 4, points);
  std::vector<TPixelPoint> expected;
  for (int32_t j = 0; j < 4; ++j) {
    for (int32_t i : {2, 4}) expected.push_back(builder.Pixel(sim.NodePos(i, j)));
  }
  EXPECT_EQ(points, expected);
}

struct TrajectoryCase {
  int32_t StepCount;
  size_t StepsHeld;
  size_t PointsDrawn;
};

TEST(Trajectory, DrawsThePlayableStepsOnly) {
  const TrajectoryCase cases[] = {
      {0, 0, 0}, {1, 1, 0}, {2, 2, 1},
      {4, 4, 3}, {5, 3, 3},  // a table shorter than its count: only what it holds
  };
  const TStrokeBuilder builder(SimpleFrame(10));
  for (const TrajectoryCase& c : cases) {
    TPath path;
    path.StepCount = c.StepCount;
    for (size_t i = 0; i < c.StepsHeld; ++i) {
      path.Steps.push_back(TPathStep{0.1 * static_cast<double>(i), -0.2, 1.0, 0.0, 0.5});
    }
    std::vector<TPixelPoint> points;
    builder.AddTrajectory(path, points);
    ASSERT_EQ(points.size(), c.PointsDrawn) << c.StepCount;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i], (TPixelPoint{100 + 10 * static_cast<int32_t>(i), 120}));
    }
  }
}

}  // namespace

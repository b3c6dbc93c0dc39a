// SPDX-License-Identifier: GPL-3.0-or-later
//
// The fast core against the literal transcription: after a reset and after
// ticks of a moving, accelerating charge every node must agree, with the
// Thomas precession off (the fixed rest-direction construction, bit for bit in the
// directions) and on (to rounding: the two turn the directions by different
// routes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "TFieldSimulation.h"
#include "TReferenceField.h"

namespace {

struct MatchCase {
  int PointsPerLine, LineCount, NodeInterval;
  TVector2D Start, Vel;
  bool Aberration, Track;
  bool Precession = false;
};

std::string Describe(const MatchCase& c) {
  return std::to_string(c.PointsPerLine) + "x" + std::to_string(c.LineCount) + " ni " +
         std::to_string(c.NodeInterval) + " v (" + std::to_string(c.Vel.X) + "," +
         std::to_string(c.Vel.Y) + ") ab " + std::to_string(c.Aberration) + " tr " +
         std::to_string(c.Track) + " th " + std::to_string(c.Precession);
}

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << Describe(c);
}

// Emission directions and angles agree to `angleTol`: to rounding of the
// last bit without precession.
void ExpectSameGrid(const TFieldSimulation& fast, const TReferenceField& ref, int PointsPerLine,
                    int LineCount, const std::string& where, double angleTol = 1e-15) {
  for (int r = 0; r <= PointsPerLine; ++r) {
    for (int j = 0; j <= LineCount; ++j) {
      const TFieldNode a = fast.Node(r, j);
      const TFieldNode& b = ref.Nodes[r][j];
      ASSERT_NEAR(a.X, b.X, 1e-9) << where << " row " << r << " col " << j;
      ASSERT_NEAR(a.Y, b.Y, 1e-9) << where << " row " << r << " col " << j;
      ASSERT_EQ(a.IsNodePoint, b.IsNodePoint) << where << " row " << r << " col " << j;
      ASSERT_EQ(a.Valid, b.Valid) << where << " row " << r;
      ASSERT_NEAR(a.DX, b.DX, angleTol) << where;
      ASSERT_NEAR(a.DY, b.DY, angleTol) << where;
      if (r < PointsPerLine) {
        // The angles are counted on by different routes (the aberration's
        // turn against an angle of the direction): a few units of the last
        // place of angles up to 2 pi.
        ASSERT_NEAR(a.Angle, b.Angle, std::max(angleTol, 1e-14))
            << where << " row " << r << " col " << j;
        ASSERT_NEAR(a.Radius, b.Radius, 1e-9) << where;
        ASSERT_NEAR(a.EmitX, b.EmitX, 1e-9) << where;
        ASSERT_NEAR(a.EmitY, b.EmitY, 1e-9) << where;
      }
    }
  }
  ASSERT_NEAR(fast.Pos.X, ref.Pos.X, 1e-9) << where;
  ASSERT_NEAR(fast.Pos.Y, ref.Pos.Y, 1e-9) << where;
  ASSERT_NEAR(fast.PrevPos.X, ref.PrevPos.X, 1e-9) << where;
  ASSERT_NEAR(fast.PrevPos.Y, ref.PrevPos.Y, 1e-9) << where;
  ASSERT_EQ(fast.Beta, ref.Beta) << where;
  ASSERT_NEAR(fast.ThomasAngle, ref.ThomasAngle, 1e-12) << where;
}

class ReferenceMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ReferenceMatch, ResetAndTicksAgreeNodeForNode) {
  const MatchCase c = GetParam();
  const std::string what = Describe(c);
  TFieldSimulation fast;
  // The transcription emits no nodes inside ticks, which would also move the
  // far end's direction: they are checked against the exact field instead.
  fast.MaxNodeTurn = std::numeric_limits<double>::infinity();
  TReferenceField ref;
  ASSERT_TRUE(fast.AllocateGrid(c.PointsPerLine, c.LineCount, 2.0).IsOk());
  ASSERT_TRUE(ref.AllocateGrid(c.PointsPerLine, c.LineCount, 2.0).IsOk());
  ASSERT_TRUE(fast.Reset(c.PointsPerLine, c.LineCount, c.NodeInterval, 2.0, c.Start, c.Vel,
                         c.Aberration, c.Track)
                  .IsOk());
  ASSERT_TRUE(ref.Reset(c.PointsPerLine, c.LineCount, c.NodeInterval, 2.0, c.Start, c.Vel,
                        c.Aberration, c.Track)
                  .IsOk());
  ExpectSameGrid(fast, ref, c.PointsPerLine, c.LineCount, what + " after reset");
  for (int j = 0; j <= c.LineCount; ++j) {
    ASSERT_EQ(fast.EmitDir[j].X, ref.EmitDir[j].X);
    ASSERT_NEAR(fast.EmitDir[j].Angle, ref.EmitDir[j].Angle, 1e-14);
  }
  ASSERT_EQ(fast.ThomasAngle, 0.0);

  // Then a charge swinging on a circle, so that every tick emits in new
  // directions and the marks travel out with the rows.
  const int ticks = c.PointsPerLine + 5;
  for (int t = 1; t <= ticks; ++t) {
    const double a = 0.13 * t;
    const TVector2D pos{0.2 * std::cos(a), 0.2 * std::sin(a)};
    const double beta = 0.7 + 0.25 * std::sin(0.05 * t);
    for (auto* p : {&fast.Pos, &ref.Pos}) *p = pos;
    fast.Beta = ref.Beta = beta;
    fast.BetaDir = ref.BetaDir = TVector2D{-std::sin(a), std::cos(a)};
    fast.ComputeEmitDirections(c.LineCount, c.Aberration, c.Precession);
    ref.ComputeEmitDirections(c.LineCount, c.Aberration, c.Precession);
    fast.Advance(c.PointsPerLine, c.LineCount, c.NodeInterval, c.Track);
    ref.Advance(c.PointsPerLine, c.LineCount, c.NodeInterval, c.Track);
  }
  fast.PrevPos = ref.PrevPos;
  const bool turned = c.Aberration && c.Precession;
  ExpectSameGrid(fast, ref, c.PointsPerLine, c.LineCount, what + " after ticks",
                 turned ? 1e-13 : 1e-15);
  if (turned) {
    EXPECT_NE(fast.ThomasAngle, 0.0) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Core, ReferenceMatch,
    ::testing::Values(MatchCase{2, 1, 1, {0, 0}, {0, 0}, true, true},
                      MatchCase{2, 1, 2, {0.1, 0.1}, {0.5, 0}, true, true},
                      MatchCase{3, 2, 3, {0, 0}, {0.2, 0.2}, false, true},
                      MatchCase{10, 4, 3, {0.5, -0.5}, {0.3, -0.6}, true, false},
                      MatchCase{37, 7, 37, {0, 0}, {0.95, 0.2}, true, true},
                      MatchCase{37, 7, 5, {0.2, 0}, {1.5, 0}, true, true},
                      MatchCase{100, 20, 10, {-0.3, 0.1}, {0, 0.99}, false, false},
                      MatchCase{200, 40, 5, {0, 0}, {0, 0}, true, true},
                      MatchCase{200, 40, 20, {0.4, 0}, {0.9, 0}, true, true},
                      MatchCase{200, 40, 200, {0, 0.3}, {-0.8, 0.1}, true, false},
                      MatchCase{401, 13, 1, {0, 0}, {0.3, 0.3}, false, true},
                      // The same kinds of grid with the Thomas precession on.
                      MatchCase{2, 1, 2, {0.1, 0.1}, {0.5, 0}, true, true, true},
                      MatchCase{10, 4, 3, {0.5, -0.5}, {0.3, -0.6}, true, false, true},
                      MatchCase{37, 7, 5, {0.2, 0}, {1.5, 0}, true, true, true},
                      MatchCase{100, 20, 10, {-0.3, 0.1}, {0, 0.99}, false, false, true},
                      MatchCase{200, 40, 5, {0, 0}, {0, 0}, true, true, true},
                      MatchCase{200, 40, 200, {0, 0.3}, {-0.8, 0.1}, true, false, true}));

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BezierGeometry.h"
#include "TPathGeneration.h"
#include "UndulatorOrbit.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Angle between the tangent at the end of one segment and at the start of the
// next: 0 for a smooth joint.
double JointKink(const TBezierSegment& Before, const TBezierSegment& After) {
  double L1 = 0.0;
  double L2 = 0.0;
  const TVector2D D1 = BezierTangent(Before, 1.0, L1);
  const TVector2D D2 = BezierTangent(After, 0.0, L2);
  return std::atan2(D1.X * D2.Y - D1.Y * D2.X, D1.X * D2.X + D1.Y * D2.Y);
}

// Every segment starts where the previous one ended, and turns no corner.
void ExpectSmoothChain(const TPath& Path, bool Closed) {
  const auto& S = Path.Segments;
  ASSERT_EQ(static_cast<int32_t>(S.size()), Path.SegmentCount);
  const std::size_t Joints = Closed ? S.size() : S.size() - 1;
  for (std::size_t k = 0; k < Joints; ++k) {
    SCOPED_TRACE(k);
    const TBezierSegment& Next = S[(k + 1) % S.size()];
    EXPECT_NEAR(S[k].P3.X, Next.P0.X, 1e-15);
    EXPECT_NEAR(S[k].P3.Y, Next.P0.Y, 1e-15);
    EXPECT_NEAR(JointKink(S[k], Next), 0.0, 1e-12);
  }
}

TEST(PathShapes, LineRunsAlongTheXAxisFromStartToStop) {
  TPathGeneration G;
  ASSERT_TRUE(G.GenerateLine(0.5, -0.3));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Line);
  EXPECT_FALSE(G.Path.Closed);
  ASSERT_EQ(G.Path.SegmentCount, 1);
  const TBezierSegment& S = G.Path.Segments[0];
  EXPECT_EQ(S.P0.X, 0.5);
  EXPECT_EQ(S.P3.X, -0.3);
  for (const TVector2D& P : {S.P0, S.P1, S.P2, S.P3}) EXPECT_EQ(P.Y, 0.0);
}

TEST(PathShapes, CircleRunsCounterClockwiseFromTheRightThroughAllQuadrants) {
  TPathGeneration G;
  const double R = 0.2;
  ASSERT_TRUE(G.GenerateCircle(0.0, 0.0, R));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Circle);
  EXPECT_TRUE(G.Path.Closed);
  ASSERT_EQ(G.Path.SegmentCount, 4);
  ExpectSmoothChain(G.Path, true);
  const TVector2D Ends[4] = {{0.0, R}, {-R, 0.0}, {0.0, -R}, {R, 0.0}};
  EXPECT_EQ(G.Path.Segments[0].P0.X, R);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(G.Path.Segments[k].P3.X, Ends[k].X, 1e-16);
    EXPECT_NEAR(G.Path.Segments[k].P3.Y, Ends[k].Y, 1e-16);
    // Halfway along each quarter the curve stays within 3e-4 R of the circle.
    const TVector2D M = BezierPoint(G.Path.Segments[k], 0.5);
    EXPECT_NEAR(std::hypot(M.X, M.Y), R, 3e-4 * R);
  }
  // The arms use the seven-digit constant, not 4 (sqrt 2 - 1) / 3.
  EXPECT_EQ(G.Path.Segments[0].P1.Y, static_cast<double>(0.5522847L * 0.2L));
  EXPECT_NE(G.Path.Segments[0].P1.Y, 4.0 * (std::sqrt(2.0) - 1.0) / 3.0 * R);
}

TEST(PathShapes, NegativeRadiusStartsOnTheLeftStillCounterClockwise) {
  TPathGeneration G;
  ASSERT_TRUE(G.GenerateCircle(0.0, 0.0, -0.1));
  ExpectSmoothChain(G.Path, true);
  EXPECT_EQ(G.Path.Segments[0].P0.X, -0.1);
  double L = 0.0;
  const TVector2D D = BezierTangent(G.Path.Segments[0], 0.0, L);
  const TVector2D P = G.Path.Segments[0].P0;
  EXPECT_GT(P.X * D.Y - P.Y * D.X, 0.0);  // angular momentum about the origin
}

TEST(PathShapes, RacetrackIsTwoBendsAndTwoStraightsAboutTheOrigin) {
  TPathGeneration G;
  const double R = 0.1;
  const double L = 0.8;
  ASSERT_TRUE(G.GenerateRacetrack(R, L));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Racetrack);
  EXPECT_TRUE(G.Path.Closed);
  ASSERT_EQ(G.Path.SegmentCount, 6);
  ExpectSmoothChain(G.Path, true);
  const auto& S = G.Path.Segments;
  EXPECT_NEAR(S[0].P0.X, L / 2 + R, 1e-16);
  EXPECT_EQ(S[0].P0.Y, 0.0);
  // Top straight leftwards at y = R, bottom straight rightwards at y = -R.
  EXPECT_EQ(S[1].P0.X, L / 2);
  EXPECT_EQ(S[1].P3.X, -L / 2);
  EXPECT_EQ(S[1].P0.Y, R);
  EXPECT_EQ(S[4].P0.X, -L / 2);
  EXPECT_EQ(S[4].P3.X, L / 2);
  EXPECT_EQ(S[4].P0.Y, -R);
  // The left-most point of the left bend.
  EXPECT_NEAR(S[2].P3.X, -(L / 2 + R), 1e-16);
}

TEST(PathShapes, BendingArcEndsOnTheCircleAndLeavesAtTheBendAngle) {
  struct TCase {
    double R;
    double AngleDeg;
  };
  for (const TCase& c : {TCase{0.5, 45.0}, TCase{1.0, 10.0}, TCase{0.6, 90.0}}) {
    SCOPED_TRACE(c.AngleDeg);
    TPathGeneration G;
    ASSERT_TRUE(G.GenerateBending(c.R, c.AngleDeg));
    EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Bending);
    EXPECT_FALSE(G.Path.Closed);
    ASSERT_EQ(G.Path.SegmentCount, 3);
    ExpectSmoothChain(G.Path, false);
    const double Theta = c.AngleDeg * Pi / 180.0;
    const auto& S = G.Path.Segments;
    EXPECT_EQ(S[0].P0.X, -1.0);
    EXPECT_EQ(S[1].P0.X, -0.2);
    EXPECT_NEAR(S[1].P3.X, -0.2 + c.R * std::sin(Theta), 1e-15);
    EXPECT_NEAR(S[1].P3.Y, c.R * (1.0 - std::cos(Theta)), 1e-15);
    EXPECT_NEAR(S[2].P3.X - S[2].P0.X, 1.5 * std::cos(Theta), 1e-15);
    EXPECT_NEAR(S[2].P3.Y - S[2].P0.Y, 1.5 * std::sin(Theta), 1e-15);
    // The middle of the arc lies near the bending circle about (-0.2, R):
    // the arms are the quarter circle's scaled with the angle, which is exact
    // only at 90 degrees.
    const TVector2D M = BezierPoint(S[1], 0.5);
    EXPECT_NEAR(std::hypot(M.X + 0.2, M.Y - c.R), c.R, 5e-3 * c.R);
  }
}

TEST(PathShapes, UndulatorWigglesBetweenZeroAndTheAmplitudeBetweenStraights) {
  TPathGeneration G;
  const double A = 0.00991;
  const int32_t M = WigglePiecesPerHalfPeriod;
  ASSERT_TRUE(G.GenerateUndulator(5, A, 0.2));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Undulator);
  EXPECT_FALSE(G.Path.Closed);
  ASSERT_EQ(G.Path.SegmentCount, 2 * 5 * M + 2);
  ExpectSmoothChain(G.Path, false);
  const auto& S = G.Path.Segments;
  EXPECT_EQ(S[0].P0.X, -1.0);
  EXPECT_EQ(S[0].P3.X, -0.8);
  for (int h = 1; h <= 10; ++h) {
    SCOPED_TRACE(h);
    const TBezierSegment& First = S[static_cast<size_t>(M * (h - 1) + 1)];
    const TBezierSegment& Last = S[static_cast<size_t>(M * h)];
    EXPECT_NEAR(Last.P3.X - First.P0.X, 0.1, 1e-15);
    EXPECT_EQ(Last.P3.Y, h % 2 == 1 ? A : 0.0);  // crest after odd half waves
    // Level at both ends of a half wave, between the trough and the crest
    // inside it.
    EXPECT_EQ(First.P1.Y, First.P0.Y);
    EXPECT_EQ(Last.P2.Y, Last.P3.Y);
    for (int k = M * (h - 1) + 1; k <= M * h; ++k) {
      for (const TVector2D& P : {S[k].P0, S[k].P1, S[k].P2, S[k].P3}) {
        EXPECT_GE(P.Y, 0.0);
        EXPECT_LE(P.Y, A);
      }
    }
  }
  EXPECT_NEAR(S.back().P0.X, -0.8 + 5 * 0.2, 1e-15);
  EXPECT_EQ(S.back().P3.X, 1.0);
  EXPECT_EQ(S.back().P3.Y, 0.0);
}

// Undulators of very many periods take fewer pieces per half period, and
// one whose wiggle is too high for its period is refused.
TEST(PathShapes, UndulatorPiecesStayBoundedAndSteepWigglesAreRefused) {
  TPathGeneration G;
  ASSERT_TRUE(G.GenerateUndulator(TPathGeneration::MaxPeriodCount, 1e-7, 1.7e-5));
  EXPECT_EQ(G.Path.SegmentCount, 2 * TPathGeneration::MaxPeriodCount * 2 + 2);
  const TStatus Steep = G.GenerateUndulator(2, 5.0, 0.01);
  ASSERT_FALSE(Steep);
  EXPECT_NE(Steep.Message().find("too high for its period"), std::string::npos) << Steep.Message();
}

TEST(PathShapes, UndulatorWithoutPeriodsIsTwoStraights) {
  TPathGeneration G;
  ASSERT_TRUE(G.GenerateUndulator(0, 0.01, 0.2));
  ASSERT_EQ(G.Path.SegmentCount, 2);
  EXPECT_EQ(G.Path.Segments[1].P0.X, -0.8);
  EXPECT_EQ(G.Path.Segments[1].P3.X, 1.0);
  EXPECT_EQ(G.Path.Segments[1].P0.Y, 0.0);
}

// The stored 0.2 lies just above 0.2: in extended precision 9 of them minus
// 0.8 exceed 1.0 and 1.8 / 0.2 truncates to 8. In double both would come out
// exact and keep 9 periods, running the wiggles past the plot.
TEST(PathShapes, UndulatorPeriodCountIsCutInExtendedPrecision) {
  ASSERT_FALSE(9 * 0.2 - 0.8 > 1.0) << "double arithmetic would not cut 9 periods";
  struct TCase {
    int32_t Requested;
    int32_t Periods;
  };
  for (const TCase& c : {TCase{8, 8}, TCase{9, 8}, TCase{10, 8}, TCase{1000, 8}}) {
    SCOPED_TRACE(c.Requested);
    TPathGeneration G;
    ASSERT_TRUE(G.GenerateUndulator(c.Requested, 0.01, 0.2));
    EXPECT_EQ(G.Path.SegmentCount, 2 * c.Periods * WigglePiecesPerHalfPeriod + 2);
    EXPECT_LT(G.Path.Segments.back().P0.X, 1.0);
  }
}

}  // namespace

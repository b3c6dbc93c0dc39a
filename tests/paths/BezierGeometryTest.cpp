// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BezierGeometry.h"

namespace {

// An S-shaped segment whose four control points are all different, so that a
// swapped or mis-weighted term shows.
const TBezierSegment Curve{{0.1, -0.2}, {0.9, 0.4}, {-0.3, 1.1}, {1.2, 0.7}};

TEST(BezierGeometry, PointHitsEndsAndWeightsMiddle) {
  const TVector2D Start = BezierPoint(Curve, 0.0);
  const TVector2D End = BezierPoint(Curve, 1.0);
  const TVector2D Mid = BezierPoint(Curve, 0.5);
  EXPECT_DOUBLE_EQ(Start.X, 0.1);
  EXPECT_DOUBLE_EQ(Start.Y, -0.2);
  EXPECT_DOUBLE_EQ(End.X, 1.2);
  EXPECT_DOUBLE_EQ(End.Y, 0.7);
  // B(1/2) = (P0 + 3 P1 + 3 P2 + P3) / 8
  EXPECT_DOUBLE_EQ(Mid.X, (0.1 + 3 * 0.9 + 3 * -0.3 + 1.2) / 8);
  EXPECT_DOUBLE_EQ(Mid.Y, (-0.2 + 3 * 0.4 + 3 * 1.1 + 0.7) / 8);
}

// The derivative must match the point's rate of change, also outside [0, 1]
// where the sampler evaluates it after a joint.
TEST(BezierGeometry, TangentIsDerivativeOfPointEvenOutsideTheSegment) {
  for (double t : {-1.0, -0.3, 0.0, 0.25, 0.8, 1.0, 1.4}) {
    SCOPED_TRACE(t);
    const double h = 1e-6;
    const TVector2D Ahead = BezierPoint(Curve, t + h);
    const TVector2D Behind = BezierPoint(Curve, t - h);
    double L = -1.0;
    const TVector2D D = BezierTangent(Curve, t, L);
    EXPECT_NEAR(D.X, (Ahead.X - Behind.X) / (2 * h), 1e-7);
    EXPECT_NEAR(D.Y, (Ahead.Y - Behind.Y) / (2 * h), 1e-7);
    EXPECT_DOUBLE_EQ(L, std::hypot(D.X, D.Y));
  }
}

TEST(BezierGeometry, StraightSegmentHasArmsAtThreeAndSevenTenths) {
  const TVector2D A{-0.5, 0.2};
  const TVector2D B{0.5, -0.3};
  const TBezierSegment S = MakeStraightSegment(A, B);
  EXPECT_DOUBLE_EQ(S.P1.X, 0.7 * A.X + 0.3 * B.X);
  EXPECT_DOUBLE_EQ(S.P1.Y, 0.7 * A.Y + 0.3 * B.Y);
  EXPECT_DOUBLE_EQ(S.P2.X, 0.3 * A.X + 0.7 * B.X);
  EXPECT_DOUBLE_EQ(S.P2.Y, 0.3 * A.Y + 0.7 * B.Y);
  // B'(t) = 3 (B - A)(0.3 + 0.2 t - 0.2 t^2): 0.9 |B - A| at the ends,
  // 1.05 |B - A| in the middle.
  const double Chord = std::hypot(B.X - A.X, B.Y - A.Y);
  for (double t : {0.0, 0.5, 1.0, -1.0}) {
    SCOPED_TRACE(t);
    double L = 0.0;
    const TVector2D D = BezierTangent(S, t, L);
    const double Rate = 3.0 * (0.3 + 0.2 * t - 0.2 * t * t);
    EXPECT_NEAR(D.X, Rate * (B.X - A.X), 1e-15);
    EXPECT_NEAR(D.Y, Rate * (B.Y - A.Y), 1e-15);
    EXPECT_NEAR(L, std::fabs(Rate) * Chord, 1e-15);
  }
}

TEST(BezierGeometry, HalfWaveIsFlatAtBothEndsWithCosineSlopeInTheMiddle) {
  const TVector2D A{-0.8, 0.0};
  const TVector2D B{-0.7, 0.01};
  const TBezierSegment S = MakeHalfWaveSegment(A, B);
  double L = 0.0;
  EXPECT_EQ(BezierTangent(S, 0.0, L).Y, 0.0);
  EXPECT_GT(BezierTangent(S, 0.0, L).X, 0.0);
  EXPECT_EQ(BezierTangent(S, 1.0, L).Y, 0.0);
  const TVector2D Mid = BezierTangent(S, 0.5, L);
  const double Slope = Mid.Y / Mid.X;
  EXPECT_NEAR(Slope, std::numbers::pi / 2 * (B.Y - A.Y) / (B.X - A.X), 1e-12);
  EXPECT_DOUBLE_EQ(S.P1.X, A.X + 0.1 * HalfWaveFactor);
  EXPECT_DOUBLE_EQ(S.P2.X, B.X - 0.1 * HalfWaveFactor);
}

TEST(BezierGeometry, RotateAboutTurnsCounterClockwiseAroundTheCentre) {
  struct TCase {
    double Angle;
    TVector2D Expected;
  };
  const TVector2D C{1.0, 1.0};
  const TVector2D P{2.0, 1.0};  // one unit to the right of the centre
  for (const TCase& c :
       {TCase{0.0, {2.0, 1.0}}, TCase{std::numbers::pi / 2, {1.0, 2.0}},
        TCase{std::numbers::pi, {0.0, 1.0}}, TCase{-std::numbers::pi / 2, {1.0, 0.0}}}) {
    SCOPED_TRACE(c.Angle);
    const TVector2D R = RotateAbout(C, P, c.Angle);
    EXPECT_NEAR(R.X, c.Expected.X, 1e-15);
    EXPECT_NEAR(R.Y, c.Expected.Y, 1e-15);
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BezierGeometry.h"
#include "TPathGeneration.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"
#include "UndulatorOrbit.h"

namespace {

double Distance(const TPathStep& A, const TPathStep& B) {
  return std::hypot(B.X - A.X, B.Y - A.Y);
}

// The presets with the start-up parameters and the default model size
// (200 points per line: TimeStep 0.01).
TPresetInputs DefaultParams() {
  TPresetInputs P;
  P.TimeStep = 0.01;
  return P;
}

TPathGeneration BuildDefault(TTrajectoryKind Mode) {
  TPathGeneration G;
  const TStatus S = BuildPresetPath(G, Mode, DefaultParams(), 0.01);
  EXPECT_TRUE(S) << S.Message();
  return G;
}

struct TDefaultCount {
  TTrajectoryKind Mode;
  int32_t Counted;
  int32_t Segments;
};

class DefaultStepCount : public testing::TestWithParam<TDefaultCount> {};

// The step counts of the default paths follow from the stepping rules in every
// detail: the carry across joints, the strict tests, the seven-digit arc
// constant.
TEST_P(DefaultStepCount, MatchesTheKnownCount) {
  const TDefaultCount c = GetParam();
  const TPresetInputs P = DefaultParams();
  TPathGeneration Unsampled;
  switch (c.Mode) {
    case TTrajectoryKind::Circle:
      ASSERT_TRUE(Unsampled.GenerateCircle(0.0, 0.0, P.Circle.Radius));
      break;
    case TTrajectoryKind::Racetrack:
      ASSERT_TRUE(Unsampled.GenerateRacetrack(P.Racetrack.Radius, P.Racetrack.Straight));
      break;
    case TTrajectoryKind::Bending:
      ASSERT_TRUE(Unsampled.GenerateBending(P.Bending.Radius, P.Bending.Angle));
      break;
    case TTrajectoryKind::Undulator:
      ASSERT_TRUE(Unsampled.GenerateUndulator(P.Undulator.PeriodCount, P.Undulator.Amplitude,
                                              P.Undulator.PeriodLength));
      break;
    default:
      FAIL() << "no count known for " << TrajectoryKindName(c.Mode);
  }
  int32_t Count = -1;
  double Remainder = -1.0;
  const double Ds = PresetSpeed(c.Mode, P) * P.TimeStep;
  ASSERT_TRUE(Unsampled.CountSteps(Ds, Count, Remainder));
  EXPECT_EQ(Count, c.Counted);
  EXPECT_GE(Remainder, 0.0);
  EXPECT_LE(Remainder, Ds);

  const TPathGeneration Built = BuildDefault(c.Mode);
  EXPECT_EQ(Built.Path.StepCount, c.Counted + 1);
  EXPECT_EQ(Built.Path.Steps.size(), static_cast<std::size_t>(c.Counted + 1));
  EXPECT_EQ(Built.Path.SegmentCount, c.Segments);
}

INSTANTIATE_TEST_SUITE_P(Presets, DefaultStepCount,
                         testing::Values(TDefaultCount{TTrajectoryKind::Circle, 139, 4},
                                         TDefaultCount{TTrajectoryKind::Racetrack, 278, 6},
                                         TDefaultCount{TTrajectoryKind::Bending, 299, 3},
                                         TDefaultCount{TTrajectoryKind::Undulator, 211,
                                                       2 * 5 * WigglePiecesPerHalfPeriod + 2}),
                         [](const testing::TestParamInfo<TDefaultCount>& i) {
                           return std::string(TrajectoryKindName(i.param.Mode));
                         });

// A closed path loops without a seam: consecutive playable entries are one
// step apart, also from the last playable entry back to entry 0.
TEST(PathSampling, ClosedPathsLoopSeamlessly) {
  for (TTrajectoryKind Mode : {TTrajectoryKind::Circle, TTrajectoryKind::Racetrack}) {
    SCOPED_TRACE(TrajectoryKindName(Mode));
    const TPathGeneration G = BuildDefault(Mode);
    const double Ds = PresetSpeed(Mode, DefaultParams()) * 0.01;
    const auto& S = G.Path.Steps;
    const int32_t Last = G.Path.StepCount - 2;
    for (int32_t k = 1; k <= Last; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(Distance(S[k - 1], S[k]), Ds, 0.03 * Ds);
    }
    EXPECT_NEAR(Distance(S[Last], S[0]), Ds, 0.03 * Ds);
    // The last playable entry is back on the start point of the shrunk loop.
    const TVector2D Start = G.Path.Segments[0].P0;
    EXPECT_NEAR(std::hypot(S[Last].X - Start.X, S[Last].Y - Start.Y), 0.0, 0.02 * Ds);
  }
}

TEST(PathSampling, CircleIsShrunkToAWholeNumberOfStepsAndStartsOneStepIn) {
  const TPathGeneration G = BuildDefault(TTrajectoryKind::Circle);
  const double R = G.Path.Segments[0].P0.X;  // 0.2 f after the rescale
  const double f = R / 0.2;
  EXPECT_LT(f, 1.0);
  EXPECT_GT(f, 1.0 - 1.0 / G.Path.StepCount);
  EXPECT_NEAR(G.Path.Segments[1].P0.Y, R, 1e-15);  // every segment shrunk alike
  // Entry 0 lies one step (0.009 along the arc) counter-clockwise of (R, 0).
  const TPathStep& E0 = G.Path.Steps[0];
  EXPECT_NEAR(std::atan2(E0.Y, E0.X), 0.009 / R, 0.01 * 0.009 / R);
  EXPECT_NEAR(std::hypot(E0.X, E0.Y), R, 1e-4 * R);
}

// The direction of an entry is the tangent at the entry itself (the
// velocity a row is emitted with is the charge's velocity where it is
// emitted); the first-order rule took the tangent where the entry's step began, one
// step behind. On the circle: perpendicular to the entry's own radius.
TEST(PathSampling, DirectionIsTheTangentAtTheEntry) {
  const TPathGeneration G = BuildDefault(TTrajectoryKind::Circle);
  const auto& S = G.Path.Steps;
  for (int32_t k = 0; k <= G.Path.StepCount - 2; ++k) {
    SCOPED_TRACE(k);
    const double R = std::hypot(S[k].X, S[k].Y);
    // The four cubic quarters are round to 3e-4 of the radius; their tangents
    // stand off the perpendicular of the radius by up to 1.3e-3 rad (a step
    // behind, the old direction was 0.045 rad off).
    EXPECT_NEAR(S[k].DirX, -S[k].Y / R, 1.5e-3);
    EXPECT_NEAR(S[k].DirY, S[k].X / R, 1.5e-3);
    EXPECT_NEAR(std::hypot(S[k].DirX, S[k].DirY), 1.0, 1e-15);
    EXPECT_EQ(S[k].Speed, 0.9);
  }
}

// The entries are one step apart along the arc, to rounding, so that the
// charge moves at the speed it emits with (first-order steps
// varied by half a percent on the circle).
TEST(PathSampling, EntriesAreOneStepApartAlongTheArc) {
  for (TTrajectoryKind Mode : {TTrajectoryKind::Circle, TTrajectoryKind::Racetrack,
                               TTrajectoryKind::Undulator, TTrajectoryKind::Bending}) {
    SCOPED_TRACE(TrajectoryKindName(Mode));
    const TPathGeneration G = BuildDefault(Mode);
    const double Ds = PresetSpeed(Mode, DefaultParams()) * 0.01;
    const auto& S = G.Path.Steps;
    for (int32_t k = 1; k <= G.Path.StepCount - 2; ++k) {
      // A chord of an arc Ds long on a curve of radius r is shorter by
      // Ds^3 / (24 r^2): at most 3e-6 here (r >= 0.1; first-order steps
      // were up to 4e-5 off on the circle).
      EXPECT_NEAR(Distance(S[k - 1], S[k]), Ds, 3.2e-6) << k;
    }
  }
}

TEST(PathSampling, LineStartsOneStepInAndEndsOnTheShrunkStop) {
  struct TCase {
    double Start;
    double Stop;
  };
  for (const TCase& c : {TCase{-0.5, 0.5}, TCase{0.5, -0.5}}) {
    SCOPED_TRACE(c.Start);
    TPathGeneration G;
    ASSERT_TRUE(G.GenerateLine(c.Start, c.Stop));
    const double Ds = 0.8 * 0.01;
    int32_t Count = 0;
    double R = 0.0;
    ASSERT_TRUE(G.CountSteps(Ds, Count, R));
    const double f = Count * Ds / (Count * Ds + R);  // a whole number of steps
    ASSERT_TRUE(G.BuildSteps(Ds, 0.8));
    const auto& S = G.Path.Steps;
    const int32_t Last = G.Path.StepCount - 2;
    const double Sign = c.Stop > c.Start ? 1.0 : -1.0;
    EXPECT_NEAR(S[0].X, c.Start * f + Sign * Ds, 0.01 * Ds);
    EXPECT_NEAR(S[Last].X, c.Stop * f, 1e-3 * Ds);
    for (int32_t k = 0; k <= Last; ++k) {
      EXPECT_EQ(S[k].Y, 0.0);
      EXPECT_EQ(S[k].DirX, Sign);
      EXPECT_EQ(S[k].Speed, 0.8);
    }
  }
}

// The dipole is the default circle seen from the side: the particle swings on
// the y axis between about -A and +A, starting at the centre upward at full
// speed and slowing to rest at the turning points.
TEST(PathSampling, DipoleSwingsOnTheYAxis) {
  const TPathGeneration G = BuildDefault(TTrajectoryKind::Dipole);
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Circle);
  EXPECT_TRUE(G.Path.Closed);
  const auto& S = G.Path.Steps;
  double Top = 0.0;
  double Bottom = 0.0;
  double SlowestAtTop = 1.0;
  for (const TPathStep& E : S) {
    EXPECT_EQ(E.X, 0.0);
    EXPECT_EQ(E.DirX, 0.0);
    EXPECT_EQ(std::fabs(E.DirY), 1.0);
    EXPECT_GE(E.Speed, 0.0);
    EXPECT_LE(E.Speed, 0.9);
  }
  for (int32_t k = 0; k <= G.Path.StepCount - 2; ++k) {
    Top = std::max(Top, S[k].Y);
    Bottom = std::min(Bottom, S[k].Y);
    if (S[k].Y > 0.045) SlowestAtTop = std::min(SlowestAtTop, S[k].Speed);
  }
  EXPECT_NEAR(Top, 0.05, 0.002);
  EXPECT_NEAR(Bottom, -0.05, 0.002);
  EXPECT_LT(SlowestAtTop, 0.2);
  EXPECT_GT(S[0].Y, 0.0);
  EXPECT_EQ(S[0].DirY, 1.0);
  EXPECT_NEAR(S[0].Speed, 0.9, 0.02);
}

TEST(PathSampling, ProjectionKeepsYAndTurnsDirectionIntoASign) {
  struct TCase {
    TPathStep In;
    TPathStep Out;
  };
  const TCase Cases[] = {
      {{0.3, 0.1, -0.6, 0.8, 0.9}, {0.0, 0.1, 0.0, 1.0, 0.8 * 0.9}},
      {{-0.2, -0.05, 0.6, -0.8, 0.5}, {0.0, -0.05, 0.0, -1.0, 0.8 * 0.5}},
      {{0.2, 0.0, 1.0, 0.0, 0.9}, {0.0, 0.0, 0.0, -1.0, 0.0}},  // at rest: downward
  };
  TPathGeneration G;
  for (const TCase& c : Cases) G.Path.Steps.push_back(c.In);
  G.Path.StepCount = static_cast<int32_t>(G.Path.Steps.size());
  G.ProjectToYAxis();
  for (std::size_t k = 0; k < G.Path.Steps.size(); ++k) {
    SCOPED_TRACE(k);
    const TPathStep& E = G.Path.Steps[k];
    EXPECT_EQ(E.X, Cases[k].Out.X);
    EXPECT_EQ(E.Y, Cases[k].Out.Y);
    EXPECT_EQ(E.DirX, Cases[k].Out.DirX);
    EXPECT_EQ(E.DirY, Cases[k].Out.DirY);
    EXPECT_DOUBLE_EQ(E.Speed, Cases[k].Out.Speed);
  }
}

TEST(PathSampling, ScalePathShrinksAboutTheOrigin) {
  TPathGeneration G;
  ASSERT_TRUE(G.GenerateBending(0.5, 45.0));
  const TPath Before = G.Path;
  G.ScalePath(0.5);
  for (int32_t k = 0; k < G.Path.SegmentCount; ++k) {
    const TBezierSegment& A = Before.Segments[k];
    const TBezierSegment& B = G.Path.Segments[k];
    EXPECT_EQ(B.P0.X, 0.5 * A.P0.X);
    EXPECT_EQ(B.P1.Y, 0.5 * A.P1.Y);
    EXPECT_EQ(B.P2.X, 0.5 * A.P2.X);
    EXPECT_EQ(B.P3.Y, 0.5 * A.P3.Y);
  }
}

// Half periods shorter than a step. After a joint the derivative is taken at
// the carried parameter t_last - 1, which after a segment with few samples
// lies far outside the next segment, where the derivative may be nearly zero
// or reversed: the step taken there is erratic, and the walk over the shrunk
// path can reach the end many entries before the count over the unshrunk one
// (here up to 80 of about 100). The table is then cut so that every playable
// entry was written: none is left as a zero record at the origin, at rest
// with no direction.
TEST(PathSampling, CoarselySampledWigglesLeaveNoUnwrittenPlayableEntry) {
  struct TCase {
    double Period;
    double Ds;
  };
  const double Amplitude = 0.002;
  for (const TCase& c : {TCase{0.005, 0.0105}, TCase{0.0058, 0.0125}, TCase{0.01, 0.0175}}) {
    SCOPED_TRACE(c.Period);
    TPathGeneration G;
    ASSERT_TRUE(G.GenerateUndulator(10, Amplitude, c.Period));
    ASSERT_TRUE(G.BuildSteps(c.Ds, 0.9));
    const auto& S = G.Path.Steps;
    const int32_t Last = G.Path.StepCount - 2;
    ASSERT_GE(Last, 0);
    for (int32_t k = 0; k <= Last; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(S[k].Speed, 0.9);
      EXPECT_NEAR(std::hypot(S[k].DirX, S[k].DirY), 1.0, 1e-12);
      EXPECT_GT(S[k].X, -1.0);
      EXPECT_LT(S[k].X, 1.0);
      EXPECT_GE(S[k].Y, -0.1 * Amplitude);
      EXPECT_LE(S[k].Y, 1.1 * Amplitude);
    }
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "BezierGeometry.h"
#include "TPathGeneration.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"
#include "TUndulatorChange.h"

namespace {

TPresetInputs DefaultParams() {
  TPresetInputs P;
  P.TimeStep = 0.01;
  return P;
}

TEST(PresetPath, EachModePlaysAtItsOwnSpeed) {
  TPresetInputs P;
  P.Line.Velocity = 0.51;
  P.Dipole.Velocity = 0.52;
  P.Circle.Velocity = 0.53;
  P.Racetrack.Velocity = 0.54;
  P.Undulator.Beta = 0.55;
  P.Bending.Velocity = 0.56;
  struct TCase {
    TTrajectoryKind Mode;
    double Speed;
  };
  for (const TCase& c :
       {TCase{TTrajectoryKind::Line, 0.51}, TCase{TTrajectoryKind::Dipole, 0.52},
        TCase{TTrajectoryKind::Circle, 0.53}, TCase{TTrajectoryKind::Racetrack, 0.54},
        TCase{TTrajectoryKind::Undulator, 0.55}, TCase{TTrajectoryKind::Bending, 0.56},
        TCase{TTrajectoryKind::Mouse, 0.0}}) {
    SCOPED_TRACE(TrajectoryKindName(c.Mode));
    EXPECT_EQ(PresetSpeed(c.Mode, P), c.Speed);
    if (!IsPresetKind(c.Mode)) continue;
    // The table is stepped with Ds = speed x TimeStep and carries the speed.
    P.TimeStep = 0.02;
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, P, P.TimeStep));
    const TPathStep& A = G.Path.Steps[1];
    const TPathStep& B = G.Path.Steps[2];
    if (c.Mode != TTrajectoryKind::Dipole) {
      EXPECT_NEAR(std::hypot(B.X - A.X, B.Y - A.Y), c.Speed * 0.02, 0.03 * c.Speed * 0.02);
      EXPECT_EQ(B.Speed, c.Speed);
    }
  }
}

TEST(PresetPath, ModesBuildTheirOwnShapes) {
  struct TCase {
    TTrajectoryKind Mode;
    TTrajectoryKind PathKind;
    bool Closed;
    int32_t Segments;
  };
  for (const TCase& c : {TCase{TTrajectoryKind::Line, TTrajectoryKind::Line, false, 1},
                         TCase{TTrajectoryKind::Dipole, TTrajectoryKind::Circle, true, 4},
                         TCase{TTrajectoryKind::Circle, TTrajectoryKind::Circle, true, 4},
                         TCase{TTrajectoryKind::Racetrack, TTrajectoryKind::Racetrack, true, 6},
                         TCase{TTrajectoryKind::Undulator, TTrajectoryKind::Undulator, false, 12},
                         TCase{TTrajectoryKind::Bending, TTrajectoryKind::Bending, false, 3}}) {
    SCOPED_TRACE(TrajectoryKindName(c.Mode));
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, DefaultParams(), 0.01));
    EXPECT_EQ(G.Path.PathKind, c.PathKind);
    EXPECT_EQ(G.Path.Closed, c.Closed);
    EXPECT_EQ(G.Path.SegmentCount, c.Segments);
    EXPECT_GE(G.Path.StepCount, 2);
  }
  // The dipole is the only one projected onto the y axis.
  TPathGeneration Circle;
  ASSERT_TRUE(BuildPresetPath(Circle, TTrajectoryKind::Circle, DefaultParams(), 0.01));
  EXPECT_NE(Circle.Path.Steps[0].X, 0.0);
}

TEST(PresetPath, ASuccessfulBuildReplacesTheWholePath) {
  TPathGeneration G;
  ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Bending, DefaultParams(), 0.01));
  ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Circle, DefaultParams(), 0.01));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Circle);
  EXPECT_EQ(G.Path.SegmentCount, 4);
  EXPECT_EQ(G.Path.Segments.size(), 4u);
  EXPECT_EQ(G.Path.StepCount, 140);
  EXPECT_EQ(G.Path.Steps.size(), 140u);
}

}  // namespace

namespace {

// The undulator that the calculator builds from K is a true undulator: its
// orbit swings K lambda_u / (2 pi gamma) to either side and its largest angle
// to the axis is K / gamma (the angle's tangent, within 2 % at these K /
// gamma), measured on the path as built.
TEST(PresetPath, TheUndulatorBuiltFromKSwingsByKOverGamma) {
  struct TCase {
    double Beta, K;
  };
  for (const TCase c :
       {TCase{0.95, TUndulatorParams().K}, TCase{0.95, 1.0}, TCase{0.99, 1.0}, TCase{0.999, 2.0}}) {
    TTrajectoryParams params;
    TUndulatorParams& und = params.Undulator;
    und.Beta = c.Beta;
    und.K = c.K;
    ASSERT_TRUE(UndulatorBetaChanged(und).Status);
    ASSERT_TRUE(UndulatorKChanged(und).Status);
    TPathGeneration built;
    ASSERT_TRUE(BuildPresetPath(built, TTrajectoryKind::Undulator, params, 0.01));
    double low = 1.0, high = -1.0, steepest = 0.0;
    for (int s = 1; s <= 2 * und.PeriodCount; ++s) {
      const TBezierSegment& seg = built.Path.Segments[static_cast<size_t>(s)];
      for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        double length = 0.0;
        const TVector2D p = BezierPoint(seg, t), d = BezierTangent(seg, t, length);
        low = std::min(low, p.Y);
        high = std::max(high, p.Y);
        steepest = std::max(steepest, std::fabs(std::atan2(d.Y, d.X)));
      }
    }
    const double halfSwing = c.K * und.PeriodLength / (2.0 * std::numbers::pi * und.Gamma);
    EXPECT_NEAR(0.5 * (high - low), halfSwing, 0.01 * halfSwing) << c.Beta << " " << c.K;
    EXPECT_NEAR(0.5 * (high - low), 0.5 * und.Amplitude, 0.01 * halfSwing);
    EXPECT_NEAR(std::tan(steepest), c.K / und.Gamma, 0.01 * c.K / und.Gamma);
    if (c.K / und.Gamma < 0.25) {
      EXPECT_NEAR(steepest, c.K / und.Gamma, 0.02 * c.K / und.Gamma);
    }
    EXPECT_NEAR(und.MaxAngle, c.K / und.Gamma, 1e-15);
  }
}

}  // namespace

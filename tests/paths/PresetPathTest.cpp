#include <gtest/gtest.h>

#include <cmath>

#include "TPathGeneration.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"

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

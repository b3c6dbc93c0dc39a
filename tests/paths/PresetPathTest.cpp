#include <gtest/gtest.h>

#include <cmath>

#include "TFieldSimulation.h"
#include "TPathGeneration.h"
#include "TPresetPath.h"
#include "TTrajectoryMode.h"

namespace {

TFieldSimulation DefaultParams() {
  TFieldSimulation P;
  P.TimeStep = 0.01;
  return P;
}

TEST(PresetPath, EachModePlaysAtItsOwnSpeed) {
  TFieldSimulation P;
  P.LineVelocity = 0.51;
  P.DipoleVelocity = 0.52;
  P.CircleVelocity = 0.53;
  P.RacetrackVelocity = 0.54;
  P.UndulatorBeta = 0.55;
  P.BendingVelocity = 0.56;
  struct TCase {
    int32_t Mode;
    double Speed;
  };
  for (const TCase& c : {TCase{tmLine, 0.51}, TCase{tmDipole, 0.52}, TCase{tmCircle, 0.53},
                         TCase{tmRacetrack, 0.54}, TCase{tmUndulator, 0.55}, TCase{tmBending, 0.56},
                         TCase{tmByMouse, 0.0}, TCase{0, 0.0}, TCase{8, 0.0}}) {
    SCOPED_TRACE(c.Mode);
    EXPECT_EQ(PresetSpeed(c.Mode, P), c.Speed);
    if (!IsPresetMode(c.Mode)) continue;
    // The table is stepped with Ds = speed x TimeStep and carries the speed.
    P.TimeStep = 0.02;
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, P));
    const TPathStep& A = G.Path.Steps[1];
    const TPathStep& B = G.Path.Steps[2];
    if (c.Mode != tmDipole) {
      EXPECT_NEAR(std::hypot(B.X - A.X, B.Y - A.Y), c.Speed * 0.02, 0.03 * c.Speed * 0.02);
      EXPECT_EQ(B.Speed, c.Speed);
    }
  }
}

TEST(PresetPath, ModesBuildTheirOwnShapes) {
  struct TCase {
    int32_t Mode;
    int32_t PathKind;
    bool Closed;
    int32_t Segments;
  };
  for (const TCase& c : {TCase{tmLine, 2, false, 1}, TCase{tmDipole, 4, true, 4},
                         TCase{tmCircle, 4, true, 4}, TCase{tmRacetrack, 5, true, 6},
                         TCase{tmUndulator, 6, false, 12}, TCase{tmBending, 7, false, 3}}) {
    SCOPED_TRACE(c.Mode);
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, DefaultParams()));
    EXPECT_EQ(G.Path.PathKind, c.PathKind);
    EXPECT_EQ(G.Path.Closed, c.Closed);
    EXPECT_EQ(G.Path.SegmentCount, c.Segments);
    EXPECT_GE(G.Path.StepCount, 2);
  }
  // The dipole is the only one projected onto the y axis.
  TPathGeneration Circle;
  ASSERT_TRUE(BuildPresetPath(Circle, tmCircle, DefaultParams()));
  EXPECT_NE(Circle.Path.Steps[0].X, 0.0);
}

TEST(PresetPath, ASuccessfulBuildReplacesTheWholePath) {
  TPathGeneration G;
  ASSERT_TRUE(BuildPresetPath(G, tmBending, DefaultParams()));
  ASSERT_TRUE(BuildPresetPath(G, tmCircle, DefaultParams()));
  EXPECT_EQ(G.Path.PathKind, 4);
  EXPECT_EQ(G.Path.SegmentCount, 4);
  EXPECT_EQ(G.Path.Segments.size(), 4u);
  EXPECT_EQ(G.Path.StepCount, 140);
  EXPECT_EQ(G.Path.Steps.size(), 140u);
}

}  // namespace

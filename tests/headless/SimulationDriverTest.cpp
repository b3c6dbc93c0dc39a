// SPDX-License-Identifier: GPL-3.0-or-later
//
// The tick and the reset on the program state: path playback with the
// end-of-path rule of each mode, the mouse drag, and refused commands.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "TSimulationDriver.h"

namespace {

struct Driver : ::testing::Test {
  TProgramState state;
  TSimulationDriver driver{state};

  void SetUp() override {
    ASSERT_TRUE(
        state.Field
            .AllocateGrid(state.PointsPerLine, state.LineCount, TProgramState::FieldLineLength)
            .IsOk());
    driver.Reset();
  }
  void Select(TTrajectoryKind mode) {
    ASSERT_TRUE(driver.SelectTrajectory(mode).IsOk()) << TrajectoryKindName(mode);
    driver.Reset();
  }
  const TPath& path() const { return state.Trajectory.Path; }
  TFieldSimulation& sim() { return state.Field; }
  void ExpectAtEntry(int k) {
    const TPathStep& e = path().Steps[k];
    EXPECT_EQ(sim().Pos.X, e.X) << "entry " << k;
    EXPECT_EQ(sim().Pos.Y, e.Y) << "entry " << k;
    EXPECT_EQ(sim().BetaDir.X, e.DirX);
    EXPECT_EQ(sim().BetaDir.Y, e.DirY);
  }
};

TEST_F(Driver, AResetPutsTheParticleOnEntryZeroWithTheModesStartVelocity) {
  struct Case {
    TTrajectoryKind mode;
    double startVx;
  };
  for (const Case c :
       {Case{TTrajectoryKind::Line, 0.0}, Case{TTrajectoryKind::Dipole, 0.0},
        Case{TTrajectoryKind::Circle, 0.0}, Case{TTrajectoryKind::Racetrack, 0.0},
        Case{TTrajectoryKind::Undulator, 0.95}, Case{TTrajectoryKind::Bending, 0.9}}) {
    Select(c.mode);
    EXPECT_EQ(state.PathIndex, 0);
    EXPECT_EQ(sim().Pos.X, path().Steps[0].X) << TrajectoryKindName(c.mode);
    EXPECT_EQ(sim().Pos.Y, path().Steps[0].Y);
    EXPECT_EQ(sim().Beta, c.startVx);
    EXPECT_EQ(driver.StartVelocity().X, c.startVx);
    EXPECT_EQ(driver.StartVelocity().Y, 0.0);
  }
  state.TrajectoryKind = TTrajectoryKind::Mouse;
  EXPECT_EQ(driver.Reset().X, 0.0);
  EXPECT_EQ(sim().Pos.Y, 0.0);
}

TEST_F(Driver, TheFirstTickAfterAResetPlaysEntryOne) {
  Select(TTrajectoryKind::Circle);
  driver.Tick();
  EXPECT_EQ(state.PathIndex, 1);
  ExpectAtEntry(1);
  EXPECT_EQ(sim().Beta, path().Steps[1].Speed);
  // The new row is emitted at the particle.
  EXPECT_EQ(sim().Node(0, 0).X, path().Steps[1].X);
}

TEST_F(Driver, ALineComesToRestOnItsLastPlayableEntry) {
  Select(TTrajectoryKind::Line);
  const int last = path().StepCount - 2;
  for (int t = 0; t < last; ++t) driver.Tick();
  ExpectAtEntry(last);
  EXPECT_EQ(sim().Beta, path().Steps[last].Speed);
  for (int t = 0; t < 3; ++t) {
    driver.Tick();
    EXPECT_EQ(state.PathIndex, last);
    ExpectAtEntry(last);
    EXPECT_EQ(sim().Beta, 0.0);  // at rest, keeping the entry's direction
  }
}

TEST_F(Driver, ClosedPathsLoopToEntryZeroWithoutAReset) {
  for (TTrajectoryKind mode :
       {TTrajectoryKind::Dipole, TTrajectoryKind::Circle, TTrajectoryKind::Racetrack}) {
    Select(mode);
    const int last = path().StepCount - 2;
    for (int t = 0; t < last; ++t) driver.Tick();
    const TFieldNode before = sim().Node(5, 3);
    ASSERT_EQ(driver.MoveParticle(std::nullopt), TMoveOutcome::Moved);
    EXPECT_EQ(state.PathIndex, 0) << TrajectoryKindName(mode);
    ExpectAtEntry(0);
    driver.EmitRow();
    // No reset: the field carried on, one step further out.
    EXPECT_NEAR(sim().Node(6, 3).X, before.X + before.DX, 1e-12);
  }
}

TEST_F(Driver, UndulatorAndBendingAskForARestartAtTheirEnd) {
  for (TTrajectoryKind mode : {TTrajectoryKind::Undulator, TTrajectoryKind::Bending}) {
    Select(mode);
    const int last = path().StepCount - 2;
    for (int t = 0; t < last; ++t) driver.Tick();
    const TVector2D atEnd = sim().Pos;
    EXPECT_EQ(driver.MoveParticle(std::nullopt), TMoveOutcome::RestartAtEnd);
    EXPECT_EQ(state.PathIndex, 0);
    EXPECT_EQ(sim().Pos.X, atEnd.X) << "no entry is copied in the restarting tick";
    // The window-less tick restarts by itself: after it the field is the
    // start field, its newest row emitted at entry 0.
    for (int t = 0; t < last; ++t) driver.Tick();
    driver.Tick();
    EXPECT_EQ(state.PathIndex, 0);
    EXPECT_EQ(sim().Pos.X, path().Steps[0].X);
    EXPECT_EQ(sim().Beta, driver.StartVelocity().X);
  }
}

// After a reset, and at the restart of an undulator or bending path,
// the first row emitted next lies one regular step from the one before (the
// reset used to leave its newest row one step behind the charge, so the next
// row came a double step later: a ring of kinks on every line).
TEST_F(Driver, AfterAResetOrARestartTheNextRowFollowsAtTheRegularSpacing) {
  const auto gap = [this](int r) {
    const TFieldNode a = sim().Node(r, 7), b = sim().Node(r + 1, 7);
    return std::hypot(a.EmitX - b.EmitX, a.EmitY - b.EmitY);
  };
  for (TTrajectoryKind mode : {TTrajectoryKind::Undulator, TTrajectoryKind::Bending}) {
    Select(mode);
    const double ds = driver.StartVelocity().X * sim().TimeStep;
    driver.Tick();
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(gap(r), ds, 0.01 * ds) << "after the reset, row " << r;
    const int last = path().StepCount - 2;
    for (int t = 1; t < last; ++t) driver.Tick();
    ASSERT_TRUE(driver.Tick().Restarted);
    EXPECT_NEAR(gap(0), ds, 1e-12) << TrajectoryKindName(mode);
    for (int t = 0; t < 3; ++t) {
      driver.Tick();
      for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(gap(r), ds, 0.01 * ds) << "tick " << t << " after the restart, row " << r;
      }
    }
  }
}

TEST_F(Driver, AModeWithoutAPlayableTableMovesNothing) {
  state.TrajectoryKind = TTrajectoryKind::Circle;  // no path was ever built
  sim().Pos = {0.25, -0.5};
  EXPECT_EQ(driver.MoveParticle(std::nullopt), TMoveOutcome::Moved);
  EXPECT_EQ(sim().Pos.X, 0.25);
  EXPECT_EQ(driver.StartPosition().X, 0.0);
  driver.Reset();
  driver.Tick();
  EXPECT_EQ(sim().Pos.X, 0.0);
}

TEST_F(Driver, TheDragCoversAFifthOfTheWayButNeverMoreThan099OfTheWaveSpeed) {
  state.Drag.Active = true;
  // Close to the particle: the drag asks for a fifth of the way.
  driver.MoveParticle(TVector2D{0.02, 0.0});
  EXPECT_NEAR(state.Drag.Vx, 0.004, 1e-15);
  EXPECT_NEAR(state.Drag.Speed, 0.004, 1e-15);
  // Far away (straight below): limited to 0.99 of a step; DragSpeed keeps
  // the unlimited length.
  const auto below = [this] { return TVector2D{sim().Pos.X, sim().Pos.Y - 3.0}; };
  driver.MoveParticle(below());
  EXPECT_NEAR(state.Drag.Vy, -0.99 * sim().TimeStep, 1e-15);
  EXPECT_NEAR(state.Drag.Speed, 0.6, 1e-15);
  // The velocity is the asked displacement averaged over four ticks, and the
  // charge moves with it (the mean of its values before and after a tick).
  for (int t = 0; t < 4; ++t) driver.MoveParticle(below());
  EXPECT_NEAR(sim().Beta, 0.99, 1e-12);
  const double y = sim().Pos.Y;
  driver.MoveParticle(below());
  EXPECT_NEAR(sim().Pos.Y - y, -0.99 * sim().TimeStep, 1e-15);
  // Released: the drag asks for nothing more; the speed falls over four
  // ticks and the charge slows down with it rather than stopping dead.
  state.Drag.Active = false;
  const TVector2D stop = sim().Pos;
  driver.MoveParticle(TVector2D{0.0, -3.0});
  EXPECT_NEAR(sim().Beta, 0.99 * 0.75, 1e-12);
  EXPECT_NEAR(sim().Pos.Y - stop.Y, -0.5 * (0.99 + 0.7425) * sim().TimeStep, 1e-15);
  for (int t = 0; t < 3; ++t) driver.MoveParticle(TVector2D{0.0, -3.0});
  EXPECT_EQ(sim().Beta, 0.0);
  const double rest = sim().Pos.Y;
  driver.MoveParticle(TVector2D{0.0, -3.0});
  EXPECT_EQ(sim().Pos.Y, rest);
}

TEST_F(Driver, ARefusedTrajectoryChangesNeitherModeNorPathNorField) {
  Select(TTrajectoryKind::Circle);
  const int steps = path().StepCount;
  const double x0 = sim().Node(10, 2).X;
  state.Presets.Line.Velocity = 0.0;
  const TStatus refused = driver.SelectTrajectory(TTrajectoryKind::Line);
  ASSERT_FALSE(refused.IsOk());
  EXPECT_NE(refused.Message().find("0"), std::string::npos);
  EXPECT_EQ(state.TrajectoryKind, TTrajectoryKind::Circle);
  EXPECT_EQ(path().StepCount, steps);
  EXPECT_EQ(path().PathKind, TTrajectoryKind::Circle);
  EXPECT_EQ(sim().Node(10, 2).X, x0);
}

// The time step follows the points per line; the path is sampled anew with
// it, so that each tick still covers speed x TimeStep and the particle keeps
// the speed set for it (Large halves the step, Small doubles it).
TEST_F(Driver, AModelSizeChangeResamplesThePathAtTheNewTimeStep) {
  struct Case {
    TTrajectoryKind kind;
    int32_t points, lines, interval;
  };
  const Case cases[] = {{TTrajectoryKind::Circle, 400, 60, 20},
                        {TTrajectoryKind::Circle, 100, 20, 10},
                        {TTrajectoryKind::Racetrack, 400, 60, 20},
                        {TTrajectoryKind::Line, 100, 20, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(TrajectoryKindName(c.kind) + std::string(" ") + std::to_string(c.points));
    ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
    Select(c.kind);
    const double speed = path().Steps[1].Speed;
    ASSERT_TRUE(driver.ChangeModelSize(c.points, c.lines, c.interval).IsOk());
    driver.Reset();
    EXPECT_EQ(state.PointsPerLine, c.points);
    EXPECT_DOUBLE_EQ(sim().TimeStep, 2.0 / c.points);
    EXPECT_EQ(sim().Pos.X, path().Steps[0].X);
    EXPECT_EQ(sim().Pos.Y, path().Steps[0].Y);
    // Every played tick moves the particle by its speed x TimeStep (a chord
    // of the path, so a little less on the bends).
    for (int t = 0; t < 20; ++t) {
      const TVector2D before = sim().Pos;
      driver.Tick();
      const double moved = std::hypot(sim().Pos.X - before.X, sim().Pos.Y - before.Y);
      EXPECT_NEAR(moved / sim().TimeStep, speed, 0.01 * speed) << "tick " << t;
      EXPECT_DOUBLE_EQ(sim().Beta, speed);
    }
  }
}

// A path that the new step cannot play (a circle shorter than one step)
// refuses the size: sizes, grid, step and path stay as they were.
TEST_F(Driver, AModelSizeWhoseStepThePathCannotPlayIsRefused) {
  state.Presets.Circle.Radius = 0.01;
  Select(TTrajectoryKind::Circle);
  const TPath before = path();
  const TStatus refused = driver.ChangeModelSize(2, 40, 1);
  ASSERT_FALSE(refused.IsOk());
  EXPECT_NE(refused.Message().find("trajectory"), std::string::npos) << refused.Message();
  EXPECT_EQ(state.PointsPerLine, 200);
  EXPECT_EQ(sim().GridPointsPerLine(), 200);
  EXPECT_DOUBLE_EQ(sim().TimeStep, 0.01);
  EXPECT_EQ(path().StepCount, before.StepCount);
  EXPECT_EQ(path().Steps[1].X, before.Steps[1].X);
}

TEST_F(Driver, ARefusedModelSizeKeepsSizesAndGrid) {
  const double x = sim().Node(7, 7).X;
  for (auto [I, J, N] : {std::tuple{1, 40, 1}, {200, 0, 5}, {3000, 2000, 5}, {50, 40, 60}}) {
    EXPECT_FALSE(driver.ChangeModelSize(I, J, N).IsOk());
    EXPECT_EQ(state.PointsPerLine, 200);
    EXPECT_EQ(state.LineCount, 40);
    EXPECT_EQ(state.NodeInterval, 5);
    EXPECT_EQ(sim().GridPointsPerLine(), 200);
    EXPECT_EQ(sim().Node(7, 7).X, x);
  }
}

}  // namespace

namespace {

// Over a whole turn the acceleration taken from the table averages v^2/R to
// within a percent. Sample by sample it varies a little more, because four
// cubic quarter circles do not have exactly constant curvature (about 1.3 %).
// It is the acceleration of the present instant: perpendicular to the
// velocity now and towards the centre from where the charge is now (the
// old directions, a step behind, tilted it by 0.045 rad).
TEST_F(Driver, TheCirclesAccelerationIsCentripetalFromThePathTable) {
  Select(TTrajectoryKind::Circle);
  const int turn = path().StepCount - 1;
  double sum = 0.0, radiusSum = 0.0;
  for (int t = 0; t < turn; ++t) {
    driver.Tick();
    const TVector2D a = driver.Acceleration();
    const double radius = std::hypot(sim().Pos.X, sim().Pos.Y);
    const double expected = 0.9 * 0.9 / radius;
    EXPECT_NEAR(std::hypot(a.X, a.Y), expected, 0.025 * expected) << t;
    EXPECT_LT(a.X * sim().Pos.X + a.Y * sim().Pos.Y, 0.0);  // towards the centre
    EXPECT_LT(std::fabs(a.X * sim().Pos.Y - a.Y * sim().Pos.X), 0.005 * expected * radius);
    // Perpendicular to the motion.
    EXPECT_LT(std::fabs(a.X * sim().BetaDir.X + a.Y * sim().BetaDir.Y), 0.005 * expected);
    sum += std::hypot(a.X, a.Y);
    radiusSum += radius;
  }
  const double meanRadius = radiusSum / turn;
  EXPECT_NEAR(sum / turn, 0.81 / meanRadius, 0.01 * 0.81 / meanRadius);
}

// A reset leaves the field of a charge at rest or in uniform motion, and
// that is what is shown until the next tick: no acceleration, in every mode.
TEST_F(Driver, NothingAcceleratesFromAResetUntilTheNextTick) {
  Select(TTrajectoryKind::Circle);
  for (int t = 0; t < 7; ++t) driver.Tick();
  const double circling = 0.9 * 0.9 / 0.2;  // v^2 / R
  EXPECT_NEAR(std::hypot(driver.Acceleration().X, driver.Acceleration().Y), circling,
              0.05 * circling);
  driver.Reset();
  EXPECT_EQ(driver.Acceleration().X, 0.0);
  EXPECT_EQ(driver.Acceleration().Y, 0.0);
  driver.Tick();
  EXPECT_NEAR(std::hypot(driver.Acceleration().X, driver.Acceleration().Y), circling,
              0.05 * circling);
  // The undulator starts in uniform motion at its speed.
  Select(TTrajectoryKind::Undulator);
  EXPECT_DOUBLE_EQ(driver.Velocity().X, state.Presets.Undulator.Beta);
  EXPECT_EQ(driver.Acceleration().X, 0.0);
  EXPECT_EQ(driver.Acceleration().Y, 0.0);
}

// One loop of the circle turns every line's rest direction by the Thomas
// angle -2 pi (gamma - 1); with the precession off nothing turns.
TEST_F(Driver, OneLoopOfTheCircleTurnsTheLinesByTheThomasAngle) {
  for (const bool precession : {true, false}) {
    state.ThomasPrecession = precession;
    Select(TTrajectoryKind::Circle);
    driver.Tick();  // from rest onto the circle: no turn yet
    EXPECT_EQ(sim().ThomasAngle, 0.0);
    for (int t = 1; t < path().StepCount; ++t) driver.Tick();
    ASSERT_EQ(state.PathIndex, 1);  // the same entry, one loop on
    const double gamma = 1.0 / std::sqrt(1.0 - 0.9 * 0.9);
    const double expected = precession ? -2.0 * std::numbers::pi * (gamma - 1.0) : 0.0;
    EXPECT_NEAR(std::remainder(sim().ThomasAngle - expected, 2.0 * std::numbers::pi), 0.0, 1e-9)
        << precession;
  }
}

TEST_F(Driver, ALineAcceleratesOnlyWhereItStops) {
  Select(TTrajectoryKind::Line);
  driver.Tick();
  const TVector2D cruising = driver.Acceleration();
  EXPECT_LT(std::hypot(cruising.X, cruising.Y), 1e-6);
  const int last = path().StepCount - 2;
  for (int t = 1; t < last; ++t) driver.Tick();
  // On the last entry: the next tick plays the particle at rest.
  EXPECT_LT(driver.Acceleration().X, -1.0);
  driver.Tick();
  EXPECT_EQ(driver.Acceleration().X, 0.0);
  EXPECT_EQ(driver.Velocity().X, 0.0);
}

TEST_F(Driver, TheMouseAccelerationIsTheChangeOfTheVelocityOverTheTick) {
  state.Drag.Active = true;
  driver.MoveParticle(TVector2D{5.0, 0.0});  // 0.99 dt per tick to the right
  // The average rose from 0 to 0.99/4 in one tick of length dt.
  EXPECT_NEAR(driver.Acceleration().X, 0.2475 / sim().TimeStep, 1e-9);
  for (int t = 0; t < 4; ++t) driver.MoveParticle(TVector2D{5.0, 0.0});
  EXPECT_NEAR(driver.Acceleration().X, 0.0, 1e-9);  // steady drag: no radiation
  EXPECT_NEAR(driver.Velocity().X, 0.99, 1e-12);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every preset path as the program plays it, its drawn field lines against
// the exact retarded field of the motion the path stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "PathMotion.h"
#include "TSimulationDriver.h"
#include "TUndulatorChange.h"

namespace {

struct TPreset {
  TTrajectoryKind Kind;
  int Ticks;  // how long it runs before the field is compared (200-point model)
};

// The runs end before an open path restarts; the closed ones have circled
// for two line lengths, so that every row was emitted on the path.
constexpr TPreset Presets[] = {{TTrajectoryKind::Circle, 417},
                               {TTrajectoryKind::Racetrack, 417},
                               {TTrajectoryKind::Bending, 280},
                               {TTrajectoryKind::Dipole, 417},
                               {TTrajectoryKind::Undulator, 200}};

// Chord errors of a preset at PointsPerLine points per line (the run scaled
// with the model), with the Thomas precession on or off.
TAngleStats PresetErrors(TTrajectoryKind Kind, int Ticks, int PointsPerLine, bool Precession) {
  TProgramState state;
  TSimulationDriver driver(state);
  state.ThomasPrecession = Precession;
  EXPECT_TRUE(driver.ChangeModelSize(PointsPerLine, 40, 5).IsOk());
  EXPECT_TRUE(driver.SelectTrajectory(Kind).IsOk());
  driver.Reset();
  const int ticks = Ticks * PointsPerLine / 200;
  for (int k = 0; k < ticks; ++k) driver.Tick();
  const double dt = state.Field.TimeStep;
  const TPath& path = state.Trajectory.Path;
  // The undulator against the planar undulator's own law, the others along
  // their curves.
  const TUndulatorParams& und = state.Presets.Undulator;
  const TTrajectory motion = Kind == TTrajectoryKind::Undulator
                                 ? UndulatorMotion(und.PeriodCount, und.MaxAngle, und.PeriodLength,
                                                   -path.Segments[0].P0.X, path.StepCount, dt)
                                 : PathMotion(path, dt, Kind == TTrajectoryKind::Dipole);
  return StatsOf(ChordAngles(state.Field, motion, ticks * dt, PointsPerLine, 100.0));
}

class ExactPreset : public ::testing::TestWithParam<TPreset> {};

TEST_P(ExactPreset, DrawnLinesFollowTheExactFieldAndConvergeWhenRefined) {
  const TPreset p = GetParam();
  const std::string name = TrajectoryKindName(p.Kind);
  const TAngleStats on = PresetErrors(p.Kind, p.Ticks, 200, true);
  const TAngleStats fine = PresetErrors(p.Kind, p.Ticks, 800, true);
  const TAngleStats off = PresetErrors(p.Kind, p.Ticks, 200, false);
  std::printf(
      "%-10s precession on: median %.4f p95 %.3f mean %.4f deg (800 points: %.4f / %.3f "
      "/ %.4f); off: %.3f / %.2f / %.3f; %d chords\n",
      name.c_str(), on.MedianDeg, on.P95Deg, on.MeanDeg, fine.MedianDeg, fine.P95Deg, fine.MeanDeg,
      off.MedianDeg, off.P95Deg, off.MeanDeg, on.Count);
  const bool curved = p.Kind == TTrajectoryKind::Circle || p.Kind == TTrajectoryKind::Racetrack ||
                      p.Kind == TTrajectoryKind::Bending;
  EXPECT_LT(on.MedianDeg, curved ? 0.1 : 0.3) << name;
  // Refined, the errors fall (on the racetrack and the bending magnet most
  // chords come from straight motion and are exact already).
  EXPECT_LE(fine.MedianDeg, 0.5 * on.MedianDeg + 1e-6) << name;
  EXPECT_LT(fine.P95Deg, 0.25 * on.P95Deg) << name;
}

// The line: uniform motion, then an instantaneous stop at its last entry.
// Away from the stop's shell (an infinitely thin layer in the exact field,
// one chord in the drawing) every chord follows the exact field to rounding.
TEST(ExactPresetLine, IsDrawnExactlyOnBothSidesOfItsStop) {
  for (const bool precession : {true, false}) {
    TProgramState state;
    TSimulationDriver driver(state);
    state.ThomasPrecession = precession;
    ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
    ASSERT_TRUE(driver.SelectTrajectory(TTrajectoryKind::Line).IsOk());
    driver.Reset();
    const int ticks = 300, last = state.Trajectory.Path.StepCount - 2;
    for (int k = 0; k < ticks; ++k) driver.Tick();
    const double dt = state.Field.TimeStep;
    const TTrajectory motion = PathMotion(state.Trajectory.Path, dt, false, last * dt);
    const int stopRow = ticks - last;  // emitted at the stop, still moving
    const auto acrossTheShell = [stopRow](int r) { return r == stopRow - 1; };
    const std::vector<double> angles =
        ChordAngles(state.Field, motion, ticks * dt, 200, 100.0, acrossTheShell);
    ASSERT_GT(angles.size(), 7000u);
    const TAngleStats s = StatsOf(angles);
    std::printf("Line       precession %s: median %.2e p95 %.2e deg, largest %.2e deg\n",
                precession ? "on " : "off", s.MedianDeg, s.P95Deg,
                *std::max_element(angles.begin(), angles.end()) * 180.0 / 3.141592653589793);
    for (const double a : angles) ASSERT_LT(a, 1e-7);
  }
}

// The undulator's table, entry by entry, against the planar undulator's
// motion integrated from its law (PathMotion.h): position and direction at
// the entry's instant, to a millionth of a step and of K / gamma, at the
// start-up undulator and at K 2, beta 0.99.
TEST(ExactPresetUndulator, TheTablePlaysThePlanarUndulatorsMotion) {
  struct TCase {
    double Beta, K;  // K 0: the start-up undulator
  };
  for (const TCase c : {TCase{0.95, 0.0}, TCase{0.99, 2.0}}) {
    SCOPED_TRACE(c.K);
    TProgramState state;
    TSimulationDriver driver(state);
    ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
    TUndulatorParams& und = state.Presets.Undulator;
    if (c.K > 0.0) {
      und.Beta = c.Beta;
      und.K = c.K;
      ASSERT_TRUE(UndulatorBetaChanged(und).Status.IsOk());
      ASSERT_TRUE(UndulatorKChanged(und).Status.IsOk());
    }
    ASSERT_TRUE(driver.SelectTrajectory(TTrajectoryKind::Undulator).IsOk());
    const TPath& path = state.Trajectory.Path;
    const double dt = state.Field.TimeStep;
    const TTrajectory motion = UndulatorMotion(und.PeriodCount, und.MaxAngle, und.PeriodLength,
                                               -path.Segments[0].P0.X, path.StepCount, dt);
    double worstPlace = 0.0, worstAngle = 0.0;
    for (int k = 0; k + 1 < path.StepCount; ++k) {
      const TPathStep& s = path.Steps[static_cast<size_t>(k)];
      const TMotion m = motion(k * dt);
      worstPlace = std::max(worstPlace, std::hypot(s.X - m.Pos.X, s.Y - m.Pos.Y));
      worstAngle = std::max(worstAngle,
                            std::fabs(std::atan2(s.DirY, s.DirX) - std::atan2(m.Beta.Y, m.Beta.X)));
    }
    std::printf(
        "undulator K %.3f: table against the law: place %.1e of a step, angle %.1e of "
        "K/gamma\n",
        und.K, worstPlace / (und.Beta * dt), worstAngle / und.MaxAngle);
    EXPECT_LT(worstPlace, 1e-6 * und.Beta * dt);
    EXPECT_LT(worstAngle, 1e-6 * und.MaxAngle);
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, ExactPreset, ::testing::ValuesIn(Presets),
                         [](const ::testing::TestParamInfo<TPreset>& info) {
                           return std::string(TrajectoryKindName(info.param.Kind));
                         });

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every preset path as the program plays it, its drawn field lines against
// the exact retarded field of the motion the path stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "PathMotion.h"
#include "TSimulationDriver.h"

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
  const TTrajectory motion = PathMotion(state.Trajectory.Path, dt, Kind == TTrajectoryKind::Dipole);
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

INSTANTIATE_TEST_SUITE_P(Presets, ExactPreset, ::testing::ValuesIn(Presets),
                         [](const ::testing::TestParamInfo<TPreset>& info) {
                           return std::string(TrajectoryKindName(info.param.Kind));
                         });

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The named scenes shared by the tests, the benchmarks and the help's
// examples: each sets up what it says and runs without breaking the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TOptionTable.h"
#include "TScene.h"

namespace {

// The grid matches the state's sizes, every node position is finite, and the
// charge stays inside the plot's frame.
void ExpectSoundGrid(const TProgramState& state) {
  const TFieldSimulation& field = state.Field;
  ASSERT_EQ(field.GridPointsPerLine(), state.PointsPerLine);
  ASSERT_EQ(field.GridLineCount(), state.LineCount);
  for (int32_t r = 0; r <= state.PointsPerLine; r += 7) {
    for (int32_t j = 0; j <= state.LineCount; ++j) {
      const TVector2D p = field.NodePos(r, j);
      ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << "node " << r << ", " << j;
    }
  }
  EXPECT_LE(std::fabs(field.Pos.X), 1.0);
  EXPECT_LE(std::fabs(field.Pos.Y), 1.0);
}

TEST(Scenes, EachSetsUpWhatItSaysAndRunsAWholeLineLength) {
  for (const TScene& scene : Scenes()) {
    SCOPED_TRACE(scene.Name);
    TProgramState state;
    TSimulationDriver driver(state);
    const TStatus applied = ApplyScene(scene, state, driver);
    ASSERT_TRUE(applied.IsOk()) << applied.Message();
    ExpectSoundGrid(state);
    const bool dragged = scene.Cursor != nullptr;
    EXPECT_EQ(state.TrajectoryKind == TTrajectoryKind::Mouse, dragged);
    EXPECT_EQ(state.Drag.Active, dragged);
    for (int tick = 0; tick < state.PointsPerLine; ++tick) TickScene(scene, driver, tick);
    ExpectSoundGrid(state);
    // Every scene moves the charge: a resting charge shows nothing to teach.
    EXPECT_GT(state.Field.Beta, 0.1);
  }
}

TEST(Scenes, TheLargestIsTheLargestModelOfTheBenchmarks) {
  const TScene* largest = FindScene("largest");
  ASSERT_NE(largest, nullptr);
  TProgramState state;
  TSimulationDriver driver(state);
  ASSERT_TRUE(ApplyScene(*largest, state, driver).IsOk());
  EXPECT_EQ(state.PointsPerLine, 2000);
  EXPECT_EQ(state.LineCount, 200);
  EXPECT_TRUE(state.Layers.ShowWavefront && state.Layers.ShowNodePoints);
  EXPECT_EQ(FindScene("no such scene"), nullptr);
}

TEST(Scenes, TheHelpShowsEveryPictureSceneAsACommand) {
  const std::string help = TOptionTable::HelpText();
  for (const TScene& scene : Scenes()) {
    if (scene.Cursor != nullptr) continue;  // a drag needs the window
    std::string command = "emitrax";
    for (const std::string& option : scene.Options) command += " " + option;
    // The help wraps long lines: compare word by word.
    size_t at = 0;
    for (size_t from = 0; from < command.size();) {
      const size_t end = std::min(command.find(' ', from), command.size());
      const std::string word = command.substr(from, end - from);
      at = help.find(word, at);
      ASSERT_NE(at, std::string::npos) << scene.Name << ": " << word;
      from = end + 1;
    }
  }
}

}  // namespace

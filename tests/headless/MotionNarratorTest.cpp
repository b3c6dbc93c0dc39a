// SPDX-License-Identifier: GPL-3.0-or-later
//
// The spoken state: what the charge does, in a few words, said once when
// the motion changes and not on every tick.
#include <gtest/gtest.h>

#include "DrivenProgram.h"
#include "TKeyDrive.h"
#include "TMotionNarrator.h"

namespace {

using TKind = TMotionNarrator::TKind;
using TCompass = TMotionNarrator::TCompass;

TEST(MotionNarrator, ClassifiesTheMotion) {
  struct Case {
    const char* what;
    TVector2D beta, betaDot;
    TKind kind;
    TCompass direction;
  };
  for (const Case& c : {
           Case{"at rest", {0, 0}, {0, 0}, TKind::AtRest, TCompass::None},
           Case{"steadily left", {-0.5, 0}, {0, 0}, TKind::Steady, TCompass::Left},
           Case{"pushed from rest, up", {0, 0}, {0, 3}, TKind::SpeedingUp, TCompass::Up},
           Case{"speeding up, right", {0.5, 0}, {2, 0.1}, TKind::SpeedingUp, TCompass::Right},
           Case{"slowing, down-left", {-0.3, -0.3}, {1, 1}, TKind::SlowingDown, TCompass::DownLeft},
           Case{"on a circle", {0.9, 0}, {0, 4}, TKind::Turning, TCompass::None},
       }) {
    const TMotionNarrator::TMotion m = TMotionNarrator::Classify(c.beta, c.betaDot);
    EXPECT_EQ(m.Kind, c.kind) << c.what;
    EXPECT_EQ(m.Direction, c.direction) << c.what;
  }
}

TEST(MotionNarrator, SpeaksOnceWhenTheMotionHasSettled) {
  TMotionNarrator narrator;
  int said = 0;
  for (int t = 0; t < 100; ++t) said += narrator.Update({0, 0}, {0, 0});
  EXPECT_EQ(said, 1);  // at rest, once
  // A flicker shorter than the hold says nothing.
  for (int t = 0; t < TMotionNarrator::HoldTicks - 1; ++t) {
    EXPECT_FALSE(narrator.Update({0.5, 0}, {3, 0}));
  }
  EXPECT_FALSE(narrator.Update({0, 0}, {0, 0}));
  said = 0;
  for (int t = 0; t < 100; ++t) said += narrator.Update({0.5, 0}, {3, 0});
  EXPECT_EQ(said, 1);
  EXPECT_EQ(narrator.Reported().Kind, TKind::SpeedingUp);
  EXPECT_EQ(narrator.Reported().Direction, TCompass::Right);
  narrator.Restart();
  said = 0;
  for (int t = 0; t < 100; ++t) said += narrator.Update({0.5, 0}, {3, 0});
  EXPECT_EQ(said, 1);  // after a restart the same state is said again
}

// The charge under the arrow keys, as the window drives it: at rest, then
// speeding up to the right, then slowing down, then at rest again; each
// said once.
TEST(MotionNarrator, FollowsAKeyDrivenCharge) {
  TDrivenProgram program;
  TProgramState& state = program.state;
  TSimulationDriver& driver = program.driver;
  TKeyDrive keys;
  TMotionNarrator narrator;
  std::vector<TKind> said;
  auto run = [&](int ticks) {
    for (int t = 0; t < ticks; ++t) {
      const auto cursor = keys.NextCursor(state.Field.Pos, state.Field.TimeStep);
      state.Drag.Active = cursor.has_value();
      driver.Tick(cursor);
      if (narrator.Update(driver.Velocity(), driver.Acceleration())) {
        said.push_back(narrator.Reported().Kind);
      }
    }
  };
  run(30);
  keys.Press(TKeyDrive::TKey::Right, true);  // Shift: a slow, long push
  run(30);
  keys.ReleaseAll();
  run(60);
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said.front(), TKind::AtRest);
  EXPECT_EQ(said[1], TKind::SpeedingUp);
  EXPECT_EQ(said.back(), TKind::AtRest);
}

}  // namespace

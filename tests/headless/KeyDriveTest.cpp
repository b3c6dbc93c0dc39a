// SPDX-License-Identifier: GPL-3.0-or-later
//
// The arrow keys drive the charge through the same tick as a mouse drag:
// held, it speeds up in their direction; with Shift, slowly; released, it
// coasts to a stop as after a mouse release.
#include <gtest/gtest.h>

#include "DrivenProgram.h"
#include "TKeyDrive.h"

namespace {

struct KeyDrive : ::testing::Test, TDrivenProgram {
  TKeyDrive keys;

  // One tick as the window runs it: the held keys drag the charge.
  void Tick() {
    const std::optional<TVector2D> cursor = keys.NextCursor(state.Field.Pos, state.Field.TimeStep);
    state.Drag.Active = cursor.has_value();
    driver.Tick(cursor);
  }
  TVector2D Velocity() const { return driver.Velocity(); }
};

TEST_F(KeyDrive, AHeldKeySpeedsTheChargeUpInItsDirection) {
  struct Case {
    TKeyDrive::TKey key;
    double dirX, dirY;
  };
  for (const Case c : {Case{TKeyDrive::TKey::Right, 1, 0}, Case{TKeyDrive::TKey::Left, -1, 0},
                       Case{TKeyDrive::TKey::Up, 0, 1}, Case{TKeyDrive::TKey::Down, 0, -1}}) {
    driver.Reset();
    keys.Press(c.key, false);
    double before = 0.0;
    for (int t = 0; t < 10; ++t) {
      Tick();
      const TVector2D v = Velocity();
      const double along = v.X * c.dirX + v.Y * c.dirY;
      EXPECT_GT(along, before) << "tick " << t;  // accelerating all the while
      EXPECT_NEAR(v.X * c.dirY - v.Y * c.dirX, 0.0, 1e-12);
      before = along;
    }
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_NEAR(state.Field.Beta, 0.99, 1e-9);  // the drag's limit
    keys.Release(c.key);
    EXPECT_FALSE(keys.Active());
  }
}

TEST_F(KeyDrive, ShiftMovesFinely) {
  keys.Press(TKeyDrive::TKey::Right, true);
  for (int t = 0; t < 60; ++t) Tick();
  EXPECT_NEAR(state.Field.Beta, 0.99 * TKeyDrive::FineFactor, 0.01);
}

TEST_F(KeyDrive, ReleasedTheChargeCoastsToAStopAsAfterAMouseRelease) {
  // The same hand on the mouse: a second program dragged through the
  // points the keys pulled towards, then let go.
  TDrivenProgram byMouse;
  TProgramState& mouseState = byMouse.state;
  TSimulationDriver& mouse = byMouse.driver;

  keys.Press(TKeyDrive::TKey::Right, false);
  for (int t = 0; t < 30; ++t) {
    const std::optional<TVector2D> cursor = keys.NextCursor(state.Field.Pos, state.Field.TimeStep);
    state.Drag.Active = true;
    driver.Tick(cursor);
    mouseState.Drag.Active = true;
    mouse.Tick(cursor);
  }
  keys.Release(TKeyDrive::TKey::Right);
  mouseState.Drag.Active = false;
  double before = state.Field.Beta;
  for (int t = 0; t < 12; ++t) {
    Tick();
    mouse.Tick(std::nullopt);
    EXPECT_FALSE(state.Drag.Active);
    EXPECT_EQ(state.Field.Pos.X, mouseState.Field.Pos.X) << "tick " << t;
    EXPECT_EQ(state.Field.Beta, mouseState.Field.Beta) << "tick " << t;
    EXPECT_TRUE(state.Field.Beta < before || state.Field.Beta == 0.0) << "tick " << t;
    before = state.Field.Beta;
  }
  EXPECT_EQ(state.Field.Beta, 0.0);  // it has come to a stop
}

TEST_F(KeyDrive, OpposedKeysCancelAndDiagonalsKeepTheSpeedLimit) {
  keys.Press(TKeyDrive::TKey::Left, false);
  keys.Press(TKeyDrive::TKey::Right, false);
  for (int t = 0; t < 10; ++t) Tick();
  EXPECT_EQ(state.Field.Beta, 0.0);
  keys.ReleaseAll();
  keys.Press(TKeyDrive::TKey::Up, false);
  keys.Press(TKeyDrive::TKey::Right, false);
  for (int t = 0; t < 40; ++t) Tick();
  EXPECT_NEAR(Velocity().X, Velocity().Y, 1e-12);
  EXPECT_NEAR(state.Field.Beta, 0.99, 1e-9);
}

}  // namespace

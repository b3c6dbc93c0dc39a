// SPDX-License-Identifier: GPL-3.0-or-later

#include "TScene.h"

#include <cmath>

#include "Constants.h"
#include "TCommandLine.h"

namespace {

// A teacher's drag: out to the right, a half turn over the top, and back,
// 160 ticks per round; fast enough (up to the 0.99 c the drag allows) to
// leave kinks.
std::optional<TVector2D> DragCursor(int Tick) {
  // The remainder closes the round without a jump: ticks 0 and 160 both give (0.4, 0), while tick
  // 40 gives a quarter turn, (0, 0.25).
  const double phase = TwoPi * static_cast<double>(Tick % 160) / 160.0;
  return TVector2D{0.4 * std::cos(phase), 0.25 * std::sin(phase)};
}

}  // namespace

const std::vector<TScene>& Scenes() {
  // Built on the first call and kept until the program ends, which is why FindScene can hand out
  // pointers into it.
  static const std::vector<TScene> list{
      {"circle",
       "the default circle: beta 0.9 on a circle of radius 0.2",
       {"--trajectory", "circle"}},
      {"fast-circle",
       "the circle at beta 0.99, where lines turn by radians within a tick",
       {"--trajectory", "circle", "--circle-velocity", "0.99"}},
      {"undulator",
       "an undulator with K = 1 at beta 0.99, wavefronts on",
       {"--trajectory", "undulator", "--undulator-k", "1", "--undulator-beta", "0.99",
        "--wavefronts"}},
      {"drag", "the charge dragged around with the mouse", {"--trajectory", "mouse"}, &DragCursor},
      {"largest",
       "the largest model, 2000 points x 200 lines, on the default circle with every layer on",
       {"--points", "2000", "--lines", "200", "--node-interval", "20", "--trajectory", "circle",
        "--wavefronts", "--node-points"}},
  };
  return list;
}

// The match is exact, case included. The result belongs to the list and must not be deleted.
const TScene* FindScene(const std::string& Name) {
  for (const TScene& scene : Scenes()) {
    if (Name == scene.Name) return &scene;
  }
  return nullptr;
}

// A parse error returns before State is touched and carries the scene's name; a refusal from
// applying the options is passed on unchanged.
TStatus ApplyScene(const TScene& Scene, TProgramState& State, TSimulationDriver& Driver) {
  const TCommandLine line = TCommandLine::Parse(Scene.Options);
  if (line.Action() == TCommandLine::TAction::Error) {
    return TStatus::Error(std::string("scene ") + Scene.Name + ": " + line.ErrorText());
  }
  if (TStatus applied = line.Apply(State, Driver); !applied) return applied;
  // Written for every scene, so that one without a cursor also releases a charge held by an
  // earlier scene.
  State.Drag.Active = Scene.Cursor != nullptr;
  return TStatus::Ok();
}

// Tick reaches only the cursor, not the driver, so the caller must count it up itself for a
// dragged charge to move.
TTickReport TickScene(const TScene& Scene, TSimulationDriver& Driver, int Tick) {
  return Driver.Tick(Scene.Cursor != nullptr ? Scene.Cursor(Tick) : std::nullopt);
}

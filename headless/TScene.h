// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TStatus.h"
#include "TVector2D.h"

// A named set-up of the program, shared by the tests, the benchmarks and the
// examples of the command line's help, so that all three speak of the same
// pictures. A scene is written as command-line options and set up through
// the command line's own parser, so it can never mean something the command
// line does not.
struct TScene {
  const char* Name;                  // "circle", "undulator", "drag", "largest"
  const char* Summary;               // what a user sees
  std::vector<std::string> Options;  // command-line options that set it up
  // Where the mouse holds the charge at tick k (model units), for the scene
  // that drags it; empty for the others, which leave the charge alone.
  std::optional<TVector2D> (*Cursor)(int Tick) = nullptr;
};

// Every scene, the default circle first.
const std::vector<TScene>& Scenes();

// The scene called Name, or nullptr.
const TScene* FindScene(const std::string& Name);

// Sets the state up as the scene says: model size, trajectory and its
// parameters, switches; the field reset at the start. A dragged scene has
// the charge held from the start.
TStatus ApplyScene(const TScene& Scene, TProgramState& State, TSimulationDriver& Driver);

// One tick of the scene: the driver's tick with the scene's cursor.
TTickReport TickScene(const TScene& Scene, TSimulationDriver& Driver, int Tick);

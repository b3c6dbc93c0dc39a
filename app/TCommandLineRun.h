// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

class TCommandLine;
class TMainWindow;
class TSimulationDriver;
struct TProgramState;

// The Qt side of the command line: writing its outputs without a window, and
// putting a started window into the state its options ask for.
class TCommandLineRun {
 public:
  // Runs the ticks and writes every output of Line, in this order: --ticks
  // ticks, then the picture, the grid and the pattern, then the animation
  // over the next --frame-count ticks. State must have Line applied, and a
  // QApplication must exist. Reports each file written to Out (a line each,
  // flushed) and a failure to Err; shows the animation's progress when Err
  // is a terminal. Returns the exit code: 0; 1 when an output could not be
  // written; 2 when an output is refused before the first tick (too large
  // for its folder, or a vector picture too large); 128 + the signal when
  // interrupted (the output being written is removed).
  static int Export(const TCommandLine& Line, TProgramState& State, TSimulationDriver& Driver,
                    std::ostream& Out, std::ostream& Err);

  // After the start gate (which selects mouse mode): the trajectory of Line
  // with its menu check and a reset, the model size's menu check, and the
  // wave speed, which the wave-speed window set at creation. The state must
  // have Line applied already, so the path is known to build.
  static void ApplyToWindow(const TCommandLine& Line, TMainWindow& Form);
};

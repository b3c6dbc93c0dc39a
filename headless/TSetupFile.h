// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TStatus.h"

class TCommandLine;

// A set-up of the program as a small text file that a teacher prepares once
// per lecture: one command-line option per line, in the command line's own
// names ("--circle-radius 0.5", "--wavefronts"), blank lines and lines
// starting with '#' ignored. It holds the trajectory and its parameters, the
// model size, the physical switches, the layers, the wave speed, the zoomed
// view, the main plot's view, the colour scheme and the auxiliary windows (which are open, and
// where): the options a window start takes, none of the outputs. Any line can be pasted onto a
// command line as it stands.
class TSetupFile {
 public:
  // Largest setup file read: a full set-up is well under a kilobyte, so
  // anything near this is not a setup.
  static constexpr size_t MaxBytes = 64 * 1024;
  static constexpr const char* Extension = ".emitrax";

  // The options that a setup file may hold, in the order they are written.
  static bool IsSetupOption(const std::string& Name);

  // The set-up of State as the text of a setup file. Every switch and
  // parameter is written, defaults included, so that the file means the same
  // whatever a later version's defaults are. Reading it back gives State's
  // set-up exactly (reals are written with all the digits they need).
  static std::string Text(const TProgramState& State);

  // The command-line arguments of a setup file's Text, each option checked
  // on its own: a refusal names the line ("line 3: option --circle-radius:
  // ...") and nothing is returned. A leading byte-order mark and CRLF line
  // ends are accepted. The options' combination is checked by
  // the command line's parser, to which the arguments are given.
  struct TParsed {
    TStatus Status;
    std::vector<std::string> Args;
    std::map<std::string, size_t> LineOf;  // option -> the line that gave it
  };
  static TParsed Parse(const std::string& Text);

  // Reads Path (at most MaxBytes) and parses it; a refusal starts with the
  // file's name. Only a regular file is read: a pipe, device or folder is
  // refused without waiting for it.
  static TParsed Read(const std::string& Path);

  // Puts a running program into the set-up of Line (parsed from a setup's
  // arguments): the switches, layers, views and the chosen trajectory's
  // parameters start from the start-up values, so that what the file leaves
  // out means the default, then Line's options apply and the field resets.
  // A model size the file leaves out stays as it is. The whole change is
  // tried on a scratch state first, so a refusal (a model too large, a path
  // that cannot be followed) changes nothing.
  static TStatus Apply(const TCommandLine& Line, TProgramState& State, TSimulationDriver& Driver);

  // Writes Text(State) to Path; a failure leaves an existing file unchanged.
  static TStatus Write(const std::string& Path, const TProgramState& State);
};

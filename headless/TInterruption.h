// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ctrl+C (SIGINT) and SIGTERM during a run without a window. The first
// signal only sets a flag: the writers see it, stop, remove every temporary
// file and staging folder they started, and the program ends with 128 plus
// the signal's number (130, 143). A second signal ends the program at once.
class TInterruption {
 public:
  // Installs the handlers for SIGINT and SIGTERM.
  static void Install();
  // Gives SIGINT and SIGTERM back their default action.
  static void Uninstall();
  // True once a signal arrived.
  static bool Requested();
  // The signal that arrived, 0 when none.
  static int Signal();
  // 128 + Signal(): the exit status a shell expects of a killed program.
  static int ExitCode();
  // Forgets an arrived signal (for tests that raise one).
  static void Clear();
};

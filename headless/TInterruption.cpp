// SPDX-License-Identifier: GPL-3.0-or-later

#include "TInterruption.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Arrived = 0;

extern "C" void OnSignal(int Number) {
  Arrived = Number;
  // The next one of the same kind ends the program the default way.
  std::signal(Number, SIG_DFL);
}

}  // namespace

void TInterruption::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked write returns and sees the flag
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void TInterruption::Uninstall() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

bool TInterruption::Requested() {
  return Arrived != 0;
}

int TInterruption::Signal() {
  return Arrived;
}

int TInterruption::ExitCode() {
  return 128 + Arrived;
}

void TInterruption::Clear() {
  Arrived = 0;
}

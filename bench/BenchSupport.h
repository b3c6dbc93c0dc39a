// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

#include "TStatus.h"

// The benchmark scenes are all valid inputs: a refusal means the code under
// test changed, and timing a grid or path that was never built would be
// meaningless, so the run stops with the message.
inline void Require(const TStatus& status) {
  if (!status) {
    std::fprintf(stderr, "benchmark set-up refused: %s\n", status.Message().c_str());
    std::abort();
  }
}

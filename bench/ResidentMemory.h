// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

// The process's resident memory in KiB (VmRSS), or 0 where /proc is missing.
inline long ResidentKiB() {
  long kib = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    }
    std::fclose(status);
  }
  return kib;
}

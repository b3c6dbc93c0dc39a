// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>

// A line of /proc/self/status in KiB ("VmRSS: %ld kB"), or 0 where /proc
// is missing.
inline long StatusKiB(const char* Format) {
  long kib = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, Format, &kib) == 1) break;
    }
    std::fclose(status);
  }
  return kib;
}

// The process's resident memory in KiB.
inline long ResidentKiB() {
  return StatusKiB("VmRSS: %ld kB");
}

// Its parts: the heap and other private memory, and pages of mapped files
// (the libraries' code and their relocated data among them).
inline long ResidentAnonymousKiB() {
  return StatusKiB("RssAnon: %ld kB");
}
inline long ResidentFileKiB() {
  return StatusKiB("RssFile: %ld kB");
}

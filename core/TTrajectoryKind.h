// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Source of the particle's motion: the mouse, or one of the preset paths.
// The values are kept stable (1..7) because the path built for a kind carries
// the kind as its number (the dipole is built as a circle).
enum class TTrajectoryKind : int32_t {
  Mouse = 1,      // dragged with the mouse
  Line = 2,       // path table, stops at its end
  Dipole = 3,     // path table, loops
  Circle = 4,     // path table, loops
  Racetrack = 5,  // path table, loops
  Undulator = 6,  // path table, restarts with a reset at its end
  Bending = 7,    // path table, restarts with a reset at its end
};

// "Mouse" ... "Bending".
const char* TrajectoryKindName(TTrajectoryKind kind);

// True for the kinds that play a path table (all but the mouse).
inline bool IsPresetKind(TTrajectoryKind kind) {
  return kind != TTrajectoryKind::Mouse;
}

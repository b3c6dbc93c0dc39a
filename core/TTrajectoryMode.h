#pragma once

#include <cstdint>

// Source of the particle's motion. The numbers are also the kinds of the
// paths built for them (the dipole is built as a circle).
enum TTrajectoryMode : int32_t {
  tmByMouse = 1,    // dragged with the mouse
  tmLine = 2,       // path table, stops at its end
  tmDipole = 3,     // path table, loops
  tmCircle = 4,     // path table, loops
  tmRacetrack = 5,  // path table, loops
  tmUndulator = 6,  // path table, restarts with a reset at its end
  tmBending = 7,    // path table, restarts with a reset at its end
};

// "tmByMouse" ... "tmBending"; "" for any other value.
const char* TrajectoryModeName(int32_t mode);

// True for the modes that play a path table (2 to 7).
inline bool IsPresetMode(int32_t mode) {
  return mode >= tmLine && mode <= tmBending;
}

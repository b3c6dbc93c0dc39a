/*
 * Turns a mode number into its identifier text; because it takes a plain int32_t, numbers outside
 * the enumeration are accepted too.
 */
#include "TTrajectoryMode.h"

const char* TrajectoryModeName(int32_t mode) {
  switch (mode) {
    case tmByMouse:
      return "tmByMouse";
    case tmLine:
      return "tmLine";
    case tmDipole:
      return "tmDipole";
    case tmCircle:
      return "tmCircle";
    case tmRacetrack:
      return "tmRacetrack";
    case tmUndulator:
      return "tmUndulator";
    case tmBending:
      return "tmBending";
    default:
      return "";
  }
}

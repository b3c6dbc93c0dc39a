// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTrajectoryKind.h"

// The switch has no default, so a compiler can warn when an enumerator is added without a name. A
// number outside 1 to 7 cast to the enum gets the empty string.
const char* TrajectoryKindName(TTrajectoryKind kind) {
  switch (kind) {
    case TTrajectoryKind::Mouse:
      return "Mouse";
    case TTrajectoryKind::Line:
      return "Line";
    case TTrajectoryKind::Dipole:
      return "Dipole";
    case TTrajectoryKind::Circle:
      return "Circle";
    case TTrajectoryKind::Racetrack:
      return "Racetrack";
    case TTrajectoryKind::Undulator:
      return "Undulator";
    case TTrajectoryKind::Bending:
      return "Bending";
  }
  return "";
}

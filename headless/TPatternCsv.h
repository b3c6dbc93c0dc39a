// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "TRadiationPattern.h"
#include "TVector2D.h"

// The radiated power pattern as comma-separated text. Lines starting with #
// describe the motion it belongs to; then a header and one line per direction.
class TPatternCsv {
 public:
  static constexpr const char* Header = "angle_deg,power,relative_power";

  // Computes the pattern of velocity Beta (fraction of the wave speed) and
  // acceleration BetaDot (per unit time) and writes it: angle in degrees from
  // the x axis, power per unit solid angle in relative units, and power over
  // the peak power. An unaccelerated charge radiates nothing: its file keeps
  // the header and every direction, with zero powers, and says so in a
  // comment line.
  static void Write(std::ostream& Out, TVector2D Beta, TVector2D BetaDot);
};

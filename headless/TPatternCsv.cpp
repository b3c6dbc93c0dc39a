// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPatternCsv.h"

#include <numbers>

#include "Constants.h"
#include "TCsvNumber.h"

// Computes the pattern once, then writes comment lines, the column header and one row per sampled
// angle. Angles stay in radians in the pattern and become degrees only as they are written, for
// the peak and the rows alike.
void TPatternCsv::Write(std::ostream& Out, TVector2D Beta, TVector2D BetaDot) {
  TRadiationPattern pattern;
  pattern.Compute(Beta, BetaDot);

  Out << "# Radiated power per unit solid angle in the plane of the orbit, relative units\n"
      << "# velocity (" << TCsvNumber(Beta.X) << ", " << TCsvNumber(Beta.Y)
      << ") of the wave speed, acceleration (" << TCsvNumber(BetaDot.X) << ", "
      << TCsvNumber(BetaDot.Y) << ") per unit time\n";
  if (pattern.Empty) {
    Out << "# not accelerated: the charge radiates nothing, every power is 0\n";
  } else {
    Out << "# peak power " << TCsvNumber(pattern.PeakPower) << " at "
        << TCsvNumber(pattern.PeakAngle * DegPerRad) << " degrees\n";
  }
  Out << Header << '\n';
  for (size_t k = 0; k < pattern.Angle.size(); ++k) {
    const double power = pattern.Power[k];
    // With a peak of 0 the ratio would be 0/0, so the column gets 0 instead; a power of 2 under a
    // peak of 8 gives 0.25.
    const double relative = pattern.PeakPower > 0.0 ? power / pattern.PeakPower : 0.0;
    Out << TCsvNumber(pattern.Angle[k] * DegPerRad) << ',' << TCsvNumber(power) << ','
        << TCsvNumber(relative) << '\n';
  }
}

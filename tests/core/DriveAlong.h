// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "ExactField.h"
#include "TFieldSimulation.h"

// The core with PointsPerLine points per line and LineCount lines (node
// interval 5, line length 2), reset for a charge that arrives at Motion's
// start with StartVel, then driven tick by tick along Motion: at tick k the
// charge is where Motion puts it at time k TimeStep, with that velocity.
// Returns the time of the last tick.
inline double DriveAlong(TFieldSimulation& f, int PointsPerLine, int LineCount,
                         const TTrajectory& Motion, int Ticks, bool Precession,
                         TVector2D StartVel = {}) {
  EXPECT_TRUE(f.AllocateGrid(PointsPerLine, LineCount, 2.0).IsOk());
  EXPECT_TRUE(
      f.Reset(PointsPerLine, LineCount, 5, 2.0, Motion(0.0).Pos, StartVel, true, true).IsOk());
  for (int k = 1; k <= Ticks; ++k) {
    const TMotion m = Motion(k * f.TimeStep);
    f.Pos = m.Pos;
    f.Beta = VecLength(m.Beta);
    if (f.Beta > 0.0) f.BetaDir = {m.Beta.X / f.Beta, m.Beta.Y / f.Beta};
    f.ComputeEmitDirections(LineCount, true, Precession);
    f.Advance(PointsPerLine, LineCount, 5, true);
  }
  return Ticks * f.TimeStep;
}

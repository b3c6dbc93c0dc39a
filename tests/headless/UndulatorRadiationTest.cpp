// SPDX-License-Identifier: GPL-3.0-or-later
//
// The undulator built from K radiates forward at the wavelength of its orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "PathMotion.h"
#include "TSimulationDriver.h"
#include "TUndulatorChange.h"

namespace {

struct TWavelengths {
  double Measured;  // spacing of the wiggles on the forward field line
  double Orbit;     // lambda_u (1 - bz) / bz, bz the mean velocity along the axis
  double Relation;  // lambda_u / (2 gamma^2) (1 + K^2 / 2)
};

// Runs the undulator of speed Beta and parameter K (period 0.2, 5 periods)
// until the charge has left the wiggles, and measures the forward line.
TWavelengths Forward(double Beta, double K) {
  TProgramState state;
  TSimulationDriver driver(state);
  EXPECT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
  TUndulatorParams& und = state.Presets.Undulator;
  und.Beta = Beta;
  und.K = K;
  EXPECT_TRUE(UndulatorBetaChanged(und).Status.IsOk());
  EXPECT_TRUE(UndulatorKChanged(und).Status.IsOk());
  EXPECT_TRUE(driver.SelectTrajectory(TTrajectoryKind::Undulator).IsOk());
  driver.Reset();
  const TPath& path = state.Trajectory.Path;
  for (int k = 0; k < path.StepCount - 10; ++k) driver.Tick();

  // The orbit as built (scaled by the sampling): its period, and the time
  // the charge takes for one, at the speed the table plays.
  // The wiggles are the segments between the lead-in and the lead-out.
  const int lastWiggle = path.SegmentCount - 2;
  const double start = path.Segments[1].P0.X, end = path.Segments[lastWiggle].P3.X;
  const double period = (end - start) / und.PeriodCount;
  double total = 0.0, wiggles = 0.0;
  for (int s = 0; s < path.SegmentCount; ++s) {
    const double length = SegmentLength(path.Segments[s]);
    total += length;
    if (s >= 1 && s <= lastWiggle) wiggles += length;
  }
  const double speed = total / (path.StepCount - 1) / state.Field.TimeStep;
  const double time = wiggles / und.PeriodCount / speed;
  const double bz = period / time;

  // The wavefronts (rows) cross the axis ahead of the charge at
  // EmitX + sqrt(Radius^2 - EmitY^2). Rows emitted one orbit apart, at the
  // same phase, lie one radiated wavelength apart there. The phase is found
  // where the orbit crosses its middle line upwards (between two rows, by
  // interpolation), on the inner periods only.
  const TFieldSimulation& f = state.Field;
  const double middle = 0.5 * und.Amplitude * (period / und.PeriodLength);
  const double first = start + 0.5 * period;
  const double last = end - 0.5 * period;
  const auto ahead = [&f](int r) {
    const TFieldNode n = f.Node(r, 0);
    return n.EmitX + std::sqrt(n.Radius * n.Radius - n.EmitY * n.EmitY);
  };
  std::vector<double> crossings;
  for (int r = 1; r + 1 < state.PointsPerLine; ++r) {
    const TFieldNode newer = f.Node(r, 0), older = f.Node(r + 1, 0);
    if (older.EmitX < first || newer.EmitX > last) continue;
    const double y0 = older.EmitY - middle, y1 = newer.EmitY - middle;
    if (y0 < 0.0 && y1 >= 0.0) {
      const double w = -y0 / (y1 - y0);  // from the older row towards the newer
      crossings.push_back((1.0 - w) * ahead(r + 1) + w * ahead(r));
    }
  }
  EXPECT_GE(crossings.size(), 3u);
  const double measured =
      (crossings.front() - crossings.back()) / static_cast<double>(crossings.size() - 1);
  return {std::fabs(measured), period * (1.0 - bz) / bz, und.RadiationWavelength};
}

TEST(UndulatorRadiation, TheForwardWavelengthIsThatOfTheOrbit) {
  struct TCase {
    double Beta, K, RelationTolerance;
  };
  // The relation neglects terms of relative order 1 / gamma^2:
  // 7 % at beta 0.95 (gamma 3.2), 2 % at 0.99 (gamma 7.1).
  for (const TCase c : {TCase{0.95, 1.0, 0.08}, TCase{0.99, 1.0, 0.025}, TCase{0.95, 0.5, 0.08}}) {
    const TWavelengths w = Forward(c.Beta, c.K);
    std::printf("undulator beta %.2f K %.1f: forward wavelength %.6f, orbit %.6f, relation %.6f\n",
                c.Beta, c.K, w.Measured, w.Orbit, w.Relation);
    EXPECT_NEAR(w.Measured, w.Orbit, 0.01 * w.Orbit) << c.Beta << " " << c.K;
    EXPECT_NEAR(w.Measured, w.Relation, c.RelationTolerance * w.Relation) << c.Beta << " " << c.K;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every start begins from the same defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TProgramState.h"

namespace {

// Pins the values a default-constructed TProgramState and TTrajectoryParams hold before a driver
// touches them. Plain settings are compared with literals, while the undulator's derived
// quantities are recomputed here from beta, period and amplitude, so changing one of those
// defaults means changing the dependent ones with it. The last test ties the numeric values of
// TTrajectoryKind to their names.
TEST(ProgramState, StartsFromTheBuiltInDefaults) {
  const TProgramState s;
  EXPECT_EQ(s.PointsPerLine, 200);
  EXPECT_EQ(s.LineCount, 40);
  EXPECT_EQ(s.NodeInterval, 5);  // although "Medium" would set 10
  EXPECT_EQ(s.Run.TimerInterval, TRunState::StartInterval);
  EXPECT_EQ(s.AspectRatio, 0.0);
  EXPECT_EQ(s.MaxPiecePx, 10);
  EXPECT_TRUE(s.LightAberration);
  EXPECT_TRUE(s.TrackEmissionPoint);
  EXPECT_EQ(s.PathIndex, 0);
  EXPECT_EQ(s.ZoomFactor, 16.0);
  EXPECT_EQ(s.ZoomTracking, TZoomTracking::Particle);
  EXPECT_EQ(TProgramState::FieldLineLength, 2.0);

  EXPECT_EQ(s.TrajectoryKind, TTrajectoryKind::Mouse);
  EXPECT_TRUE(s.Run.Running);
  EXPECT_TRUE(s.Layers.ShowEFieldLines);
  EXPECT_FALSE(s.Layers.ShowWavefront);
  EXPECT_FALSE(s.Layers.ShowNodePoints);
  EXPECT_FALSE(s.Drag.Active);
  EXPECT_EQ(s.Drag.Vx, 0.0);

  // No path has been built yet: the kind is an empty optional and there are no steps to play.
  EXPECT_FALSE(s.Trajectory.Path.PathKind.has_value());
  EXPECT_EQ(s.Trajectory.Path.StepCount, 0);
}

TEST(ProgramState, TrajectoryParametersStartFromTheirDefaults) {
  const TTrajectoryParams f;  // the start-up values
  struct Case {
    const char* name;
    double value, expected;
  };
  const Case cases[] = {
      {"CircleRadius", f.Circle.Radius, 0.2},
      {"CircleVelocity", f.Circle.Velocity, 0.9},
      {"LineVelocity", f.Line.Velocity, 0.8},
      {"LineStart", f.Line.StartX, -0.5},
      {"LineStop", f.Line.StopX, 0.5},
      {"DipoleVelocity", f.Dipole.Velocity, 0.9},
      {"DipoleAmplitude", f.Dipole.Amplitude, 0.05},
      {"UndulatorBeta", f.Undulator.Beta, 0.95},
      {"UndulatorPeriodLength", f.Undulator.PeriodLength, 0.2},
      {"UndulatorAmplitude", f.Undulator.Amplitude, 0.00991},
      {"UndulatorPeriodCount", static_cast<double>(f.Undulator.PeriodCount), 5.0},
      {"RacetrackVelocity", f.Racetrack.Velocity, 0.8},
      {"RacetrackRadius", f.Racetrack.Radius, 0.1},
      {"RacetrackStraight", f.Racetrack.Straight, 0.8},
      {"BendingVelocity", f.Bending.Velocity, 0.9},
      {"BendingRadius", f.Bending.Radius, 0.5},
      {"BendingAngle", f.Bending.Angle, 45.0},
  };
  // Exact comparison holds because a default and its expected literal round to the same double; a
  // default that is computed instead could miss by a bit.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  // The calculator's quantities follow from beta, the period and the drawn
  // wiggle: no gamma of 10 beside a beta of 0.95. K is that of the planar
  // undulator whose orbit is 0.00991 high at a period of 0.2: its steepest
  // angle K / gamma = atan(sinh(pi a / lambda_u)).
  const double gamma = 1.0 / std::sqrt(1.0 - 0.95 * 0.95);
  // With gamma about 3.203 the steepest angle is about 0.155 rad, which gives K of about 0.497.
  const double k = gamma * std::atan(std::sinh(std::numbers::pi * 0.00991 / 0.2));
  EXPECT_DOUBLE_EQ(f.Undulator.Gamma, gamma);
  EXPECT_DOUBLE_EQ(f.Undulator.Energy, (gamma - 1.0) * 511000.0);
  EXPECT_DOUBLE_EQ(f.Undulator.K, k);
  // Solves K = 93.3729 * field * period for the field, with the period of 0.2.
  EXPECT_DOUBLE_EQ(f.Undulator.PeakField, k / 93.3729 / 0.2);
  EXPECT_DOUBLE_EQ(f.Undulator.MaxAngle, k / gamma);
  // The factor 0.1 is half the period of 0.2; the result is about 0.01095.
  EXPECT_DOUBLE_EQ(f.Undulator.RadiationWavelength, 0.1 / (gamma * gamma) * (0.5 * k * k + 1.0));
  // Binding the reference directly to a member of the temporary keeps the whole state alive until
  // the test ends.
  const TFieldSimulation& field = TProgramState().Field;
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // template brackets.
  EXPECT_EQ(field.RecentStepsX, (std::array<double, 4>{}));
  EXPECT_EQ(field.Beta, 0.0);
}

TEST(ProgramState, KindNamesCoverExactlyTheSevenKinds) {
  const char* names[] = {"Mouse", "Line", "Dipole", "Circle", "Racetrack", "Undulator", "Bending"};
  // The kinds are numbered from 1, hence the index value - 1 below.
  for (int value = 1; value <= 7; ++value) {
    const auto kind = static_cast<TTrajectoryKind>(value);
    EXPECT_STREQ(TrajectoryKindName(kind), names[value - 1]);
    EXPECT_EQ(IsPresetKind(kind), kind != TTrajectoryKind::Mouse);
  }
}

}  // namespace

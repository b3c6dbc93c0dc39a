// SPDX-License-Identifier: GPL-3.0-or-later
//
// The field evaluated from the grid's rows against the exact retarded field
// of the motion the program plays (tests/core/ExactField, with its own
// bisection for the retarded time).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PathMotion.h"
#include "TFieldStrengthMap.h"
#include "TRetardedField.h"
#include "TSimulationDriver.h"
#include "TUndulatorChange.h"

namespace {

double Dist(TVector2D a, TVector2D b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// A program run and the exact motion it stands for.
struct TRun {
  TProgramState State;
  TTrajectory Motion;
  double Time = 0.0;  // model time of the last tick, the reset at 0
};

// The dragged charge as the program moves it: between two ticks its velocity
// changes evenly from one tick's velocity to the next, so its path is the
// parabola through the recorded positions with those velocities. Before the
// first tick it rests (the reset), after the last it goes on uniformly.
struct TRecordedDrag {
  double TimeStep = 0.0;
  std::vector<TVector2D> Pos;  // at tick k, k = 0 the reset
  std::vector<TVector2D> Vel;

  TMotion operator()(double Tau) const {
    const double s = Tau / TimeStep;
    const size_t last = Pos.size() - 1;
    if (s <= 0.0) return TMotion{Pos[0], Vel[0], {}};
    if (s >= static_cast<double>(last)) {
      const double after = Tau - static_cast<double>(last) * TimeStep;
      return TMotion{
          {Pos[last].X + Vel[last].X * after, Pos[last].Y + Vel[last].Y * after}, Vel[last], {}};
    }
    const auto k = static_cast<size_t>(s);
    const double t = Tau - static_cast<double>(k) * TimeStep;
    const TVector2D a{(Vel[k + 1].X - Vel[k].X) / TimeStep, (Vel[k + 1].Y - Vel[k].Y) / TimeStep};
    return TMotion{
        {Pos[k].X + Vel[k].X * t + 0.5 * a.X * t * t, Pos[k].Y + Vel[k].Y * t + 0.5 * a.Y * t * t},
        {Vel[k].X + a.X * t, Vel[k].Y + a.Y * t},
        a};
  }
};

// A preset played for Ticks ticks (200-point model), at the speed Beta (the
// start-up one for 0) and, for the undulator, with K (the start-up one for 0).
void PlayPreset(TRun& run, TTrajectoryKind Kind, int Ticks, double Beta = 0.0, double K = 0.0) {
  TProgramState& state = run.State;
  TSimulationDriver driver(state);
  ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
  if (Beta > 0.0 && Kind == TTrajectoryKind::Circle) state.Presets.Circle.Velocity = Beta;
  if (K > 0.0 && Kind == TTrajectoryKind::Undulator) {
    TUndulatorParams& und = state.Presets.Undulator;
    und.Beta = Beta;
    und.K = K;
    ASSERT_TRUE(UndulatorBetaChanged(und).Status.IsOk());
    ASSERT_TRUE(UndulatorKChanged(und).Status.IsOk());
  }
  ASSERT_TRUE(driver.SelectTrajectory(Kind).IsOk());
  driver.Reset();
  for (int k = 0; k < Ticks; ++k) driver.Tick();
  const double dt = state.Field.TimeStep;
  const TPath& path = state.Trajectory.Path;
  const TUndulatorParams& und = state.Presets.Undulator;
  run.Motion = Kind == TTrajectoryKind::Undulator
                   ? UndulatorMotion(und.PeriodCount, und.MaxAngle, und.PeriodLength,
                                     -path.Segments[0].P0.X, path.StepCount, dt)
                   : PathMotion(path, dt, Kind == TTrajectoryKind::Dipole);
  run.Time = Ticks * dt;
}

// A charge dragged from the origin towards (0.6, 0.3) for 60 ticks, then let
// go: it stops within four ticks, and its stopping pulse runs outward.
void PlayMouseStop(TRun& run) {
  TProgramState& state = run.State;
  TSimulationDriver driver(state);
  ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
  driver.Reset();  // the start-up mode is the drag
  TRecordedDrag drag;
  drag.TimeStep = state.Field.TimeStep;
  const auto record = [&] {
    drag.Pos.push_back(state.Field.Pos);
    drag.Vel.push_back(state.Field.EmittedVelocity);
  };
  record();
  state.Drag.Active = true;
  for (int k = 0; k < 60; ++k) {
    driver.Tick(TVector2D{0.6, 0.3});
    record();
  }
  state.Drag.Active = false;
  for (int k = 0; k < 90; ++k) {
    driver.Tick();
    record();
  }
  run.Motion = drag;
  run.Time = 150 * drag.TimeStep;
}

struct TCase {
  const char* Name;
  std::function<void(TRun&)> Play;
  // Largest relative error of the total field, and of its radiation part
  // where that is a tenth of the field or more.
  double Total;
  double Radiation;
};

const TCase Cases[] = {
    {"CircleBeta05", [](TRun& r) { PlayPreset(r, TTrajectoryKind::Circle, 417, 0.5); }, 0.01, 0.01},
    {"CircleBeta09", [](TRun& r) { PlayPreset(r, TTrajectoryKind::Circle, 417, 0.9); }, 0.01, 0.01},
    {"Dipole", [](TRun& r) { PlayPreset(r, TTrajectoryKind::Dipole, 417); }, 0.01, 0.01},
    {"Undulator", [](TRun& r) { PlayPreset(r, TTrajectoryKind::Undulator, 200); }, 0.01, 0.01},
    {"UndulatorK2", [](TRun& r) { PlayPreset(r, TTrajectoryKind::Undulator, 200, 0.99, 2.0); },
     0.01, 0.01},
    {"MouseStop", PlayMouseStop, 0.01, 0.01},
};

class RetardedField : public ::testing::TestWithParam<TCase> {};

// Which instants of a run the grid can know: it knows the motion at its
// emissions only, so within a tick of a jump of the acceleration (where a
// bend ends) it cannot know when in the tick the jump came. A smooth motion
// changes its acceleration by far less than its largest over a tick.
struct TSmoothness {
  const TTrajectory& Motion;
  double Dt = 0.0;
  double Largest = 0.0;

  TSmoothness(const TRun& Run, const TFieldSimulation& Field)
      : Motion(Run.Motion), Dt(Field.TimeStep) {
    const double history = (Field.GridPointsPerLine() - 1) * Dt;
    for (double tau = Run.Time - history; tau <= Run.Time; tau += 0.25 * Dt) {
      Largest = std::max(Largest, VecLength(Motion(tau).Accel));
    }
  }
  bool At(double Tau) const {
    const TVector2D a = Motion(Tau - Dt).Accel, b = Motion(Tau).Accel, c = Motion(Tau + Dt).Accel;
    return std::hypot(a.X - 2.0 * b.X + c.X, a.Y - 2.0 * b.Y + c.Y) <= 0.15 * Largest;
  }
};

// The largest relative errors of a set of field values against the exact
// field: of the total, and of the radiation part where it is a tenth of the
// field or more.
struct TWorst {
  double Total = 0.0;
  double Radiation = 0.0;
  void Add(const TFieldValue& V, const TExactFieldParts& Exact) {
    Total = std::max(Total, Dist(V.Total, Exact.Total) / VecLength(Exact.Total));
    if (VecLength(Exact.Radiation) >= 0.1 * VecLength(Exact.Total)) {
      Radiation =
          std::max(Radiation, Dist(V.Radiation, Exact.Radiation) / VecLength(Exact.Radiation));
    }
  }
};

// Over a 61 x 61 lattice of the plot: wherever the retarded instant lies in
// the grid's history the total field and its radiation part agree with the
// exact ones within 1 %, and the delay is the distance over c; elsewhere the
// evaluator says the field was sent before the history.
TEST_P(RetardedField, FollowsTheExactFieldWhereverTheHistoryReaches) {
  TRun run;
  GetParam().Play(run);
  const TFieldSimulation& field = run.State.Field;
  const TRetardedField evaluator(field);
  const double history = (field.GridPointsPerLine() - 1) * field.TimeStep;
  const double dt = field.TimeStep;
  const TSmoothness smooth(run, field);
  TWorst worst;
  double worstDelay = 0.0;
  int known = 0, before = 0, nearJump = 0;
  for (int i = 0; i <= 60; ++i) {
    for (int j = 0; j <= 60; ++j) {
      // Off the lattice of round numbers, so that no point lies exactly on
      // the shell of an instant at which the acceleration jumps.
      const TVector2D x{-1.4987 + 0.05 * i, -1.5013 + 0.05 * j};
      const TExactFieldParts exact = ExactFieldParts(run.Motion, x, run.Time);
      const TFieldValue v = evaluator.At(x);
      // Within rounding of the oldest wavefront either answer is right.
      if (std::fabs(exact.Delay - history) < 1e-9) continue;
      if (exact.Delay > history) {
        EXPECT_EQ(v.Known, TFieldKnown::BeforeHistory) << x.X << ", " << x.Y;
        ++before;
        continue;
      }
      ASSERT_EQ(v.Known, TFieldKnown::Yes) << x.X << ", " << x.Y;
      ++known;
      EXPECT_NEAR(v.Distance, v.DelayTicks * dt, 1e-12);
      worstDelay = std::max(worstDelay, std::fabs(v.DelayTicks * dt - exact.Delay));
      if (!smooth.At(run.Time - exact.Delay)) {
        ++nearJump;
        continue;
      }
      const double before = worst.Total + worst.Radiation;
      worst.Add(v, exact);
      if (worst.Total + worst.Radiation > before && getenv("DBG")) {
        const TMotion m = run.Motion(run.Time - exact.Delay);
        std::printf(
            "DBG x %.4f %.4f delay %.5f beta %.6f %.6f / %.6f %.6f acc %.5f %.5f / %.5f %.5f tot "
            "%.3e rad %.3e\n",
            x.X, x.Y, exact.Delay / dt, m.Beta.X, m.Beta.Y, v.Beta.X, v.Beta.Y, m.Accel.X,
            m.Accel.Y, v.Accel.X, v.Accel.Y, worst.Total, worst.Radiation);
      }
    }
  }
  std::printf(
      "%-13s %d points (%d before the history, %d within a tick of a jump): largest "
      "relative error %.2e total, %.2e radiation; delay off by %.1e ticks\n",
      GetParam().Name, known, before, nearJump, worst.Total, worst.Radiation, worstDelay / dt);
  EXPECT_GT(known, 1000);
  EXPECT_LT(worst.Total, GetParam().Total);
  EXPECT_LT(worst.Radiation, GetParam().Radiation);
  EXPECT_LT(worstDelay, 1e-2 * dt);
}

// The field-strength layer over a 320 x 240 chart of x from -1.5 to 1.5: the
// values its lattice is coloured by follow the exact field as closely
// (away from the charge, where the colour scale saturates anyway), every
// such point is coloured in both layers, and every point whose field was
// sent before the history is not.
TEST_P(RetardedField, MapSamplesFollowTheExactField) {
  TRun run;
  GetParam().Play(run);
  const TFieldSimulation& field = run.State.Field;
  const double history = (field.GridPointsPerLine() - 1) * field.TimeStep;
  TPlotFrame frame;
  frame.XAxis = TAxisMap{160.0, 320.0 / 3.0};
  frame.YAxis = TAxisMap{120.0, -320.0 / 3.0};
  frame.Bounds = TPixelRect{0, 0, 319, 239};
  const TFieldStrengthMap::TLattice lattice = TFieldStrengthMap::LatticeOf(frame);
  ASSERT_EQ(lattice.StepPx, TFieldStrengthMap::MinStepPx);
  TDrawLayer total, radiation;
  TFieldStrengthMap::AddMap(field, frame, TFieldStrength::Total, TColourScheme::Light, total, true);
  TFieldStrengthMap::AddMap(field, frame, TFieldStrength::Radiation, TColourScheme::Dark, radiation,
                            true);
  for (const TDrawLayer* layer : {&total, &radiation}) {
    ASSERT_EQ(layer->SamplesWidth, lattice.Columns);
    ASSERT_EQ(layer->SamplesHeight, lattice.Rows);
  }
  const TSmoothness smooth(run, field);
  TRetardedField evaluator(field);
  evaluator.PrepareAllTicks();
  TWorst worst;
  int compared = 0, uncoloured = 0;
  TFieldStrengthMap::EvaluateRows(
      evaluator, frame, lattice, 0, lattice.Rows, [&](int32_t I, int32_t J, const TFieldValue& V) {
        const auto k = static_cast<size_t>(J * lattice.Columns + I);
        EXPECT_EQ(total.Samples[k],
                  TFieldStrengthMap::SampleColour(TFieldStrength::Total, TColourScheme::Light, V));
        EXPECT_EQ(radiation.Samples[k], TFieldStrengthMap::SampleColour(TFieldStrength::Radiation,
                                                                        TColourScheme::Dark, V));
        const TVector2D x = TFieldStrengthMap::PointOf(frame, lattice, I, J);
        const TExactFieldParts exact = ExactFieldParts(run.Motion, x, run.Time);
        if (std::fabs(exact.Delay - history) < 1e-9) return;
        if (exact.Delay > history) {
          EXPECT_EQ(total.Samples[k], 0u) << x.X << ", " << x.Y;
          EXPECT_EQ(radiation.Samples[k], 0u) << x.X << ", " << x.Y;
          ++uncoloured;
          return;
        }
        if (Dist(x, field.Pos) < 0.05 || !smooth.At(run.Time - exact.Delay)) return;
        EXPECT_EQ(total.Samples[k] >> 24, 255u) << x.X << ", " << x.Y;
        EXPECT_EQ(radiation.Samples[k] >> 24, 255u) << x.X << ", " << x.Y;
        worst.Add(V, exact);
        ++compared;
      });
  std::printf(
      "%-13s map of %d x %d points: %d compared, %d uncoloured; largest relative error "
      "%.2e total, %.2e radiation\n",
      GetParam().Name, lattice.Columns, lattice.Rows, compared, uncoloured, worst.Total,
      worst.Radiation);
  EXPECT_GT(compared, 1000);
  EXPECT_LT(worst.Total, GetParam().Total);
  EXPECT_LT(worst.Radiation, GetParam().Radiation);
}

INSTANTIATE_TEST_SUITE_P(Motions, RetardedField, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                           return std::string(info.param.Name);
                         });

// Along a ray from one emission point the radiation part of what that
// emission sent falls off as 1/R and the velocity part as 1/R^2, and the
// delay is R over c: followed tick by tick as the wavefront travels out.
TEST(RetardedFieldAlongARay, RadiationFallsAsOneOverRAndArrivesAfterROverC) {
  TProgramState state;
  TSimulationDriver driver(state);
  ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
  ASSERT_TRUE(driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
  driver.Reset();
  for (int k = 0; k < 10; ++k) driver.Tick();
  const TFieldSimulation& field = state.Field;
  const TVector2D from = field.Pos;
  // Sideways to the motion, so that both parts are large.
  const TVector2D n{-field.BetaDir.Y, field.BetaDir.X};
  double firstRadiation = 0.0, firstVelocity = 0.0;
  for (int age = 1; age <= 150; ++age) {
    driver.Tick();
    // Until the next emission the newest row's acceleration is one-sided.
    if (age < 3) continue;
    const double R = age * field.TimeStep;
    const TFieldValue v = TRetardedField(field).At(TVector2D{from.X + R * n.X, from.Y + R * n.Y});
    ASSERT_EQ(v.Known, TFieldKnown::Yes);
    EXPECT_NEAR(v.DelayTicks, age, 1e-6);
    EXPECT_NEAR(v.Distance, R, 1e-6 * field.TimeStep);
    const TVector2D velocity{v.Total.X - v.Radiation.X, v.Total.Y - v.Radiation.Y};
    const double radiationR = VecLength(v.Radiation) * R;
    const double velocityR2 = VecLength(velocity) * R * R;
    if (age == 3) {
      firstRadiation = radiationR;
      firstVelocity = velocityR2;
      ASSERT_GT(firstRadiation, 0.1);
    }
    EXPECT_NEAR(radiationR / firstRadiation, 1.0, 1e-6) << age;
    EXPECT_NEAR(velocityR2 / firstVelocity, 1.0, 1e-6) << age;
  }
}

// A point beyond every wavefront of the grid has no value; nor has the
// charge's own place.
TEST(RetardedFieldOutside, SaysSoBeforeTheHistoryAndAtTheCharge) {
  TProgramState state;
  TSimulationDriver driver(state);
  ASSERT_TRUE(driver.ChangeModelSize(200, 40, 5).IsOk());
  driver.Reset();
  const TRetardedField evaluator(state.Field);
  EXPECT_EQ(evaluator.At(TVector2D{2.5, 0.0}).Known, TFieldKnown::BeforeHistory);
  EXPECT_EQ(evaluator.At(TVector2D{1.9, 0.0}).Known, TFieldKnown::Yes);
  EXPECT_EQ(evaluator.At(state.Field.Pos).Known, TFieldKnown::AtCharge);
  // The static field of a charge at rest: (x / r^3), no radiation.
  const TFieldValue v = evaluator.At(TVector2D{0.5, 0.0});
  EXPECT_NEAR(v.Total.X, 4.0, 1e-9);
  EXPECT_NEAR(v.Total.Y, 0.0, 1e-12);
  EXPECT_EQ(VecLength(v.Radiation), 0.0);
}

}  // namespace

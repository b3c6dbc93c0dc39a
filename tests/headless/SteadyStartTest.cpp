// SPDX-License-Identifier: GPL-3.0-or-later
//
// The start on the path: a reset on a path that repeats fills the field as
// if the charge had always been on it. Its rows must be those a run along the
// path emits, and its lines must follow the exact retarded field of the
// steady motion from the first frame on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "PathMotion.h"
#include "TSimulationDriver.h"
#include "TUndulatorChange.h"

namespace {

struct TProgram {
  TProgramState State;
  TSimulationDriver Driver{State};

  TProgram(TTrajectoryKind Kind, bool StartOnPath, bool Precession, int PointsPerLine = 200) {
    State.StartOnPath = StartOnPath;
    State.ThomasPrecession = Precession;
    EXPECT_TRUE(Driver.ChangeModelSize(PointsPerLine, 40, 5).IsOk());
    if (Kind != TTrajectoryKind::Mouse) {
      EXPECT_TRUE(Driver.SelectTrajectory(Kind).IsOk());
    }
    Driver.Reset();
  }

  // Entries in one loop of the path.
  int Period() const { return State.Trajectory.Path.StepCount - 1; }

  TTrajectory Motion() const {
    return PathMotion(State.Trajectory.Path, State.Field.TimeStep,
                      State.TrajectoryKind == TTrajectoryKind::Dipole);
  }
};

constexpr TTrajectoryKind Repeating[] = {TTrajectoryKind::Circle, TTrajectoryKind::Racetrack,
                                         TTrajectoryKind::Dipole};

// Against a run from the start in uniform motion that has gone round whole
// loops, at least a line length, so that every row it holds was emitted on
// the path: both stand at entry 0 with the same rows. With the Thomas
// precession off every node is the same, nodes inside ticks included; with
// it on, the steady start counts the Thomas angle from now, so the lines
// are emitted at other rest angles, but from the same places.
TEST(SteadyStart, HoldsTheRowsARunAlongThePathEmits) {
  for (const TTrajectoryKind kind : Repeating) {
    for (const bool precession : {false, true}) {
      SCOPED_TRACE(std::string(TrajectoryKindName(kind)) + (precession ? " precessing" : ""));
      const TProgram steady(kind, true, precession);
      TProgram run(kind, false, precession);
      const int loops = (run.State.PointsPerLine + run.Period() - 1) / run.Period();
      for (int k = 0; k < loops * run.Period(); ++k) run.Driver.Tick();
      ASSERT_EQ(run.State.PathIndex, 0);
      EXPECT_EQ(steady.State.PathIndex, 0);
      EXPECT_EQ(steady.State.ElapsedTicks, 0);

      const TFieldSimulation& a = steady.State.Field;
      const TFieldSimulation& b = run.State.Field;
      EXPECT_EQ(a.Pos.X, b.Pos.X);
      EXPECT_EQ(a.Pos.Y, b.Pos.Y);
      EXPECT_EQ(a.Beta, b.Beta);
      EXPECT_EQ(VecLength(steady.Driver.Acceleration()), VecLength(run.Driver.Acceleration()));
      double place = 0.0, direction = 0.0;
      for (int r = 0; r < 200; ++r) {
        const TVector2D pa = a.EmissionPoint(r), pb = b.EmissionPoint(r);
        place = std::max(place, std::hypot(pa.X - pb.X, pa.Y - pb.Y));
        if (precession) continue;
        for (int j = 0; j <= 40; ++j) {
          const TFieldNode p = a.Node(r, j), q = b.Node(r, j);
          direction = std::max({direction, std::fabs(p.DX - q.DX), std::fabs(p.DY - q.DY),
                                std::fabs(p.Angle - q.Angle)});
          if (r == 0) continue;
          const auto [pf, pe] = a.SubNodes(r, j);
          const auto [qf, qe] = b.SubNodes(r, j);
          ASSERT_EQ(pe - pf, qe - qf) << "row " << r << " line " << j;
          for (uint64_t k = 0; k < pe - pf; ++k) {
            const TFieldNode s = a.SubNode(r, pf + k), t = b.SubNode(r, qf + k);
            place = std::max(place, std::hypot(s.X - t.X, s.Y - t.Y));
          }
        }
      }
      // Rounding only: the oldest row was emitted by the reset, whose
      // direction of motion is the velocity divided by its length.
      EXPECT_LT(place, 1e-12);
      EXPECT_LT(direction, 1e-12);
      EXPECT_EQ(a.SubNodeCount() > 0, b.SubNodeCount() > 0);
    }
  }
}

struct TCase {
  TTrajectoryKind Kind;
  double Beta;
};

TAngleStats Errors(const TProgram& P, double T, bool AsJoined) {
  const int rows = P.State.PointsPerLine;
  return StatsOf(AsJoined ? LineChordAngles(P.State.Field, P.Motion(), T, rows, 100.0)
                          : ChordAngles(P.State.Field, P.Motion(), T, rows, 100.0));
}

// The first frame of the steady start against the exact field of the
// steady motion, beside a run that has gone round for two line lengths and
// beside the first frame of the start in uniform motion (the static field
// of a charge at rest, far off the exact one of a circling charge).
TEST(SteadyStart, FollowsTheExactFieldFromTheFirstFrame) {
  for (const TCase c :
       {TCase{TTrajectoryKind::Circle, 0.8}, TCase{TTrajectoryKind::Circle, 0.99},
        TCase{TTrajectoryKind::Dipole, 0.9}, TCase{TTrajectoryKind::Racetrack, 0.8}}) {
    const std::string name = std::string(TrajectoryKindName(c.Kind)) + " " + std::to_string(c.Beta);
    SCOPED_TRACE(name);
    const auto program = [&c](bool StartOnPath) {
      // Built at rest, then put on the path at the case's speed.
      auto p = std::make_unique<TProgram>(TTrajectoryKind::Mouse, StartOnPath, true);
      p->State.Presets.Circle.Velocity = c.Beta;
      p->State.Presets.Dipole.Velocity = c.Beta;
      p->State.Presets.Racetrack.Velocity = c.Beta;
      EXPECT_TRUE(p->Driver.SelectTrajectory(c.Kind).IsOk());
      p->Driver.Reset();
      return p;
    };
    const auto steady = program(true);
    const auto uniform = program(false);
    const auto run = program(false);
    const int ticks = 2 * run->State.PointsPerLine + 17;
    for (int k = 0; k < ticks; ++k) run->Driver.Tick();
    const double dt = run->State.Field.TimeStep;

    for (const bool joined : {false, true}) {
      const TAngleStats first = Errors(*steady, 0.0, joined);
      const TAngleStats later = Errors(*run, ticks * dt, joined);
      const TAngleStats fromUniform = Errors(*uniform, 0.0, joined);
      std::printf(
          "steady %-16s %s: first frame median %.4f p95 %.3f mean %.4f deg; run of %d ticks "
          "%.4f / %.3f / %.4f; uniform start %.2f / %.2f / %.2f\n",
          name.c_str(), joined ? "joined" : "chords", first.MedianDeg, first.P95Deg, first.MeanDeg,
          ticks, later.MedianDeg, later.P95Deg, later.MeanDeg, fromUniform.MedianDeg,
          fromUniform.P95Deg, fromUniform.MeanDeg);
      ASSERT_GT(first.Count, 5000);
      // As good as the long run (the same law on the same motion, from
      // another phase of the loop), and far better than the uniform start.
      EXPECT_LT(first.MedianDeg, 1.25 * later.MedianDeg + 0.01);
      EXPECT_LT(first.P95Deg, 1.25 * later.P95Deg + 0.05);
      EXPECT_LT(first.MeanDeg, 1.25 * later.MeanDeg + 0.05);
      EXPECT_GT(fromUniform.MedianDeg, 10.0 * first.MedianDeg + 1.0);
    }
  }
}

// Paths that do not repeat, and the mouse, start from uniform motion even
// when the start on the path is asked for: nothing to repeat. An undulator
// of no periods is a straight line.
TEST(SteadyStart, OpenPathsStartFromUniformMotion) {
  for (const TTrajectoryKind kind : {TTrajectoryKind::Mouse, TTrajectoryKind::Line,
                                     TTrajectoryKind::Undulator, TTrajectoryKind::Bending}) {
    SCOPED_TRACE(TrajectoryKindName(kind));
    const auto program = [kind](bool StartOnPath) {
      auto p = std::make_unique<TProgram>(TTrajectoryKind::Mouse, StartOnPath, true);
      p->State.Presets.Undulator.PeriodCount = 0;
      if (kind != TTrajectoryKind::Mouse) {
        EXPECT_TRUE(p->Driver.SelectTrajectory(kind).IsOk());
      }
      p->Driver.Reset();
      return p;
    };
    const auto asked = program(true);
    const auto plain = program(false);
    EXPECT_FALSE(asked->Driver.StartsOnPath());
    EXPECT_EQ(asked->State.PathIndex, 0);
    for (int r = 0; r < 200; r += 7) {
      EXPECT_EQ(asked->State.Field.NodePos(r, 3).X, plain->State.Field.NodePos(r, 3).X);
      EXPECT_EQ(asked->State.Field.NodePos(r, 3).Y, plain->State.Field.NodePos(r, 3).Y);
    }
    EXPECT_EQ(VecLength(asked->Driver.Acceleration()), 0.0);
  }
}

// The undulators of the steady start: the start-up one, a strong one near
// the wave speed, and one of short periods on a finer model.
struct TUndulatorCase {
  const char* Name;
  double Beta, K, PeriodLength;  // K 0: the start-up undulator
  int PointsPerLine;
};
constexpr TUndulatorCase Undulators[] = {{"start-up", 0.0, 0.0, 0.0, 200},
                                         {"K 2 at 0.99", 0.99, 2.0, 0.0, 200},
                                         {"short periods", 0.9, 1.0, 0.15, 400}};

struct TUndulatorRun {
  std::unique_ptr<TProgram> Program;
  TTrajectory Motion;  // the steady orbit, time 0 at the reset

  TUndulatorRun(const TUndulatorCase& c, bool StartOnPath) {
    Program =
        std::make_unique<TProgram>(TTrajectoryKind::Mouse, StartOnPath, true, c.PointsPerLine);
    TProgramState& state = Program->State;
    TUndulatorParams& und = state.Presets.Undulator;
    if (c.PeriodLength > 0.0) und.PeriodLength = c.PeriodLength;
    if (c.K > 0.0) {
      und.Beta = c.Beta;
      und.K = c.K;
      EXPECT_TRUE(UndulatorBetaChanged(und).Status.IsOk());
      EXPECT_TRUE(UndulatorKChanged(und).Status.IsOk());
    }
    EXPECT_TRUE(Program->Driver.SelectTrajectory(TTrajectoryKind::Undulator).IsOk());
    Program->Driver.Reset();
    const TPath& path = state.Trajectory.Path;
    const double dt = state.Field.TimeStep;
    // The law's motion puts entry k at time k dt; the steady start puts the
    // charge on the first entry of the first period at time 0.
    const TTrajectory law = UndulatorMotion(und.PeriodCount, und.MaxAngle, und.PeriodLength,
                                            -path.Segments[0].P0.X, path.StepCount, dt, true);
    const double shift = StartOnPath ? state.PathIndex * dt : 0.0;
    Motion = [law, shift](double Tau) { return law(Tau + shift); };
  }
};

// The rows of the steady start were emitted where the undulator's law, its
// orbit continued back in time, had the charge at their instants, and with
// its acceleration there (both to a millionth): from the charge now, at the
// first period's trough, back over a line length of periods before it.
TEST(SteadyStart, TheUndulatorsHistoryIsItsOrbitContinuedBack) {
  for (const TUndulatorCase& c : Undulators) {
    SCOPED_TRACE(c.Name);
    const TUndulatorRun run(c, true);
    const TProgramState& state = run.Program->State;
    const double dt = state.Field.TimeStep;
    const double step = state.Presets.Undulator.Beta * dt;
    ASSERT_TRUE(run.Program->Driver.StartsOnPath());
    // On the wiggle, not on the lead-in: at most one step past its start.
    const TPathStep& now = state.Trajectory.Path.Steps[static_cast<size_t>(state.PathIndex)];
    EXPECT_GE(now.X, state.Trajectory.Path.Segments[1].P0.X);
    EXPECT_LT(now.X, state.Trajectory.Path.Segments[1].P0.X + step);
    double worst = 0.0, lowest = 0.0, worstAccel = 0.0, largestAccel = 0.0;
    for (int r = 0; r < state.PointsPerLine; ++r) {
      const TVector2D p = state.Field.RowCharge(r).Pos;
      const TMotion m = run.Motion(-r * dt);
      worst = std::max(worst, std::hypot(p.X - m.Pos.X, p.Y - m.Pos.Y));
      lowest = std::min(lowest, p.X);
      // Every row but the oldest (the reset's uniform motion) was emitted
      // with the orbit's own acceleration.
      if (r + 1 == state.PointsPerLine) continue;
      const std::optional<TVector2D>& own = state.Field.RowAcceleration(r);
      ASSERT_TRUE(own.has_value()) << r;
      worstAccel = std::max(worstAccel, std::hypot(own->X - m.Accel.X, own->Y - m.Accel.Y));
      largestAccel = std::max(largestAccel, VecLength(m.Accel));
    }
    std::printf(
        "steady undulator %-13s: rows against the law's orbit within %.1e of a step, their "
        "accelerations within %.1e of the largest\n",
        c.Name, worst / step, worstAccel / largestAccel);
    EXPECT_LT(worst, 1e-6 * step);
    EXPECT_LT(worstAccel, 1e-6 * largestAccel);
    // A line length back along the orbit, far behind the plot's left edge.
    EXPECT_LT(lowest, -1.5);
    // Accelerated at once: the trough is where the orbit bends most.
    const TMotion m = run.Motion(0.0);
    const TVector2D a = run.Program->Driver.Acceleration();
    EXPECT_NEAR(a.Y, m.Accel.Y, 0.05 * VecLength(m.Accel));
  }
}

// The first frame of the steady undulator against the exact field of the
// orbit that has always been followed, beside the same frame a little later
// and beside the start from uniform motion when its charge has reached the
// same place (whose older rows hold the lead-in instead of the orbit).
TEST(SteadyStart, TheUndulatorFollowsTheExactFieldFromTheFirstFrame) {
  for (const TUndulatorCase& c : Undulators) {
    SCOPED_TRACE(c.Name);
    const TUndulatorRun steady(c, true);
    TUndulatorRun later(c, true);
    TUndulatorRun uniform(c, false);
    const TProgramState& state = steady.Program->State;
    const int rows = state.PointsPerLine;
    const double dt = state.Field.TimeStep;
    const int ticks = rows / 2;
    for (int k = 0; k < ticks; ++k) ASSERT_FALSE(later.Program->Driver.Tick().Restarted);
    for (int k = 0; k < state.PathIndex; ++k) uniform.Program->Driver.Tick();
    const TTrajectory& motion = steady.Motion;
    // Chord by chord, and as the lines are joined: behind a charge near the
    // wave speed a line turns sharply within a chord, which only the joined
    // lines follow (as on the circle above).
    for (const bool joined : {false, true}) {
      const auto errors = [&](const TFieldSimulation& Field, double T) {
        return StatsOf(joined ? LineChordAngles(Field, motion, T, rows, 100.0)
                              : ChordAngles(Field, motion, T, rows, 100.0));
      };
      const TAngleStats first = errors(state.Field, 0.0);
      const TAngleStats onward = errors(later.Program->State.Field, ticks * dt);
      const TAngleStats lead = errors(uniform.Program->State.Field, 0.0);
      std::printf(
          "steady undulator %-13s %s: first frame median %.4f p95 %.3f deg; %d ticks on %.4f / "
          "%.3f; from uniform motion %.2f / %.2f\n",
          c.Name, joined ? "joined" : "chords", first.MedianDeg, first.P95Deg, ticks,
          onward.MedianDeg, onward.P95Deg, lead.MedianDeg, lead.P95Deg);
      ASSERT_GT(first.Count, 5000);
      EXPECT_LT(first.MedianDeg, 1.25 * onward.MedianDeg + 0.01);
      EXPECT_LT(first.P95Deg, 1.25 * onward.P95Deg + 0.05);
      EXPECT_GT(lead.MedianDeg, 10.0 * first.MedianDeg + 1.0);
      if (joined) {
        EXPECT_LT(first.MedianDeg, 0.3);
      }
    }
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSimulationDriver.h"

#include <cassert>

#include <algorithm>
#include <string>
#include <utility>

#include "PeriodicHistory.h"
#include "TPresetPath.h"
#include "TVector2D.h"

namespace {

// A path table can be played only when it has a playable entry: entries
// 0..StepCount-2 are played, the last one exists but is never read.
bool HasPlayableEntry(const TPath& path) {
  return path.StepCount >= 2;
}

}  // namespace

void TSimulationDriver::CopyPathEntry(int32_t k) {
  const TPathStep& step = State.Trajectory.Path.Steps[static_cast<size_t>(k)];
  TFieldSimulation& sim = State.Field;
  sim.Pos = TVector2D{step.X, step.Y};
  sim.BetaDir = TVector2D{step.DirX, step.DirY};
  sim.Beta = step.Speed;
  sim.PathAcceleration = TVector2D{step.AccelX, step.AccelY};
}

void TSimulationDriver::DragStep(TVector2D cursor) {
  TDragState& c = State.Drag;
  TFieldSimulation& sim = State.Field;
  // A fifth of the remaining way per tick, but never faster than 0.99 of the
  // wave speed: the particle cannot overtake its own field.
  c.Vx = 0.2 * (cursor.X - sim.Pos.X);
  c.Vy = 0.2 * (cursor.Y - sim.Pos.Y);
  c.Speed = VecLength(TVector2D{c.Vx, c.Vy});
  const double limit = 0.99 * sim.TimeStep;
  if (c.Speed > limit) {
    c.Vx = (limit / c.Speed) * c.Vx;
    c.Vy = (limit / c.Speed) * c.Vy;
  }
  sim.Pos.X += c.Vx;
  sim.Pos.Y += c.Vy;
}

TMoveOutcome TSimulationDriver::MoveParticle(std::optional<TVector2D> cursor) {
  ++State.PathIndex;
  MovedSinceReset = true;
  VelocityBefore.reset();
  const TTrajectoryKind mode = State.TrajectoryKind;
  if (mode == TTrajectoryKind::Mouse) {
    if (State.Drag.Active && cursor) DragStep(*cursor);
    // The charge's velocity changes evenly over the tick (UpdateMouseVelocity),
    // so its acceleration now is that change per unit time.
    const TVector2D before = State.Field.MouseVelocity;
    State.Field.UpdateMouseVelocity();
    const TVector2D after = State.Field.MouseVelocity;
    const double perTime = State.Field.InvTimeStep;
    MouseAcceleration = TVector2D{(after.X - before.X) * perTime, (after.Y - before.Y) * perTime};
    return TMoveOutcome::Moved;
  }
  const TPath& path = State.Trajectory.Path;
  if (!HasPlayableEntry(path)) return TMoveOutcome::Moved;

  const int32_t last = path.StepCount - 2;
  if (State.PathIndex <= last) {
    CopyPathEntry(State.PathIndex);
    return TMoveOutcome::Moved;
  }
  switch (mode) {
    case TTrajectoryKind::Line:
      // The particle comes to rest on the last playable entry, keeping its
      // direction, while the emitted kink travels on.
      State.PathIndex = last;
      CopyPathEntry(last);
      State.Field.Beta = 0.0;
      State.Field.PathAcceleration = TVector2D{};
      return TMoveOutcome::Moved;
    case TTrajectoryKind::Undulator:
    case TTrajectoryKind::Bending:
      State.PathIndex = 0;
      return TMoveOutcome::RestartAtEnd;
    case TTrajectoryKind::Mouse:
    case TTrajectoryKind::Dipole:
    case TTrajectoryKind::Circle:
    case TTrajectoryKind::Racetrack:
      // The closed paths loop: entry 0 is one ordinary step past the last.
      break;
  }
  State.PathIndex = 0;
  CopyPathEntry(0);
  return TMoveOutcome::Moved;
}

void TSimulationDriver::EmitRow() {
  TFieldSimulation& sim = State.Field;
  // The nodes a tick emits inside it follow the charge's motion within the
  // tick: a drag changes the velocity evenly, a path turns it.
  sim.VelocityChange = State.TrajectoryKind == TTrajectoryKind::Mouse ? TVelocityChange::Even
                                                                      : TVelocityChange::Turning;
  if (State.TrajectoryKind == TTrajectoryKind::Mouse) sim.PathAcceleration.reset();
  sim.ComputeEmitDirections(State.LineCount, State.LightAberration, State.ThomasPrecession);
  sim.Advance(State.PointsPerLine, State.LineCount, State.NodeInterval, State.TrackEmissionPoint);
}

TTickReport TSimulationDriver::Tick(std::optional<TVector2D> cursor) {
  TTickReport report;
  ++State.ElapsedTicks;
  if (MoveParticle(cursor) == TMoveOutcome::RestartAtEnd) {
    // The reset leaves the field of a charge arriving at the path's start,
    // its newest row emitted there now: that is this tick's emission, and
    // the next tick's row follows one regular step on.
    Reset();
    report.Restarted = true;
    return report;
  }
  EmitRow();
  return report;
}

TVector2D TSimulationDriver::StartPosition() const {
  const TPath& path = State.Trajectory.Path;
  if (IsPresetKind(State.TrajectoryKind) && path.StepCount >= 1) {
    return TVector2D{path.Steps[0].X, path.Steps[0].Y};
  }
  return TVector2D{};
}

TVector2D TSimulationDriver::StartVelocity() const {
  // Undulator and bending magnet: the particle arrives from the left at its
  // path speed, so the field at the start is that of a uniformly moving
  // charge. Everything else starts from the static field of a charge at rest.
  switch (State.TrajectoryKind) {
    case TTrajectoryKind::Undulator:
      return TVector2D{State.Presets.Undulator.Beta, 0.0};
    case TTrajectoryKind::Bending:
      return TVector2D{State.Presets.Bending.Velocity, 0.0};
    default:
      return TVector2D{};
  }
}

bool TSimulationDriver::PathRepeats() const {
  const TPath& path = State.Trajectory.Path;
  switch (State.TrajectoryKind) {
    case TTrajectoryKind::Dipole:
    case TTrajectoryKind::Circle:
    case TTrajectoryKind::Racetrack:
      return HasPlayableEntry(path);
    case TTrajectoryKind::Undulator:
      // Its periods repeat; an undulator of no periods is a straight line.
      return HasPlayableEntry(path) && path.PeriodSegmentCount > 0;
    default:
      return false;  // open paths and the mouse have no motion to repeat
  }
}

bool TSimulationDriver::StartsOnPath() const {
  return State.StartOnPath && PathRepeats();
}

TVector2D TSimulationDriver::Reset() {
  State.PathIndex = 0;
  MovedSinceReset = false;
  VelocityBefore.reset();
  State.ElapsedTicks = 0;
  const TVector2D start = StartPosition();
  if (StartsOnPath()) {
    if (State.TrajectoryKind == TTrajectoryKind::Undulator) {
      if (const std::optional<TVector2D> on = StartOnOrbit()) return *on;
    } else {
      StartSteady();
      return start;
    }
  }
  // The sizes in the state always match the grid (they are only changed
  // together with it, by ChangeModelSize), so the reset cannot be refused.
  ResetUniform(start, StartVelocity());
  return start;
}

void TSimulationDriver::ResetUniform(TVector2D Pos, TVector2D Velocity) {
  const TStatus reset = State.Field.Reset(State.PointsPerLine, State.LineCount, State.NodeInterval,
                                          TProgramState::FieldLineLength, Pos, Velocity,
                                          State.LightAberration, State.TrackEmissionPoint);
  assert(reset.IsOk());
  (void)reset;
}

void TSimulationDriver::StartSteady() {
  // The loop has Period entries (entry 0 follows the last playable one). The
  // oldest row of the grid was emitted PointsPerLine - 1 ticks ago, at the
  // entry that many steps back round the loop; the field is reset there (to
  // the field of uniform motion at that entry's velocity, which only the far
  // end keeps) and the path is played forward from it, each tick emitting
  // its row, until the charge is back at entry 0 now.
  const int32_t period = State.Trajectory.Path.StepCount - 1;
  const int32_t history = State.PointsPerLine - 1;  // ticks; rows 0..PointsPerLine - 1
  const int32_t first = ((-history % period) + period) % period;
  const TPathStep& e = State.Trajectory.Path.Steps[static_cast<size_t>(first)];
  ResetUniform(TVector2D{e.X, e.Y}, TVector2D{e.Speed * e.DirX, e.Speed * e.DirY});
  // The reset's field is that of the entry's own velocity: CopyPathEntry
  // gives Beta and BetaDir exactly as the tick's playback does.
  CopyPathEntry(first);
  State.PathIndex = first;
  for (int32_t k = 0; k < history; ++k) {
    MoveParticle(std::nullopt);
    EmitRow();
  }
  // The charge has been on the path all along: it is accelerated now.
  State.PathIndex = 0;
  State.ElapsedTicks = 0;
  MovedSinceReset = true;
}

std::optional<TVector2D> TSimulationDriver::StartOnOrbit() {
  // The undulator's orbit continued back in time: its first period repeated
  // behind itself, a period's drift further back each time, sampled as the
  // table is. The charge starts on the first entry of the first period, and
  // its history is played into the grid row by row through the emission of
  // the tick, oldest first, as StartSteady plays a loop.
  const TPath& path = State.Trajectory.Path;
  const int32_t history = State.PointsPerLine - 1;
  const double speed = path.Steps[0].Speed;
  TPeriodicHistory before;
  if (!PeriodicHistory(path, speed * State.Field.TimeStep, speed, history, before)) {
    return std::nullopt;  // no entry on the periods: the start from uniform motion
  }
  const auto place = [this](const TPathStep& e) {
    TFieldSimulation& sim = State.Field;
    sim.Pos = TVector2D{e.X, e.Y};
    sim.BetaDir = TVector2D{e.DirX, e.DirY};
    sim.Beta = e.Speed;
    // Each row of the history with the orbit's own acceleration there, as
    // the table's rows carry theirs.
    sim.PathAcceleration = TVector2D{e.AccelX, e.AccelY};
  };
  const TPathStep& oldest = before.Before.front();
  ResetUniform(TVector2D{oldest.X, oldest.Y},
               TVector2D{oldest.Speed * oldest.DirX, oldest.Speed * oldest.DirY});
  place(oldest);
  for (size_t k = 1; k < before.Before.size(); ++k) {
    place(before.Before[k]);
    EmitRow();
  }
  State.PathIndex = before.StartEntry;
  CopyPathEntry(before.StartEntry);
  EmitRow();
  const TPathStep& last = before.Before.back();
  VelocityBefore = TVector2D{last.Speed * last.DirX, last.Speed * last.DirY};
  State.ElapsedTicks = 0;
  MovedSinceReset = true;
  return TVector2D{State.Field.Pos.X, State.Field.Pos.Y};
}

TStatus TSimulationDriver::SelectTrajectory(TTrajectoryKind kind) {
  if (TStatus built = BuildPresetPath(State.Trajectory, kind, State.Presets, State.Field.TimeStep);
      !built) {
    return built;
  }
  State.TrajectoryKind = kind;
  return TStatus::Ok();
}

TStatus TSimulationDriver::ChangeModelSize(int32_t PointsPerLine, int32_t LineCount,
                                           int32_t NodeInterval) {
  if (TStatus check = TFieldSimulation::CheckModelSize(PointsPerLine, LineCount, NodeInterval);
      !check) {
    return check;
  }
  // The path table holds steps of speed x TimeStep, and TimeStep follows the
  // points per line: a table sampled with the old step would play the
  // particle at another speed than the one set. The current path is rebuilt
  // for the new step first, so that a path the new step cannot play refuses
  // the size before anything has changed.
  const double newTimeStep = TProgramState::FieldLineLength / static_cast<double>(PointsPerLine);
  TPathGeneration rebuilt;
  const bool onPath = IsPresetKind(State.TrajectoryKind);
  if (onPath) {
    if (TStatus built = BuildPresetPath(rebuilt, State.TrajectoryKind, State.Presets, newTimeStep);
        !built) {
      return TStatus::Error("The current trajectory cannot be played with " +
                            std::to_string(PointsPerLine) +
                            " points per field line: " + built.Message());
    }
  }
  if (TStatus alloc =
          State.Field.AllocateGrid(PointsPerLine, LineCount, TProgramState::FieldLineLength);
      !alloc) {
    return alloc;
  }
  if (onPath) State.Trajectory.Path = std::move(rebuilt.Path);
  State.PointsPerLine = PointsPerLine;
  State.LineCount = LineCount;
  State.NodeInterval = NodeInterval;
  return TStatus::Ok();
}

TVector2D TSimulationDriver::Velocity() const {
  const TFieldSimulation& sim = State.Field;
  // Below 1e-6 the direction is a placeholder: the particle is at rest.
  if (sim.Beta < 1e-6) return TVector2D{};
  return TVector2D{sim.Beta * sim.BetaDir.X, sim.Beta * sim.BetaDir.Y};
}

TVector2D TSimulationDriver::PlayedVelocity(int32_t k) const {
  const TPath& path = State.Trajectory.Path;
  const int32_t last = path.StepCount - 2;
  switch (State.TrajectoryKind) {
    case TTrajectoryKind::Line:
      if (k > last) return TVector2D{};  // at rest on the last entry
      k = std::max(k, 0);
      break;
    case TTrajectoryKind::Undulator:
    case TTrajectoryKind::Bending:
      k = std::clamp(k, 0, last);  // the field restarts at either end
      break;
    case TTrajectoryKind::Mouse:
    case TTrajectoryKind::Dipole:
    case TTrajectoryKind::Circle:
    case TTrajectoryKind::Racetrack:  // the closed paths loop
      k = ((k % (last + 1)) + (last + 1)) % (last + 1);
      break;
  }
  const TPathStep& e = path.Steps[static_cast<size_t>(k)];
  return TVector2D{e.Speed * e.DirX, e.Speed * e.DirY};
}

TVector2D TSimulationDriver::Acceleration() const {
  // The reset leaves the field of a charge at rest or in uniform motion, and
  // that is what the plot shows until the next tick: nothing radiates yet.
  if (!MovedSinceReset) return TVector2D{};
  const TTrajectoryKind mode = State.TrajectoryKind;
  if (mode == TTrajectoryKind::Mouse) return MouseAcceleration;
  if (!HasPlayableEntry(State.Trajectory.Path)) return TVector2D{};
  if (mode == TTrajectoryKind::Line && State.PathIndex >= State.Trajectory.Path.StepCount - 2 &&
      State.Field.Beta == 0.0) {
    return TVector2D{};  // resting at the end
  }
  // Just after the start on the undulator's orbit the tick before was on
  // the orbit's history, not on the lead-in.
  const TVector2D before = VelocityBefore ? *VelocityBefore : PlayedVelocity(State.PathIndex - 1);
  const TVector2D after = PlayedVelocity(State.PathIndex + 1);
  const double perTime = 0.5 * State.Field.InvTimeStep;
  return TVector2D{(after.X - before.X) * perTime, (after.Y - before.Y) * perTime};
}

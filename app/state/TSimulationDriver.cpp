#include "TSimulationDriver.h"

#include <algorithm>

#include "MyMath.h"
#include "TPresetPath.h"

namespace {

// A path table can be played only when it has a playable entry: entries
// 0..StepCount-2 are played, the last one exists but is never read.
bool HasPlayableEntry(const TPath& path) {
  return path.StepCount >= 2;
}

}  // namespace

void TSimulationDriver::CopyPathEntry(int32_t k) {
  const TPathStep& step = State.PathGeneration1.Path.Steps[static_cast<size_t>(k)];
  TFieldSimulation& sim = State.FieldSimulation1;
  sim.Pos = TVector2D{step.X, step.Y};
  sim.BetaDir = TVector2D{step.DirX, step.DirY};
  sim.Beta = step.Speed;
}

void TSimulationDriver::DragStep(TVector2D cursor) {
  TSimControl& c = State.SimControl;
  TFieldSimulation& sim = State.FieldSimulation1;
  // A fifth of the remaining way per tick, but never faster than 0.99 of the
  // wave speed: the particle cannot overtake its own field.
  c.DragVx = 0.2 * (cursor.X - sim.Pos.X);
  c.DragVy = 0.2 * (cursor.Y - sim.Pos.Y);
  c.DragSpeed = VecLength(TVector2D{c.DragVx, c.DragVy});
  const double limit = 0.99 * sim.TimeStep;
  if (c.DragSpeed > limit) {
    c.DragVx = (limit / c.DragSpeed) * c.DragVx;
    c.DragVy = (limit / c.DragSpeed) * c.DragVy;
  }
  sim.Pos.X += c.DragVx;
  sim.Pos.Y += c.DragVy;
}

TMoveOutcome TSimulationDriver::MoveParticle(std::optional<TVector2D> cursor) {
  ++State.PathIndex;
  const int32_t mode = State.SimControl.TrajectoryMode;
  if (mode == tmByMouse) {
    if (State.SimControl.DragActive && cursor) DragStep(*cursor);
    State.FieldSimulation1.UpdateMouseVelocity(mode);
    const TVector2D v = Velocity();
    const double perTime = State.FieldSimulation1.InvTimeStep;
    MouseAcceleration =
        TVector2D{(v.X - MouseVelocity.X) * perTime, (v.Y - MouseVelocity.Y) * perTime};
    MouseVelocity = v;
    return TMoveOutcome::Moved;
  }
  const TPath& path = State.PathGeneration1.Path;
  if (!IsPresetMode(mode) || !HasPlayableEntry(path)) return TMoveOutcome::Moved;

  const int32_t last = path.StepCount - 2;
  if (State.PathIndex <= last) {
    CopyPathEntry(State.PathIndex);
    return TMoveOutcome::Moved;
  }
  switch (mode) {
    case tmLine:
      // The particle comes to rest on the last playable entry, keeping its
      // direction, while the emitted kink travels on.
      State.PathIndex = last;
      CopyPathEntry(last);
      State.FieldSimulation1.Beta = 0.0;
      return TMoveOutcome::Moved;
    case tmUndulator:
    case tmBending:
      State.PathIndex = 0;
      return TMoveOutcome::RestartAtEnd;
    default:  // the closed paths loop: entry 0 is one ordinary step past the last
      State.PathIndex = 0;
      CopyPathEntry(0);
      return TMoveOutcome::Moved;
  }
}

void TSimulationDriver::EmitRow() {
  TFieldSimulation& sim = State.FieldSimulation1;
  sim.ComputeEmitDirections(State.Jsize, State.LightAberration);
  sim.Advance(State.Isize, State.Jsize, State.PlotControl.NodeInterval, State.TrackEmissionPoint);
}

void TSimulationDriver::Tick(std::optional<TVector2D> cursor) {
  if (MoveParticle(cursor) == TMoveOutcome::RestartAtEnd) Reset();
  EmitRow();
}

TVector2D TSimulationDriver::StartPosition() const {
  const TPath& path = State.PathGeneration1.Path;
  if (IsPresetMode(State.SimControl.TrajectoryMode) && path.StepCount >= 1) {
    return TVector2D{path.Steps[0].X, path.Steps[0].Y};
  }
  return TVector2D{};
}

TVector2D TSimulationDriver::StartVelocity() const {
  // Undulator and bending magnet: the particle arrives from the left at its
  // path speed, so the field at the start is that of a uniformly moving
  // charge. Everything else starts from the static field of a charge at rest.
  const TFieldSimulation& sim = State.FieldSimulation1;
  switch (State.SimControl.TrajectoryMode) {
    case tmUndulator:
      return TVector2D{sim.UndulatorBeta, 0.0};
    case tmBending:
      return TVector2D{sim.BendingVelocity, 0.0};
    default:
      return TVector2D{};
  }
}

TVector2D TSimulationDriver::Reset() {
  State.PathIndex = 0;
  const TVector2D start = StartPosition();
  // The sizes in the state always match the grid: they are only changed
  // together with it, by ChangeModelSize.
  State.FieldSimulation1.Reset(State.Isize, State.Jsize, State.PlotControl.NodeInterval,
                               TProgramState::FieldLineLength, start, StartVelocity(),
                               State.LightAberration, State.TrackEmissionPoint);
  return start;
}

TStatus TSimulationDriver::SelectTrajectory(int32_t mode) {
  if (TStatus built = BuildPresetPath(State.PathGeneration1, mode, State.FieldSimulation1);
      !built) {
    return built;
  }
  State.SimControl.TrajectoryMode = mode;
  return TStatus::Ok();
}

TStatus TSimulationDriver::ChangeModelSize(int32_t Isize, int32_t Jsize, int32_t NodeInterval) {
  if (TStatus check = TFieldSimulation::CheckModelSize(Isize, Jsize, NodeInterval); !check) {
    return check;
  }
  if (TStatus alloc =
          State.FieldSimulation1.AllocateGrid(Isize, Jsize, TProgramState::FieldLineLength);
      !alloc) {
    return alloc;
  }
  State.Isize = Isize;
  State.Jsize = Jsize;
  State.PlotControl.NodeInterval = NodeInterval;
  return TStatus::Ok();
}

TVector2D TSimulationDriver::Velocity() const {
  const TFieldSimulation& sim = State.FieldSimulation1;
  // Below 1e-6 the direction is a placeholder: the particle is at rest.
  if (sim.Beta < 1e-6) return TVector2D{};
  return TVector2D{sim.Beta * sim.BetaDir.X, sim.Beta * sim.BetaDir.Y};
}

TVector2D TSimulationDriver::PlayedVelocity(int32_t k) const {
  const TPath& path = State.PathGeneration1.Path;
  const int32_t last = path.StepCount - 2;
  switch (State.SimControl.TrajectoryMode) {
    case tmLine:
      if (k > last) return TVector2D{};  // at rest on the last entry
      k = std::max(k, 0);
      break;
    case tmUndulator:
    case tmBending:
      k = std::clamp(k, 0, last);  // the field restarts at either end
      break;
    default:  // the closed paths loop
      k = ((k % (last + 1)) + (last + 1)) % (last + 1);
      break;
  }
  const TPathStep& e = path.Steps[static_cast<size_t>(k)];
  return TVector2D{e.Speed * e.DirX, e.Speed * e.DirY};
}

TVector2D TSimulationDriver::Acceleration() const {
  const int32_t mode = State.SimControl.TrajectoryMode;
  if (mode == tmByMouse) return MouseAcceleration;
  if (!IsPresetMode(mode) || !HasPlayableEntry(State.PathGeneration1.Path)) return TVector2D{};
  if (mode == tmLine && State.PathIndex >= State.PathGeneration1.Path.StepCount - 2 &&
      State.FieldSimulation1.Beta == 0.0) {
    return TVector2D{};  // resting at the end
  }
  const TVector2D before = PlayedVelocity(State.PathIndex - 1);
  const TVector2D after = PlayedVelocity(State.PathIndex + 1);
  const double perTime = 0.5 * State.FieldSimulation1.InvTimeStep;
  return TVector2D{(after.X - before.X) * perTime, (after.Y - before.Y) * perTime};
}

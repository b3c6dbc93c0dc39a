// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "TProgramState.h"
#include "TStatus.h"
#include "TVector2D.h"

// What moving the particle asks of the tick.
enum class TMoveOutcome {
  Moved,         // carry on with the emission of this tick
  RestartAtEnd,  // an undulator or bending path has ended: the field restarts
};

// What one tick did, for whoever shows it.
struct TTickReport {
  bool Restarted = false;  // the path ended and the field was reset to its start
};

// The simulation side of the animation: one tick, the reset, choosing a
// trajectory and changing the model size, on the program state. It knows
// nothing of windows, so the main window, the command line and the tests all
// drive the same code; the window adds the timer, the buttons and the chart.
class TSimulationDriver {
 public:
  explicit TSimulationDriver(TProgramState& state) : State(state) {}

  // First half of a tick: PathIndex advances and the particle moves, towards
  // `cursor` (model units) while dragged in mouse mode, or to the next entry
  // of the path table.
  TMoveOutcome MoveParticle(std::optional<TVector2D> cursor);

  // Second half of a tick: emission directions, then one step of the grid.
  void EmitRow();

  // One whole tick, the only way the animation advances: PathIndex moves on,
  // the particle moves (towards `cursor`, model units, while dragged in
  // mouse mode), and the new row is emitted; at the end of an undulator or
  // bending path the field restarts instead (the reset's newest row, at
  // entry 0, is that tick's emission). The window, the exports and the
  // benchmarks all call this.
  TTickReport Tick(std::optional<TVector2D> cursor = std::nullopt);

  // Where a reset puts the particle, and with which velocity (fractions of
  // the wave speed), for the current mode.
  TVector2D StartPosition() const;
  TVector2D StartVelocity() const;

  // The reset command: PathIndex 0 and the field of the start state. Returns
  // the start position, for the particle marker.
  //
  // With StartOnPath on a path that repeats (StartsOnPath), the start state
  // is the steady one: the field of a charge that has always circled the
  // path. Its history is the path run back by a line length (PointsPerLine
  // ticks) and emitted forward again, tick by tick, through the same emission
  // as the animation (aberration, Thomas precession, nodes inside fast
  // ticks), so that every row is what a run along the path emits; only the
  // oldest row starts from uniform motion, and it is the far end's. The
  // charge is then at entry 0, moving, and already accelerated. On the
  // undulator the steady start is that of a charge that has always been on
  // its orbit: the first period continued back for ever (PeriodicHistory),
  // the charge at the first entry of the first period, the lead-in left out.
  TVector2D Reset();

  // Whether the current trajectory is a closed path that loops (circle,
  // racetrack, dipole) or has periods that repeat (an undulator of one
  // period or more) with a table to play, and whether a reset now starts
  // the charge already on it (StartOnPath as well).
  bool PathRepeats() const;
  bool StartsOnPath() const;

  // Builds the path of a preset kind from the parameters in the
  // state and selects the mode; the caller resets next. A refused path
  // changes nothing: mode, path table and field stay as they were.
  TStatus SelectTrajectory(TTrajectoryKind kind);

  // New grid sizes: checked first, then stored and allocated; the caller
  // resets next. The time step follows the points per line, so the path of
  // a preset trajectory is sampled anew with it (the particle keeps the
  // speed set in its dialog). A refusal, of the sizes or of the path at the
  // new step, leaves sizes, grid, path and field as they were.
  TStatus ChangeModelSize(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval);

  // The particle's velocity now, a fraction of the wave speed.
  TVector2D Velocity() const;

  // Its acceleration now, change of Velocity() per unit time (TimeStep per
  // tick); zero from a reset until the next tick, as the field of the reset
  // is that of a charge at rest or in uniform motion. On a preset path: the
  // central difference of the velocities that the ticks before and after
  // this one play from the table, following the mode's end-of-path rule.
  // With the mouse: the change of the velocity over the last tick, which is
  // even over the tick (UpdateMouseVelocity).
  TVector2D Acceleration() const;

 private:
  void CopyPathEntry(int32_t k);
  // Velocity the tick plays at path index k, by the mode's playback rule.
  TVector2D PlayedVelocity(int32_t k) const;
  void DragStep(TVector2D cursor);
  // The steady start of Reset, on a path for which StartsOnPath holds.
  void StartSteady();
  // The steady start on the undulator's orbit; no value (and nothing done)
  // when no entry of the path lies on its periods.
  std::optional<TVector2D> StartOnOrbit();
  // The field of uniform motion at Pos with Velocity.
  void ResetUniform(TVector2D Pos, TVector2D Velocity);

  TProgramState& State;
  TVector2D MouseAcceleration;   // change of the mouse velocity over the last tick, per unit time
  bool MovedSinceReset = false;  // a tick has moved the particle since the last reset
  // The velocity of the tick before, when it is no entry of the table (the
  // orbit's history after a steady start on the undulator).
  std::optional<TVector2D> VelocityBefore;
};

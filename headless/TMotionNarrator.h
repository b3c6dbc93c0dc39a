// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TVector2D.h"

// What the charge is doing, in the few words a screen reader says aloud:
// at rest, moving steadily, speeding up, slowing down or turning, and which
// way. A listener must not hear a sentence per tick: the narrator reports a
// new state only when the motion has kept it for HoldTicks ticks, so a
// flicker between two states (a drag that is not quite steady) says nothing.
class TMotionNarrator {
 public:
  enum class TKind { AtRest, Steady, SpeedingUp, SlowingDown, Turning };
  // Eight directions on the screen, y upwards; None for a charge at rest
  // and for one that is turning (its direction changes all the time).
  enum class TCompass { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

  struct TMotion {
    TKind Kind = TKind::AtRest;
    TCompass Direction = TCompass::None;
    bool operator==(const TMotion&) const = default;
  };

  // Below these the charge counts as at rest and as unaccelerated:
  // fractions of the wave speed, and their change per unit time.
  static constexpr double RestSpeed = 1e-3;
  static constexpr double SteadyAcceleration = 0.05;
  static constexpr int HoldTicks = 12;  // about a fifth of a second

  // The motion of a charge with velocity `beta` and acceleration `betaDot`.
  static TMotion Classify(TVector2D beta, TVector2D betaDot);
  static TCompass CompassOf(TVector2D direction);

  // Once per tick. True when the motion has settled into a state other than
  // the one last reported; Reported() is then that state.
  bool Update(TVector2D beta, TVector2D betaDot);
  TMotion Reported() const { return Last; }

  // Forget the history: the next settled state is reported even if it is
  // the old one (after a reset, a new trajectory).
  void Restart();

 private:
  TMotion Last;
  TMotion Candidate;
  int CandidateTicks = 0;
  bool HasReported = false;
};

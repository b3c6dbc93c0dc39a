// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMotionNarrator.h"

#include <cmath>
#include <numbers>

// Labels the charge's motion from its velocity and acceleration, and reports a label only once it
// has lasted. Update classifies each tick, counts how long Candidate has stayed the same, and
// copies it to Last when it is due to be reported.
TMotionNarrator::TCompass TMotionNarrator::CompassOf(TVector2D direction) {
  if (direction.X == 0.0 && direction.Y == 0.0) return TCompass::None;
  // Eight sectors of 45 degrees, the first centred on the positive x axis.
  const double turns = std::atan2(direction.Y, direction.X) / (2.0 * std::numbers::pi);
  // The rounded value runs from -4 to 4, and the mask wraps the negative ones: straight down is
  // -0.25 turns, -2, and so sector 6.
  const int sector = static_cast<int>(std::lround(turns * 8.0)) & 7;
  static constexpr TCompass Sectors[8] = {TCompass::Right,  TCompass::UpRight,  TCompass::Up,
                                          TCompass::UpLeft, TCompass::Left,     TCompass::DownLeft,
                                          TCompass::Down,   TCompass::DownRight};
  return Sectors[sector];
}

TMotionNarrator::TMotion TMotionNarrator::Classify(TVector2D beta, TVector2D betaDot) {
  const double speed = std::hypot(beta.X, beta.Y);
  const double accel = std::hypot(betaDot.X, betaDot.Y);
  if (accel < SteadyAcceleration) {
    if (speed < RestSpeed) return TMotion{TKind::AtRest, TCompass::None};
    return TMotion{TKind::Steady, CompassOf(beta)};
  }
  // Starting from rest: the push gives the direction.
  if (speed < RestSpeed) return TMotion{TKind::SpeedingUp, CompassOf(betaDot)};
  // Dot and cross product split the acceleration along and across the velocity; the speed is at
  // least RestSpeed here, so the division is defined.
  const double along = (betaDot.X * beta.X + betaDot.Y * beta.Y) / speed;
  const double across = (beta.X * betaDot.Y - beta.Y * betaDot.X) / speed;
  if (std::abs(across) > std::abs(along)) return TMotion{TKind::Turning, TCompass::None};
  return TMotion{along > 0.0 ? TKind::SpeedingUp : TKind::SlowingDown, CompassOf(beta)};
}

bool TMotionNarrator::Update(TVector2D beta, TVector2D betaDot) {
  const TMotion now = Classify(beta, betaDot);
  if (now == Candidate) {
    ++CandidateTicks;
  } else {
    Candidate = now;
    CandidateTicks = 1;
  }
  if (CandidateTicks < HoldTicks) return false;
  if (HasReported && Candidate == Last) return false;
  Last = Candidate;
  HasReported = true;
  return true;
}

void TMotionNarrator::Restart() {
  HasReported = false;
  // Candidate itself stays, but has to last HoldTicks ticks again.
  CandidateTicks = 0;
}

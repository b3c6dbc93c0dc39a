// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "TVector2D.h"

// The arrow keys as a hand on the mouse: while keys are held, the charge is
// dragged towards a point ahead of it in the direction they point, and that
// point runs further ahead the longer they are held, so the charge speeds up
// as under a drag that pulls away. Shift holds it to a quarter of the lead:
// slow, fine moves. When the last key is released the drag ends, and the
// charge coasts to a stop exactly as after a mouse release. The point is
// handed to the simulation driver's tick as a mouse drag's cursor is.
class TKeyDrive {
 public:
  enum class TKey { Left, Right, Up, Down };

  // Lead of the point ahead, in ticks of travel of the wave (TimeStep) per
  // tick held: a drag step is a fifth of the distance to the point, so the
  // charge's speed grows by a fifth of this, in fractions of the wave
  // speed, per tick held (about 0.05: from rest to 0.99 in some 20 ticks).
  static constexpr double LeadGrowthPerTick = 0.25;
  // The lead a held key reaches: five wave steps, whose fifth is the drag's
  // speed limit of 0.99.
  static constexpr double MaxLead = 5.0;
  static constexpr double FineFactor = 0.25;  // Shift: a quarter of the lead

  // A key went down (`fine`: with Shift) or up. Repeats of a held key change
  // nothing.
  void Press(TKey key, bool fine);
  void Release(TKey key);
  void ReleaseAll();

  // Some arrow key is held.
  bool Active() const;

  // Once per tick: the point the held keys drag the charge at `pos` towards
  // (model units; `timeStep` model units per tick), or nothing when no key
  // is held or the held keys cancel out.
  std::optional<TVector2D> NextCursor(TVector2D pos, double timeStep);

 private:
  std::array<bool, 4> Held{};
  bool Fine = false;
  int HeldTicks = 0;  // ticks since the first of the held keys went down
};

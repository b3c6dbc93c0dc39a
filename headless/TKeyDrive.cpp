// SPDX-License-Identifier: GPL-3.0-or-later

#include "TKeyDrive.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns held arrow keys into a target point that runs ahead of the charge. Press and Release only
// edit the held flags; NextCursor, meant to run once per tick, counts the ticks and derives the
// point from flags and count.
size_t Index(TKeyDrive::TKey key) {
  return static_cast<size_t>(key);
}

}  // namespace

void TKeyDrive::Press(TKey key, bool fine) {
  // A key that joins one already held keeps the lead built up so far.
  if (!Active()) HeldTicks = 0;
  Held[Index(key)] = true;
  Fine = fine;
}

void TKeyDrive::Release(TKey key) {
  Held[Index(key)] = false;
}

void TKeyDrive::ReleaseAll() {
  Held.fill(false);
}

bool TKeyDrive::Active() const {
  return std::any_of(Held.begin(), Held.end(), [](bool held) { return held; });
}

std::optional<TVector2D> TKeyDrive::NextCursor(TVector2D pos, double timeStep) {
  if (!Active()) return std::nullopt;
  ++HeldTicks;
  // Model y grows upwards, as on the screen's plot.
  const double dx = (Held[Index(TKey::Right)] ? 1.0 : 0.0) - (Held[Index(TKey::Left)] ? 1.0 : 0.0);
  const double dy = (Held[Index(TKey::Up)] ? 1.0 : 0.0) - (Held[Index(TKey::Down)] ? 1.0 : 0.0);
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return std::nullopt;
  // Reaches MaxLead after 20 ticks: 0.25 x 20 = 5.
  double lead = std::min(MaxLead, LeadGrowthPerTick * HeldTicks);
  if (Fine) lead *= FineFactor;
  // Dividing by the length gives a diagonal the same lead as a single key.
  const double ahead = lead * timeStep / length;
  return TVector2D{pos.X + dx * ahead, pos.Y + dy * ahead};
}

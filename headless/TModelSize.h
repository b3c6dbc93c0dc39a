// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>

// The size of the node grid: points per field line (ticks a node lives),
// field lines, and emitted rows between two node points.
struct TModelSize {
  int32_t PointsPerLine = 200;
  int32_t LineCount = 40;
  int32_t NodeInterval = 10;

  friend bool operator==(const TModelSize&, const TModelSize&) = default;
};

// The presets of Setup > Model Size, also --size on the command line.
inline constexpr TModelSize SmallModel{100, 20, 10};
inline constexpr TModelSize MediumModel{200, 40, 10};
inline constexpr TModelSize LargeModel{400, 40, 20};

// The node interval that goes with `pointsPerLine` points per line (at least
// 1): a twentieth of the line, but at least 10 ticks, as the presets have it.
// Much closer node points would crowd the wavefronts into a moire.
constexpr int32_t DefaultNodeInterval(int32_t pointsPerLine) {
  return std::clamp(std::max<int32_t>(10, pointsPerLine / 20), 1,
                    std::max<int32_t>(1, pointsPerLine));
}

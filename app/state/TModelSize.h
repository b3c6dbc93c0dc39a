// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

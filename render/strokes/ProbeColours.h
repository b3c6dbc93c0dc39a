// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "TColourScheme.h"
#include "TRgb.h"

// The colour of the probe with index Index (0 to 3), its marker on the plot
// and its traces in the Field Monitor. Four Okabe-Ito inks that stay apart
// for the common kinds of colour blindness: orange, sky blue, bluish green,
// reddish purple. On black they are used as they stand; on white the two
// light ones are taken darker so that a thin trace keeps its contrast. The
// markers carry an outline in the scheme's text colour besides, so that a
// probe stays visible over lines of a similar hue.
constexpr TRgb ProbeColour(size_t Index, TColourScheme Scheme) {
  constexpr TRgb Dark[] = {{230, 159, 0}, {86, 180, 233}, {0, 158, 115}, {204, 121, 167}};
  constexpr TRgb Light[] = {{200, 120, 0}, {40, 140, 200}, {0, 140, 100}, {180, 80, 140}};
  return Scheme == TColourScheme::Light ? Light[Index % 4] : Dark[Index % 4];
}

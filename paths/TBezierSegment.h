// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TVector2D.h"

// One cubic Bezier piece of a trajectory, in model units. P0 is the start and
// P3 the end; the end of one segment is the start of the next. P1 and P2 pull
// the curve: the derivative at the start is 3 (P1 - P0), at the end 3 (P3 - P2).
struct TBezierSegment {
  TVector2D P0;
  TVector2D P1;
  TVector2D P2;
  TVector2D P3;
};

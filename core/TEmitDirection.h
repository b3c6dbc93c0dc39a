// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One emission direction: a unit vector and its angle in radians. The angle
// is counted on continuously (see AberratedDirection), not folded into +-pi.
struct TEmitDirection {
  double X = 0.0;
  double Y = 0.0;
  double Angle = 0.0;
};

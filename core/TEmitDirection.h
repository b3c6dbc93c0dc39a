// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One emission direction: a unit vector and its angle in radians, in (-pi, pi].
struct TEmitDirection {
  double X = 0.0;
  double Y = 0.0;
  double Angle = 0.0;
};

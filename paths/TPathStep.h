// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One entry of the path table: the particle state for one animation tick.
struct TPathStep {
  double X = 0.0;     // position, model units
  double Y = 0.0;     // position, model units
  double DirX = 0.0;  // unit vector of the direction of motion
  double DirY = 0.0;
  double Speed = 0.0;  // fraction of the wave speed
  // The path's acceleration d beta / d t there, per model time unit: the
  // speed squared times the curve's curvature vector (the speed is the same
  // all along a sampled path).
  double AccelX = 0.0;
  double AccelY = 0.0;
};

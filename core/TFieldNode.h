// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One node of the field grid: a point emitted by the charge that flies outward
// at the wave speed. Row r of the grid holds the nodes emitted r ticks ago.
struct TFieldNode {
  double X = 0.0;  // current position, model units
  double Y = 0.0;
  double DX = 0.0;  // displacement per tick: TimeStep times the unit emission direction
  double DY = 0.0;
  double Angle = 0.0;   // angle of the emission direction, radians
  double Radius = 0.0;  // distance travelled since emission = radius of its wavefront
  double EmitX = 0.0;   // particle position at emission (0 when the emission point is not tracked)
  double EmitY = 0.0;
  bool IsNodePoint =
      false;           // every NodeInterval-th emitted row: drawn as wavefront and node points
  bool Valid = false;  // set by a reset, carried along by the ticks; no drawing reads it
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TEmitDirection.h"
#include "TFieldNode.h"
#include "TStatus.h"
#include "TVector2D.h"

// A literal, deliberately slow transcription of the field core: the grid is
// an array of rows that a tick shifts record by record, and a reset runs
// PointsPerLine full ticks. The fast core is checked against it node for node, and
// the benchmarks time it beside the fast core.
//
// The Thomas precession is transcribed from its statement: the
// angle advances by the rule of the two boosts between consecutive emission
// velocities, is folded into +-pi, and each rest direction is turned by it
// before the aberration. The fast core reaches the same directions by another
// route (it turns the direction of motion back instead), so the two agree to
// rounding, not bit for bit, while the precession is on. The far end
// continues each line's last piece after every tick; node angles are counted
// on continuously from the rest angles. Nodes emitted inside a tick are not
// transcribed: the tests check those against the exact field.
class TReferenceField {
 public:
  double TimeStep = 0.0;
  double InvTimeStep = 0.0;
  std::vector<TVector2D> RestDir;
  std::vector<TEmitDirection> EmitDir;
  std::vector<std::vector<TFieldNode>> Nodes;  // [row][column]
  TVector2D PrevPos;
  TVector2D Pos;
  double Beta = 0.0;
  TVector2D BetaDir;
  double ThomasAngle = 0.0;
  double ThomasWinding = 0.0;  // the same, not folded: node angles are continuous
  TVector2D EmittedVelocity;

  TStatus AllocateGrid(int32_t PointsPerLine, int32_t LineCount, double Length);
  void ComputeEmitDirections(int32_t LineCount, bool LightAberration, bool ThomasPrecession);
  void Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
               bool TrackEmissionPoint);
  TStatus Reset(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval, double Length,
                TVector2D StartPos, TVector2D StartVel, bool LightAberration,
                bool TrackEmissionPoint);
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "TEmitDirection.h"
#include "TFieldNode.h"
#include "TStatus.h"
#include "TVector2D.h"

// The field of a moving point charge, kept as a grid of nodes.
//
// Every tick the charge emits one node in each of LineCount + 1 directions (the
// last repeating the first, so a wavefront closes into a loop); the nodes then
// fly outward at the wave speed, 1. Row r holds the emission of r ticks ago,
// column j the nodes emitted with rest-frame direction RestDir[j]: joining a
// column gives one electric field line, joining a row one wavefront. Row PointsPerLine
// is not an emission: it holds the far end of every line, placed well outside
// the plot by Reset and drifting with the start velocity afterwards.
//
// Units: lengths in model units, speeds as fractions of the wave speed, time
// in ticks of TimeStep = Length / PointsPerLine.
//
// Storage. A node of row r < PointsPerLine satisfies X = EmitX + r * DX (it has
// travelled r steps from its emission point), so only the emission data is
// stored, and a tick does not move the stored rows at all: the rows form a
// ring, and a tick turns the ring by one place so that the slot of the oldest
// emission receives the new one. Node(r, j) rebuilds the full record. A tick
// therefore costs O(LineCount) instead of a pass over the whole grid, and Reset
// writes the result of PointsPerLine ticks directly. Positions agree with a
// step-by-step accumulation to rounding (about 1e-13 model units).
class TFieldSimulation {
 public:
  // Largest grid (rows x columns, far-end row included) that AllocateGrid
  // accepts: 4 million nodes keep a tick and a repaint interactive.
  static constexpr int64_t MaxNodeCount = 4'000'000;

  // --- Core fields -------------------------------------------------------
  double TimeStep = 0.0;           // model units a node travels per tick; also the tick length
  double InvTimeStep = 0.0;        // 1 / TimeStep: turns a displacement per tick into a speed
  std::vector<TVector2D> RestDir;  // LineCount + 1 uniform directions, angle j * 2 pi / LineCount
  std::vector<TEmitDirection> EmitDir;  // directions of the next emission
  TVector2D PrevPos;                    // particle position one tick earlier
  TVector2D Pos;                        // particle position; the next row is emitted here
  double Beta = 0.0;                    // speed, fraction of the wave speed
  TVector2D BetaDir;                    // unit vector of the direction of motion

  // Thomas precession (ThomasPrecession.h): the angle, radians within +-pi,
  // by which every line's rest direction has turned since the last reset.
  // It is 0 after a reset (the pre-filled field is that of uniform motion)
  // and stays 0 while light aberration or Thomas precession is off.
  double ThomasAngle = 0.0;
  // The velocity (Beta x BetaDir, Beta capped as the emission caps it; zero
  // at rest) of the last ComputeEmitDirections: where the next turn of
  // ThomasAngle starts.
  TVector2D EmittedVelocity;

  // Displacement per tick that the drag asked for in the last four
  // mouse-mode ticks, index 0 the newest, and the velocity they gave in the
  // last one (capped, zero at rest). Reset sets them to the start velocity,
  // so that a charge at rest after a reset is at rest in every respect.
  std::array<double, 4> RecentStepsX{};
  std::array<double, 4> RecentStepsY{};
  TVector2D MouseVelocity;

  // --- Operations ----------------------------------------------------------

  // Checks sizes before anything is allocated: PointsPerLine >= 2 (a reset reads rows
  // PointsPerLine - 1 and PointsPerLine - 2), LineCount >= 1 (directions are spaced by 2 pi /
  // LineCount), 1 <= NodeInterval <= PointsPerLine (a tick reads row NodeInterval), and at most
  // MaxNodeCount nodes.
  static TStatus CheckModelSize(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval);

  // Sizes the direction tables and the grid, sets TimeStep and RestDir. Refuses
  // (see CheckModelSize, NodeInterval not considered) without changing anything.
  // Entries whose indices exist before and after are kept; the grid is
  // meaningless until the next Reset.
  TStatus AllocateGrid(int32_t PointsPerLine, int32_t LineCount, double Length);

  // Fills EmitDir from RestDir, aberrated for the current velocity when
  // LightAberration is on. Beta is capped at 0.9999.
  //
  // With LightAberration and ThomasPrecession on, ThomasAngle first turns by
  // ThomasTurn(EmittedVelocity, velocity now) and the rest directions are
  // taken turned by it: the field lines follow the exact retarded field of a
  // charge on any path in the plane. Otherwise ThomasAngle is 0 and the
  // directions are exactly those of a fixed rest direction (the fixed-direction
  // construction, exact only for acceleration along the velocity). Either
  // way EmittedVelocity becomes the velocity now; calling it twice at the
  // same velocity gives the same directions.
  void ComputeEmitDirections(int32_t LineCount, bool LightAberration, bool ThomasPrecession);

  // One tick: every row moves one step outward, the oldest emission leaves the
  // grid, and a new row 0 is emitted at Pos (at the origin when
  // TrackEmissionPoint is off) in the directions of EmitDir. Does nothing when
  // the sizes do not match the allocated grid.
  void Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
               bool TrackEmissionPoint);

  // Fills the grid with the field of a charge that has moved uniformly with
  // StartVel long enough to arrive at StartPos now: row r was emitted r ticks
  // ago, at StartPos - r x TimeStep x StartVel, so row 0 is at StartPos and
  // the next tick's row follows at the regular spacing. Far ends 2 x Length
  // beyond the last row. ThomasAngle becomes 0, EmittedVelocity and the mouse
  // history the start velocity. Refuses sizes that do not match the
  // allocation or a NodeInterval outside 1..PointsPerLine, changing nothing.
  TStatus Reset(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval, double Length,
                TVector2D StartPos, TVector2D StartVel, bool LightAberration,
                bool TrackEmissionPoint);

  // Mouse mode only, after the drag moved Pos by the displacement it asks
  // for (zero when the charge is not held). Beta and BetaDir become the
  // average of the last four asked displacements per tick, and the charge
  // moves with the mean of the last tick's velocity and this one's from
  // PrevPos: its path is then smooth, and the velocity with which it emits
  // is its velocity at the place of emission. Then PrevPos := Pos.
  void UpdateMouseVelocity();

  // --- Grid access -------------------------------------------------------
  int32_t GridPointsPerLine() const {
    return Rows;
  }  // rows 0..GridPointsPerLine(), last is the far end
  int32_t GridLineCount() const { return Cols; }  // columns 0..GridLineCount()

  // The node of row r (0..PointsPerLine) and column j (0..LineCount).
  TFieldNode Node(int32_t r, int32_t j) const {
    if (r == Rows) return FarEnd[static_cast<size_t>(j)];
    const size_t i = SlotIndex(r, j);
    const TEmission& e = Emissions[i];
    const double rd = static_cast<double>(r);
    return TFieldNode{e.EmitX + rd * e.DX,
                      e.EmitY + rd * e.DY,
                      e.DX,
                      e.DY,
                      Angles[i],
                      rd * TimeStep,
                      e.EmitX,
                      e.EmitY,
                      Flags[i].IsNodePoint,
                      Flags[i].Valid};
  }

  // Position of a node, the quantity every drawing pass reads most.
  TVector2D NodePos(int32_t r, int32_t j) const {
    if (r == Rows)
      return TVector2D{FarEnd[static_cast<size_t>(j)].X, FarEnd[static_cast<size_t>(j)].Y};
    const TEmission& e = Emissions[SlotIndex(r, j)];
    const double rd = static_cast<double>(r);
    return TVector2D{e.EmitX + rd * e.DX, e.EmitY + rd * e.DY};
  }

  // Where row r (0..PointsPerLine - 1) was emitted: the particle position
  // then, or the origin when the emission point is not tracked. Every column
  // of a row shares it, since a tick emits all its directions from one point
  // and Reset places each row on the start path whatever its direction.
  TVector2D EmissionPoint(int32_t r) const {
    const TEmission& e = Emissions[SlotIndex(r, 0)];
    return TVector2D{e.EmitX, e.EmitY};
  }

  bool IsNodePoint(int32_t r, int32_t j) const {
    return r == Rows ? FarEnd[static_cast<size_t>(j)].IsNodePoint
                     : Flags[SlotIndex(r, j)].IsNodePoint;
  }

 private:
  // What a row keeps for its whole life, its emission, in three arrays so
  // that drawing a field line reads only the 32 bytes a position needs.
  struct TEmission {
    double EmitX = 0.0;
    double EmitY = 0.0;
    double DX = 0.0;
    double DY = 0.0;
  };
  struct TFlags {
    bool IsNodePoint = false;
    bool Valid = false;
  };

  // Column-major ring: column j occupies slots j * Rows .. j * Rows + Rows - 1,
  // row r of it sits at ring position (Head + r) mod Rows. Drawing walks a
  // column, which is then (at most two) contiguous runs.
  size_t SlotIndex(int32_t r, int32_t j) const {
    int32_t s = Head + r;
    if (s >= Rows) s -= Rows;
    return static_cast<size_t>(j) * static_cast<size_t>(Rows) + static_cast<size_t>(s);
  }

  int32_t Rows = 0;  // PointsPerLine of the allocation: ring rows 0..Rows-1, far end is row Rows
  int32_t Cols = 0;  // LineCount of the allocation: columns 0..Cols
  int32_t Head = 0;  // ring position of row 0
  std::vector<TEmission> Emissions;
  std::vector<double> Angles;  // radians, of the emission direction
  std::vector<TFlags> Flags;
  std::vector<TFieldNode> FarEnd;  // row PointsPerLine, moved by its own DX, DY
};

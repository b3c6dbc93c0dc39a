// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "TEmitDirection.h"
#include "TFieldNode.h"
#include "TStatus.h"
#include "TSubEmissionRing.h"
#include "TTickMotion.h"
#include "TVector2D.h"

// The field of a moving point charge, kept as a grid of nodes.
//
// Every tick the charge emits one node in each of LineCount + 1 directions (the
// last repeating the first, so a wavefront closes into a loop); the nodes then
// fly outward at the wave speed, 1. Row r holds the emission of r ticks ago,
// column j the nodes emitted with rest-frame direction RestDir[j]: joining a
// column gives one electric field line, joining a row one wavefront. Row PointsPerLine
// is not an emission: it is the far end of every line, which continues the
// line's last piece by twice the line length, beyond the plot; it is worked
// out from the oldest nodes whenever it is read, so it follows the line.
//
// Angles. The angle of a node's direction is counted on continuously: it is
// the line's rest angle (j 2 pi / LineCount) plus the Thomas winding plus the
// aberration's turn (within +-pi, see AberratedDirection). So two nodes of a
// line differ in angle by the signed turn the line made between their
// emissions, whatever its size, and two neighbouring nodes of a row by their
// positive gap; nothing that interpolates between nodes guesses a way round.
//
// Nodes inside the tick. A line whose direction turns by more than
// SplitTurn between two emissions (behind a charge circling near the wave
// speed, a line can sweep round by several radians in one tick) gets extra
// nodes, emitted at instants inside the tick from the state of the charge
// then (TTickMotion), so that no two consecutive nodes of that line differ
// by more than MaxNodeTurn. They are kept beside the ring (TSubEmissionRing),
// only where needed, and read with SubNodes and SubNode.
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
  // The same turn counted on without folding, radians: the node angles
  // carry it, so that they stay continuous while the frame precesses. When
  // the precession stops it keeps its whole turns (angles jump by less than
  // half a turn); a reset sets it to 0.
  double ThomasWinding = 0.0;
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

  // How the velocity changes within a tick, for the nodes emitted inside it:
  // the driver sets Even for a dragged charge, Turning for preset paths.
  TVelocityChange VelocityChange = TVelocityChange::Turning;

  // The charge's acceleration d beta / d t (per model time unit) at the next
  // emission, when its motion knows it: a preset path's own, from the
  // curvature of its curve; none for a dragged charge, whose velocity the
  // drag makes change evenly over each tick. Kept per row for the field
  // evaluation (RowAcceleration).
  std::optional<TVector2D> PathAcceleration;

  // A line whose direction turns by more than SplitTurn (radians) in one
  // tick gets nodes inside it, until no two consecutive nodes differ by more
  // than MaxNodeTurn. Up to 0.45 rad a tick the arc between two rows follows
  // the exact field closely (a circle at 0.9, whose lines turn by at most
  // 0.40 rad a tick, has its chords within 0.5 degrees at the 95th
  // percentile), so ordinary motion emits none and costs nothing more; with
  // pieces of 0.1 rad the lines of a charge circling at 0.999 stay within
  // 0.7 degrees (tests/core/InsideTickTest). Infinity turns it off.
  static constexpr double SplitTurn = 0.45;
  double MaxNodeTurn = 0.1;
  // At most 2^MaxSplitDepth nodes per line and tick: behind a charge at
  // 0.9999 a line can turn by 0.1 rad in a 2^-12 of a tick.
  static constexpr int32_t MaxSplitDepth = 12;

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
  // TrackEmissionPoint is off) in the directions of EmitDir. Lines that
  // turned by more than MaxNodeTurn since the last row also get nodes at
  // instants inside the tick, between the state the last row was emitted
  // with and the present one (see TTickMotion). Does nothing when the sizes
  // do not match the allocated grid.
  void Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
               bool TrackEmissionPoint);

  // Fills the grid with the field of a charge that has moved uniformly with
  // StartVel long enough to arrive at StartPos now: row r was emitted r ticks
  // ago, at StartPos - r x TimeStep x StartVel, so row 0 is at StartPos and
  // the next tick's row follows at the regular spacing. Far ends 2 x Length
  // beyond the last row. ThomasAngle becomes 0, EmittedVelocity and the mouse
  // history the start velocity; no nodes inside ticks. Refuses sizes that do not match the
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
    if (r == Rows) return FarNode(j);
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
    if (r == Rows) return FarEndPos(j);
    const TEmission& e = Emissions[SlotIndex(r, j)];
    const double rd = static_cast<double>(r);
    return TVector2D{e.EmitX + rd * e.DX, e.EmitY + rd * e.DY};
  }

  // Whether the tick between the emissions of rows r and r - 1 (1 <= r <=
  // PointsPerLine - 1) emitted nodes inside it, in any column.
  bool RowHasSubNodes(int32_t r) const { return SubEmissions.SlotHasAny(RingSlot(r - 1)); }

  // Positions [first, end) of the nodes column j got inside that tick, by
  // rising emission time: a line runs from Node(r - 1, j) through SubNode(r,
  // end - 1), ..., SubNode(r, first) to Node(r, j).
  std::pair<uint64_t, uint64_t> SubNodes(int32_t r, int32_t j) const {
    return SubEmissions.ColumnRange(RingSlot(r - 1), j);
  }

  // The node at Position of SubNodes(r, j), where it is now.
  TFieldNode SubNode(int32_t r, uint64_t Position) const {
    const TSubEmission& s = SubEmissions.At(Position);
    const double radius = (static_cast<double>(r) - s.Fraction) * TimeStep;
    return TFieldNode{s.EmitX + radius * s.DirX,
                      s.EmitY + radius * s.DirY,
                      TimeStep * s.DirX,
                      TimeStep * s.DirY,
                      s.Angle,
                      radius,
                      s.EmitX,
                      s.EmitY,
                      false,
                      true};
  }

  // Nodes emitted inside ticks that the grid keeps, for tests and benchmarks.
  uint64_t SubNodeCount() const { return SubEmissions.Size(); }

  // Where row r (0..PointsPerLine - 1) was emitted: the particle position
  // then, or the origin when the emission point is not tracked. Every column
  // of a row shares it, since a tick emits all its directions from one point
  // and Reset places each row on the start path whatever its direction.
  TVector2D EmissionPoint(int32_t r) const {
    const TEmission& e = Emissions[SlotIndex(r, 0)];
    return TVector2D{e.EmitX, e.EmitY};
  }

  // The state of the charge when row 0 was emitted.
  const TChargeState& NewestRowState() const { return RowState; }

  // The charge when row r (0..PointsPerLine - 1) was emitted: where it really
  // was (also when the emission point is not tracked) and its velocity,
  // fraction of the wave speed. The field evaluation (TRetardedField) reads
  // the charge's motion from these rows.
  const TChargeState& RowCharge(int32_t r) const {
    return RowCharges[static_cast<size_t>(RingSlot(r))];
  }

  // How the velocity changed in the tick that ended with row r's emission
  // (1 <= r <= PointsPerLine - 1 for a tick the grid holds both ends of).
  TVelocityChange RowVelocityChange(int32_t r) const {
    return RowChanges[static_cast<size_t>(RingSlot(r))];
  }

  // The acceleration PathAcceleration gave row r's emission (rows of a
  // reset's uniform motion: zero), if any.
  const std::optional<TVector2D>& RowAcceleration(int32_t r) const {
    return RowAccels[static_cast<size_t>(RingSlot(r))];
  }

  // The charge's mean acceleration d beta / d t, per model time unit (c = 1),
  // over the tick from row r's emission to row r - 1's (1 <= r <=
  // PointsPerLine - 1): the change of the rows' velocities over TimeStep. For
  // a dragged charge, whose velocity changes evenly, it is the acceleration
  // throughout the tick; zero between rows of the uniform motion a reset
  // pre-fills.
  TVector2D TickAcceleration(int32_t r) const {
    const TVector2D a = RowCharge(r).Velocity;
    const TVector2D b = RowCharge(r - 1).Velocity;
    return TVector2D{(b.X - a.X) * InvTimeStep, (b.Y - a.Y) * InvTimeStep};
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
  int32_t RingSlot(int32_t r) const {
    const int32_t s = Head + r;
    return s >= Rows ? s - Rows : s;
  }
  size_t SlotIndex(int32_t r, int32_t j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(Rows) + static_cast<size_t>(RingSlot(r));
  }

  // The far end of column j: the line's last piece (from its last node inside
  // a tick, if any, or from row PointsPerLine - 2, to row PointsPerLine - 1)
  // continued by twice the line length; along the oldest emission's direction
  // when that piece has no length.
  TVector2D FarEndPos(int32_t j) const;
  TFieldNode FarNode(int32_t j) const;

  // Emits, for each column whose angle turns by more than MaxNodeTurn from
  // row 1 to the new row 0, the nodes inside the tick into SubEmissions.
  void EmitInsideTick(const TChargeState& End, bool TrackEmissionPoint);

  int32_t Rows = 0;  // PointsPerLine of the allocation: ring rows 0..Rows-1, far end is row Rows
  int32_t Cols = 0;  // LineCount of the allocation: columns 0..Cols
  int32_t Head = 0;  // ring position of row 0
  std::vector<TEmission> Emissions;
  std::vector<double> Angles;  // radians, of the emission direction
  std::vector<TFlags> Flags;
  std::vector<TFieldNode> FarEnd;  // row PointsPerLine: only its marks are kept
  std::vector<double> RestAngle;   // LineCount + 1 angles j 2 pi / LineCount, radians
  TChargeState RowState;           // the charge when row 0 was emitted
  // Per ring slot: the charge at the row's emission, how the velocity
  // changed in the tick that ended with it, and the path's acceleration then.
  std::vector<TChargeState> RowCharges;
  std::vector<TVelocityChange> RowChanges;
  std::vector<std::optional<TVector2D>> RowAccels;
  TSubEmissionRing SubEmissions;  // nodes emitted inside ticks
  // The switches of the last ComputeEmitDirections, for the nodes inside the
  // next tick.
  bool EmittedWithAberration = false;
  bool EmittedWithPrecession = false;
};

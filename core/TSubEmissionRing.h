// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One node emitted at an instant inside a tick, where a field line turns too
// fast for the tick's own emissions to follow it.
struct TSubEmission {
  double EmitX = 0.0;  // particle position at the emission, model units
  double EmitY = 0.0;
  double DirX = 0.0;  // unit emission direction
  double DirY = 0.0;
  double Angle = 0.0;  // continuous angle of the direction, radians (see TFieldSimulation)
  double Fraction =
      0.0;             // instant inside the tick: 0 at the older row's emission, 1 at the newer's
  int32_t Column = 0;  // the field line
};

// The nodes emitted inside ticks, kept beside the ring of rows.
//
// Each ring slot of the grid owns the nodes emitted in the tick that ended
// with its row's emission. They are appended in emission order, slot after
// slot, and within a slot column by column and, for one column, by rising
// Fraction. A slot is only ever recycled when its row is the oldest, so its
// nodes are the oldest kept: the storage is a FIFO of records addressed by
// positions that only grow, over a power-of-two buffer that doubles when
// full. A tick without such nodes costs one range per slot and nothing else.
// Each slot also indexes where every column's nodes start, filled as they are
// appended, so that a drawing pass finds a column's nodes without a search.
class TSubEmissionRing {
 public:
  // Empties the ring, releasing its buffers, for a grid of Slots ring slots
  // and Columns columns (nodes of other columns are not kept).
  void Clear(int32_t Slots, int32_t Columns);

  // Starts the nodes of Slot, whose row is about to be emitted: the slot's
  // previous nodes (those of the oldest row) are dropped first.
  void BeginSlot(int32_t Slot);

  // Appends a node to the slot begun last.
  void Add(const TSubEmission& Node);

  bool SlotHasAny(int32_t Slot) const {
    const TRange& r = Ranges[static_cast<size_t>(Slot)];
    return r.End != r.Begin;
  }

  // Positions [first, end) of Slot's nodes of Column, by rising Fraction.
  std::pair<uint64_t, uint64_t> ColumnRange(int32_t Slot, int32_t Column) const;

  const TSubEmission& At(uint64_t Position) const { return Buffer[Position & Mask]; }

  // Nodes kept (including those of the oldest slot, which no line draws).
  uint64_t Size() const { return Head - Tail; }

 private:
  struct TRange {
    uint64_t Begin = 0;
    uint64_t End = 0;
    int32_t LastColumn = -1;  // the highest column whose start is indexed
  };
  void Grow();

  // Position of the first node of Column or a later column in Slot.
  uint64_t ColumnStart(int32_t Slot, int32_t Column) const {
    const TRange& r = Ranges[static_cast<size_t>(Slot)];
    if (Column > r.LastColumn) return r.End;
    return r.Begin + Starts[static_cast<size_t>(Slot) * static_cast<size_t>(ColumnCount) +
                            static_cast<size_t>(Column)];
  }

  std::vector<TSubEmission> Buffer;  // size a power of two, or empty
  uint64_t Mask = 0;                 // Buffer.size() - 1
  uint64_t Tail = 0;                 // position of the oldest node kept
  uint64_t Head = 0;                 // position the next node takes
  int32_t OpenSlot = -1;             // the slot Add appends to
  std::vector<TRange> Ranges;        // one per ring slot
  int32_t ColumnCount = 0;
  // Per slot and column, the column's first node's position less the slot's
  // Begin (a slot holds far fewer than 2^32 nodes); allocated with the first
  // node, so that grids that never turn fast carry none of it.
  std::vector<uint32_t> Starts;
};

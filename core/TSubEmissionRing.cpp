// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSubEmissionRing.h"

#include <algorithm>

void TSubEmissionRing::Clear(int32_t Slots, int32_t Columns) {
  Buffer = {};
  Starts = {};
  ColumnCount = std::max(Columns, 0);
  Mask = 0;
  Tail = 0;
  Head = 0;
  OpenSlot = -1;
  Ranges.assign(static_cast<size_t>(std::max(Slots, 0)), TRange{});
}

void TSubEmissionRing::BeginSlot(int32_t Slot) {
  TRange& r = Ranges[static_cast<size_t>(Slot)];
  // The slot's nodes are the oldest kept, so dropping them moves the tail to
  // their end; an empty slot (Begin == End) may lie anywhere behind the tail.
  if (r.End > Tail) Tail = r.End;
  r = TRange{Head, Head};
  OpenSlot = Slot;
}

void TSubEmissionRing::Add(const TSubEmission& Node) {
  if (OpenSlot < 0) return;
  TRange& r = Ranges[static_cast<size_t>(OpenSlot)];
  // Columns arrive in rising order within a slot; a node out of that order
  // or of the grid could not be found again, so it is not kept.
  if (Node.Column < r.LastColumn || Node.Column >= ColumnCount) return;
  if (Starts.empty()) Starts.assign(Ranges.size() * static_cast<size_t>(ColumnCount), 0);
  const size_t row = static_cast<size_t>(OpenSlot) * static_cast<size_t>(ColumnCount);
  while (r.LastColumn < Node.Column) {
    ++r.LastColumn;
    Starts[row + static_cast<size_t>(r.LastColumn)] = static_cast<uint32_t>(Head - r.Begin);
  }
  if (Head - Tail == Buffer.size()) Grow();
  Buffer[Head & Mask] = Node;
  ++Head;
  r.End = Head;
}

void TSubEmissionRing::Grow() {
  const size_t size = Buffer.empty() ? 1024 : 2 * Buffer.size();
  std::vector<TSubEmission> grown(size);
  const uint64_t mask = size - 1;
  for (uint64_t p = Tail; p != Head; ++p) grown[p & mask] = Buffer[p & Mask];
  Buffer = std::move(grown);
  Mask = mask;
}

std::pair<uint64_t, uint64_t> TSubEmissionRing::ColumnRange(int32_t Slot, int32_t Column) const {
  return {ColumnStart(Slot, Column), ColumnStart(Slot, Column + 1)};
}

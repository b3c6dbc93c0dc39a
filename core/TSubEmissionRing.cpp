// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSubEmissionRing.h"

#include <algorithm>

void TSubEmissionRing::Clear(int32_t Slots) {
  Buffer = {};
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
  if (Head - Tail == Buffer.size()) Grow();
  Buffer[Head & Mask] = Node;
  ++Head;
  Ranges[static_cast<size_t>(OpenSlot)].End = Head;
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
  const TRange& r = Ranges[static_cast<size_t>(Slot)];
  // Binary searches over the slot's nodes, which are ordered by column.
  uint64_t lo = r.Begin;
  uint64_t hi = r.End;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    if (At(mid).Column < Column) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const uint64_t first = lo;
  hi = r.End;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    if (At(mid).Column <= Column) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return {first, lo};
}

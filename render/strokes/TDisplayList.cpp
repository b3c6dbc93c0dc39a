// SPDX-License-Identifier: GPL-3.0-or-later

#include "TDisplayList.h"

#include <utility>

void TDisplayList::Clear() {
  // Last layer first, so that the first layer ends on top of the pool.
  while (!Layers.empty()) {
    Spare.push_back(std::move(Layers.back()));
    Layers.pop_back();
  }
}

void TDisplayList::Release() {
  const double share = FirstHalfShare;
  *this = TDisplayList{};
  FirstHalfShare = share;
}

TDrawLayer& TDisplayList::Begin(TLayerKind Kind, TRgb Pen, TRgb Brush) {
  if (Spare.empty()) {
    Layers.emplace_back();
  } else {
    Layers.push_back(std::move(Spare.back()));
    Spare.pop_back();
  }
  TDrawLayer& layer = Layers.back();
  layer.Kind = Kind;
  layer.Pen = Pen;
  layer.Brush = Brush;
  layer.Strokes.clear();
  layer.Points.clear();
  layer.Text.clear();
  layer.Samples.clear();
  layer.SamplesWidth = 0;
  layer.SamplesHeight = 0;
  return layer;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TDrawLayer.h"
#include "TStroke.h"

// The drawing of one frame, layer by layer, for any backend to paint.
//
// A display list is meant to be kept and refilled every frame: Clear() hands
// the layers to a spare pool with their storage, and Begin() takes them back,
// so once a frame of the same shape has been built no vector grows and nothing
// is allocated.
class TDisplayList {
 public:
  // The layers of the current frame, in drawing order.
  std::vector<TDrawLayer> Layers;
  // Width of the raster's lines, pixels: 1 (the fast path), or 2 or 3 for a
  // projector, which also widens the charge disc as many times. Vector
  // backends have their own width (TPictureStyle).
  int32_t LineWidthPx = 1;

  // Where a second thread builds its half of the stroke layers (see
  // TStrokeBuilder::AddColumnsOnThreads); kept with the frame so that it too
  // is allocated once.
  std::vector<TStroke> SecondHalfFieldLines;
  std::vector<TStroke> SecondHalfWavefronts;
  std::vector<TPixelPoint> SecondHalfNodePoints;
  // The share of the columns the first thread builds, balanced from frame to
  // frame (a view's costly columns stay where they are from one to the next).
  double FirstHalfShare = 0.5;
  // Which runs of grid rows can show in this frame
  // (TStrokeBuilder::FindShownRowRuns), kept for the same reason.
  std::vector<uint8_t> ShownRowRuns;
  // The retarded row of each point of the field-strength layer's lattice in
  // the last frame (TFieldStrengthMap::AddMap): where the next frame's
  // searches start. A point's row moves by a few at most from one tick to
  // the next; the rows found do not depend on where a search starts.
  std::vector<int32_t> MapRows;

  // Empties the frame, keeping every layer's storage for the next one.
  void Clear();

  // Empties the frame and frees all its storage: after a larger model or
  // view, whose frames the next ones will not need again.
  void Release();

  // Appends an empty layer (reusing a spare one and its capacity when there
  // is one) and returns it; valid until the next Begin() or Clear().
  TDrawLayer& Begin(TLayerKind Kind, TRgb Pen, TRgb Brush = TRgb{});

 private:
  // Cleared layers waiting for reuse; the back is the one the next Begin() takes,
  // so a frame rebuilt in the same order gets back the same storage per layer.
  std::vector<TDrawLayer> Spare;
};

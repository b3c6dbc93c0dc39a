// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TLayerKind.h"
#include "TPixelPoint.h"
#include "TRgb.h"
#include "TStroke.h"

// One layer of a frame: a batch of primitives sharing one pen (and, for the
// disc, one brush). Layers draw over one another in list order; within a layer
// all pixels have the same colour, so the order of its entries does not matter.
struct TDrawLayer {
  TLayerKind Kind = TLayerKind::Strokes;
  TRgb Pen;
  TRgb Brush;                       // only the disc fills
  std::vector<TStroke> Strokes;     // Kind Strokes
  std::vector<TPixelPoint> Points;  // Kind Disc, Squares, Polyline, Label
  std::string Text;                 // Kind Label, UTF-8
  // Kind Image: SamplesWidth x SamplesHeight colours, row by row from the
  // top, each 0xAARRGGBB premultiplied by its alpha (0: nothing there).
  // Sample (0, 0) belongs at pixel Points[0], the last one at Points[1]; the
  // pixels between are interpolated. A single column or row fills the
  // rectangle's width or height.
  std::vector<uint32_t> Samples;
  int32_t SamplesWidth = 0;
  int32_t SamplesHeight = 0;
};

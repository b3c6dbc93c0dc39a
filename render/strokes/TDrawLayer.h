// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
};

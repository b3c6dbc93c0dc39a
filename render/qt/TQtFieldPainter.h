// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TDisplayList.h"

class QImage;
class QPainter;

// Paints display lists on a QPainter, without anti-aliasing.
class TQtFieldPainter {
 public:
  // Through QPainter calls, layer by layer (lines batched per layer): for
  // printing, SVG and PDF, where the output must stay vector graphics.
  static void Paint(const TDisplayList& List, QPainter& Painter);

  // The screen path: clears Scratch (kept by the caller and reused; resized
  // to the painter's device when needed) to transparent, rasterizes the list
  // into it with TRasterCanvas and draws it with one drawImage at (0, 0).
  // Meant for a painter in device pixels (identity transform, pixel ratio 1).
  static void PaintRaster(const TDisplayList& List, QPainter& Painter, QImage& Scratch);

  // The screen path without the scratch image: when the painter paints a
  // 32-bit opaque-capable QImage (Format_RGB32 or ARGB32_Premultiplied) in
  // device pixels, plainly (source-over, full opacity) and clipped, if at
  // all, to whole rows, the list is rasterized straight into the image's
  // pixels and true is returned; the pixels are those PaintRaster leaves,
  // since the rasterizer writes only opaque colours. Otherwise nothing is
  // drawn and false is returned.
  static bool PaintInPlace(const TDisplayList& List, QPainter& Painter);

  // The raster path when FastRaster (the on-screen buffer; in place when it
  // can be), the vector path otherwise (pictures and paper), as the charts' field layers ask.
  static void Paint(const TDisplayList& List, QPainter& Painter, bool FastRaster, QImage& Scratch);
};

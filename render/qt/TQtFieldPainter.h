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

  // The raster path when FastRaster (the on-screen buffer), the vector path
  // otherwise (pictures and paper), as the charts' field layers ask.
  static void Paint(const TDisplayList& List, QPainter& Painter, bool FastRaster, QImage& Scratch);
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TDisplayList.h"

class QImage;
class QPainter;

// How a picture (an export, a print) draws its lines.
struct TPictureStyle {
  bool Antialiased = true;
  double LineWidthPx = 1.0;  // device pixels of the painter, whatever its transform
};

// Paints display lists on a QPainter.
class TQtFieldPainter {
 public:
  // Through QPainter calls, layer by layer (lines batched per layer): for
  // printing, SVG and PDF, where the output must stay vector graphics.
  // Without anti-aliasing, one-pixel lines, each stroke a line of its own.
  static void Paint(const TDisplayList& List, QPainter& Painter);

  // For pictures: the strokes of a layer joined into polylines wherever one
  // starts where (within a pixel) the one before ended, so that a field line
  // or a wavefront composed in line order (TFrameComposer::TLook) becomes one
  // path, broken only where strokes were left out (off the page or culled by
  // the builder); lines of Style's width with round joins, anti-aliased when
  // Style says so. Integer pixel coordinates are taken as pixel centres, so
  // that a level one-pixel line covers one row, as on screen.
  static void PaintPicture(const TDisplayList& List, QPainter& Painter, const TPictureStyle& Style);

  // How far, in the painter's own pixels (before its transform), a line of
  // the style's width reaches beyond its path, rounded up, plus a pixel of
  // smoothing: the frame's OverhangPx for a picture drawn by this painter.
  // A transform that shrinks to nothing gives the largest overhang.
  static int32_t PictureOverhangPx(const QPainter& Painter, const TPictureStyle& Style);

  // The screen path: clears Scratch (kept by the caller and reused; resized
  // to the painter's device when needed) to transparent, rasterizes the list
  // into it with TRasterCanvas and draws it with one drawImage at (0, 0).
  // Meant for a painter in device pixels (identity transform, pixel ratio 1).
  static void PaintRaster(const TDisplayList& List, QPainter& Painter, QImage& Scratch);

  // The screen path without the scratch image: when the painter's pixels can
  // be written directly (TPainterTarget: an image, or a widget's backing
  // store in its paint event), the list is rasterized straight into them and
  // true is returned; the pixels are those PaintRaster leaves, since the
  // rasterizer writes only opaque colours. Otherwise nothing is drawn and
  // false is returned.
  static bool PaintInPlace(const TDisplayList& List, QPainter& Painter);

  // The list's labels alone, through QPainter: what the raster leaves out.
  static void PaintLabels(const TDisplayList& List, QPainter& Painter);

  // The raster path when FastRaster (labels after it) (the on-screen buffer; in place when it
  // can be), the vector path otherwise (pictures and paper), as the charts' field layers ask.
  static void Paint(const TDisplayList& List, QPainter& Painter, bool FastRaster, QImage& Scratch);
};

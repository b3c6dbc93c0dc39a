// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TDisplayList.h"
#include "TPixelPoint.h"
#include "TRgb.h"
#include "TStroke.h"

// Draws display lists into a caller's 32-bit pixel buffer (0xAARRGGBB, rows
// of Stride pixels), without anti-aliasing: the fast on-screen path.
//
// Lines are 1 pixel wide with both end pixels drawn, and cover exactly the
// pixels that Qt's raster engine covers for a cosmetic 1-pixel pen between
// the same integer end points. Every line is clipped to the buffer before it
// is walked, so a stroke to a point millions of pixels away costs no more
// than its visible part.
class TRasterCanvas {
 public:
  // Pixels must hold Height rows of Stride >= Width pixels each.
  TRasterCanvas(uint32_t* Pixels, int32_t Width, int32_t Height, int32_t Stride);

  // The canvas of rows FirstRow .. FirstRow + RowCount - 1 of this one (cut
  // to its rows), drawn in this canvas' coordinates: it covers exactly the
  // pixels this canvas would cover in those rows. Bands that share no row
  // can be drawn at the same time.
  TRasterCanvas Band(int32_t FirstRow, int32_t RowCount) const;

  // Lists with at least this many strokes are drawn on two threads by
  // DrawOnThreads. bench_render's BM_RasterThreads, 1920 x 1080, draws the
  // 2000 x 200 frame (310,000 strokes) 1.5 times faster on two, and the
  // window tick of that model gains about a tenth; the default 200 x 40
  // frame (15,000) gains 1.45 times alone but not inside the window tick,
  // where the handover meets the rest of the repaint.
  static constexpr size_t TwoThreadStrokes = 50000;
  // Or when its images cover this many pixels: scaling up the field's
  // strength over a 1920 x 1080 chart is a few tenths of a millisecond.
  static constexpr int64_t TwoThreadImagePixels = 250000;

  // Draw(List), on two threads when TwoThreads and the canvas has two rows
  // or more: the top half of the rows on this one, the bottom half on
  // another. The pixels are the same as Draw's.
  void DrawOnThreads(const TDisplayList& List, bool TwoThreads);

  // True when List is large enough for DrawOnThreads to gain from a second
  // thread.
  bool UsesTwoThreads(const TDisplayList& List) const;

  // The opaque pixel value of a colour (equally valid premultiplied).
  static uint32_t Argb(TRgb Colour) {
    return 0xFF000000u | (static_cast<uint32_t>(Colour.R) << 16) |
           (static_cast<uint32_t>(Colour.G) << 8) | static_cast<uint32_t>(Colour.B);
  }

  // All layers, in order, with the list's line width.
  void Draw(const TDisplayList& List);
  // One layer; lines and the disc WidthPx wide.
  void DrawLayer(const TDrawLayer& Layer, int32_t WidthPx = 1);

  void DrawLine(const TStroke& Line, uint32_t Colour) { DrawLines(&Line, 1, Colour); }

  // Many lines in one colour: the bulk of a frame.
  void DrawLines(const TStroke* Lines, size_t Count, uint32_t Colour);

  // The same lines WidthPx pixels wide: each drawn WidthPx times, moved
  // across its major axis by whole pixels (rows for a flat line, columns
  // for a steep one; offsets 0, +1 for 2 and -1, 0, +1 for 3), so a wide
  // line costs WidthPx one-pixel lines. WidthPx 1 is DrawLines.
  void DrawWideLines(const TStroke* Lines, size_t Count, uint32_t Colour, int32_t WidthPx);

  // The charge disc around Centre: 11 pixels across, the pixels with
  // dx^2 + dy^2 <= 30 filled with Brush and those of them with a 4-neighbour
  // outside the disc in Pen; the same pixels as QPainter::drawEllipse of the
  // 10 x 10 rectangle at Centre - 5 with a cosmetic pen.
  void DrawDisc(TPixelPoint Centre, uint32_t Pen, uint32_t Brush);
  // The disc Scale times as wide (Scale >= 2): the pixels with dx^2 + dy^2
  // <= 30 Scale^2, those within Scale pixels of its edge in Pen.
  void DrawWideDisc(TPixelPoint Centre, uint32_t Pen, uint32_t Brush, int32_t Scale);

  // The 2 x 2 square of columns P.X-1..P.X and rows P.Y-1..P.Y.
  void DrawSquare(TPixelPoint P, uint32_t Colour);

  // An image layer (TLayerKind::Image): its samples interpolated bilinearly
  // over its rectangle (TImageScaler), each pixel laid over what is there
  // (premultiplied colours; an opaque pixel stays opaque).
  void DrawImage(const TDrawLayer& Layer);

  // An open polyline; fewer than two points draw nothing.
  void DrawPolyline(const std::vector<TPixelPoint>& Points, uint32_t Colour, int32_t WidthPx = 1);

 private:
  bool Contains(int32_t X, int32_t Y) const {
    return static_cast<uint32_t>(X) < static_cast<uint32_t>(Width) &&
           static_cast<uint32_t>(Y) < static_cast<uint32_t>(Height);
  }
  // X, Y in the caller's coordinates.
  void Put(int32_t X, int32_t Y, uint32_t Colour) {
    Y -= FirstRow;
    if (Contains(X, Y)) Pixels[static_cast<int64_t>(Y) * Stride + X] = Colour;
  }

  // A line whose ends are more than one pixel apart, in buffer rows.
  void DrawLongLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint32_t Colour);

  // A line of Length >= 2 steps along its major axis (rows when Steep,
  // columns otherwise) from (Major0, Minor0) to (Major0 + Length, Minor0 +
  // MinorDelta), |MinorDelta| <= Length, clipped to the buffer.
  template <bool Steep>
  void Walk(int32_t Major0, int32_t Minor0, int32_t Length, int32_t MinorDelta, uint32_t Colour);

  uint32_t* Pixels;
  int32_t Width;
  int32_t Height;
  int64_t Stride;  // pixels from one row to the next
  // The caller's row that Pixels' row 0 shows: a band's first row. Strokes
  // are moved by whole rows, which shifts a 16.16 minor coordinate by whole
  // units and a major one by whole steps, so a band walks the same pixels.
  int32_t FirstRow = 0;
};

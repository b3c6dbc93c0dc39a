// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRasterCanvas.h"

#include <algorithm>
#include <cmath>

#include "TImageScaler.h"
#include "TSecondThread.h"
#include "VectorRegisters.h"

namespace {

// Quotients rounded towards -infinity and +infinity, for a positive divisor.
int64_t FloorDiv(int64_t A, int64_t B) {
  const int64_t q = A / B;
  return (A % B != 0 && A < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t A, int64_t B) {
  const int64_t q = A / B;
  return (A % B != 0 && A > 0) ? q + 1 : q;
}

// The charge disc's squared radius, pixels^2.
constexpr int32_t DiscRadiusSq = 30;

// Half width, in pixels, of the charge disc's row at vertical offset Dy: the
// largest |dx| with dx^2 + Dy^2 <= DiscRadiusSq (a radius of 5.5 pixels, which gives
// the 11-pixel outline Qt draws for a 10-pixel box); -1 outside the disc.
constexpr int32_t DiscHalfWidth(int32_t Dy) {
  if (Dy < -5 || Dy > 5) return -1;
  int32_t w = 0;
  while ((w + 1) * (w + 1) + Dy * Dy <= DiscRadiusSq) ++w;
  return w;
}

// 16.16 slopes of the short lines that make up most of a field, so that they
// need no division: SlopeTable[Length][MinorDelta + ShortLine].
constexpr int32_t ShortLine = 32;
struct TSlopeTable {
  int32_t Slope[ShortLine][2 * ShortLine + 1] = {};
  constexpr TSlopeTable() {
    for (int32_t length = 1; length < ShortLine; ++length) {
      for (int32_t delta = -length; delta <= length; ++delta) {
        Slope[length][delta + ShortLine] = delta * 65536 / length;
      }
    }
  }
};
constexpr TSlopeTable SlopeTable;

// MinorDelta / Length in 16.16 fixed point, truncated towards zero.
int64_t SlopeOf(int32_t MinorDelta, int32_t Length) {
  if (Length < ShortLine) return SlopeTable.Slope[Length][MinorDelta + ShortLine];
  if (Length < 32768) return MinorDelta * 65536 / Length;  // fits 32 bits
  return static_cast<int64_t>(MinorDelta) * 65536 / Length;
}

}  // namespace

TRasterCanvas::TRasterCanvas(uint32_t* Pixels, int32_t Width, int32_t Height, int32_t Stride)
    : Pixels(Pixels), Width(Width), Height(Height), Stride(Stride) {}

TRasterCanvas TRasterCanvas::Band(int32_t First, int32_t RowCount) const {
  const int32_t top = std::clamp(First, 0, Height);
  const int32_t end = std::clamp(First + std::max(RowCount, 0), top, Height);
  TRasterCanvas band(Pixels + static_cast<int64_t>(top) * Stride, Width, end - top,
                     static_cast<int32_t>(Stride));
  band.FirstRow = FirstRow + top;
  return band;
}

bool TRasterCanvas::UsesTwoThreads(const TDisplayList& List) const {
  size_t strokes = 0;
  int64_t imagePixels = 0;
  for (const TDrawLayer& layer : List.Layers) {
    strokes += layer.Strokes.size();
    if (layer.Kind == TLayerKind::Image && layer.Points.size() >= 2) {
      imagePixels += static_cast<int64_t>(layer.Points[1].X - layer.Points[0].X + 1) *
                     static_cast<int64_t>(layer.Points[1].Y - layer.Points[0].Y + 1);
    }
  }
  return strokes >= TwoThreadStrokes || imagePixels >= TwoThreadImagePixels;
}

void TRasterCanvas::DrawOnThreads(const TDisplayList& List, bool TwoThreads) {
  if (!TwoThreads || Height < 2) {
    Draw(List);
    return;
  }
  // Each thread writes only its own rows and reads only the list.
  const int32_t half = Height / 2;
  TRasterCanvas top = Band(0, half);
  TRasterCanvas bottom = Band(half, Height - half);
  TSecondThread::Shared().RunBoth([&top, &List] { top.Draw(List); },
                                  [&bottom, &List] { bottom.Draw(List); });
}

void TRasterCanvas::Draw(const TDisplayList& List) {
  // The canvas is often Qt's image, just filled by Qt's AVX2 code
  // (VectorRegisters.h).
  ClearUpperVectorHalves();
  for (const TDrawLayer& layer : List.Layers) {
    DrawLayer(layer, List.LineWidthPx);
  }
}

void TRasterCanvas::DrawLayer(const TDrawLayer& Layer, int32_t WidthPx) {
  const uint32_t pen = Argb(Layer.Pen);
  switch (Layer.Kind) {
    case TLayerKind::Strokes:
      DrawWideLines(Layer.Strokes.data(), Layer.Strokes.size(), pen, WidthPx);
      break;
    case TLayerKind::Disc:
      for (const TPixelPoint& p : Layer.Points) {
        if (WidthPx > 1) {
          DrawWideDisc(p, pen, Argb(Layer.Brush), WidthPx);
        } else {
          DrawDisc(p, pen, Argb(Layer.Brush));
        }
      }
      break;
    case TLayerKind::Squares:
      for (const TPixelPoint& p : Layer.Points) DrawSquare(p, pen);
      break;
    case TLayerKind::Polyline:
      DrawPolyline(Layer.Points, pen, WidthPx);
      break;
    case TLayerKind::Label:
      break;  // no fonts here: the toolkit writes it (TQtFieldPainter)
    case TLayerKind::Image:
      DrawImage(Layer);
      break;
  }
}

void TRasterCanvas::DrawImage(const TDrawLayer& Layer) {
  const int32_t w = Layer.SamplesWidth;
  const int32_t h = Layer.SamplesHeight;
  if (w < 1 || h < 1 || Layer.Points.size() < 2 ||
      Layer.Samples.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
    return;
  }
  const TPixelPoint a = Layer.Points[0];
  const TPixelPoint b = Layer.Points[1];
  const int32_t left = std::max(a.X, 0);
  const int32_t right = std::min(b.X, Width - 1);
  const int32_t top = std::max(a.Y, FirstRow);
  const int32_t bottom = std::min(b.Y, FirstRow + Height - 1);
  if (left > right || top > bottom) return;
  TImageScaler scaler(Layer, left, right);
  for (int32_t y = top; y <= bottom; ++y) {
    scaler.LayRow(y, Pixels + static_cast<int64_t>(y - FirstRow) * Stride + left);
  }
}

void TRasterCanvas::DrawWideLines(const TStroke* Lines, size_t Count, uint32_t Colour,
                                  int32_t WidthPx) {
  if (WidthPx <= 1) {
    DrawLines(Lines, Count, Colour);
    return;
  }
  // Offsets -(W-1)/2 .. W/2: centred for 3, the extra pixel below or right
  // for 2.
  const int32_t first = -(WidthPx - 1) / 2;
  const int32_t last = WidthPx / 2;
  // Moved copies in chunks, so that each pass over a chunk is DrawLines'
  // own loop.
  constexpr size_t Chunk = 256;
  TStroke moved[Chunk];
  for (size_t start = 0; start < Count; start += Chunk) {
    const size_t n = std::min(Chunk, Count - start);
    DrawLines(Lines + start, n, Colour);  // offset 0, in place
    for (int32_t offset = first; offset <= last; ++offset) {
      if (offset == 0) continue;
      for (size_t i = 0; i < n; ++i) {
        TStroke s = Lines[start + i];
        const int32_t dx = s.X2 - s.X1;
        const int32_t dy = s.Y2 - s.Y1;
        // Across the major axis: a flat line is thickened in rows.
        if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
          s.Y1 += offset;
          s.Y2 += offset;
        } else {
          s.X1 += offset;
          s.X2 += offset;
        }
        moved[i] = s;
      }
      DrawLines(moved, n, Colour);
    }
  }
}

void TRasterCanvas::DrawLines(const TStroke* Lines, size_t Count, uint32_t Colour) {
  // The buffer geometry in locals: a pixel store could otherwise alias the
  // members and force them to be reloaded after every pixel. The end points
  // stay in registers too: the long lines' call takes them by value.
  uint32_t* const pixels = Pixels;
  const int32_t width = Width;
  const int32_t height = Height;
  const int64_t stride = Stride;
  const auto inside = [width, height](int32_t X, int32_t Y) {
    return static_cast<uint32_t>(X) < static_cast<uint32_t>(width) &&
           static_cast<uint32_t>(Y) < static_cast<uint32_t>(height);
  };
  const int32_t firstRow = FirstRow;
  for (const TStroke* stroke = Lines; stroke != Lines + Count; ++stroke) {
    // In buffer rows. End points are clamped to +-2^28 by the axes and a
    // band starts at most a buffer's height down, so nothing here overflows.
    const int32_t x1 = stroke->X1;
    const int32_t y1 = stroke->Y1 - firstRow;
    const int32_t x2 = stroke->X2;
    const int32_t y2 = stroke->Y2 - firstRow;
    // Both ends beyond the same edge: nothing of the stroke is visible.
    if ((x1 & x2) < 0 || (y1 & y2) < 0 || std::min(x1, x2) >= width || std::min(y1, y2) >= height) {
      continue;
    }
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    const int32_t adx = dx < 0 ? -dx : dx;
    const int32_t ady = dy < 0 ? -dy : dy;
    const bool bothInside = inside(x1, y1) && inside(x2, y2);
    if ((adx | ady) <= 1) {
      // At most one pixel apart, as most strokes of a dense field: the
      // stroke is its two ends.
      if (bothInside) {
        pixels[y1 * stride + x1] = Colour;
        pixels[y2 * stride + x2] = Colour;
      } else {
        if (inside(x1, y1)) pixels[y1 * stride + x1] = Colour;
        if (inside(x2, y2)) pixels[y2 * stride + x2] = Colour;
      }
      continue;
    }
    if (adx < ShortLine && ady < ShortLine && bothInside) {
      // A short line within the buffer, as the arc pieces of a field mostly
      // are: Walk's steps without its clipping, from the end with the
      // smaller row or column, the slope from the table.
      if (adx < ady) {
        const bool down = dy > 0;
        const int32_t x0 = down ? x1 : x2;
        const int32_t y0 = down ? y1 : y2;
        const int32_t inc = SlopeTable.Slope[ady][(down ? dx : -dx) + ShortLine];
        int64_t f = static_cast<int64_t>(x0) * 65536 + (inc > 0 ? inc - (inc >> 1) : 0);
        uint32_t* row = pixels + y0 * stride;
        for (int32_t k = 0; k <= ady; ++k, row += stride, f += inc) row[f >> 16] = Colour;
      } else {
        const bool right = dx > 0;
        const int32_t x0 = right ? x1 : x2;
        const int32_t y0 = right ? y1 : y2;
        const int32_t inc = SlopeTable.Slope[adx][(right ? dy : -dy) + ShortLine];
        int64_t f = static_cast<int64_t>(y0) * 65536 + (inc > 0 ? inc - (inc >> 1) : 0);
        uint32_t* column = pixels + x0;
        if (inc == 0) {
          // A level line: one run of a row.
          std::fill(column + y0 * stride, column + y0 * stride + adx + 1, Colour);
        } else {
          for (int32_t k = 0; k <= adx; ++k, ++column, f += inc) {
            column[(f >> 16) * stride] = Colour;
          }
        }
      }
      continue;
    }
    DrawLongLine(x1, y1, x2, y2, Colour);
  }
}

void TRasterCanvas::DrawLongLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint32_t Colour) {
  const int32_t Dx = X2 - X1;
  const int32_t Dy = Y2 - Y1;
  const int32_t adx = Dx < 0 ? -Dx : Dx;
  const int32_t ady = Dy < 0 ? -Dy : Dy;
  // One pixel per row for steep lines, per column otherwise (diagonals
  // included), walked from the end with the smaller row or column, as Qt does.
  if (adx < ady) {
    if (Dy > 0) {
      Walk<true>(Y1, X1, ady, Dx, Colour);
    } else {
      Walk<true>(Y2, X2, ady, -Dx, Colour);
    }
  } else {
    if (Dx > 0) {
      Walk<false>(X1, Y1, adx, Dy, Colour);
    } else {
      Walk<false>(X2, Y2, adx, -Dy, Colour);
    }
  }
}

template <bool Steep>
void TRasterCanvas::Walk(int32_t Major0, int32_t Minor0, int32_t Length, int32_t MinorDelta,
                         uint32_t Colour) {
  const int64_t majorSize = Steep ? Height : Width;
  const int64_t minorSize = Steep ? Width : Height;

  // The minor coordinate at step k is (Base + k * Inc) >> 16: Inc is the
  // slope in 16.16 fixed point truncated towards zero, and rising lines start
  // half a step ahead. This is Qt's cosmetic stroker for integer end points,
  // pixel for pixel.
  const int64_t inc = SlopeOf(MinorDelta, Length);
  const int64_t base = static_cast<int64_t>(Minor0) * 65536 + (inc > 0 ? inc - (inc >> 1) : 0);

  int64_t first = 0;
  int64_t last = Length;
  const int32_t minorLow = MinorDelta < 0 ? Minor0 + MinorDelta : Minor0;
  const int32_t minorHigh = MinorDelta < 0 ? Minor0 : Minor0 + MinorDelta;
  // The minor coordinate never leaves the range of the two ends, so a line
  // with both ends inside needs no clipping.
  const bool inside = Major0 >= 0 && Major0 + static_cast<int64_t>(Length) < majorSize &&
                      minorLow >= 0 && minorHigh < minorSize;
  if (!inside) {
    // Clip the step range to the steps whose pixel lies in the buffer: the
    // major coordinate directly, the minor one by solving the linear
    // inequality 0 <= Base + k * Inc <= MinorEnd for k.
    first = std::max<int64_t>(first, -static_cast<int64_t>(Major0));
    last = std::min<int64_t>(last, majorSize - 1 - Major0);
    const int64_t minorEnd = minorSize * 65536 - 1;
    if (inc > 0) {
      first = std::max(first, CeilDiv(-base, inc));
      last = std::min(last, FloorDiv(minorEnd - base, inc));
    } else if (inc < 0) {
      first = std::max(first, CeilDiv(base - minorEnd, -inc));
      last = std::min(last, FloorDiv(base, -inc));
    } else if (base < 0 || base > minorEnd) {
      return;
    }
    if (first > last) return;
  }

  int64_t f = base + first * inc;
  const int64_t stride = Stride;  // a local: pixel stores cannot change it
  if constexpr (Steep) {
    uint32_t* row = Pixels + (Major0 + first) * stride;
    for (int64_t k = first; k <= last; ++k, row += stride, f += inc) row[f >> 16] = Colour;
  } else {
    uint32_t* column = Pixels + (Major0 + first);
    for (int64_t k = first; k <= last; ++k, ++column, f += inc) column[(f >> 16) * stride] = Colour;
  }
}

void TRasterCanvas::DrawDisc(TPixelPoint Centre, uint32_t Pen, uint32_t Brush) {
  for (int32_t dy = -5; dy <= 5; ++dy) {
    const int32_t half = DiscHalfWidth(dy);
    // Pixels up to this far out have both vertical neighbours in the disc.
    const int32_t covered = std::min(DiscHalfWidth(dy - 1), DiscHalfWidth(dy + 1));
    for (int32_t dx = -half; dx <= half; ++dx) {
      const int32_t adx = dx < 0 ? -dx : dx;
      const bool rim = adx == half || adx > covered;
      Put(Centre.X + dx, Centre.Y + dy, rim ? Pen : Brush);
    }
  }
}

void TRasterCanvas::DrawWideDisc(TPixelPoint Centre, uint32_t Pen, uint32_t Brush, int32_t Scale) {
  const int32_t radiusSq = DiscRadiusSq * Scale * Scale;
  // The rim: the ring of Scale pixels inside the edge of the disc's radius
  // scaled by Scale.
  const double inner = (std::sqrt(static_cast<double>(DiscRadiusSq)) - 1.0) * Scale;
  const int32_t innerSq = static_cast<int32_t>(inner * inner);
  const int32_t reach = 6 * Scale;
  for (int32_t dy = -reach; dy <= reach; ++dy) {
    for (int32_t dx = -reach; dx <= reach; ++dx) {
      const int32_t d = dx * dx + dy * dy;
      if (d <= radiusSq) Put(Centre.X + dx, Centre.Y + dy, d > innerSq ? Pen : Brush);
    }
  }
}

void TRasterCanvas::DrawSquare(TPixelPoint P, uint32_t Colour) {
  Put(P.X - 1, P.Y - 1, Colour);
  Put(P.X, P.Y - 1, Colour);
  Put(P.X - 1, P.Y, Colour);
  Put(P.X, P.Y, Colour);
}

void TRasterCanvas::DrawPolyline(const std::vector<TPixelPoint>& Points, uint32_t Colour,
                                 int32_t WidthPx) {
  for (size_t i = 1; i < Points.size(); ++i) {
    const TStroke piece{Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y};
    DrawWideLines(&piece, 1, Colour, WidthPx);
  }
}

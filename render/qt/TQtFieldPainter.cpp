// SPDX-License-Identifier: GPL-3.0-or-later

#include "TQtFieldPainter.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ChartStyle.h"
#include "TPainterTarget.h"
#include "TRasterCanvas.h"

namespace {

// Primitives go to the painter in chunks of this many, converted on the
// stack: batched without allocating.
constexpr size_t ChunkSize = 1024;

// 1-pixel solid pen whatever the painter's transform.
QPen CosmeticPen(TRgb Colour) {
  QPen pen(ToQColor(Colour));
  pen.setCosmetic(true);
  return pen;
}

// Strokes whose bounding box misses the page cannot show. A vector writer
// would still record each of them (Qt's SVG writer opens a group per
// clipped line), so a small picture of a large model grew to hundreds of
// megabytes of invisible lines; they are left out, once for every vector
// output. Boxes that touch the page are kept whole.
class TPageCull {
 public:
  explicit TPageCull(const QPainter& Painter) {
    const QRect page = Painter.device() != nullptr
                           ? QRect(0, 0, Painter.device()->width(), Painter.device()->height())
                           : QRect();
    Visible = Painter.worldTransform().inverted().mapRect(page).adjusted(-2, -2, 2, 2);
    Active = !page.isEmpty() && Painter.worldTransform().isInvertible();
  }
  bool Misses(const TStroke& s) const {
    return Active &&
           (std::max(s.X1, s.X2) < Visible.left() || std::min(s.X1, s.X2) > Visible.right() ||
            std::max(s.Y1, s.Y2) < Visible.top() || std::min(s.Y1, s.Y2) > Visible.bottom());
  }

 private:
  QRect Visible;
  bool Active = false;
};

void PaintStrokes(const TDrawLayer& Layer, QPainter& Painter) {
  Painter.setPen(CosmeticPen(Layer.Pen));
  const TPageCull cull(Painter);
  std::array<QLine, ChunkSize> chunk;
  size_t n = 0;
  for (const TStroke& s : Layer.Strokes) {
    if (cull.Misses(s)) continue;
    chunk[n++] = QLine(s.X1, s.Y1, s.X2, s.Y2);
    if (n == ChunkSize) {
      Painter.drawLines(chunk.data(), static_cast<int>(n));
      n = 0;
    }
  }
  if (n > 0) Painter.drawLines(chunk.data(), static_cast<int>(n));
}

// The layer's points as one open line in Pen; fewer than two draw nothing.
// One path, so that a wide or smoothed pen joins every corner.
void PaintPolyline(const TDrawLayer& Layer, QPainter& Painter, const QPen& Pen) {
  if (Layer.Points.size() < 2) return;
  QPolygon points;
  points.reserve(static_cast<int>(Layer.Points.size()));
  for (const TPixelPoint& p : Layer.Points) points.append(QPoint(p.X, p.Y));
  Painter.setPen(Pen);
  Painter.drawPolyline(points);
}

// True when a stroke starting at (X, Y) continues a line that ends at
// Last: arcs end on their node's polar point, which may round a pixel away
// from the node's own pixel where the next segment starts.
bool Continues(QPoint Last, int32_t X, int32_t Y) {
  return std::abs(Last.x() - X) <= 1 && std::abs(Last.y() - Y) <= 1;
}

// A layer's strokes as polylines: a stroke that continues the one before
// extends its line, any other starts a new line. A line's points are kept
// in one polygon reused from line to line.
void PaintJoinedStrokes(const TDrawLayer& Layer, QPainter& Painter, const QPen& Pen) {
  Painter.setPen(Pen);
  const TPageCull cull(Painter);
  QPolygon line;
  const auto flush = [&] {
    if (line.size() >= 2) Painter.drawPolyline(line);
    line.clear();
  };
  for (const TStroke& s : Layer.Strokes) {
    if (cull.Misses(s)) {
      flush();
      continue;
    }
    if (line.isEmpty() || !Continues(line.back(), s.X1, s.Y1)) {
      flush();
      line.append(QPoint(s.X1, s.Y1));
    } else if (line.back() != QPoint(s.X1, s.Y1)) {
      line.append(QPoint(s.X1, s.Y1));
    }
    line.append(QPoint(s.X2, s.Y2));
  }
  flush();
}

// The charge disc: 10 pixels across, outlined with a hairline.
void PaintDisc(const TDrawLayer& Layer, QPainter& Painter) {
  Painter.setPen(CosmeticPen(Layer.Pen));
  Painter.setBrush(ToQColor(Layer.Brush));
  for (const TPixelPoint& p : Layer.Points) Painter.drawEllipse(QRect(p.X - 5, p.Y - 5, 10, 10));
  Painter.setBrush(Qt::NoBrush);
}

// Node points: 2 x 2 pixel squares centred on the node.
void PaintSquares(const TDrawLayer& Layer, QPainter& Painter) {
  const QColor colour = ToQColor(Layer.Pen);
  for (const TPixelPoint& p : Layer.Points) Painter.fillRect(QRect(p.X - 1, p.Y - 1, 2, 2), colour);
}

// A label: its text in the pen colour, the baseline's left end at the
// point, 12 pixels high (as many times larger as the list's lines are wide).
void PaintLabel(const TDrawLayer& Layer, QPainter& Painter, int32_t Scale) {
  if (Layer.Points.empty() || Layer.Text.empty()) return;
  QFont font = Painter.font();
  font.setPixelSize(12 * std::max(1, Scale));
  Painter.setFont(font);
  Painter.setPen(ToQColor(Layer.Pen));
  Painter.drawText(QPoint(Layer.Points[0].X, Layer.Points[0].Y),
                   QString::fromUtf8(Layer.Text.c_str()));
}

// An image layer through QPainter, scaled up smoothly: each sample centred
// on its pixel (Points[0] the first sample's, Points[1] the last's), a
// single column or row spread over the rectangle. The painter's transform
// must map pixels to pixels (no half-pixel shift).
void PaintImage(const TDrawLayer& Layer, QPainter& Painter) {
  const int32_t w = Layer.SamplesWidth;
  const int32_t h = Layer.SamplesHeight;
  if (w < 1 || h < 1 || Layer.Points.size() < 2 ||
      Layer.Samples.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
    return;
  }
  const QImage samples(reinterpret_cast<const uchar*>(Layer.Samples.data()), w, h, w * 4,
                       QImage::Format_ARGB32_Premultiplied);
  const auto span = [](int32_t A, int32_t B, int32_t Count) {
    // From the edge of the first sample's cell to that of the last's.
    if (Count < 2) return std::pair<double, double>{A, B + 1.0};
    const double cell = static_cast<double>(B - A) / (Count - 1);
    return std::pair<double, double>{A + 0.5 - 0.5 * cell, B + 0.5 + 0.5 * cell};
  };
  const auto [x0, x1] = span(Layer.Points[0].X, Layer.Points[1].X, w);
  const auto [y0, y1] = span(Layer.Points[0].Y, Layer.Points[1].Y, h);
  Painter.save();
  Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  Painter.drawImage(QRectF(QPointF(x0, y0), QPointF(x1, y1)), samples);
  Painter.restore();
}

}  // namespace

void TQtFieldPainter::PaintLabels(const TDisplayList& List, QPainter& Painter) {
  Painter.save();
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const TDrawLayer& layer : List.Layers) {
    if (layer.Kind == TLayerKind::Label) PaintLabel(layer, Painter, List.LineWidthPx);
  }
  Painter.restore();
}

void TQtFieldPainter::PaintPicture(const TDisplayList& List, QPainter& Painter,
                                   const TPictureStyle& Style) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, Style.Antialiased);
  Painter.setBrush(Qt::NoBrush);
  QPen linePen;
  linePen.setCosmetic(true);
  linePen.setWidthF(Style.LineWidthPx);
  linePen.setCapStyle(Qt::RoundCap);
  linePen.setJoinStyle(Qt::RoundJoin);
  // Pixel (x, y) is the square from (x, y) to (x + 1, y + 1): its centre is
  // half a pixel on. Without the shift a smoothed one-pixel line would
  // straddle two rows at half strength.
  const QTransform centred = QTransform::fromTranslate(0.5, 0.5) * Painter.worldTransform();
  const QTransform plain = Painter.worldTransform();
  for (const TDrawLayer& layer : List.Layers) {
    const bool onPixels = layer.Kind == TLayerKind::Squares || layer.Kind == TLayerKind::Image;
    Painter.setWorldTransform(onPixels ? plain : centred);
    switch (layer.Kind) {
      case TLayerKind::Strokes:
        linePen.setColor(ToQColor(layer.Pen));
        PaintJoinedStrokes(layer, Painter, linePen);
        break;
      case TLayerKind::Disc:
        PaintDisc(layer, Painter);
        break;
      case TLayerKind::Squares:
        PaintSquares(layer, Painter);
        break;
      case TLayerKind::Polyline:
        linePen.setColor(ToQColor(layer.Pen));
        PaintPolyline(layer, Painter, linePen);
        break;
      case TLayerKind::Label:
        PaintLabel(layer, Painter, 1);
        break;
      case TLayerKind::Image:
        PaintImage(layer, Painter);
        break;
    }
  }
  Painter.restore();
}

int32_t TQtFieldPainter::PictureOverhangPx(const QPainter& Painter, const TPictureStyle& Style) {
  // The pen is cosmetic: LineWidthPx device pixels, which are 1 / scale of
  // the painter's own, scale the smaller stretch of the transform.
  const QTransform t = Painter.deviceTransform();
  const double scale = std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  constexpr double largest = 1 << 20;
  const double halfPen = 0.5 * std::max(Style.LineWidthPx, 1.0) / scale;
  if (!(halfPen < largest)) return static_cast<int32_t>(largest);  // also NaN
  return static_cast<int32_t>(std::ceil(halfPen)) + 1;
}

void TQtFieldPainter::Paint(const TDisplayList& List, QPainter& Painter) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setBrush(Qt::NoBrush);
  for (const TDrawLayer& layer : List.Layers) {
    switch (layer.Kind) {
      case TLayerKind::Strokes:
        PaintStrokes(layer, Painter);
        break;
      case TLayerKind::Disc:
        PaintDisc(layer, Painter);
        break;
      case TLayerKind::Squares:
        PaintSquares(layer, Painter);
        break;
      case TLayerKind::Polyline:
        PaintPolyline(layer, Painter, CosmeticPen(layer.Pen));
        break;
      case TLayerKind::Label:
        PaintLabel(layer, Painter, 1);
        break;
      case TLayerKind::Image:
        PaintImage(layer, Painter);
        break;
    }
  }
  Painter.restore();
}

void TQtFieldPainter::PaintRaster(const TDisplayList& List, QPainter& Painter, QImage& Scratch) {
  const QPaintDevice* device = Painter.device();
  if (device == nullptr) return;
  const QSize size(device->width(), device->height());
  if (size.isEmpty()) return;
  if (Scratch.size() != size || Scratch.format() != QImage::Format_ARGB32_Premultiplied) {
    Scratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
  }
  Scratch.fill(Qt::transparent);
  // Opaque colours are the same premultiplied or not.
  TRasterCanvas canvas(reinterpret_cast<uint32_t*>(Scratch.bits()), Scratch.width(),
                       Scratch.height(), static_cast<int32_t>(Scratch.bytesPerLine() / 4));
  canvas.DrawOnThreads(List, canvas.UsesTwoThreads(List));
  Painter.drawImage(QPoint(0, 0), Scratch);
}

bool TQtFieldPainter::PaintInPlace(const TDisplayList& List, QPainter& Painter) {
  const std::optional<TPainterTarget> target = TPainterTarget::Find(Painter);
  if (!target) return false;
  // Only the rows the clip leaves are drawn (QCustomPlot clips a layer to
  // its viewport moved up one pixel, which leaves out the bottom row); the
  // band draws in the whole device's coordinates, so the pixels are those
  // of the whole canvas.
  const TRasterCanvas device(target->Pixels, target->Width, target->Height, target->Stride);
  TRasterCanvas rows = device.Band(target->FirstRow, target->EndRow - target->FirstRow);
  rows.DrawOnThreads(List, rows.UsesTwoThreads(List));
  return true;
}

void TQtFieldPainter::Paint(const TDisplayList& List, QPainter& Painter, bool FastRaster,
                            QImage& Scratch) {
  if (FastRaster) {
    if (!PaintInPlace(List, Painter)) PaintRaster(List, Painter, Scratch);
    PaintLabels(List, Painter);
  } else {
    Paint(List, Painter);
  }
}

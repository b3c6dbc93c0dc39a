// SPDX-License-Identifier: GPL-3.0-or-later

#include "TProbeMarks.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "ChartStyle.h"
#include "ProbeColours.h"

void TProbeMarks::PaintMark(QPainter& painter, QPointF at, size_t k, TColourScheme scheme,
                            double lineWidthPx) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const TSchemeColours colours = SchemeColours(scheme);
  const double radius = RadiusPx * lineWidthPx;
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(2.0 * radius)));
  painter.setFont(font);
  const QColor ink = ToQColor(ProbeColour(k, scheme));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ToQColor(colours.Text), 4.0 * lineWidthPx));
  painter.drawEllipse(at, radius, radius);
  painter.setPen(QPen(ink, 2.0 * lineWidthPx));
  painter.drawEllipse(at, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(at, 1.5 * lineWidthPx, 1.5 * lineWidthPx);
  painter.setPen(ink);
  // The number's cell sits above and right of the ring.
  const QRectF cell(at + QPointF(radius + 2.0, -2.6 * radius), QSizeF(2.0 * radius, 2.6 * radius));
  painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, QString::number(k + 1));
  painter.restore();
}

void TProbeMarks::Paint(QPainter& painter, const std::vector<QPointF>& at, TColourScheme scheme,
                        double lineWidthPx, bool cached) {
  for (size_t k = 0; k < at.size(); ++k) {
    if (!cached) {
      PaintMark(painter, at[k], k, scheme, lineWidthPx);
      continue;
    }
    const QImage& sprite = Sprite(k % Count, painter, scheme, lineWidthPx);
    // The sprite's centre lies at a device pixel's centre; so does the
    // corner found here, at most half a pixel from the exact point.
    const qreal ratio = sprite.devicePixelRatio();
    const double cornerX = std::floor(at[k].x() * ratio) - CentrePx;
    const double cornerY = std::floor(at[k].y() * ratio) - CentrePx;
    painter.drawImage(QPointF(cornerX / ratio, cornerY / ratio), sprite);
  }
}

const QImage& TProbeMarks::Sprite(size_t k, const QPainter& painter, TColourScheme scheme,
                                  double lineWidthPx) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QFont& font = painter.font();
  if (scheme != SpriteScheme || lineWidthPx != SpriteLineWidthPx || ratio != SpritePixelRatio ||
      font != SpriteFont) {
    for (QImage& sprite : Sprites) sprite = QImage();
    SpriteScheme = scheme;
    SpriteLineWidthPx = lineWidthPx;
    SpritePixelRatio = ratio;
    SpriteFont = font;
  }
  QImage& sprite = Sprites[k];
  if (sprite.isNull()) {
    // Room for the ring with its outline and for the number above right of it.
    const double radius = RadiusPx * lineWidthPx;
    CentrePx = static_cast<int>(std::ceil((4.0 * radius + 2.0 * lineWidthPx + 4.0) * ratio));
    const int side = 2 * CentrePx + 1;
    sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    // Drawn at the chart's pixel ratio, so that the text is hinted as there.
    sprite.setDevicePixelRatio(ratio);
    QPainter into(&sprite);
    into.setFont(font);
    PaintMark(into, QPointF((CentrePx + 0.5) / ratio, (CentrePx + 0.5) / ratio), k, scheme,
              lineWidthPx);
    into.end();
  }
  return sprite;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPainterTarget.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <cstddef>

std::optional<TPainterTarget> TPainterTarget::Find(const QPainter& Painter) {
  const QPaintDevice* device = Painter.device();
  QPaintEngine* engine = Painter.paintEngine();
  QPaintDevice* target = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || target == nullptr || target->devType() != QInternal::Image) {
    return std::nullopt;
  }
  auto& image = *static_cast<QImage*>(target);
  if (image.format() != QImage::Format_RGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  // A widget's painter reaches the backing store through a translation to
  // the widget's place in the window: the device transform.
  const QTransform toImage = Painter.deviceTransform();
  if (image.devicePixelRatio() != 1.0 || !Painter.transform().isIdentity() ||
      toImage.type() > QTransform::TxTranslate || Painter.opacity() != 1.0 ||
      Painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return std::nullopt;
  }
  const QPoint origin(static_cast<int>(toImage.dx()), static_cast<int>(toImage.dy()));
  if (QPointF(origin) != QPointF(toImage.dx(), toImage.dy())) return std::nullopt;
  const QRect area(origin, QSize(device->width(), device->height()));
  if (area.isEmpty() || !image.rect().contains(area)) return std::nullopt;
  // The painter's clip is in the device's coordinates, the paint event's
  // (the engine's system clip; none for a plain image) in the image's.
  QRegion clip(QRect(QPoint(0, 0), area.size()));
  if (Painter.hasClipping()) clip &= Painter.clipRegion();
  const QRegion system = engine->systemClip();
  if (!system.isEmpty()) clip &= system.translated(-origin);
  TPainterTarget out;
  out.Stride = static_cast<int32_t>(image.bytesPerLine() / 4);
  out.Pixels = reinterpret_cast<uint32_t*>(image.bits()) +
               static_cast<std::ptrdiff_t>(origin.y()) * out.Stride + origin.x();
  out.Width = area.width();
  out.Height = area.height();
  if (!clip.isEmpty()) {
    if (clip.rectCount() != 1) return std::nullopt;
    const QRect rows = clip.boundingRect();
    if (rows.left() != 0 || rows.width() != area.width()) return std::nullopt;
    out.FirstRow = rows.top();
    out.EndRow = rows.bottom() + 1;
  }
  return out;
}

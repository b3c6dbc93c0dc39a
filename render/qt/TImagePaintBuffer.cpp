// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImagePaintBuffer.h"

TImagePaintBuffer::TImagePaintBuffer(const QSize& Size, double DevicePixelRatio)
    : QCPAbstractPaintBuffer(Size, DevicePixelRatio) {
  TImagePaintBuffer::reallocateBuffer();
}

QCPPainter* TImagePaintBuffer::startPainting() {
  // As QCustomPlot's own buffers under Qt 6: each item sets its hints.
  return new QCPPainter(&Buffer);
}

void TImagePaintBuffer::draw(QCPPainter* Painter) const {
  if (Painter != nullptr && Painter->isActive()) Painter->drawImage(0, 0, Buffer);
}

void TImagePaintBuffer::clear(const QColor& Colour) {
  // Anything not fully opaque is composited over the base; the buffers are
  // only ever cleared to transparent or to an opaque colour.
  Buffer.fill(Colour.alpha() == 255 ? Colour.rgb() : Base);
}

void TImagePaintBuffer::reallocateBuffer() {
  setInvalidated();
  const QSize pixels = mSize * mDevicePixelRatio;
  if (Buffer.size() != pixels) Buffer = QImage(pixels, QImage::Format_RGB32);
  Buffer.setDevicePixelRatio(mDevicePixelRatio);
}

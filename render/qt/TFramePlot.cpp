// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFramePlot.h"

#include <QPaintEvent>
#include <QPainter>

#include "TImagePaintBuffer.h"

TFramePlot::TFramePlot(QWidget* parent) : QCustomPlot(parent) {
  // QCustomPlot's "overlay" (the selection rectangle) is buffered so that it
  // can be redrawn alone; here it is redrawn with the rest, which the
  // animation does on every frame anyway.
  for (int i = 0; i < layerCount(); ++i) layer(i)->setMode(QCPLayer::lmLogical);
  mPaintBuffers.clear();
  mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(
      new TImagePaintBuffer(viewport().size(), bufferDevicePixelRatio())));
  // The base follows the background, whenever that is set.
  connect(this, &QCustomPlot::beforeReplot, this, [this] {
    if (BeforeFrame) BeforeFrame();
    if (TImagePaintBuffer* buffer = SingleBuffer()) buffer->SetBase(mBackgroundBrush.color());
  });
}

TImagePaintBuffer* TFramePlot::SingleBuffer() const {
  if (mPaintBuffers.size() != 1) return nullptr;
  return dynamic_cast<TImagePaintBuffer*>(mPaintBuffers.front().data());
}

const TImagePaintBuffer* TFramePlot::FrameBuffer() const {
  return SingleBuffer();
}

void TFramePlot::paintEvent(QPaintEvent* event) {
  const TImagePaintBuffer* buffer = SingleBuffer();
  if (buffer == nullptr) {
    QCustomPlot::paintEvent(event);
    return;
  }
  // The buffer is the finished, opaque picture: no background fill, no blend.
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect area = event->rect();
  const double ratio = buffer->Image().devicePixelRatio();
  painter.drawImage(area, buffer->Image(),
                    QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

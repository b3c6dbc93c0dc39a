// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFramePlot.h"

#include <QPaintEvent>

#include "TImagePaintBuffer.h"

TFramePlot::TFramePlot(QWidget* parent) : QCustomPlot(parent) {
  // Every pixel is painted on each paint event (the background first), so
  // Qt need not paint the parent's background under the chart.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // QCustomPlot's "overlay" (the selection rectangle) is buffered so that it
  // can be redrawn alone; here it is redrawn with the rest, which the
  // animation does on every frame anyway.
  for (int i = 0; i < layerCount(); ++i) layer(i)->setMode(QCPLayer::lmLogical);
  mPaintBuffers.clear();
  mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(
      new TImagePaintBuffer(viewport().size(), bufferDevicePixelRatio())));
  // The buffer's base follows the background, whenever that is set.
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

void TFramePlot::RequestFrame() {
  // The look is taken now, as replot would, so that a picture drawn before
  // the paint event (toPixmap) already has it.
  if (BeforeFrame) BeforeFrame();
  update();
}

void TFramePlot::paintEvent(QPaintEvent* /*event*/) {
  QCPPainter painter(this);
  if (!painter.isActive()) return;
  if (BeforeFrame) BeforeFrame();
  // The painter is clipped to the region being painted; what it leaves out
  // keeps the last frame.
  painter.fillRect(mViewport, mBackgroundBrush.color());
  // QCustomPlot's own picture path (layout, background pixmap, every layer
  // in order), as toPainter uses it, on the paint event's painter.
  draw(&painter);
}

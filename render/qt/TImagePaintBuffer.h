// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>

#include <QColor>
#include <QImage>
#include <QSize>

// A QCustomPlot paint buffer kept in an opaque QImage (Format_RGB32) instead
// of a translucent pixmap. "Clearing to transparent" fills it with Base, the
// plot's opaque background, which is what the transparent buffer would show
// once composited over that background: so the buffer is the finished
// picture, its owner presents it with one plain copy, and the field layer can
// write its pixels straight into it.
//
// The image is allocated once per size and device pixel ratio and reused by
// every replot.
class TImagePaintBuffer : public QCPAbstractPaintBuffer {
 public:
  TImagePaintBuffer(const QSize& Size, double DevicePixelRatio);

  // The opaque colour a transparent clear leaves (alpha is ignored).
  void SetBase(const QColor& Colour) { Base = Colour.rgb(); }

  const QImage& Image() const { return Buffer; }

  QCPPainter* startPainting() override;
  void draw(QCPPainter* Painter) const override;
  void clear(const QColor& Colour) override;

 protected:
  void reallocateBuffer() override;

 private:
  QImage Buffer;
  QRgb Base = qRgb(0, 0, 0);
};

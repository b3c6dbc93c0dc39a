// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>

#include <functional>

class QPaintEvent;
class TImagePaintBuffer;

// A QCustomPlot with an opaque background that composes each replot into a
// single opaque image and presents it with one copy.
//
// A plain QCustomPlot keeps a translucent buffer per group of layers (three
// with a layer above "overlay"), clears each of them on every replot, and on
// every paint event fills the widget with the background and blends every
// buffer over it: for a full-screen chart, several times 8 MB filled and
// blended per frame. Here every layer, "overlay" included, is logical and
// shares one TImagePaintBuffer, cleared straight to the background colour.
// Layers stay in their order, so the picture is the same.
//
// The background must be a solid opaque colour (it is the base of the
// buffer); pictures and printing (toPixmap, toPainter) are not affected.
class TFramePlot : public QCustomPlot {
  Q_OBJECT
 public:
  explicit TFramePlot(QWidget* parent = nullptr);

  // Called at the start of every replot, before the buffer takes the
  // background as its base: the owner's chance to restyle the chart (its
  // colour scheme) in time for the frame about to be drawn.
  std::function<void()> BeforeFrame;

  // The one buffer every layer draws into, or null when a layer has been
  // made buffered since, and the plot has gone back to QCustomPlot's own
  // buffers.
  const TImagePaintBuffer* FrameBuffer() const;

  // Number of paint buffers QCustomPlot keeps for this plot.
  int PaintBufferCount() const { return static_cast<int>(mPaintBuffers.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TImagePaintBuffer* SingleBuffer() const;
};

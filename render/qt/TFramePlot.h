// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>

#include <functional>

class QPaintEvent;
class TImagePaintBuffer;

// A QCustomPlot with an opaque background that draws its frames straight
// onto the surface of its paint event: on screen, the window's backing
// store.
//
// A plain QCustomPlot draws each replot into translucent buffers (one per
// group of layers), and on every paint event fills the widget with the
// background and blends every buffer over it: for a full-screen chart,
// several times 8 MB filled and blended per frame, then copied once more.
// Here RequestFrame only asks for a paint event, and the paint event fills
// the background once and draws every layer, in order, on its own painter;
// the field layer rasterizes into the backing store's pixels in place. So a
// frame writes each pixel of the chart about twice (fill, then the picture)
// and copies nothing.
//
// replot(), which QCustomPlot's own interactions (and a resize) still call,
// draws into one opaque TImagePaintBuffer shared by every layer ("overlay"
// included, all logical), cleared straight to the background colour, and
// then asks for the same paint event. The buffer is a faithful picture of
// the last replot, but the screen never shows it.
//
// The background must be a solid opaque colour; pictures and printing
// (toPixmap, toPainter) are not affected.
class TFramePlot : public QCustomPlot {
  Q_OBJECT
 public:
  explicit TFramePlot(QWidget* parent = nullptr);

  // Called when a frame is asked for and before it is drawn (by a paint
  // event or a replot): the owner's chance to restyle the chart (its colour
  // scheme) in time.
  std::function<void()> BeforeFrame;

  // Asks for a frame at the next paint event. Replaces replot() for the
  // animation: nothing is drawn twice.
  void RequestFrame();

  // The buffer replot() draws into, or null when a layer has been made
  // buffered since, and replot has gone back to QCustomPlot's own buffers.
  const TImagePaintBuffer* FrameBuffer() const;

  // Number of paint buffers QCustomPlot keeps for this plot.
  int PaintBufferCount() const { return static_cast<int>(mPaintBuffers.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TImagePaintBuffer* SingleBuffer() const;
};

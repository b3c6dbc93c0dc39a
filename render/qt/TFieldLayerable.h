// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>

#include <QString>
#include <functional>
#include <utility>

class QPainter;

// An item on its own top layer of a QCustomPlot that leaves its drawing to
// its owner: the chart's after-draw hook. The callback receives the painter
// and whether it paints the on-screen buffer in device pixels, where the
// raster path may be used (false for exports and printing).
class TFieldLayerable : public QCPLayerable {
 public:
  using TPaintCallback = std::function<void(QPainter& Painter, bool FastRaster)>;

  // Adds the layer LayerName above all layers of Plot (unless it exists) and
  // places this item on it. The plot owns the item.
  explicit TFieldLayerable(QCustomPlot* Plot, const QString& LayerName = QStringLiteral("field"));

  void SetPaintCallback(TPaintCallback Callback) { PaintCallback = std::move(Callback); }

  // True for a painter of the on-screen buffer: no export modes, identity
  // transform, device pixel ratio 1.
  static bool IsFastRasterPainter(const QCPPainter& Painter);

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* Painter) const override;
  void draw(QCPPainter* Painter) override;

 private:
  TPaintCallback PaintCallback;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldLayerable.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// Runs before the base constructor, which needs the layer to exist.
QString TopLayer(QCustomPlot* Plot, const QString& LayerName) {
  // A second item with the same LayerName shares the existing layer, which stays where it is in
  // the order.
  if (Plot->layer(LayerName) == nullptr) {
    Plot->addLayer(LayerName, Plot->layer(Plot->layerCount() - 1), QCustomPlot::limAbove);
  }
  return LayerName;
}

}  // namespace

TFieldLayerable::TFieldLayerable(QCustomPlot* Plot, const QString& LayerName)
    : QCPLayerable(Plot, TopLayer(Plot, LayerName)) {}

bool TFieldLayerable::IsFastRasterPainter(const QCPPainter& Painter) {
  const QPaintDevice* device = Painter.device();
  // The raster path writes device pixels one to one; at a pixel ratio of 2, each logical pixel
  // would cover four of them.
  return !Painter.modes().testFlag(QCPPainter::pmVectorized) &&
         !Painter.modes().testFlag(QCPPainter::pmNoCaching) && Painter.transform().isIdentity() &&
         device != nullptr && device->devicePixelRatioF() == 1.0;
}

void TFieldLayerable::applyDefaultAntialiasingHint(QCPPainter* Painter) const {
  Painter->setAntialiasing(false);
}

void TFieldLayerable::draw(QCPPainter* Painter) {
  // Calling an empty std::function throws, so an item whose callback is not set yet draws nothing.
  if (PaintCallback) PaintCallback(*Painter, IsFastRasterPainter(*Painter));
}

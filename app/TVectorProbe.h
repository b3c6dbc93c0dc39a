// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPaintDevice>
#include <QSize>
#include <cstdint>
#include <memory>

class QPaintEngine;

// A paint device that draws nothing and counts what is drawn on it: the
// shapes and the points that outline them. Drawing a plot on it first tells
// how large its SVG or PDF will be without holding that drawing in memory
// (Qt's SVG and PDF writers keep the whole page in memory until the end).
class TVectorProbe : public QPaintDevice {
 public:
  explicit TVectorProbe(QSize Size);
  ~TVectorProbe() override;

  QPaintEngine* paintEngine() const override;
  // Shapes drawn (paths, polygons, lines, points, texts, images).
  int64_t Shapes() const;
  // Points of every outline drawn.
  int64_t Vertices() const;

 protected:
  int metric(PaintDeviceMetric Metric) const override;

 private:
  QSize Size;
  std::unique_ptr<QPaintEngine> Engine;
};

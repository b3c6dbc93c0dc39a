// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVectorProbe.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <climits>

namespace {

// Every feature claimed, so that QPainter hands each shape over as it is
// instead of emulating pens and brushes with more shapes.
class TCountingEngine : public QPaintEngine {
 public:
  TCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  // Totals are 64-bit because the int counts of many draw calls add up here.
  int64_t Shapes = 0;
  int64_t Vertices = 0;

  // QPainter does not start painting on a device whose engine returns false here.
  bool begin(QPaintDevice* /*Device*/) override { return true; }
  bool end() override { return true; }
  // Changes of pen, brush or transform add no shape and no vertex.
  void updateState(const QPaintEngineState& /*State*/) override {}
  Type type() const override { return QPaintEngine::User; }

  // Control points count as elements too: a path of one moveTo and one cubicTo adds 1 + 3 = 4
  // vertices.
  void drawPath(const QPainterPath& Path) override { Add(1, Path.elementCount()); }
  void drawPolygon(const QPointF* /*Points*/, int Count, PolygonDrawMode /*Mode*/) override {
    Add(1, Count);
  }
  void drawPolygon(const QPoint* /*Points*/, int Count, PolygonDrawMode /*Mode*/) override {
    Add(1, Count);
  }
  // One call may carry a batch: 10 segments count as 10 shapes with 20 end points.
  void drawLines(const QLineF* /*Lines*/, int Count) override { Add(Count, 2 * Count); }
  void drawLines(const QLine* /*Lines*/, int Count) override { Add(Count, 2 * Count); }
  void drawPoints(const QPointF* /*Points*/, int Count) override { Add(Count, Count); }
  void drawPoints(const QPoint* /*Points*/, int Count) override { Add(Count, Count); }
  void drawRects(const QRectF* /*Rects*/, int Count) override { Add(Count, 4 * Count); }
  void drawRects(const QRect* /*Rects*/, int Count) override { Add(Count, 4 * Count); }
  void drawEllipse(const QRectF& /*Rect*/) override { Add(1, 4); }
  void drawEllipse(const QRect& /*Rect*/) override { Add(1, 4); }
  // A text counts one vertex per UTF-16 code unit, so "12.5" adds 1 shape and 4 vertices.
  void drawTextItem(const QPointF& /*At*/, const QTextItem& Item) override {
    Add(1, Item.text().size());
  }
  // The four corners count whatever the pixmap's size, so the totals say nothing about the amount
  // of pixel data.
  void drawPixmap(const QRectF& /*Target*/, const QPixmap& /*Pixmap*/,
                  const QRectF& /*Source*/) override {
    Add(1, 4);
  }
  void drawImage(const QRectF& /*Target*/, const QImage& /*Image*/, const QRectF& /*Source*/,
                 Qt::ImageConversionFlags /*Flags*/) override {
    Add(1, 4);
  }
  void drawTiledPixmap(const QRectF& /*Target*/, const QPixmap& /*Pixmap*/,
                       const QPointF& /*Offset*/) override {
    Add(1, 4);
  }

 private:
  void Add(int64_t NewShapes, int64_t NewVertices) {
    Shapes += NewShapes;
    Vertices += NewVertices;
  }
};

}  // namespace

TVectorProbe::TVectorProbe(QSize Size) : Size(Size), Engine(std::make_unique<TCountingEngine>()) {}

TVectorProbe::~TVectorProbe() = default;

// Each painter on this device gets the same engine, and nothing resets its counters, so several
// paintings add up.
QPaintEngine* TVectorProbe::paintEngine() const {
  return Engine.get();
}

int64_t TVectorProbe::Shapes() const {
  // The downcast holds because the constructor stores a TCountingEngine and nothing here replaces
  // it.
  return static_cast<const TCountingEngine&>(*Engine).Shapes;
}

int64_t TVectorProbe::Vertices() const {
  return static_cast<const TCountingEngine&>(*Engine).Vertices;
}

int TVectorProbe::metric(PaintDeviceMetric Metric) const {
  constexpr int Dpi = 96;
  switch (Metric) {
    case PdmWidth:
      return Size.width();
    case PdmHeight:
      return Size.height();
    case PdmWidthMM:
      // Whole millimetres at 25.4 mm per inch, in integer arithmetic: 960 pixels give 960 * 254 /
      // 960 = 254 mm.
      return Size.width() * 254 / (10 * Dpi);
    case PdmHeightMM:
      return Size.height() * 254 / (10 * Dpi);
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return Dpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // Qt reads this metric as a fixed-point number, so a ratio of 1 is the scale factor itself.
      return static_cast<int>(devicePixelRatioFScale());
    default:
      break;
  }
  return 0;
}

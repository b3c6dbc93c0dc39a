// SPDX-License-Identifier: GPL-3.0-or-later

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdint>
#include <random>

#include "FrameFromPlot.h"
#include "TColourScheme.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TQtFieldPainter.h"
#include "TRasterCanvas.h"

namespace {

constexpr TSchemeColours Dark = SchemeColours(TColourScheme::Dark);

QImage BlackImage(int W, int H) {
  QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 0, 0));
  return image;
}

QImage Rasterized(const TDisplayList& List, int W, int H) {
  QImage image = BlackImage(W, H);
  TRasterCanvas canvas(reinterpret_cast<uint32_t*>(image.bits()), W, H,
                       static_cast<int32_t>(image.bytesPerLine() / 4));
  canvas.Draw(List);
  return image;
}

QImage Painted(const TDisplayList& List, int W, int H) {
  QImage image = BlackImage(W, H);
  QPainter painter(&image);
  TQtFieldPainter::Paint(List, painter);
  return image;
}

// Pixels where the two images differ, as "x,y" for a readable failure.
QStringList Differences(const QImage& A, const QImage& B) {
  QStringList out;
  for (int y = 0; y < A.height(); ++y) {
    for (int x = 0; x < A.width(); ++x) {
      if (A.pixel(x, y) != B.pixel(x, y)) out << QStringLiteral("%1,%2").arg(x).arg(y);
    }
  }
  return out;
}

}  // namespace

class QtFieldPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsEachLayerKindInItsColours() {
    TDisplayList list;
    list.Begin(TLayerKind::Strokes, Dark.FieldLine).Strokes = {{2, 3, 30, 3}};
    list.Begin(TLayerKind::Disc, Dark.DiscPen, Dark.DiscBrush).Points = {{20, 20}};
    list.Begin(TLayerKind::Squares, Dark.NodePoint).Points = {{40, 10}};
    list.Begin(TLayerKind::Polyline, Dark.Trajectory).Points = {{5, 35}, {15, 35}};
    const QImage image = Painted(list, 48, 40);
    QCOMPARE(image.pixelColor(10, 3), QColor(0, 200, 255));
    QCOMPARE(image.pixelColor(20, 20), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(25, 20), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(39, 9), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(40, 10), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(41, 10), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(10, 35), QColor(230, 230, 0));
  }

  void rasterCanvasMatchesQPainterPixelForPixel() {
    // Strokes of every slope and length with both ends in the image, the
    // disc, squares and a layer order: the fast path must look the same.
    const int W = 160, H = 120;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, W - 1), y(0, H - 1), near(-12, 12);
    TDisplayList list;
    TDrawLayer& lines = list.Begin(TLayerKind::Strokes, Dark.FieldLine);
    for (int n = 0; n < 3000; ++n) {
      const int x1 = x(random), y1 = y(random);
      const int x2 = n % 2 ? x(random) : std::clamp(x1 + near(random), 0, W - 1);
      const int y2 = n % 2 ? y(random) : std::clamp(y1 + near(random), 0, H - 1);
      lines.Strokes.push_back(TStroke{x1, y1, x2, y2});
    }
    list.Begin(TLayerKind::Strokes, Dark.Wavefront).Strokes = {{0, 60, 159, 61}};
    list.Begin(TLayerKind::Disc, Dark.DiscPen, Dark.DiscBrush).Points = {{80, 60}, {3, 117}};
    list.Begin(TLayerKind::Squares, Dark.NodePoint).Points = {{10, 10}, {0, 0}};
    const QStringList diff = Differences(Painted(list, W, H), Rasterized(list, W, H));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 20).join(' ')));
  }

  void paintRasterDrawsTheRasterOverWhatIsThereAndReusesItsScratch() {
    TDisplayList list;
    list.Begin(TLayerKind::Strokes, Dark.FieldLine).Strokes = {{1, 1, 50, 30}, {-900, 5, 900, 5}};
    list.Begin(TLayerKind::Disc, Dark.DiscPen, Dark.DiscBrush).Points = {{30, 20}};
    QImage target = BlackImage(64, 40);
    QImage scratch;
    {
      QPainter painter(&target);
      TQtFieldPainter::PaintRaster(list, painter, scratch);
    }
    QCOMPARE(scratch.size(), QSize(64, 40));
    const uchar* storage = scratch.constBits();
    QVERIFY(Differences(target, Rasterized(list, 64, 40)).isEmpty());

    QImage again = BlackImage(64, 40);
    {
      QPainter painter(&again);
      TQtFieldPainter::PaintRaster(TDisplayList{}, painter, scratch);
    }
    QCOMPARE(scratch.constBits(), storage);
    QVERIFY(Differences(again, BlackImage(64, 40)).isEmpty());
  }

  void frameFromPlotFollowsTheChartsAxes() {
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.axisRect()->setAutoMargins(QCP::msNone);
    plot.axisRect()->setMargins(QMargins(0, 0, 0, 0));
    plot.xAxis->setRange(-1.0, 1.0);
    plot.yAxis->setRange(-0.75, 0.75);
    plot.replot();
    const TPlotFrame frame = FrameFromPlot(plot, 17, TVector2D{0.5, -0.25});
    for (double v : {-1.0, -0.31, 0.0, 0.123, 0.75, 1.0, 3.5}) {
      QCOMPARE(frame.XAxis.ToPixel(v), qRound(plot.xAxis->coordToPixel(v)));
      QCOMPARE(frame.YAxis.ToPixel(v), qRound(plot.yAxis->coordToPixel(v)));
    }
    QVERIFY(frame.YAxis.Scale < 0.0);
    const QRect viewport = plot.viewport();
    QCOMPARE(frame.Bounds.Left, viewport.left());
    QCOMPARE(frame.Bounds.Top, viewport.top());
    QCOMPARE(frame.Bounds.Right, viewport.right());
    QCOMPARE(frame.Bounds.Bottom, viewport.bottom());
    QCOMPARE(frame.MaxPiecePx, 17);
    QCOMPARE(frame.Origin.X, 0.5);
    QCOMPARE(frame.Origin.Y, -0.25);
  }

  void layerableHandsTheScreenAndExportsToItsOwner() {
    QCustomPlot plot;
    plot.resize(200, 100);
    auto* field = new TFieldLayerable(&plot);
    QCOMPARE(field->layer(), plot.layer(plot.layerCount() - 1));
    QList<bool> calls;
    field->SetPaintCallback([&calls](QPainter& painter, bool fastRaster) {
      calls << fastRaster;
      painter.fillRect(QRect(10, 10, 4, 4), QColor(255, 0, 0));
    });
    plot.replot();
    QCOMPARE(calls, QList<bool>{true});
    const QImage exported = plot.toPixmap(200, 100).toImage();
    QCOMPARE(calls, (QList<bool>{true, false}));
    QCOMPARE(exported.pixelColor(11, 11), QColor(255, 0, 0));
  }
};

QTEST_MAIN(QtFieldPainterTest)
#include "QtFieldPainterTest.moc"

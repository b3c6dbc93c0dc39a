// SPDX-License-Identifier: GPL-3.0-or-later

#include <qcustomplot.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QTransform>
#include <QWidget>
#include <cstdint>
#include <random>

#include "ChartStyle.h"
#include "FrameFromPlot.h"
#include "TColourScheme.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TFramePlot.h"
#include "TImagePaintBuffer.h"
#include "TQtFieldPainter.h"
#include "TRasterCanvas.h"

namespace {

// Checks that display lists come out of the Qt painter, the raster canvas and the chart widgets
// with the same pixels. A test builds a list, draws it by two routes onto images of equal size and
// compares them exactly, or reads single pixels whose colour it knows. Rasterized gives the
// reference that has no QPainter in it, and Painted gives QPainter's own result. TListWidget
// carries the comparison into a real paint event, where a painter may be offset and clipped. The
// later tests cover the step from chart axes to frame, the callback of the field layerable, and
// the match between screen and replot.
constexpr TSchemeColours Dark = SchemeColours(TColourScheme::Dark);

// The fill is needed because a new QImage holds uninitialised memory, and the comparisons would
// then read random pixels.
QImage BlackImage(int W, int H) {
  QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 0, 0));
  return image;
}

// Background fills the image before drawing, so a caller can compare against a target that did not
// start out black.
QImage Rasterized(const TDisplayList& List, int W, int H, QRgb Background = qRgb(0, 0, 0)) {
  QImage image = BlackImage(W, H);
  image.fill(Background);
  // The canvas writes straight into the image's memory. Its last argument is a row length in
  // pixels, while QImage gives bytes, hence the division by the 4 bytes of a pixel: 160 pixels
  // take 640 bytes, which gives 160 again.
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
  // The loops run over A's size, so B must be at least as large. The result goes by rows, and the
  // match is exact, with no tolerance for rounding.
  QStringList out;
  for (int y = 0; y < A.height(); ++y) {
    for (int x = 0; x < A.width(); ++x) {
      if (A.pixel(x, y) != B.pixel(x, y)) out << QStringLiteral("%1,%2").arg(x).arg(y);
    }
  }
  return out;
}

// A widget that paints a list the way the charts' field layer does, and
// records whether the pixels were written in place.
class TListWidget : public QWidget {
 public:
  TDisplayList List;
  QRect PainterClip;  // none when null
  bool InPlace = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!PainterClip.isNull()) painter.setClipRect(PainterClip);
    // The in-place path can decline, and then nothing has been drawn yet, so the raster path must
    // follow or the widget stays empty. InPlace keeps the answer of the latest paint event for the
    // test to read.
    InPlace = TQtFieldPainter::PaintInPlace(List, painter);
    if (!InPlace) TQtFieldPainter::PaintRaster(List, painter, Scratch);
  }

 private:
  QImage Scratch;
};

// Strokes across the whole widget, of both slopes, some leaving it.
TDisplayList CrossingStrokes(int W, int H) {
  // Both ends of each stroke lie beyond an edge, so clipping is at work throughout. The first
  // family turns from falling to rising as k grows: with H = 60, k = 0 runs from row 0 to 60, k =
  // 12 is level at row 36, and k = 39 runs from row 117 up to -18.
  TDisplayList list;
  TDrawLayer& lines = list.Begin(TLayerKind::Strokes, Dark.FieldLine);
  for (int k = 0; k < 40; ++k) {
    lines.Strokes.push_back(TStroke{-5, k * 3, W + 5, H - k * 2});
    lines.Strokes.push_back(TStroke{k * 4, -3, W - k * 3, H + 3});
  }
  list.Begin(TLayerKind::Disc, Dark.DiscPen, Dark.DiscBrush).Points = {{W / 2, H / 2}};
  return list;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class QtFieldPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsEachLayerKindInItsColours() {
    TDisplayList list;
    // The four shapes lie apart from each other, so each pixel read below belongs to one layer
    // alone.
    list.Begin(TLayerKind::Strokes, Dark.FieldLine).Strokes = {{2, 3, 30, 3}};
    list.Begin(TLayerKind::Disc, Dark.DiscPen, Dark.DiscBrush).Points = {{20, 20}};
    list.Begin(TLayerKind::Squares, Dark.NodePoint).Points = {{40, 10}};
    list.Begin(TLayerKind::Polyline, Dark.Trajectory).Points = {{5, 35}, {15, 35}};
    const QImage image = Painted(list, 48, 40);
    QCOMPARE(image.pixelColor(10, 3), QColor(0, 200, 255));
    QCOMPARE(image.pixelColor(20, 20),
             QColor(Dark.DiscBrush.R, Dark.DiscBrush.G, Dark.DiscBrush.B));
    // Five pixels right of the centre is the disc's rim, drawn in the pen colour and not the
    // brush.
    QCOMPARE(image.pixelColor(25, 20), QColor(255, 0, 0));
    // A square covers its point and the pixels up and left of it: for (40, 10) that is columns 39
    // to 40 and rows 9 to 10, so column 41 stays black.
    QCOMPARE(image.pixelColor(39, 9), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(40, 10), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(41, 10), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(10, 35), QColor(230, 230, 0));
  }

  void rasterCanvasMatchesQPainterPixelForPixel() {
    // Strokes of every slope and length with both ends in the image, the
    // disc, squares and a layer order: the fast path must look the same.
    const int W = 160, H = 120;
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, W - 1), y(0, H - 1), near(-12, 12);
    TDisplayList list;
    TDrawLayer& lines = list.Begin(TLayerKind::Strokes, Dark.FieldLine);
    for (int n = 0; n < 3000; ++n) {
      const int x1 = x(random), y1 = y(random);
      // Odd n gives strokes across the whole image, even n short ones of at most 12 pixels each
      // way. The clamp keeps the short ones inside: x1 = 155 with a step of 9 would reach 164 and
      // is held at 159.
      const int x2 = n % 2 ? x(random) : std::clamp(x1 + near(random), 0, W - 1);
      const int y2 = n % 2 ? y(random) : std::clamp(y1 + near(random), 0, H - 1);
      lines.Strokes.push_back(TStroke{x1, y1, x2, y2});
    }
    list.Begin(TLayerKind::Strokes, Dark.Wavefront).Strokes = {{0, 60, 159, 61}};
    // The second disc hangs over the left and bottom edges, and the square at (0, 0) has just one
    // of its four pixels in the image.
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
    // Starts null, so the first call has to allocate it at the size of the painted image.
    QImage scratch;
    {
      // The inner scope ends the painter before the image is read.
      QPainter painter(&target);
      TQtFieldPainter::PaintRaster(list, painter, scratch);
    }
    QCOMPARE(scratch.size(), QSize(64, 40));
    // constBits does not detach the image, so an equal address after the second call means the
    // same memory was used again.
    const uchar* storage = scratch.constBits();
    QVERIFY(Differences(target, Rasterized(list, 64, 40)).isEmpty());

    QImage again = BlackImage(64, 40);
    {
      QPainter painter(&again);
      // An empty list shows whether the scratch was cleared: strokes left from the first call
      // would appear in the black image.
      TQtFieldPainter::PaintRaster(TDisplayList{}, painter, scratch);
    }
    QCOMPARE(scratch.constBits(), storage);
    QVERIFY(Differences(again, BlackImage(64, 40)).isEmpty());
  }

  void frameFromPlotFollowsTheChartsAxes() {
    QCustomPlot plot;
    plot.resize(400, 300);
    // Without automatic margins the axis rectangle does not depend on the size of the tick labels.
    plot.axisRect()->setAutoMargins(QCP::msNone);
    plot.axisRect()->setMargins(QMargins(0, 0, 0, 0));
    plot.xAxis->setRange(-1.0, 1.0);
    plot.yAxis->setRange(-0.75, 0.75);
    // The replot applies the layout; before it, the axes would still convert with the old
    // geometry.
    plot.replot();
    const TPlotFrame frame = FrameFromPlot(plot, 17, TVector2D{0.5, -0.25});
    // The expected pixels come from the plot's own axes, not from constants. The value 3.5 lies
    // outside both ranges and checks that the mapping continues past them.
    for (double v : {-1.0, -0.31, 0.0, 0.123, 0.75, 1.0, 3.5}) {
      QCOMPARE(frame.XAxis.ToPixel(v), qRound(plot.xAxis->coordToPixel(v)));
      QCOMPARE(frame.YAxis.ToPixel(v), qRound(plot.yAxis->coordToPixel(v)));
    }
    // Pixel rows grow downwards while the values grow upwards.
    QVERIFY(frame.YAxis.Scale < 0.0);
    const QRect viewport = plot.viewport();
    QCOMPARE(frame.Bounds.Left, viewport.left());
    QCOMPARE(frame.Bounds.Top, viewport.top());
    // QRect::right is the last column inside the rectangle, so the bounds are inclusive: a width
    // of 90 from column 0 ends at 89.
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
    // The last layer is drawn on top, which puts the field above the graphs.
    QCOMPARE(field->layer(), plot.layer(plot.layerCount() - 1));
    QList<bool> calls;
    field->SetPaintCallback([&calls](QPainter& painter, bool fastRaster) {
      calls << fastRaster;
      painter.fillRect(QRect(10, 10, 4, 4), QColor(255, 0, 0));
    });
    plot.replot();
    QCOMPARE(calls, QList<bool>{true});
    // The export runs the callback once more, now with false, and what the callback paints must
    // reach the exported image.
    const QImage exported = plot.toPixmap(200, 100).toImage();
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // comma.
    QCOMPARE(calls, (QList<bool>{true, false}));
    QCOMPARE(exported.pixelColor(11, 11), QColor(255, 0, 0));
  }

  void aPicturesOverhangIsHalfItsPenInTheChartsPixels_data() {
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("widthPx");
    QTest::addColumn<int>("overhangPx");
    // Half the pen, in the painter's own pixels, rounded up, plus one.
    QTest::newRow("hairline") << QTransform() << 1.0 << 2;
    QTest::newRow("under a pixel counts as one") << QTransform() << 0.5 << 2;
    QTest::newRow("widest pen") << QTransform() << 16.0 << 9;
    // The chart scales the picture by 0.5, so 16 pixels on screen are 32 of the painter's units:
    // half is 16, plus one is 17.
    QTest::newRow("picture half the chart's size") << QTransform::fromScale(0.5, 0.5) << 16.0 << 17;
    QTest::newRow("picture twice the size") << QTransform::fromScale(2, 2) << 16.0 << 5;
    // The vertical factor 0.25 decides: 3 / 0.25 = 12, half is 6, plus one is 7.
    QTest::newRow("the smaller stretch counts") << QTransform::fromScale(2, 0.25) << 3.0 << 7;
    QTest::newRow("turned a quarter") << QTransform().rotate(90) << 16.0 << 9;
    // A factor of zero allows no division, so a large fixed overhang is expected instead.
    QTest::newRow("shrunk to nothing") << QTransform::fromScale(0, 1) << 1.0 << (1 << 20);
  }

  void aPicturesOverhangIsHalfItsPenInTheChartsPixels() {
    QFETCH(QTransform, transform);
    QFETCH(double, widthPx);
    QFETCH(int, overhangPx);
    QImage image = BlackImage(8, 8);
    QPainter painter(&image);
    painter.setWorldTransform(transform);
    QCOMPARE(TQtFieldPainter::PictureOverhangPx(painter, TPictureStyle{true, widthPx}), overhangPx);
  }

  void aWidgetsPixelsAreWrittenWhereItSitsInTheImageItPaints_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRegion>("region");  // what the paint event paints
    QTest::addColumn<QRect>("painterClip");
    QTest::addColumn<bool>("inPlace");
    // Must match the widget's size in the test below, since whole rows are judged against its
    // width.
    const QRegion whole(0, 0, 90, 60);
    QTest::newRow("whole, at the corner") << QPoint(0, 0) << whole << QRect() << true;
    QTest::newRow("whole, moved") << QPoint(13, 7) << whole << QRect() << true;
    // QWidget::render puts the region's corner at the offset.
    QTest::newRow("a band of rows") << QPoint(13, 17) << QRegion(0, 10, 90, 30) << QRect() << true;
    QTest::newRow("painter clip of rows") << QPoint(5, 9) << whole << QRect(0, 20, 90, 25) << true;
    QTest::newRow("clip and region meet")
        << QPoint(5, 9) << QRegion(0, 0, 90, 30) << QRect(0, 20, 90, 25) << true;
    // The region ends at row 9 and the clip starts at row 20. With no pixel left to write, this
    // still counts as done in place.
    QTest::newRow("nothing left") << QPoint(5, 9) << QRegion(0, 0, 90, 10) << QRect(0, 20, 90, 25)
                                  << true;
    // Not whole rows: QPainter draws instead, with the same result.
    QTest::newRow("left part") << QPoint(13, 7) << QRegion(0, 0, 50, 60) << QRect() << false;
    QTest::newRow("two pieces") << QPoint(13, 7) << (QRegion(0, 0, 90, 20) + QRegion(0, 40, 90, 20))
                                << QRect() << false;
  }

  void aWidgetsPixelsAreWrittenWhereItSitsInTheImageItPaints() {
    // A widget in its paint event paints the window's backing store, where it
    // sits at an offset; QWidget::render sets up the same painter on an image.
    QFETCH(QPoint, offset);
    QFETCH(QRegion, region);
    QFETCH(QRect, painterClip);
    QFETCH(bool, inPlace);
    const int W = 90, H = 60;
    TListWidget widget;
    widget.resize(W, H);
    widget.List = CrossingStrokes(W, H);
    widget.PainterClip = painterClip;
    // Differs from black, so a pixel wrongly cleared or written outside the painted region shows
    // up.
    const QRgb untouched = qRgb(10, 200, 30);
    QImage image(130, 90, QImage::Format_RGB32);
    image.fill(untouched);
    // With no render flags the widget's background is not drawn, so the fill stays visible between
    // the strokes.
    widget.render(&image, offset, region, QWidget::RenderFlags());
    QCOMPARE(widget.InPlace, inPlace);

    const QImage drawn = Rasterized(widget.List, W, H, untouched);
    // Cutting to the widget's size also keeps the pixel lookup in drawn within its image.
    QRegion painted = region & QRect(0, 0, W, H);
    if (!painterClip.isNull()) painted &= painterClip;
    QStringList wrong;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Turns an image position into a widget position. For the band of rows, offset (13, 17)
        // and region corner (0, 10) take image pixel (13, 17) to widget pixel (0, 10).
        const QPoint p = QPoint(x, y) - offset + region.boundingRect().topLeft();
        const QRgb expected = painted.contains(p) ? drawn.pixel(p) : untouched;
        if (image.pixel(x, y) != expected) wrong << QStringLiteral("%1,%2").arg(x).arg(y);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(' ')));
  }

  void theScreenShowsWhatAReplotDraws() {
    // The paint event draws every layer straight onto its painter, the field
    // in place; a replot draws the same into the plot's buffer.
    TFramePlot plot;
    plot.resize(160, 120);
    plot.show();  // lays the plot out at its size
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    SetFieldChart(plot);
    plot.setBackground(QColor(0, 0, 40));
    QCPGraph* marker = plot.addGraph();
    marker->setLineStyle(QCPGraph::lsNone);
    marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::red, Qt::yellow, 14));
    marker->addData(0.3, 0.4);
    auto* field = new TFieldLayerable(&plot);
    const TDisplayList list = CrossingStrokes(160, 120);
    // The callback holds list and scratch by reference, so both must live through the replot and
    // the grab.
    QImage scratch;
    field->SetPaintCallback([&](QPainter& painter, bool fast) {
      TQtFieldPainter::Paint(list, painter, fast, scratch);
    });
    plot.replot();
    QVERIFY(plot.FrameBuffer() != nullptr);
    // Both images go to the same format without alpha, so only colours are compared.
    const QImage replotted = plot.FrameBuffer()->Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(replotted.pixel(0, 0), qRgb(0, 0, 40));
    // Grabbing the widget makes it paint itself, which takes the paint event's route and not the
    // buffer's.
    const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList diff = Differences(shown, replotted);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 20).join(' ')));
    // The marker is there, under the field.
    const QPoint centre =
        QPointF(plot.xAxis->coordToPixel(0.3), plot.yAxis->coordToPixel(0.4)).toPoint();
    // Counts the yellow pixels in a box of 15 by 15 around the marker. A circle 14 across covers
    // about 154, and the red outline and the field's strokes hide part of them, so the test asks
    // for more than 50.
    int fill = 0;
    for (int dy = -7; dy <= 7; ++dy) {
      for (int dx = -7; dx <= 7; ++dx)
        fill += shown.pixel(centre + QPoint(dx, dy)) == qRgb(255, 255, 0);
    }
    QVERIFY2(fill > 50, qPrintable(QString::number(fill)));
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(QtFieldPainterTest)
#include "QtFieldPainterTest.moc"

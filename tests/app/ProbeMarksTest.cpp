// SPDX-License-Identifier: GPL-3.0-or-later
//
// The probes' marks: the screen copies each from a cached image, pictures
// and paper draw it as vector strokes. Both must look the same, sit on the
// probe's point (to the nearest device pixel) and follow the scheme, the
// line width and the pixel ratio they are drawn for.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "TProbeMarks.h"

namespace {

QImage Blank(TColourScheme scheme, qreal ratio) {
  QImage image(static_cast<int>(160 * ratio), static_cast<int>(120 * ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(scheme == TColourScheme::Light ? Qt::white : Qt::black);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage Drawn(TProbeMarks& marks, TColourScheme scheme, double lineWidthPx, qreal ratio, size_t k,
             QPointF at, bool cached) {
  QImage image = Blank(scheme, ratio);
  QPainter painter(&image);
  std::vector<QPointF> points(k + 1, QPointF(-1000.0, -1000.0));
  points[k] = at;
  marks.Paint(painter, points, scheme, lineWidthPx, cached);
  return image;
}

// The largest difference of a colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

int ChangedPixels(const QImage& image, TColourScheme scheme, qreal ratio) {
  const QImage blank = Blank(scheme, ratio);
  int changed = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) changed += image.pixel(x, y) != blank.pixel(x, y);
  }
  return changed;
}

}  // namespace

class ProbeMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void theCachedMarkIsTheVectorMark_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<double>("lineWidthPx");
    QTest::addColumn<double>("ratio");
    // One cache for every row, in this order: each row changes what the
    // cached images were drawn for.
    for (const int scheme : {0, 1}) {
      for (const double width : {1.0, 3.0}) {
        for (const double ratio : {1.0, 2.0}) {
          QTest::addRow("%s, %g-px lines, ratio %g", scheme == 0 ? "dark" : "light", width, ratio)
              << scheme << width << ratio;
        }
      }
    }
  }

  void theCachedMarkIsTheVectorMark() {
    QFETCH(int, scheme);
    QFETCH(double, lineWidthPx);
    QFETCH(double, ratio);
    static TProbeMarks shared;
    const auto colours = scheme == 0 ? TColourScheme::Dark : TColourScheme::Light;
    // A device pixel's centre: where the cached image puts the mark.
    const QPointF centre(60.5 / ratio, 70.5 / ratio);
    TProbeMarks vector;
    for (size_t k = 0; k < 4; ++k) {
      const QImage fromCache = Drawn(shared, colours, lineWidthPx, ratio, k, centre, true);
      const QImage fromStrokes = Drawn(vector, colours, lineWidthPx, ratio, k, centre, false);
      // A mark at all: the ring, the dot and the number.
      QVERIFY2(ChangedPixels(fromStrokes, colours, ratio) > 60 * lineWidthPx * ratio,
               qPrintable(QString("probe %1").arg(k + 1)));
      // The same mark, up to the rounding of compositing it once more (and
      // of a large number's edge, whose glyph Qt may rasterize either from
      // its cache or from its outline).
      const int difference = LargestDifference(fromCache, fromStrokes);
      QVERIFY2(difference <= 12,
               qPrintable(QString("probe %1 differs by %2 levels").arg(k + 1).arg(difference)));
    }
  }

  // Off a pixel's centre the cached mark goes to the nearest one: never
  // more than half a device pixel from the probe, and a whole pixel's move
  // of the probe moves it.
  void theCachedMarkSitsOnTheNearestPixel() {
    TProbeMarks marks;
    const TColourScheme scheme = TColourScheme::Dark;
    const QImage atCentre = Drawn(marks, scheme, 1.0, 1.0, 0, QPointF(60.5, 70.5), false);
    for (const QPointF near : {QPointF(60.1, 70.9), QPointF(60.99, 70.01), QPointF(60.5, 70.5)}) {
      QCOMPARE(LargestDifference(Drawn(marks, scheme, 1.0, 1.0, 0, near, true), atCentre) <= 3,
               true);
    }
    const QImage moved = Drawn(marks, scheme, 1.0, 1.0, 0, QPointF(61.5, 70.5), true);
    QVERIFY(LargestDifference(moved, atCentre) > 100);
  }
};

QTEST_MAIN(ProbeMarksTest)
#include "ProbeMarksTest.moc"

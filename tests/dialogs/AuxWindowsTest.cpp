// SPDX-License-Identifier: GPL-3.0-or-later
//
// The wave speed window, the radiation power pattern window and the version
// dialog, driven through their controls.

#include <qcustomplot.h>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>
#include <cmath>

#include "EmitraxVersion.h"
#include "FindChild.h"
#include "TPatternWindow.h"
#include "TProgramState.h"
#include "TVersionDlg.h"
#include "TWaveSpeedWindow.h"

namespace {

// Records every TimerInterval the slider writes.
class TRecordingSpeedForm : public TWaveSpeedWindow {
 public:
  // The lambda keeps a reference to the list, so the list must outlive the form. The tests declare
  // it first, which destroys it last.
  TRecordingSpeedForm(TProgramState& state, QList<int32_t>& written)
      : TWaveSpeedWindow(
            state, [&written](int32_t value) { written.append(value); }, nullptr) {}
};

// Bounding box of the pure red pixels of an image.
QRect RedPixels(const QImage& image) {
  // A default QRect is null, and uniting a null rectangle with another gives the other. An image
  // without red therefore returns an empty box, which callers must check before using its centre.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The limits also let in slightly blended edge pixels of the disc, while black, blue and
      // grey pixels stay out.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

// Drives three windows through their named child controls and compares what they show, draw or
// write with the program state behind them. Each test builds its own TProgramState and window, so
// no setting carries over from one test or data row to the next. A slot ending in _data fills the
// table for the slot of the same name, which Qt Test runs once per row and which reads the row
// with QFETCH; column names and types must agree between the two. The pattern tests need a window
// that is really exposed, because they measure its place and its pixels.
class AuxWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void SpeedStartsFastAndBuildingTheWindowWritesNothing();
  void SpeedWindowFrame();
  void SpeedFollowsSlider_data();
  void SpeedFollowsSlider();
  void SpeedKeptWhenClosed_data();
  void SpeedKeptWhenClosed();

  void PatternWindowGeometry();
  void PatternRedPointAtCentre_data();
  void PatternRedPointAtCentre();
  void PatternHasAnAngleGrid();
  void PatternReopenKeepsOnePoint();

  void VersionDialogContents();
  void VersionDialogResult_data();
  void VersionDialogResult();
};

void AuxWindowsTest::SpeedStartsFastAndBuildingTheWindowWritesNothing() {
  // The program starts at the fast end; the window shows the speed in force
  // and writes nothing while it is built.
  TProgramState state;
  QCOMPARE(state.Run.TimerInterval, 1);
  QList<int32_t> written;
  TRecordingSpeedForm form(state, written);
  QVERIFY(written.isEmpty());
  auto* slider = Find<QSlider>(form, "WaveSpeed");
  QCOMPARE(slider->minimum(), 1);
  QCOMPARE(slider->maximum(), 10);
  // The slider runs against the interval: interval = 1 + 20 * (10 - position), so an interval of 1
  // puts it at position 10.
  QCOMPARE(slider->value(), 10);

  // A window built over a slower speed shows it, and still writes nothing.
  TProgramState slow;
  slow.Run.TimerInterval = 41;
  QList<int32_t> none;
  TRecordingSpeedForm slowForm(slow, none);
  QVERIFY(none.isEmpty());
  // An interval of 41 is 1 + 20 * 2, two steps from the fast end, hence position 8. Starting away
  // from the default shows that the slider is set from the state.
  QCOMPARE(Find<QSlider>(slowForm, "WaveSpeed")->value(), 8);
  QCOMPARE(slow.Run.TimerInterval, 41);
}

void AuxWindowsTest::SpeedWindowFrame() {
  TProgramState state;
  TWaveSpeedWindow form(state);
  QCOMPARE(form.windowTitle(), QString("Wave Speed"));
  QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
  // Equal minimum and maximum sizes keep the user from resizing the window.
  QCOMPARE(form.minimumSize(), QSize(331, 124));
  QCOMPARE(form.maximumSize(), QSize(331, 124));
  form.open();
  QCOMPARE(form.pos(), QPoint(203, 313));
  auto* slider = Find<QSlider>(form, "WaveSpeed");
  QCOMPARE(slider->orientation(), Qt::Horizontal);
  QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
  QCOMPARE(slider->tickInterval(), 1);
  // "Slow" over the left end, "Fast" over the right end.
  auto* slow = Find<QLabel>(form, "LabelSlow");
  auto* fast = Find<QLabel>(form, "LabelFast");
  // QRect::bottom() is the last row inside the rectangle, so the labels may touch the slider's top
  // row but reach no further down.
  QVERIFY(slow->geometry().bottom() <= slider->geometry().top());
  QVERIFY(fast->geometry().bottom() <= slider->geometry().top());
  QVERIFY(slow->geometry().center().x() < slider->geometry().center().x());
  QVERIFY(fast->geometry().center().x() > slider->geometry().center().x());
  auto* ok = Find<QPushButton>(form, "OkButton");
  // A push button in a QDialog is autoDefault unless that is switched off, and Enter would then
  // press it. Both flags have to be off to keep Enter from closing the window.
  QVERIFY(!ok->isDefault());
  QVERIFY(!ok->autoDefault());
}

// Expected intervals follow 1 + 20 * (10 - position): the left end, position 1, gives 1 + 20 * 9 =
// 181, and each step to the right takes off 20.
void AuxWindowsTest::SpeedFollowsSlider_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("expectedPosition");
  QTest::addColumn<int>("expectedInterval");
  // From the start position 10 (1 ms).
  QTest::newRow("left end") << QList<int>{Qt::Key_Home} << 1 << 181;
  QTest::newRow("one step slower") << QList<int>{Qt::Key_Left} << 9 << 21;
  QTest::newRow("two steps slower") << QList<int>{Qt::Key_Left, Qt::Key_Left} << 8 << 41;
  QTest::newRow("back to the right end") << QList<int>{Qt::Key_Home, Qt::Key_End} << 10 << 1;
  QTest::newRow("one step up from the left end")
      << QList<int>{Qt::Key_Home, Qt::Key_Right} << 2 << 161;
  // At the maximum a further key press changes nothing, so the interval stays at 1 and cannot fall
  // to 0 or below.
  QTest::newRow("cannot pass the right end") << QList<int>{Qt::Key_Right} << 10 << 1;
}

void AuxWindowsTest::SpeedFollowsSlider() {
  QFETCH(QList<int>, keys);
  QFETCH(int, expectedPosition);
  QFETCH(int, expectedInterval);

  TProgramState state;
  TWaveSpeedWindow form(state);
  form.open();
  auto* slider = Find<QSlider>(form, "WaveSpeed");
  // The keys go straight to the slider, so the test does not depend on which control has the
  // focus.
  for (int key : keys) QTest::keyClick(slider, Qt::Key(key));
  QCOMPARE(slider->value(), expectedPosition);
  QCOMPARE(state.Run.TimerInterval, expectedInterval);
}

void AuxWindowsTest::SpeedKeptWhenClosed_data() {
  QTest::addColumn<bool>("byOkButton");
  QTest::addColumn<int>("expectedResult");
  QTest::newRow("close box") << false << int(QDialog::Rejected);
  QTest::newRow("OK") << true << int(QDialog::Accepted);
}

// The slider writes the interval as it moves, so closing decides only the dialog's result and
// neither way out takes the speed back.
void AuxWindowsTest::SpeedKeptWhenClosed() {
  QFETCH(bool, byOkButton);
  QFETCH(int, expectedResult);

  TProgramState state;
  TWaveSpeedWindow form(state);
  form.open();
  auto* slider = Find<QSlider>(form, "WaveSpeed");
  QTest::keyClick(slider, Qt::Key_Home);
  QTest::keyClick(slider, Qt::Key_Right);
  QTest::keyClick(slider, Qt::Key_Right);
  // Home and two steps right give position 3, and 1 + 20 * 7 = 141. Checked before closing, this
  // shows that the value does not wait for OK.
  QCOMPARE(state.Run.TimerInterval, 141);
  if (byOkButton) {
    QTest::mouseClick(Find<QPushButton>(form, "OkButton"), Qt::LeftButton);
  } else {
    // Closing a QDialog through close() rejects it, which is where the Rejected result of this row
    // comes from.
    QVERIFY(form.close());
  }
  QVERIFY(!form.isVisible());
  QCOMPARE(form.result(), expectedResult);
  QCOMPARE(state.Run.TimerInterval, 141);
  // Reopened, the slider is where it was left.
  form.open();
  QCOMPARE(slider->value(), 3);
  QCOMPARE(state.Run.TimerInterval, 141);
}

void AuxWindowsTest::PatternWindowGeometry() {
  TProgramState state;
  TPatternWindow form(state);
  QCOMPARE(form.windowTitle(), QString("Radiation Power Pattern"));
  // A tool window: above its main window only, not above other programs.
  QCOMPARE(form.windowType(), Qt::Tool);
  QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
  QVERIFY(!form.isVisible());  // hidden until first shown
  form.show();
  // The window system may settle the frame only once the window is on screen, so the position is
  // read after the wait.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCOMPARE(form.frameGeometry().top(), 50);
  // QRect::right() is the last column inside the rectangle, so equal values mean that the frame
  // ends exactly at the screen's edge.
  QCOMPARE(form.frameGeometry().right(), screen.right());
  QCOMPARE(form.size(), QSize(300, 300));
  // The chart fills the window.
  QCOMPARE(form.FieldChart->geometry(), form.rect());
  // QCustomPlot normally reserves margins around the axis rectangle for labels. Equality holds
  // only without them, and the centre of the image is then the centre of the plot.
  QCOMPARE(form.FieldChart->axisRect()->rect(), form.FieldChart->rect());
}

void AuxWindowsTest::PatternRedPointAtCentre_data() {
  QTest::addColumn<double>("halfRange");
  QTest::newRow("no pattern yet") << 0.0;
  QTest::newRow("a pattern's extent") << 2.5;
}

void AuxWindowsTest::PatternRedPointAtCentre() {
  QFETCH(double, halfRange);

  TProgramState state;
  TPatternWindow form(state);
  // This has to be set before show(), because showing the window is what applies the half range to
  // the axes.
  form.PatternHalfRange = halfRange;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  // Symmetric about the origin on both axes.
  const QCPRange x = form.FieldChart->xAxis->range();
  const QCPRange y = form.FieldChart->yAxis->range();
  QVERIFY(x.upper > 0.0);
  QCOMPARE(x.lower, -x.upper);
  QCOMPARE(y.lower, -y.upper);
  // With a half range of 0 the window must choose a usable range itself, since an axis from 0 to 0
  // could not be drawn. That row therefore asks only for a positive, symmetric range.
  if (halfRange > 0.0) {
    QCOMPARE(x.upper, halfRange);
    QCOMPARE(y.upper, halfRange);
  }

  // The red point is drawn, filled, at the centre of the black plot.
  const QImage image = form.FieldChart->grab().toImage();
  const QRect red = RedPixels(image);
  QVERIFY(!red.isEmpty());
  // The size limit tells a small disc from a red line or area whose centre merely happens to fall
  // in the middle.
  QVERIFY(red.width() < 20 && red.height() < 20);
  // Taken from the image and not from the widget, so that it also holds when the grab has more
  // pixels than the widget has units.
  const QPoint centre(image.width() / 2, image.height() / 2);
  QVERIFY2(qAbs(red.center().x() - centre.x()) <= 1 && qAbs(red.center().y() - centre.y()) <= 1,
           qPrintable(QString("red point around (%1, %2), centre (%3, %4)")
                          .arg(red.center().x())
                          .arg(red.center().y())
                          .arg(centre.x())
                          .arg(centre.y())));
  QCOMPARE(image.pixelColor(centre), QColor(Qt::red));
  // This pixel lies on the diagonal, at 135 degrees from the centre of the square plot. It falls
  // midway between the grid lines at 120 and 150 degrees and so shows the bare background.
  QCOMPARE(image.pixelColor(image.width() / 4, image.height() / 4), QColor(Qt::black));
  // Blue axis lines along the left and (within a pixel) the bottom edge.
  QCOMPARE(image.pixelColor(0, image.height() / 4), QColor(Qt::blue));
  // A quarter of the way along an edge also misses the grid. In an image 300 pixels wide the
  // nearest line meets the bottom edge near column 63, not 75.
  const int quarter = image.width() / 4;
  QVERIFY(image.pixelColor(quarter, image.height() - 1) == QColor(Qt::blue) ||
          image.pixelColor(quarter, image.height() - 2) == QColor(Qt::blue));
}

// A grid of lines through the charge every 30 degrees, under the curve.
void AuxWindowsTest::PatternHasAnAngleGrid() {
  TProgramState state;
  TPatternWindow form(state);
  // A straight line item extends both ways through its two points, so six lines from 0 to 150
  // degrees cover all twelve directions.
  QCOMPARE(form.AngleLines.size(), size_t{6});
  for (size_t k = 0; k < form.AngleLines.size(); ++k) {
    const QCPItemStraightLine* line = form.AngleLines[k];
    const QPointF a = line->point1->coords();
    const QPointF b = line->point2->coords();
    QCOMPARE(a, QPointF(0.0, 0.0));
    // The first point is the origin, so the second alone gives the direction. Angles from 0 to 150
    // degrees stay clear of the jump of atan2 at 180, so no folding is needed.
    const double degrees = std::atan2(b.y(), b.x()) * 180.0 / 3.141592653589793;
    QVERIFY2(std::abs(degrees - 30.0 * static_cast<double>(k)) < 1e-9,
             qPrintable(QString::number(degrees)));
    // QCustomPlot draws layers in rising index order, so a lower index puts the line beneath the
    // curve.
    QVERIFY(line->layer()->index() < form.Series2->layer()->index());
  }
}

void AuxWindowsTest::PatternReopenKeepsOnePoint() {
  TProgramState state;
  TPatternWindow form(state);
  // The marker's point exists before the first showing. Were it added on each show, the count
  // would have grown by the end of this test.
  QCOMPARE(form.ParticleMarker->dataCount(), 1);
  QCOMPARE(form.Series2->dataCount(), 0);
  for (int showing = 0; showing < 3; ++showing) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
  }
  // Closing only hides; the next showing scales the axes again.
  form.PatternHalfRange = 4.0;
  form.show();
  // Read right after show() with no wait, so the axes must be scaled during the call itself and
  // not by a later event.
  QCOMPARE(form.FieldChart->xAxis->range().upper, 4.0);
  QCOMPARE(form.ParticleMarker->dataCount(), 1);
  QCOMPARE(form.ParticleMarker->data()->at(0)->key, 0.0);
  QCOMPARE(form.ParticleMarker->data()->at(0)->value, 0.0);
}

void AuxWindowsTest::VersionDialogContents() {
  TProgramState state;
  TVersionDlg dialog(state);
  QCOMPARE(dialog.windowTitle(), QString("Version Info."));
  // Its designed size at the default font, fixed.
  QCOMPARE(dialog.minimumSize(), QSize(361, 253));
  QCOMPARE(dialog.maximumSize(), QSize(361, 253));
  QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

  auto* product = Find<QLabel>(dialog, "ProductName");
  QCOMPARE(product->text(), QString("Emitrax"));
  QVERIFY(product->font().italic());
  // QFont::pixelSize() returns -1 for a font set in points, so this also requires that the size
  // was given in pixels.
  QCOMPARE(product->font().pixelSize(), 27);
  QCOMPARE(product->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  auto* version = Find<QLabel>(dialog, "Version");
  QCOMPARE(version->text(), QString("Version ") + EmitraxVersion::Number);
  QVERIFY(version->font().bold());
  QCOMPARE(version->font().pixelSize(), 22);

  // Four lines inside the bevel, the only button (OK, default) below it.
  auto* bevel = Find<QFrame>(dialog, "ButtonBand");
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(dialog.rect().contains(bevel->geometry()));
  // The search is recursive and finds labels nested in the bevel as well, so the count covers the
  // whole dialog.
  const QList<QLabel*> lines = dialog.findChildren<QLabel*>();
  QCOMPARE(lines.size(), 4);
  for (const QLabel* line : lines) {
    // A widget's geometry is relative to its parent. Comparing it with the bevel's own rect()
    // relies on the labels being direct children of the bevel.
    QVERIFY(bevel->rect().contains(line->geometry()));
    // A label narrower than its size hint would cut off its text.
    QVERIFY(line->width() >= line->sizeHint().width());
  }
  const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  QCOMPARE(buttons.size(), 1);
  QCOMPARE(buttons[0]->text(), QString("OK"));
  QVERIFY(buttons[0]->isDefault());
  QVERIFY(buttons[0]->geometry().top() > bevel->geometry().bottom());
  // With a width of 361 the middle column is 180, which integer division gives exactly.
  QCOMPARE(buttons[0]->geometry().center().x(), dialog.width() / 2);
}

void AuxWindowsTest::VersionDialogResult_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("expectedResult");
  QTest::newRow("OK button") << "ok" << int(QDialog::Accepted);
  QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
  QTest::newRow("close box") << "close" << int(QDialog::Rejected);
  QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

// Each row's word matches one of the four branches, so the dialog is ended once and in one way.
void AuxWindowsTest::VersionDialogResult() {
  QFETCH(QString, how);
  QFETCH(int, expectedResult);

  TProgramState state;
  TVersionDlg dialog(state);
  dialog.open();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  if (how == "ok") QTest::mouseClick(Find<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
  // The key goes to the dialog and not to the button: QDialog passes Return on to its default
  // button, while Escape rejects.
  if (how == "enter") QTest::keyClick(&dialog, Qt::Key_Return);
  if (how == "close") QVERIFY(dialog.close());
  if (how == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), expectedResult);
}

QTEST_MAIN(AuxWindowsTest)
#include "AuxWindowsTest.moc"

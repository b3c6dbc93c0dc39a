// SPDX-License-Identifier: GPL-3.0-or-later
//
// The zoomed view: its placement, zoom steps and label, its scale on resize,
// and the tracking-mode dialog.
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <numbers>

#include "TProgramState.h"
#include "TZoomView.h"
#include "TZoomViewSetupDlg.h"

class ZoomViewTest : public QObject {
  Q_OBJECT

  TProgramState State;

 private slots:
  void init() { State = TProgramState(); }

  void showsBottomLeftWithTheCurrentFactor() {
    TZoomView form(State);
    QCOMPARE(form.ZoomFactorLabel->text(), QString("x 16.0"));  // until first shown
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.left(), screen.left());
    QCOMPARE(frame.width(), screen.width() / 2);
    QCOMPARE(frame.height(), screen.height() / 3);
    QCOMPARE(frame.top(), screen.top() + screen.height() - screen.height() / 3);
    QCOMPARE(form.ZoomFactorLabel->text(), QString("x 16.00"));
    QCOMPARE(form.FieldChart->xAxis->range().upper, 1.0 / 16);
  }

  void zoomStepsAndTheirLabel() {
    TZoomView form(State);
    form.show();
    struct Step {
      QToolButton* button;
      const char* label;
    };
    // Two steps double the factor; one step in and out returns to 16.
    const Step steps[] = {{form.ZoomInButton, "x 22.63"},
                          {form.ZoomInButton, "x 32.00"},
                          {form.ZoomOutButton, "x 22.63"},
                          {form.ZoomOutButton, "x 16.00"},
                          {form.ZoomOutButton, "x 11.31"}};
    for (const Step& s : steps) {
      QTest::mouseClick(s.button, Qt::LeftButton);
      QCOMPARE(form.ZoomFactorLabel->text(), QString(s.label));
      QCOMPARE(form.FieldChart->xAxis->range().upper, 1.0 / State.ZoomFactor);
    }
    QVERIFY(std::fabs(State.ZoomFactor - 16.0 / std::numbers::sqrt2) < 1e-12);
  }

  // The corner that covers the fewest path points, bottom left first.
  void theFreeCornerHidesTheLeastOfThePath() {
    const QRect area(0, 0, 1000, 600);
    const QSize frame(500, 200);
    const QPoint bottomLeft(0, 400), bottomRight(500, 400), topLeft(0, 0), topRight(500, 0);
    struct Case {
      std::vector<QPoint> path;
      QPoint corner;
    };
    const Case cases[] = {
        {{}, bottomLeft},
        {{{500, 300}}, bottomLeft},                       // the centre: in no corner
        {{{100, 500}}, bottomRight},                      // in the bottom left
        {{{100, 500}, {900, 500}}, topLeft},              // along the bottom
        {{{100, 500}, {900, 500}, {100, 50}}, topRight},  // three corners taken
        // Every corner crossed: the one crossed least.
        {{{100, 500}, {110, 500}, {900, 500}, {100, 50}, {900, 50}, {910, 50}}, bottomRight},
    };
    for (const Case& c : cases) QCOMPARE(TZoomView::FreeCorner(area, frame, c.path), c.corner);
  }

  void labelsOfLargeFactors() {
    QCOMPARE(TZoomView::ZoomLabel(113.137), QString("x 113.10"));
    QCOMPARE(TZoomView::ZoomLabel(9999.4), QString("x 9999.00"));
    QCOMPARE(TZoomView::ZoomLabel(0.5), QString("x 0.50"));
  }

  // A reopened view comes back with the size it had, whether it was given
  // by the program or by the user; the free corner is chosen again.
  void aReopenedViewKeepsItsSize() {
    TZoomView form(State);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(10);  // the placement made once the frame is known
    const QSize first = form.size();
    for (int k = 0; k < 2; ++k) {
      form.hide();
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QTest::qWait(10);
      QCOMPARE(form.size(), first);
    }
    form.resize(first.width() - 60, first.height() + 40);
    form.hide();
    form.show();
    QTest::qWait(10);
    QCOMPARE(form.size(), QSize(first.width() - 60, first.height() + 40));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form.frameGeometry().left(), screen.left());
    QCOMPARE(form.frameGeometry().bottom(), screen.bottom());
  }

  // After any resize one model unit has the same length on both axes.
  void resizingKeepsEqualScales() {
    TZoomView form(State);
    form.show();
    for (QSize size : {QSize(400, 300), QSize(300, 500), QSize(700, 200)}) {
      form.resize(size);
      form.FieldChart->replot();
      const double across =
          form.FieldChart->xAxis->coordToPixel(0.01) - form.FieldChart->xAxis->coordToPixel(0);
      const double up =
          form.FieldChart->yAxis->coordToPixel(0) - form.FieldChart->yAxis->coordToPixel(0.01);
      QVERIFY2(std::fabs(across - up) < 0.01 * across, qPrintable(QString::number(across - up)));
      QCOMPARE(form.FieldChart->xAxis->range().upper, 1.0 / 16);
    }
  }

  void setupDialogShowsAndStoresTheTrackingMode() {
    struct Case {
      int choice;  // 0 off, 1 particle, 2 initial velocity
      const char* shown;
    };
    for (const Case c : {Case{0, "0"}, Case{2, "2"}, Case{1, "1"}}) {
      TZoomViewSetupDlg dialog(State);
      QStringList messages;
      dialog.ShowMessage = [&](const QString& text) { messages << text; };
      dialog.show();
      QRadioButton* buttons[] = {dialog.TrackOffRadio, dialog.TrackParticleRadio,
                                 dialog.TrackInitialVelocityRadio};
      buttons[c.choice]->setChecked(true);
      QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
      QCOMPARE(static_cast<int>(State.ZoomTracking), c.choice);
      QCOMPARE(messages, QStringList{c.shown});
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Showing again checks the stored mode; Cancel keeps it.
    State.ZoomTracking = TZoomTracking::InitialVelocity;
    TZoomViewSetupDlg dialog(State);
    dialog.show();
    QVERIFY(dialog.TrackInitialVelocityRadio->isChecked());
    dialog.TrackOffRadio->setChecked(true);
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    QCOMPARE(State.ZoomTracking, TZoomTracking::InitialVelocity);
  }
};

QTEST_MAIN(ZoomViewTest)
#include "ZoomViewTest.moc"

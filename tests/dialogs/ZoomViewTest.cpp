// The zoomed view: its placement, zoom steps and label, its scale on resize,
// and the tracking-mode dialog.
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "TProgramState.h"
#include "TZoomViewForm.h"
#include "TZoomViewSetupDlg.h"

class ZoomViewTest : public QObject {
  Q_OBJECT

  TProgramState State;

 private slots:
  void init() { State = TProgramState(); }

  void showsBottomLeftWithTheCurrentFactor() {
    TZoomViewForm form(State);
    QCOMPARE(form.Label1->text(), QString("x 16.0"));  // until first shown
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.left(), screen.left());
    QCOMPARE(frame.width(), screen.width() / 2);
    QCOMPARE(frame.height(), screen.height() / 3);
    QCOMPARE(frame.top(), screen.top() + screen.height() - screen.height() / 3);
    QCOMPARE(form.Label1->text(), QString("x 16.00"));
    QCOMPARE(form.Chart1->xAxis->range().upper, 1.0 / 16);
  }

  void zoomStepsAndTheirLabel() {
    TZoomViewForm form(State);
    form.show();
    struct Step {
      QToolButton* button;
      const char* label;
    };
    // 16 x 1.414^2 stays below 32; one step in and out returns to 16.
    const Step steps[] = {{form.btnZoomIn, "x 22.62"},
                          {form.btnZoomIn, "x 31.99"},
                          {form.btnZoomOut, "x 22.62"},
                          {form.btnZoomOut, "x 16.00"},
                          {form.btnZoomOut, "x 11.32"}};
    for (const Step& s : steps) {
      QTest::mouseClick(s.button, Qt::LeftButton);
      QCOMPARE(form.Label1->text(), QString(s.label));
      QCOMPARE(form.Chart1->xAxis->range().upper, 1.0 / State.ZoomFactor);
    }
    QVERIFY(std::fabs(State.ZoomFactor - 16.0 / 1.414) < 1e-12);
  }

  void labelsOfLargeFactors() {
    QCOMPARE(TZoomViewForm::ZoomLabel(113.137), QString("x 113.10"));
    QCOMPARE(TZoomViewForm::ZoomLabel(9999.4), QString("x 9999.00"));
    QCOMPARE(TZoomViewForm::ZoomLabel(0.5), QString("x 0.50"));
  }

  // After any resize one model unit has the same length on both axes.
  void resizingKeepsEqualScales() {
    TZoomViewForm form(State);
    form.show();
    for (QSize size : {QSize(400, 300), QSize(300, 500), QSize(700, 200)}) {
      form.resize(size);
      form.Chart1->replot();
      const double across =
          form.Chart1->xAxis->coordToPixel(0.01) - form.Chart1->xAxis->coordToPixel(0);
      const double up =
          form.Chart1->yAxis->coordToPixel(0) - form.Chart1->yAxis->coordToPixel(0.01);
      QVERIFY2(std::fabs(across - up) < 0.01 * across, qPrintable(QString::number(across - up)));
      QCOMPARE(form.Chart1->xAxis->range().upper, 1.0 / 16);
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
      QRadioButton* buttons[] = {dialog.rbtnTrackOFF, dialog.rbtnTrackParticle,
                                 dialog.rbtnTrackInitialVel};
      buttons[c.choice]->setChecked(true);
      QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
      QCOMPARE(State.ZoomTrackingMode, c.choice);
      QCOMPARE(messages, QStringList{c.shown});
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Showing again checks the stored mode; Cancel keeps it.
    State.ZoomTrackingMode = 2;
    TZoomViewSetupDlg dialog(State);
    dialog.show();
    QVERIFY(dialog.rbtnTrackInitialVel->isChecked());
    dialog.rbtnTrackOFF->setChecked(true);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    QCOMPARE(State.ZoomTrackingMode, 2);
  }
};

QTEST_MAIN(ZoomViewTest)
#include "ZoomViewTest.moc"

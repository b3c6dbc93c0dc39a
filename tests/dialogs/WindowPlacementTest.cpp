// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where the windows appear: inside the screen's available area, and a
// dialog shown again where it was shown before.
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

#include "TBendingDlg.h"
#include "TCircleTrjDlg.h"
#include "TDipoleOscSetupDlg.h"
#include "TLineTrjDlg.h"
#include "TModelSizeDlg.h"
#include "TPatternWindow.h"
#include "TPhysicalModelDlg.h"
#include "TPlotResolutionDlg.h"
#include "TProgramState.h"
#include "TRaceTrackSetupDlg.h"
#include "TUndulatorSetupDlg.h"
#include "TVersionDlg.h"
#include "TWaveSpeedWindow.h"
#include "TWindowPlacement.h"
#include "TZoomView.h"
#include "TZoomViewSetupDlg.h"

namespace {

using TMaker = std::function<std::unique_ptr<QWidget>(TProgramState&)>;

template <typename T>
TMaker Maker() {
  return
      [](TProgramState& state) -> std::unique_ptr<QWidget> { return std::make_unique<T>(state); };
}

QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shows the window and lets the placement made after the showing run.
void ShowAndSettle(QWidget& window) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(TMaker)

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogs_data() {
    QTest::addColumn<TMaker>("make");
    QTest::newRow("line") << Maker<TLineTrjDlg>();
    QTest::newRow("circle") << Maker<TCircleTrjDlg>();
    QTest::newRow("dipole") << Maker<TDipoleOscSetupDlg>();
    QTest::newRow("racetrack") << Maker<TRaceTrackSetupDlg>();
    QTest::newRow("bending") << Maker<TBendingDlg>();
    QTest::newRow("undulator") << Maker<TUndulatorSetupDlg>();
    QTest::newRow("model size") << Maker<TModelSizeDlg>();
    QTest::newRow("plot resolution") << Maker<TPlotResolutionDlg>();
    QTest::newRow("physical model") << Maker<TPhysicalModelDlg>();
    QTest::newRow("wave speed") << Maker<TWaveSpeedWindow>();
    QTest::newRow("version") << Maker<TVersionDlg>();
    QTest::newRow("zoom view setup") << Maker<TZoomViewSetupDlg>();
    QTest::newRow("pattern") << Maker<TPatternWindow>();
  }

  // A window left beyond an edge of the screen (a screen unplugged, a
  // smaller one) comes back inside at its next showing, frame included.
  void aWindowOffScreenComesBackInside_data() { dialogs_data(); }
  void aWindowOffScreenComesBackInside() {
    QFETCH(TMaker, make);
    TProgramState state;
    const std::unique_ptr<QWidget> window = make(state);
    const QRect area = Available();
    for (const QPoint corner : {QPoint(area.right() + 300, area.bottom() + 200),
                                QPoint(area.left() - 900, area.top() - 700)}) {
      ShowAndSettle(*window);
      window->hide();
      window->move(corner);
      ShowAndSettle(*window);
      QVERIFY2(area.contains(window->frameGeometry()),
               qPrintable(QString("frame %1,%2 %3x%4")
                              .arg(window->frameGeometry().x())
                              .arg(window->frameGeometry().y())
                              .arg(window->frameGeometry().width())
                              .arg(window->frameGeometry().height())));
      window->hide();
    }
  }

  // Moved by the user, hidden and shown again: the frame is where it was.
  void aDialogReopensWhereItWas_data() { dialogs_data(); }
  void aDialogReopensWhereItWas() {
    QFETCH(TMaker, make);
    TProgramState state;
    const std::unique_ptr<QWidget> window = make(state);
    ShowAndSettle(*window);
    const QPoint place = Available().topLeft() + QPoint(40, 60);
    window->move(place);
    QCoreApplication::processEvents();
    for (int showing = 0; showing < 3; ++showing) {
      window->hide();
      ShowAndSettle(*window);
      QCOMPARE(window->frameGeometry().topLeft(), place);
    }
  }

  // The zoomed view: the lower third and left half of the available area,
  // the same at every showing.
  void theZoomedViewFillsTheBottomLeftAtEveryShowing() {
    TProgramState state;
    TZoomView view(state);
    const QRect area = Available();
    const QRect wanted(area.left(), area.bottom() + 1 - area.height() / 3, area.width() / 2,
                       area.height() / 3);
    for (int showing = 0; showing < 3; ++showing) {
      ShowAndSettle(view);
      QCOMPARE(view.frameGeometry(), wanted);
      view.move(200, 100);  // the user moves it; the next showing places it again
      view.close();
    }
  }

  // A path through the bottom left sends the view to the bottom right; one
  // through the whole bottom sends it to the top left.
  void theZoomedViewOpensBesideThePath() {
    TProgramState state;
    TZoomView view(state);
    QCOMPARE(view.windowType(), Qt::Tool);
    QVERIFY(!(view.windowFlags() & Qt::WindowStaysOnTopHint));
    const QRect area = Available();
    const QSize size(area.width() / 2, area.height() / 3);
    std::vector<QPoint> path;
    view.PathOnScreen = [&path] { return path; };
    for (int x = area.left(); x < area.center().x(); x += 10)
      path.emplace_back(x, area.bottom() - 20);
    ShowAndSettle(view);
    QCOMPARE(
        view.frameGeometry(),
        QRect(QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height()), size));
    view.close();
    for (int x = area.center().x(); x < area.right(); x += 10)
      path.emplace_back(x, area.bottom() - 20);
    ShowAndSettle(view);
    QCOMPARE(view.frameGeometry(), QRect(area.topLeft(), size));
    view.close();
  }

  void thePatternWindowIsFlushWithTheRightEdge() {
    TProgramState state;
    TPatternWindow window(state);
    ShowAndSettle(window);
    const QRect area = Available();
    QCOMPARE(window.frameGeometry().right(), area.right());
    QCOMPARE(window.frameGeometry().top(), area.top() + 50);
    QVERIFY(area.contains(window.frameGeometry()));
  }

  // Too large for the screen: a resizable window shrinks to fit.
  void aWindowLargerThanTheScreenShrinksToFit() {
    QWidget window;
    TWindowPlacement::Keep(&window);
    const QRect area = Available();
    window.resize(area.width() + 400, area.height() + 300);
    ShowAndSettle(window);
    QVERIFY(area.contains(window.frameGeometry()));
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"

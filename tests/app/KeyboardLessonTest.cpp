// SPDX-License-Identifier: GPL-3.0-or-later
//
// A whole lesson with the keyboard alone: every command, dialog and window
// is reached and left with key events, and the arrow keys move the charge
// so that it sends out a pulse of radiation.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "TExportController.h"
#include "TMainWindow.h"
#include "TPatternWindow.h"
#include "TZoomView.h"
#include "TestWindow.h"

namespace {

// Runs `act` on the next modal dialog (or message box) once it is up and has
// a focused control, while
// the returned token is true; setting it false stops the watch.
// With `kind`, only a modal widget of that class counts (one that follows
// another, as the file dialog follows the export options).
std::shared_ptr<bool> OnNextModal(std::function<void(QWidget*)> act, const char* kind = nullptr) {
  auto armed = std::make_shared<bool>(true);
  auto poll = std::make_shared<std::function<void(int)>>();
  *poll = [act, armed, poll, kind](int triesLeft) {
    if (!*armed) {
      *poll = nullptr;  // breaks the cycle
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // Once it has given a control the focus: the keys go there.
    if (modal != nullptr && modal->isVisible() && modal->focusWidget() != nullptr &&
        (kind == nullptr || modal->inherits(kind))) {
      *armed = false;
      act(modal);
      *poll = nullptr;
    } else if (triesLeft > 0) {
      QTimer::singleShot(10, [poll, triesLeft] {
        if (*poll) (*poll)(triesLeft - 1);
      });
    }
  };
  QTimer::singleShot(10, [poll] {
    if (*poll) (*poll)(300);
  });
  return armed;
}

// The main window, which gets the keys when no other window is active: the
// offscreen platform has no window manager to hand the activation back
// when a dialog closes.
QWidget* MainWindow = nullptr;

// The widget that receives key events now.
QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // What a window manager does when a dialog closes.
  MainWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(MainWindow)) return MainWindow;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return MainWindow;
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(KeyTarget(), key, modifiers);
}

// The widget of a modal dialog that has the keys: its focus.
QWidget* In(QWidget* modal) {
  QWidget* focus = modal->focusWidget();
  return focus != nullptr ? focus : modal;
}

// Opens a menu of the bar with Alt and its letter, walks down to each item of
// `path` (object names) with the arrow keys, opens submenus with Right and
// chooses the last item with Return, as a keyboard user does.
bool ChooseByKeys(QMainWindow& form, Qt::Key altLetter, const QStringList& path) {
  QTest::keyClick(&form, altLetter, Qt::AltModifier);
  for (qsizetype i = 0; i < path.size(); ++i) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    for (int n = 0; n < 40; ++n) {
      if (menu->activeAction() && menu->activeAction()->objectName() == path[i]) break;
      QTest::keyClick(menu, Qt::Key_Down);
    }
    if (!menu->activeAction() || menu->activeAction()->objectName() != path[i]) return false;
    QTest::keyClick(menu, i + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
  }
  return true;
}

// Largest turn, radians, between the emission directions of successive
// nodes of field line `j`: the kink a change of the charge's motion leaves.
double LargestTurn(const TFieldSimulation& field, int32_t rows, int32_t j) {
  double largest = 0.0;
  for (int32_t r = 1; r + 1 < rows; ++r) {
    largest = std::max(largest, std::abs(field.Node(r, j).Angle - field.Node(r + 1, j).Angle));
  }
  return largest;
}

}  // namespace

class KeyboardLessonTest : public QObject {
  Q_OBJECT

  TTestWindow Window;

  TMainWindow& Form() { return *Window.Form; }
  void WaitTicks(long ticks) {
    const long until = Form().TickCount + ticks;
    QTRY_VERIFY_WITH_TIMEOUT(Form().TickCount >= until, 20000);
  }

 private slots:
  void initTestCase() {
    // Qt's own file dialog, whose widgets take the keys (a desktop's native
    // one is another program).
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }
  void init() {
    QVERIFY(Window.Open(QSize(900, 700)));
    MainWindow = &Form();
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
  }
  void cleanup() { Window.Form.reset(); }

  void ALessonByKeysAlone() {
    TProgramState& state = *Window.State;

    // The dipole at half the wave speed: its dialog by keys, the speed
    // typed into its first field, Return for OK.
    OnNextModal([](QWidget* dialog) {
      QTest::keyClick(In(dialog), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(In(dialog), "0.5");
      QTest::keyClick(In(dialog), Qt::Key_Return);
    });
    QVERIFY(ChooseByKeys(Form(), Qt::Key_S, {"TrajectoryMenu", "DipoleAction"}));
    QCOMPARE(state.TrajectoryKind, TTrajectoryKind::Dipole);
    QCOMPARE(state.Presets.Dipole.Velocity, 0.5);

    // Pause, step, run.
    QVERIFY(state.Run.Running);
    Key(Qt::Key_Space);
    QVERIFY(!state.Run.Running);
    const long paused = Form().TickCount;
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    QCOMPARE(Form().TickCount, paused + 2);
    Key(Qt::Key_Space);
    QVERIFY(state.Run.Running);
    WaitTicks(3);

    // Mouse mode; Tab brings the focus to the plot, whose arrows now drive
    // the charge instead of stepping.
    QVERIFY(ChooseByKeys(Form(), Qt::Key_S, {"TrajectoryMenu", "ByMouseAction"}));
    QCOMPARE(state.TrajectoryKind, TTrajectoryKind::Mouse);
    for (int n = 0; n < 10 && !Form().FieldChart->hasFocus(); ++n) Key(Qt::Key_Tab);
    QVERIFY(Form().FieldChart->hasFocus());
    WaitTicks(static_cast<long>(state.PointsPerLine));  // the field of a charge at rest
    const int32_t across = state.LineCount / 4;         // the line straight up, across the motion
    QVERIFY(LargestTurn(state.Field, state.PointsPerLine, across) < 1e-9);

    const double x0 = state.Field.Pos.X;
    QTest::keyPress(Form().FieldChart, Qt::Key_Right);
    WaitTicks(12);
    QVERIFY(state.Drag.Active);
    QVERIFY(state.Field.Beta > 0.3);
    QTest::keyRelease(Form().FieldChart, Qt::Key_Right);
    QVERIFY(!state.Drag.Active);
    WaitTicks(20);
    QCOMPARE(state.Field.Beta, 0.0);  // coasted to a stop
    QVERIFY(state.Field.Pos.X > x0 + 0.02);
    // The start and the stop sent out a pulse: the line has kinks.
    QVERIFY2(LargestTurn(state.Field, state.PointsPerLine, across) > 0.05,
             qPrintable(QString::number(LargestTurn(state.Field, state.PointsPerLine, across))));

    // Zoom in and out, pan, and back to the full frame.
    // The keys go to the plot, which has had the focus since Tab brought it
    // there. (Offscreen, the Trajectory menu can stay registered as the
    // active popup after its item was chosen, so KeyTarget would pick it.)
    QWidget* plot = Form().FieldChart;
    QTest::keyClick(plot, Qt::Key_Plus);
    QCOMPARE(Form().FieldChart->View().Zoom, 1.25);
    QTest::keyClick(plot, Qt::Key_Minus);
    QTest::keyClick(plot, Qt::Key_Minus);
    QVERIFY(std::abs(Form().FieldChart->View().Zoom - 0.8) < 1e-12);
    QTest::keyClick(plot, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(Form().FieldChart->View().CentreX > 0.1);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(Form().FieldChart->View().Zoom, 1.0);
    QCOMPARE(Form().FieldChart->View().CentreX, 0.0);

    // A picture of it: Ctrl+E, Return for the export options, the file's
    // name typed into the file dialog and Return. The dialog is pointed at
    // an empty folder first, the one thing not done by keys: typing a whole
    // path, Qt's file dialog selects each folder on the way in its list, and
    // Return opens the first.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto named = std::make_shared<bool>(false);
    auto optioned = std::make_shared<bool>(false);
    std::shared_ptr<bool> fileWatch;
    const std::shared_ptr<bool> optionsWatch = OnNextModal(
        [named, optioned, &fileWatch, &folder](QWidget* dialog) {
          *optioned = true;
          // The file dialog follows once the options are accepted.
          fileWatch = OnNextModal(
              [named, where = folder.path()](QWidget* files) {
                *named = true;
                qobject_cast<QFileDialog*>(files)->setDirectory(where);
                QTest::keyClick(In(files), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(In(files), "lesson.png");
                QTest::keyClick(In(files), Qt::Key_Return);
              },
              "QFileDialog");
          QTest::keyClick(In(dialog), Qt::Key_Return);
        },
        "TExportOptionsDlg");
    QTest::keyClick(plot, Qt::Key_E, Qt::ControlModifier);
    *optionsWatch = false;
    QVERIFY(fileWatch != nullptr);
    *fileWatch = false;
    QVERIFY(*optioned);
    QVERIFY(*named);
    QVERIFY2(Window.Errors.isEmpty(), qPrintable(Window.Errors.join("\n")));
    const QString file = folder.filePath("lesson.png");
    QImageReader picture(file);
    QCOMPARE(picture.format(), QByteArray("png"));
    const QImage written = picture.read();
    QVERIFY2(!written.isNull(), qPrintable(picture.errorString()));
    QCOMPARE(written.size(), Form().Exporter->PictureSize());
    // A plot, not an empty page: the field lines stand out from the ground.
    QSet<QRgb> colours;
    for (int y = 0; y < written.height(); y += 7) {
      for (int x = 0; x < written.width(); x += 7) colours.insert(written.pixel(x, y));
    }
    QVERIFY(colours.size() > 2);
  }

  // Every window opens from the keyboard and closes with Escape.
  void EveryWindowOpensAndClosesByKeys_data() {
    QTest::addColumn<int>("altLetter");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("window");  // object name, or class of a modal one
    const auto row = [](const char* name, Qt::Key letter, QStringList path, QString window) {
      QTest::newRow(name) << static_cast<int>(letter) << path << window;
    };
    row("line", Qt::Key_S, {"TrajectoryMenu", "LineAction"}, "TLineTrjDlg");
    row("dipole", Qt::Key_S, {"TrajectoryMenu", "DipoleAction"}, "TDipoleOscSetupDlg");
    row("circle", Qt::Key_S, {"TrajectoryMenu", "CircleAction"}, "TCircleTrjDlg");
    row("undulator", Qt::Key_S, {"TrajectoryMenu", "UndulatorAction"}, "TUndulatorSetupDlg");
    row("racetrack", Qt::Key_S, {"TrajectoryMenu", "RacetrackAction"}, "TRaceTrackSetupDlg");
    row("bending", Qt::Key_S, {"TrajectoryMenu", "BendingAction"}, "TBendingDlg");
    row("custom size", Qt::Key_S, {"ModelSizeMenu", "CustomModelAction"}, "TModelSizeDlg");
    row("scale unit", Qt::Key_S, {"ScaleUnitAction"}, "TScaleUnitDlg");
    row("resolution", Qt::Key_S, {"PlotResolutionAction"}, "TPlotResolutionDlg");
    row("physical model", Qt::Key_S, {"PhysicalModelAction"}, "TPhysicalModelDlg");
    row("wave speed", Qt::Key_S, {"WaveSpeedAction"}, "TWaveSpeedWindow");
    row("zoomed view", Qt::Key_V, {"ZoomViewAction"}, "ZoomView");
    row("power pattern", Qt::Key_V, {"PowerPatternAction"}, "PatternWindow");
    row("guide", Qt::Key_H, {"GuideAction"}, "GuideDlg");
    row("version", Qt::Key_H, {"HelpAction"}, "TVersionDlg");
    row("about", Qt::Key_H, {"AboutAction"}, "QMessageBox");
    row("about Qt", Qt::Key_H, {"AboutQtAction"}, "QMessageBox");
    row("export options", Qt::Key_F, {"ExportImageAction"}, "TExportOptionsDlg");
    row("export animation", Qt::Key_F, {"ExportAnimationAction"}, "TExportOptionsDlg");
    row("print", Qt::Key_F, {"PrintAction"}, "QMessageBox");
    row("page set-up", Qt::Key_F, {"PrinterSetupAction"}, "QPageSetupDialog");
    row("open set-up", Qt::Key_F, {"OpenSetupAction"}, "QFileDialog");
    row("save set-up", Qt::Key_F, {"SaveSetupAction"}, "QFileDialog");
    row("open lecture", Qt::Key_F, {"OpenLectureAction"}, "QFileDialog");
  }
  void EveryWindowOpensAndClosesByKeys() {
    QFETCH(int, altLetter);
    QFETCH(QStringList, path);
    QFETCH(QString, window);
    Form().ZoomView->hide();
    auto modalSeen = std::make_shared<bool>(false);
    const std::shared_ptr<bool> watch = OnNextModal([modalSeen, window](QWidget* modal) {
      *modalSeen = QString(modal->metaObject()->className()) == window;
      QTest::keyClick(In(modal), Qt::Key_Escape);
    });
    QVERIFY(ChooseByKeys(Form(), static_cast<Qt::Key>(altLetter), path));
    *watch = false;
    if (*modalSeen) return;  // a modal dialog opened, Escape closed it, exec returned
    auto* opened = Form().findChild<QWidget*>(window);
    QVERIFY2(opened != nullptr && opened->isVisible(), qPrintable(window));
    QTRY_VERIFY(opened->isActiveWindow());
    Key(Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
  }

  // The zoomed view's setup dialog is reached through its own buttons.
  void TheZoomedViewsSetupByKeys() {
    QVERIFY(ChooseByKeys(Form(), Qt::Key_V, {"ZoomViewAction"}));
    QTRY_VERIFY(Form().ZoomView->isActiveWindow());
    auto seen = std::make_shared<bool>(false);
    const std::shared_ptr<bool> watch = OnNextModal([seen](QWidget* modal) {
      *seen = QString(modal->metaObject()->className()) == "TZoomViewSetupDlg";
      QTest::keyClick(In(modal), Qt::Key_Escape);
    });
    auto* setup = Form().ZoomView->findChild<QWidget*>("SetupButton");
    for (int n = 0; n < 10 && QApplication::focusWidget() != setup; ++n) Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), setup);
    Key(Qt::Key_Return);
    QTRY_VERIFY(*seen);
    *watch = false;
  }
};

QTEST_MAIN(KeyboardLessonTest)
#include "KeyboardLessonTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window through its real widgets: the menu map, run control, the
// drag with real mouse events, the tick's pace and the picture on the chart.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include "EmitraxVersion.h"
#include "TDesktopIdentity.h"
#include "TFieldLayerable.h"
#include "TFieldMonitor.h"
#include "TMainWindow.h"
#include "TOptionTable.h"
#include "TPatternWindow.h"
#include "TZoomView.h"
#include "TestWindow.h"

namespace {

// Closes the next modal dialog that opens, with accept or reject.
void AnswerNextDialog(bool accept) {
  QTimer::singleShot(0, [accept] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      accept ? dialog->accept() : dialog->reject();
    }
  });
}

// Fills the next modal dialog through `fill`, then presses its OK button.
void FillNextDialog(std::function<void(QDialog*)> fill) {
  QTimer::singleShot(0, [fill] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      fill(dialog);
      QTest::mouseClick(dialog->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    }
  });
}

void SetCombo(QDialog* dialog, const char* name, const QString& text) {
  dialog->findChild<QComboBox*>(name)->setCurrentText(text);
}

QColor Pixel(const QImage& image, QPointF p) {
  return image.pixelColor(static_cast<int>(std::lround(p.x())),
                          static_cast<int>(std::lround(p.y())));
}

bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xffffff) == (colour.rgb() & 0xffffff)) return true;
    }
  }
  return false;
}

// Pixels within Tolerance of Colour in every channel (smoothed lines blend).
int CountNear(const QImage& image, QColor colour, int tolerance, QRect area = QRect()) {
  const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += std::abs(c.red() - colour.red()) <= tolerance &&
                   std::abs(c.green() - colour.green()) <= tolerance &&
                   std::abs(c.blue() - colour.blue()) <= tolerance
               ? 1
               : 0;
    }
  }
  return n;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  TTestWindow Window;
  TProgramState* State = nullptr;
  TMainWindow* Form = nullptr;
  QStringList& Errors = Window.Errors;

  QImage ChartPicture() {
    Form->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    return Form->FieldChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void init() {
    QVERIFY(Window.Open(QSize(900, 600)));
    State = Window.State.get();
    Form = Window.Form.get();
  }

  // Task bars find the desktop entry by this name and show the window's icon;
  // without an icon theme that has the program's icon, its own drawing.
  void theWindowNamesItsDesktopEntryAndHasTheProgramsIcon() {
    TDesktopIdentity::Install();
    QCOMPARE(QGuiApplication::desktopFileName(), QString(EmitraxVersion::AppId));
    const QIcon builtIn = TDesktopIdentity::BuiltInIcon();
    for (const int side : {16, 48, 256})
      QVERIFY(builtIn.availableSizes().contains(QSize(side, side)));
    // The drawing itself, not an empty square: several colours.
    const QImage big = builtIn.pixmap(256).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < big.height(); y += 8) {
      for (int x = 0; x < big.width(); x += 8) colours.insert(big.pixel(x, y));
    }
    QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(!Form->windowIcon().pixmap(48).isNull());
  }

  void startsWithTheDefaultsAndTheStaticField() {
    QCOMPARE(Form->windowTitle(), QString("Emitrax"));
    QCOMPARE(State->Run.TimerInterval, 1);  // the fast end of the wave-speed slider
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
    QVERIFY(!Form->PauseButton->isChecked());
    QCOMPARE(Form->RunButton->toolTip(), QString("Run Simulation (Space)"));
    QCOMPARE(State->Field.Pos.X, 0.0);
    QCOMPARE(State->Field.GridPointsPerLine(), 200);
    const double aspect =
        static_cast<double>(Form->FieldChart->height()) / Form->FieldChart->width();
    QCOMPARE(State->AspectRatio, aspect);
    QCOMPARE(Form->FieldChart->xAxis->range().lower, -1.0);
    QCOMPARE(Form->FieldChart->xAxis->range().upper, 1.0);
    QCOMPARE(Form->FieldChart->yAxis->range().upper, aspect);
  }

  // Every item: caption, kind, start state; the handlers are exercised by
  // the other tests through these same actions.
  void menuMapHasEveryItemWithItsStartState() {
    struct Item {
      const char* name;
      const char* caption;
      bool checkable, checked, enabled;
    };
    const Item items[] = {
        {"OpenLectureAction", "Open &Lecture...", false, false, true},
        // Enabled once a lecture is open.
        {"NextSetupAction", "&Next Setup", false, false, false},
        {"PreviousSetupAction", "P&revious Setup", false, false, false},
        {"PrinterSetupAction", "Printer Set Up..", false, false, true},
        {"PrintAction", "Print", false, false, true},
        {"ExitAction", "&Exit", false, false, true},
        {"ByMouseAction", "by Mouse", true, true, true},
        {"LineAction", "Line", true, false, true},
        {"DipoleAction", "Dipole Oscillation", true, false, true},
        {"CircleAction", "Circle", true, false, true},
        {"UndulatorAction", "Undulator", true, false, true},
        {"RacetrackAction", "Racetrack", true, false, true},
        {"BendingAction", "Bending Magnet", true, false, true},
        {"LargeModelAction", "Large", true, false, true},
        {"MediumModelAction", "Medium", true, true, true},
        {"SmallModelAction", "Small", true, false, true},
        {"CustomModelAction", "Custom", true, false, true},
        {"ScaleUnitAction", "Scale Unit", false, false, true},
        {"PlotResolutionAction", "Plot Resolution", false, false, true},
        {"PhysicalModelAction", "Physical Model", false, false, true},
        {"WaveSpeedAction", "WaveSpeed", false, false, true},
        {"SoundMenu", "Sound Effect", false, false, true},
        {"SoundStopAction", "Music STOP", true, true, true},
        {"WavefrontsAction", "Plot Wavefront", true, false, true},
        {"FieldLinesAction", "Plot Electric Field Lines", true, true, true},
        {"NodePointsAction", "Plot Node Points", true, false, true},
        {"MotionArrowsAction", "Plot Velocity and Acceleration", true, false, true},
        {"ScaleBarAction", "Plot Scale Bar", true, false, true},
        {"FieldStrengthMenu", "Field Strength", false, false, true},
        {"FieldStrengthOffAction", "None", true, true, true},
        {"FieldStrengthTotalAction", "Total Field |E| (Logarithmic)", true, false, true},
        {"FieldStrengthRadiationAction", "Radiation Field (Crests and Troughs)", true, false, true},
        {"PresentationAction", "Presentation", true, false, true},
        {"ZoomViewAction", "Show Zoomed View", false, false, true},
        {"PowerPatternAction", "Show Power Pattern", false, false, true},
        {"FieldMonitorAction", "Field Monitor", false, false, true},
        {"ResetAction", "Reset", false, false, true},
        {"RunAction", "&Run", false, false, true},
        {"PauseAction", "&Pause", false, false, true},
        {"StepAction", "&Step", false, false, true},
        {"ToggleRunAction", "Run / Pause", false, false, true},
        {"GuideAction", "&Guide", false, false, true},
        {"HelpAction", "&Version Info...", false, false, true},
        {"AboutAction", "&About Emitrax", false, false, true},
        {"AboutQtAction", "About &Qt", false, false, true},
    };
    // The keys of the lecture hall; every other item has none.
    const QMap<QString, QKeySequence> keys{
        {"PrintAction", QKeySequence("Ctrl+P")},     {"ExitAction", QKeySequence("Ctrl+Q")},
        {"ResetAction", QKeySequence("R")},          {"StepAction", QKeySequence("Right")},
        {"ToggleRunAction", QKeySequence("Space")},  {"GuideAction", QKeySequence("F1")},
        {"NextSetupAction", QKeySequence("PgDown")}, {"PreviousSetupAction", QKeySequence("PgUp")},
    };
    for (const Item& item : items) {
      auto* action = Form->findChild<QAction*>(item.name);
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString(item.caption));
      QCOMPARE(action->isCheckable(), item.checkable);
      QCOMPARE(action->isChecked(), item.checked);
      QCOMPARE(action->isEnabled(), item.enabled);
      QCOMPARE(action->shortcut(), keys.value(item.name));
    }
    QCOMPARE(Form->Menu->ExportImageAction->shortcut(), QKeySequence("Ctrl+E"));
    QCOMPARE(Form->Menu->ExportAnimationAction->shortcut(), QKeySequence("Ctrl+Shift+E"));
    // The top level, in order; the version box is in the Help menu.
    QStringList bar;
    for (QAction* a : Form->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"&File", "&Setup", "&View", "&Run", "&Help"}));
    QVERIFY(Form->Menu->HelpMenu->actions().contains(Form->Menu->HelpAction));
  }

  // View > Field Monitor opens the probes' tool window beside the running
  // animation: no modal dialog, nothing stops.
  void theFieldMonitorOpensAsAToolWindow() {
    QVERIFY(!Form->FieldMonitor->isVisible());
    Form->Menu->FieldMonitorAction->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Form->FieldMonitor->isVisible());
    QCOMPARE(Form->FieldMonitor->windowType(), Qt::Tool);
    QCOMPARE(Form->FieldMonitor->parentWidget(), Form);
    QVERIFY(Form->TickPacer->IsEnabled());
    Form->FieldMonitor->close();
  }

  // Setup > Scale Unit: a length typed with a comma reaches the state, the
  // status bar's time in seconds and the undulator calculator, whose field
  // for the same wiggle follows the period's metres.
  void theScaleUnitReachesTheReadoutsAndTheUndulator() {
    Form->OnPause();
    const double field = State->Presets.Undulator.PeakField;
    FillNextDialog([](QDialog* dialog) {
      dialog->findChild<QLineEdit*>("LengthEdit")->setText("2,5");
      SetCombo(dialog, "UnitCombo", "cm");
    });
    Form->Menu->ScaleUnitAction->trigger();
    QCOMPARE(State->ScaleUnit.MetresPerUnit, 0.025);
    QVERIFY(Form->statusBar()->findChild<QLabel*>("TimeSiReadout")->text().endsWith("= 25 mm"));
    QVERIFY(std::abs(State->Presets.Undulator.PeakField / field - 40.0) < 1e-9);
    // Cancelled: nothing changes.
    AnswerNextDialog(false);
    Form->Menu->ScaleUnitAction->trigger();
    QCOMPARE(State->ScaleUnit.MetresPerUnit, 0.025);
  }

  void runPauseAndResetKeepTheButtonsInStep() {
    Form->Menu->PauseAction->trigger();
    QVERIFY(!Form->TickPacer->IsEnabled());
    QVERIFY(Form->PauseButton->isChecked());
    QVERIFY(!Form->RunButton->isChecked());
    QVERIFY(!State->Run.Running);
    // Reset while paused refills the field and stays paused.
    State->Field.Pos = {0.3, 0.2};
    Form->Menu->ResetAction->trigger();
    QCOMPARE(State->Field.Pos.X, 0.0);
    QVERIFY(!Form->TickPacer->IsEnabled());
    QTest::mouseClick(Form->RunButton, Qt::LeftButton);
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(!Form->PauseButton->isChecked());
    // The already-down button stays down when pressed again.
    QTest::mouseClick(Form->RunButton, Qt::LeftButton);
    QVERIFY(Form->RunButton->isChecked());
    QTest::mouseClick(Form->PauseButton, Qt::LeftButton);
    QVERIFY(!Form->TickPacer->IsEnabled());
    Form->Menu->RunAction->trigger();
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
  }

  void aPressOnTheMarkerDragsTheParticleAndTheReleaseLetsGo() {
    Form->OnPause();  // ticks by hand from here on
    TFieldChart* chart = Form->FieldChart;
    const QPoint marker = chart->ModelToPixel(TVector2D{}).toPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, marker + QPoint(30, 0));
    QVERIFY(!State->Drag.Active);  // beside the marker
    QTest::mouseRelease(chart, Qt::LeftButton, {}, marker + QPoint(30, 0));
    QTest::mousePress(chart, Qt::LeftButton, {}, marker + QPoint(5, -6));
    QVERIFY(State->Drag.Active);

    // The cursor far away to the right: full speed after four ticks.
    const QPoint far = chart->ModelToPixel(TVector2D{0.9, 0.0}).toPoint();
    Form->CursorPos = [far] { return far; };
    for (int t = 0; t < 4; ++t) Form->OnTick();
    QVERIFY(std::fabs(State->Field.Beta - 0.99) < 1e-9);
    QVERIFY(State->Field.Pos.X > 0.0);
    QCOMPARE(chart->Marker().X, State->Field.Pos.X);

    // Released, the charge slows down over four ticks (it moves with its
    // velocity, which the drag no longer feeds) and then stays.
    QTest::mouseRelease(chart, Qt::LeftButton, {}, far);
    QVERIFY(!State->Drag.Active);
    const double release = State->Field.Pos.X;
    Form->OnTick();
    QVERIFY(State->Field.Pos.X > release);
    QVERIFY(State->Field.Beta < 0.99 && State->Field.Beta > 0.7);
    for (int t = 0; t < 3; ++t) Form->OnTick();
    QCOMPARE(State->Field.Beta, 0.0);
    const double stop = State->Field.Pos.X;
    Form->OnTick();
    QCOMPARE(State->Field.Pos.X, stop);
    QCOMPARE(chart->Marker().X, stop);
  }

  void aCancelledTrajectoryDialogChangesNothing() {
    AnswerNextDialog(false);
    Form->Menu->CircleAction->trigger();
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Mouse);
    QVERIFY(Form->Menu->ByMouseAction->isChecked());
    QVERIFY(!Form->Menu->CircleAction->isChecked());
    QVERIFY(Form->TickPacer->IsEnabled());
  }

  void anAcceptedCircleBuildsThePathAndResets() {
    AnswerNextDialog(true);
    Form->Menu->CircleAction->trigger();
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Circle);
    QVERIFY(Form->Menu->CircleAction->isChecked());
    QVERIFY(!Form->Menu->ByMouseAction->isChecked());
    QCOMPARE(State->Trajectory.Path.StepCount, 140);
    QCOMPARE(State->Field.Pos.X, State->Trajectory.Path.Steps[0].X);
    Form->Menu->ByMouseAction->trigger();
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Mouse);
    QVERIFY(Form->Menu->ByMouseAction->isChecked());
  }

  void aRefusedPathIsReportedAndChangesNothing() {
    State->Presets.Line.Velocity = 0.0;
    State->Presets.Line.StartX = 0.3;
    State->Presets.Line.StopX = 0.3;
    // The line dialog shows and converts the stored values; accept them as they are.
    AnswerNextDialog(true);
    Form->Menu->LineAction->trigger();
    QCOMPARE(Errors.size(), 1);
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Mouse);
    QVERIFY(Form->Menu->ByMouseAction->isChecked());
    QVERIFY(!Form->Menu->LineAction->isChecked());
  }

  void aRefusedPathKeepsTheValuesItsResetStartsFrom() {
    // An undulator's field starts from its speed: after a refused speed
    // the running undulator must still reset from the speed of its path.
    AnswerNextDialog(true);
    Form->Menu->UndulatorAction->trigger();
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Undulator);
    const TTrajectoryParams played = State->Presets;
    for (const char* speed : {"-1e30", "-0.5"}) {
      FillNextDialog([speed](QDialog* d) { SetCombo(d, "BetaCombo", speed); });
      Form->Menu->UndulatorAction->trigger();
      QVERIFY(!Errors.isEmpty());
      Errors.clear();
      QVERIFY(State->TrajectoryKind == TTrajectoryKind::Undulator);
      QCOMPARE(State->Presets.Undulator.Beta, played.Undulator.Beta);
      QCOMPARE(State->Presets.Undulator.K, played.Undulator.K);
      Form->OnReset();
      QCOMPARE(State->Field.Beta, played.Undulator.Beta);
    }
  }

  void theEndOfAnUndulatorRestartsAndKeepsRunning() {
    AnswerNextDialog(true);
    Form->Menu->UndulatorAction->trigger();
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Undulator);
    Form->OnPause();
    const int last = State->Trajectory.Path.StepCount - 2;
    for (int t = 0; t < last; ++t) Form->OnTick();
    Form->OnRun();
    Form->OnTick();  // reaches the end
    QCOMPARE(State->PathIndex, 0);
    QCOMPARE(State->Field.Pos.X, State->Trajectory.Path.Steps[0].X);
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
  }

  // A new size reallocates and resets, and leaves the run as it was: a
  // running picture goes on from t 0, a paused one stays paused.
  void modelSizePresetsKeepTheRunReallocateAndReset() {
    QVERIFY(Form->TickPacer->IsEnabled());
    Form->OnTick();
    Form->Menu->SmallModelAction->trigger();
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
    QCOMPARE(State->ElapsedTicks, 0);
    QCOMPARE(State->PointsPerLine, 100);
    QCOMPARE(State->LineCount, 20);
    QCOMPARE(State->NodeInterval, 10);
    QCOMPARE(State->Field.GridPointsPerLine(), 100);
    QVERIFY(Form->Menu->SmallModelAction->isChecked());
    QVERIFY(!Form->Menu->MediumModelAction->isChecked());
    Form->OnPause();
    Form->Menu->MediumModelAction->trigger();
    QCOMPARE(State->NodeInterval, 10);
    QCOMPARE(State->PointsPerLine, 200);
    QVERIFY(!Form->TickPacer->IsEnabled());
    QVERIFY(Form->PauseButton->isChecked());
  }

  void customModelSizeFromTheDialog() {
    FillNextDialog([](QDialog* d) {
      SetCombo(d, "PointsPerLineCombo", "300");
      SetCombo(d, "LineCountCombo", "30");
    });
    Form->Menu->CustomModelAction->trigger();
    QCOMPARE(State->PointsPerLine, 300);
    QCOMPARE(State->LineCount, 30);
    // The interval follows the new points per line (a twentieth, at least 10).
    QCOMPARE(State->NodeInterval, 15);
    QCOMPARE(State->Field.GridPointsPerLine(), 300);
    QVERIFY(Form->Menu->CustomModelAction->isChecked());
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Errors.isEmpty());

    // 5000 points keep their wavefronts apart; a typed interval wins.
    FillNextDialog([](QDialog* d) { SetCombo(d, "PointsPerLineCombo", "5000"); });
    Form->Menu->CustomModelAction->trigger();
    QCOMPARE(State->NodeInterval, 250);
    FillNextDialog([](QDialog* d) { SetCombo(d, "NodeIntervalCombo", "7"); });
    Form->Menu->CustomModelAction->trigger();
    QCOMPARE(State->PointsPerLine, 5000);
    QCOMPARE(State->NodeInterval, 7);
  }

  // Sizes the grid refuses are reported with the core's reason and change
  // nothing: sizes, grid, check mark and run state stay.
  void refusedCustomSizesChangeNothing() {
    struct Case {
      const char* isize;
      const char* jsize;
      const char* reason;
    };
    const Case cases[] = {
        {"1", "40", "at least 2"}, {"200", "0", "at least 1"}, {"20000", "400", "4000000"}};
    for (const Case& c : cases) {
      Errors.clear();
      FillNextDialog([&c](QDialog* d) {
        SetCombo(d, "PointsPerLineCombo", c.isize);
        SetCombo(d, "LineCountCombo", c.jsize);
      });
      Form->Menu->CustomModelAction->trigger();
      QCOMPARE(Errors.size(), 1);
      QVERIFY2(Errors[0].contains(c.reason), qPrintable(Errors[0]));
      QCOMPARE(State->PointsPerLine, 200);
      QCOMPARE(State->LineCount, 40);
      QCOMPARE(State->Field.GridPointsPerLine(), 200);
      QVERIFY(Form->Menu->MediumModelAction->isChecked());
      QVERIFY(Form->TickPacer->IsEnabled());
    }
  }

  // A model with fewer points than the node interval marks every last point
  // instead of being refused.
  void aCustomModelSmallerThanTheNodeIntervalIsAccepted() {
    Form->Menu->LargeModelAction->trigger();  // node interval 20
    FillNextDialog([](QDialog* d) {
      SetCombo(d, "PointsPerLineCombo", "10");
      SetCombo(d, "LineCountCombo", "10");
    });
    Form->Menu->CustomModelAction->trigger();
    QVERIFY(Errors.isEmpty());
    QCOMPARE(State->PointsPerLine, 10);
    QCOMPARE(State->NodeInterval, 10);
  }

  void layerTogglesFlipTheirFlagAndCheckMark() {
    struct Toggle {
      QAction* item;
      bool* flag;
    };
    const Toggle toggles[] = {{Form->Menu->WavefrontsAction, &State->Layers.ShowWavefront},
                              {Form->Menu->FieldLinesAction, &State->Layers.ShowEFieldLines},
                              {Form->Menu->NodePointsAction, &State->Layers.ShowNodePoints}};
    for (const Toggle& t : toggles) {
      const bool before = *t.flag;
      t.item->trigger();
      QCOMPARE(*t.flag, !before);
      QCOMPARE(t.item->isChecked(), !before);
      t.item->trigger();
      QCOMPARE(*t.flag, before);
      QCOMPARE(t.item->isChecked(), before);
    }
  }

  void theZoomRectangleKeepsEqualScales() {
    TFieldChart* chart = Form->FieldChart;
    // A wide, flat rectangle: the vertical range widens about its centre.
    chart->xAxis->setRange(-0.5, 0.1);
    chart->yAxis->setRange(0.2, 0.25);
    Form->OnChartZoomed();
    const double aspect = static_cast<double>(chart->height()) / chart->width();
    QVERIFY(std::fabs(chart->yAxis->range().size() - 0.6 * aspect) < 1e-12);
    QVERIFY(std::fabs(chart->yAxis->range().center() - 0.225) < 1e-12);
    QCOMPARE(chart->xAxis->range().lower, -0.5);
    // A resize restores the full frame.
    Form->resize(800, 700);
    QTRY_COMPARE(chart->xAxis->range().lower, -1.0);
    QCOMPARE(chart->xAxis->range().upper, 1.0);
  }

  void theZoomRectangleThroughTheMouse() {
    TFieldChart* chart = Form->FieldChart;
    Form->OnPause();
    const QPoint from = chart->ModelToPixel(TVector2D{-0.6, 0.3}).toPoint();
    const QPoint to = chart->ModelToPixel(TVector2D{-0.2, 0.1}).toPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    QVERIFY(std::fabs(chart->xAxis->range().lower + 0.6) < 0.01);
    QVERIFY(std::fabs(chart->xAxis->range().upper + 0.2) < 0.01);
    const double aspect = static_cast<double>(chart->height()) / chart->width();
    QVERIFY(std::fabs(chart->yAxis->range().size() - chart->xAxis->range().size() * aspect) < 1e-9);
    // Back up and to the left: the full frame again. (Pressed away from the
    // last release, so that it is no double click.)
    QTest::mousePress(chart, Qt::LeftButton, {}, to + QPoint(20, 20));
    QTest::mouseMove(chart, from);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, from);
    QCOMPARE(chart->xAxis->range().lower, -1.0);
  }

  // The fast end of the wave speed (1 ms) is paced by the screen, and every
  // tick is drawn before the next one runs.
  void ticksAreDrawnAndNeverOutrunTheScreen() {
    State->Run.TimerInterval = 1;
    Form->ZoomView->hide();
    const long ticks0 = Form->TickCount, frames0 = Form->FrameCount;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(400);
    const double elapsedMs = static_cast<double>(clock.elapsed());
    const long ticks = Form->TickCount - ticks0, frames = Form->FrameCount - frames0;
    QVERIFY(ticks > 0);
    QVERIFY2(frames >= ticks, qPrintable(QString("%1 ticks, %2 frames").arg(ticks).arg(frames)));
    QVERIFY2(ticks <= elapsedMs / Form->TickPacer->FramePeriodMs() + 2,
             qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(elapsedMs)));
  }

  void theTickPacerUsesTheLongerOfIntervalAndFrame() {
    struct Case {
      int interval;
      double frame, elapsed;
      int delay;
    };
    const Case cases[] = {{1, 1000.0 / 60, 0.0, 17},  {1, 1000.0 / 60, 5.2, 12},
                          {21, 1000.0 / 60, 0.0, 21}, {181, 1000.0 / 60, 3.0, 178},
                          {1, 1000.0 / 60, 40.0, 0},  {10, 1000.0 / 144, 0.0, 10}};
    for (const Case& c : cases) {
      QCOMPARE(TTickPacer::NextDelayMs(c.interval, c.frame, c.elapsed), c.delay);
    }
  }

  void theChartShowsTheStaticFieldAtStartUp() {
    Form->OnPause();
    const QImage picture = ChartPicture();
    const QPointF centre = Form->FieldChart->ModelToPixel(TVector2D{});
    QCOMPARE(Pixel(picture, {2, 2}), QColor(Qt::black));
    QCOMPARE(Pixel(picture, centre), QColor(255, 60, 60));  // the charge disc, red
    // Field line 0 runs along +x from the charge.
    for (double x : {0.1, 0.4, 0.8}) {
      QCOMPARE(Pixel(picture, Form->FieldChart->ModelToPixel(TVector2D{x, 0.0})),
               QColor(0, 200, 255));
    }
    QVERIFY(!HasColour(picture, QColor(255, 100, 150)));
    Form->Menu->WavefrontsAction->trigger();
    QVERIFY(HasColour(ChartPicture(), QColor(255, 100, 150)));
  }

  // View > Presentation: the field line along +x is 2 pixels thick (the
  // chart is narrower than full HD), the charge disc twice as wide, the
  // status text larger; off again, the one-pixel lines and the bar's text.
  void presentationWidensLinesDiscAndStatusText() {
    Form->OnPause();
    const auto thickness = [this] {
      const QImage picture = ChartPicture();
      const QPoint p = Form->FieldChart->ModelToPixel(TVector2D{0.5, 0.0}).toPoint();
      int n = 0;
      for (int y = p.y() - 6; y <= p.y() + 6; ++y) {
        n += picture.pixelColor(p.x(), y) == QColor(0, 200, 255) ? 1 : 0;
      }
      return n;
    };
    QCOMPARE(thickness(), 1);
    auto* time = Form->statusBar()->findChild<QLabel*>("TimeReadout");
    const int textHeight = time->height();
    Form->Menu->PresentationAction->trigger();
    QVERIFY(State->Presentation);
    QVERIFY(Form->Menu->PresentationAction->isChecked());
    QCOMPARE(thickness(), 2);
    QVERIFY2(time->height() > textHeight, qPrintable(QString::number(time->height())));
    const QPointF centre = Form->FieldChart->ModelToPixel(TVector2D{});
    QCOMPARE(Pixel(ChartPicture(), centre + QPointF(7, 0)), QColor(255, 60, 60));
    Form->Menu->PresentationAction->trigger();
    QVERIFY(!State->Presentation);
    QCOMPARE(thickness(), 1);
    QCOMPARE(time->height(), textHeight);
  }

  // View > Field Plot's arrows and scale bar, on screen and in the pictures
  // that exports and prints draw (the chart's vector path).
  void motionArrowsAndTheScaleBarShowOnScreenAndInPictures() {
    Form->OnPause();
    AnswerNextDialog(true);
    Form->Menu->CircleAction->trigger();
    for (int t = 0; t < 10; ++t) Form->OnTick();
    const QColor acceleration(230, 159, 0);
    const QColor text(200, 200, 200);
    QCOMPARE(CountNear(ChartPicture(), acceleration, 0), 0);
    Form->Menu->MotionArrowsAction->trigger();
    Form->Menu->ScaleBarAction->trigger();
    QVERIFY(State->Layers.ShowMotionArrows && State->Layers.ShowScaleBar);
    QVERIFY(Form->Menu->MotionArrowsAction->isChecked());
    const QImage screen = ChartPicture();
    QVERIFY(CountNear(screen, acceleration, 0) > 20);
    QVERIFY(CountNear(screen, QColor(255, 255, 255), 0) > 20);  // the velocity
    // The bar: one unit (half the chart's width) near the bottom left.
    const QRect corner(0, screen.height() - 40, screen.width() / 2 + 40, 40);
    QVERIFY2(CountNear(screen, text, 0, corner) >= screen.width() / 2,
             qPrintable(QString::number(CountNear(screen, text, 0, corner))));
    const QImage picture = Form->FieldChart->toPixmap(screen.width(), screen.height()).toImage();
    // The charge's disc, drawn last, covers the arrow's foot.
    QVERIFY2(CountNear(picture, acceleration, 40) > 10,
             qPrintable(QString::number(CountNear(picture, acceleration, 40))));
    QVERIFY2(CountNear(picture, text, 40, corner) >= screen.width() / 2,
             qPrintable(QString::number(CountNear(picture, text, 40, corner))));
  }

  // View > Field Plot > Field Strength: the radiation field colours the
  // plot under the lines, with red crests and blue troughs, on screen and in
  // pictures, and a colour bar; the total field in viridis; None takes it
  // away again.
  void theFieldStrengthLayerColoursThePlotUnderTheLines() {
    Form->OnPause();
    AnswerNextDialog(true);
    Form->Menu->CircleAction->trigger();
    for (int t = 0; t < 150; ++t) Form->OnTick();
    // Channels that differ from black by more than the lines' antialiasing.
    const auto share = [](const QImage& image, const std::function<bool(QColor)>& test) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
      }
      return static_cast<double>(n) / (image.width() * image.height());
    };
    const auto reddish = [](QColor c) { return c.red() > c.blue() + 40; };
    const auto bluish = [](QColor c) { return c.blue() > c.red() + 40 && c.blue() > 40; };
    QVERIFY(share(ChartPicture(), reddish) < 0.01);
    Form->Menu->FieldStrengthRadiationAction->trigger();
    QCOMPARE(State->Layers.FieldStrength, TFieldStrength::Radiation);
    QVERIFY(Form->Menu->FieldStrengthRadiationAction->isChecked());
    QVERIFY(!Form->Menu->FieldStrengthOffAction->isChecked());
    const QImage screen = ChartPicture();
    QVERIFY2(share(screen, reddish) > 0.05, qPrintable(QString::number(share(screen, reddish))));
    QVERIFY2(share(screen, bluish) > 0.05, qPrintable(QString::number(share(screen, bluish))));
    // The colour bar's text and frame near the right edge.
    const QRect bar(screen.width() - 90, 0, 90, screen.height() / 2);
    QVERIFY(CountNear(screen, QColor(200, 200, 200), 30, bar) > 50);
    const QImage picture = Form->FieldChart->toPixmap(screen.width(), screen.height()).toImage();
    QVERIFY(share(picture, reddish) > 0.05);
    QVERIFY(share(picture, bluish) > 0.05);
    Form->Menu->FieldStrengthTotalAction->trigger();
    QCOMPARE(State->Layers.FieldStrength, TFieldStrength::Total);
    // Viridis: green above red and blue over much of the plot.
    const auto greenish = [](QColor c) { return c.green() > c.red() + 20 && c.green() > 60; };
    QVERIFY(share(ChartPicture(), greenish) > 0.05);
    Form->Menu->FieldStrengthOffAction->trigger();
    QCOMPARE(State->Layers.FieldStrength, TFieldStrength::Off);
    QVERIFY(share(ChartPicture(), reddish) < 0.01);
  }

  // Printing to a PDF file gives one page with the plot on it.
  void printsTheChartOnOnePage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("plot.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    Form->PrintChart(printer);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    QVERIFY(data.startsWith("%PDF-"));
    QVERIFY(data.trimmed().endsWith("%%EOF"));
    QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "),
             1);
    QVERIFY(data.size() > 5000);  // the strokes, not an empty page
  }

  // File > Printer Set Up..: the page the user sets up (paper, orientation,
  // margins) is the page of every print from then on, even where the
  // picture would suit the other orientation; before it, the page turns the
  // way the picture is.
  void printerSetUpGivesThePageOfEveryPrint() {
    Form->OnPause();
    Form->resize(900, 620);
    QCoreApplication::processEvents();
    QVERIFY(Form->FieldChart->width() > Form->FieldChart->height());
    QPrinter& printer = Form->PagePrinter();
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(!Form->PageSetUp());

    // The user picks A5 upright with margins of 25 and 30 mm in the dialog,
    // which opens on the page a print would take and writes back what it
    // shows when confirmed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    QStringList missing;
    QTimer::singleShot(0, [&missing] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      const auto find = [&](const char* name) {
        QWidget* w = dialog->findChild<QWidget*>(name);
        if (w == nullptr) missing << name;
        return w;
      };
      if (auto* size = qobject_cast<QComboBox*>(find("pageSizeCombo"))) {
        // "A5", not "A5 Extra"; the dialog lists the sizes by name.
        const QRegularExpression a5("^A5(\\s*\\(|$)");
        for (int i = 0; i < size->count(); ++i) {
          if (a5.match(size->itemText(i)).hasMatch()) {
            size->setCurrentIndex(i);
            break;
          }
        }
      }
      if (auto* upright = qobject_cast<QAbstractButton*>(find("portrait"))) upright->click();
      if (auto* unit = qobject_cast<QComboBox*>(find("unitCombo"))) {
        for (int i = 0; i < unit->count(); ++i) {
          if (unit->itemText(i).contains("(mm)")) unit->setCurrentIndex(i);
        }
      }
      for (const auto& [name, mm] :
           {std::pair{"leftMargin", 25.0}, std::pair{"rightMargin", 25.0},
            std::pair{"topMargin", 30.0}, std::pair{"bottomMargin", 30.0}}) {
        if (auto* box = qobject_cast<QDoubleSpinBox*>(find(name))) box->setValue(mm);
      }
      dialog->accept();
    });
    Form->Menu->PrinterSetupAction->trigger();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    QVERIFY(Form->PageSetUp());

    QPrinter& used = Form->PagePrinter();
    QCOMPARE(&used, &printer);  // one printer for the session
    QCOMPARE(used.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(used.pageLayout().pageSize().id(), QPageSize::A5);
    const QMarginsF margins = used.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY2(std::abs(margins.left() - 25) < 0.5 && std::abs(margins.top() - 30) < 0.5,
             qPrintable(QString("%1 %2").arg(margins.left()).arg(margins.top())));

    // The PDF's page is A5 upright: 148 x 210 mm, 419.5 x 595.3 points.
    QTemporaryDir dir;
    used.setOutputFileName(dir.filePath("setup.pdf"));
    Form->PrintChart(used);
    QFile pdf(dir.filePath("setup.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")
            .match(QString::fromLatin1(data));
    QVERIFY(box.hasMatch());
    QVERIFY2(std::abs(box.captured(1).toDouble() - 419.5) < 1.0 &&
                 std::abs(box.captured(2).toDouble() - 595.3) < 1.0,
             qPrintable(box.captured(0)));

    // The picture of a print keeps inside the margins: the printable area
    // is the page less them, in the user's orientation.
    const QRect area = used.pageLayout().paintRectPixels(used.resolution());
    const double mm = used.resolution() / 25.4;
    QVERIFY(std::abs(area.width() - (148 - 50) * mm) < 2 * mm);
    QVERIFY(std::abs(area.height() - (210 - 60) * mm) < 2 * mm);
  }

  // Only the scheme the screen shows is offered "as on screen".
  void thePrintQuestionNamesTheScreensScheme() {
    for (TColourScheme scheme : {TColourScheme::Dark, TColourScheme::Light}) {
      State->ColourScheme = scheme;
      QStringList buttons;
      QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        box->reject();
      });
      Form->Menu->PrintAction->trigger();
      const QStringList asOnScreen = buttons.filter("as on screen");
      QCOMPARE(asOnScreen.size(), 1);
      QVERIFY2(asOnScreen[0].startsWith(scheme == TColourScheme::Light ? "Light" : "Dark"),
               qPrintable(asOnScreen[0]));
    }
  }

  // A page of print: the picture as large as the page allows in its own
  // proportions, turned the way the picture is, lines of about 0.3 mm, and a
  // caption line below.
  void printLayout_data() {
    QTest::addColumn<QSize>("chart");
    QTest::newRow("wide window") << QSize(900, 500);
    QTest::newRow("tall window") << QSize(500, 800);
  }
  void printLayout() {
    QFETCH(QSize, chart);
    Form->OnPause();
    Form->resize(chart.width(), chart.height() + 120);
    QCoreApplication::processEvents();
    const QSize plot = Form->FieldChart->size();
    const QPageLayout::Orientation orientation = TMainWindow::PrintOrientation(plot);
    QCOMPARE(orientation,
             plot.width() > plot.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // An A4 page in that orientation at 300 dpi, less 10 mm margins.
    constexpr double Dpi = 300.0;
    const QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
    const QRect page = layout.paintRectPixels(static_cast<int>(Dpi));
    const auto print = [&](TColourScheme scheme) {
      State->PrintScheme = scheme;
      QImage image(page.size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      QCPPainter painter(&image);
      Form->PaintPage(painter, QRectF(QPointF(0, 0), QSizeF(page.size())), Dpi);
      painter.end();
      return image;
    };

    // Dark: the picture is the dark area at the top of the white page (the
    // caption's ink lies below it, apart); it fills the width or the height
    // left above the caption, in the chart's proportions.
    const QImage dark = print(TColourScheme::Dark);
    const auto ink = [&dark](int x, int y) { return qGray(dark.pixel(x, y)) < 250; };
    // A column and a row a little off the centre, beside the charge's lines.
    const int middle = dark.width() / 2 + 7;
    int bottom = 0;
    while (bottom + 1 < dark.height() && ink(middle, bottom + 1)) ++bottom;
    const int row = bottom / 2 + 7;
    int left = middle;
    while (left > 0 && ink(left - 1, row)) --left;
    int right = middle;
    while (right + 1 < dark.width() && ink(right + 1, row)) ++right;
    const QRect black(QPoint(left, 0), QPoint(right, bottom));
    const double ratio = double(plot.width()) / plot.height();
    QVERIFY2(std::abs(double(black.width()) / black.height() - ratio) < 0.02,
             qPrintable(QString("%1 x %2").arg(black.width()).arg(black.height())));
    QVERIFY(black.width() >= page.width() - 4 || black.height() >= page.height() * 0.9);
    // The caption: ink below the picture.
    int captionInk = 0;
    for (int y = black.bottom() + 4; y < dark.height(); ++y) {
      for (int x = 0; x < dark.width(); ++x) captionInk += ink(x, y) ? 1 : 0;
    }
    QVERIFY2(captionInk > 200, qPrintable(QString::number(captionInk)));
    QVERIFY(black.bottom() < page.height() - 30);

    // Light: field line 0 runs along +x from the charge at rest; across it
    // the ink is about 0.3 mm (3.5 device pixels) thick, not a hairline.
    const QImage light = print(TColourScheme::Light);
    const double scale = double(black.width()) / plot.width();
    const QPointF onLine = Form->FieldChart->ModelToPixel(TVector2D{0.5, 0.0}) * scale +
                           QPointF(black.left(), black.top());
    const int x = static_cast<int>(onLine.x());
    int thickness = 0;
    for (int y = static_cast<int>(onLine.y()) - 12; y <= static_cast<int>(onLine.y()) + 12; ++y) {
      thickness += qGray(light.pixel(x, y)) < 235 ? 1 : 0;
    }
    QVERIFY2(thickness >= 3 && thickness <= 7, qPrintable(QString::number(thickness)));
  }

  void theZoomedViewFollowsTheParticle() {
    Form->OnPause();
    TZoomView* zoom = Form->ZoomView;
    zoom->show();
    QVERIFY(zoom->testAttribute(Qt::WA_WState_Visible));
    QCOMPARE(zoom->ZoomFactorLabel->text(), QString("x 16.00"));
    State->Field.Pos = {0.3, -0.1};
    zoom->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    const QImage picture = zoom->FieldChart->grab().toImage();
    const QPointF centre(zoom->FieldChart->xAxis->coordToPixel(0.0),
                         zoom->FieldChart->yAxis->coordToPixel(0.0));
    QCOMPARE(Pixel(picture, centre), QColor(255, 60, 60));
  }

  // A press within the drawn disc plus a few pixels of slack grabs the
  // particle; farther away it starts a zoom rectangle instead.
  void theChargeIsGrabbedWithinTheDiscAndSomeSlack() {
    Form->OnPause();
    TFieldChart* chart = Form->FieldChart;
    const QPoint marker = chart->ModelToPixel(TVector2D{}).toPoint();
    struct Case {
      QPoint offset;
      bool grabs;
    };
    const Case cases[] = {{{0, 0}, true},   {{7, 0}, true},    {{10, 0}, true},
                          {{0, -10}, true}, {{-8, 8}, true},   {{12, 0}, true},
                          {{15, 0}, false}, {{11, 11}, false}, {{30, 0}, false}};
    for (const Case& c : cases) {
      QTest::mousePress(chart, Qt::LeftButton, {}, marker + c.offset);
      QVERIFY2(State->Drag.Active == c.grabs,
               qPrintable(QString("press at (%1, %2)").arg(c.offset.x()).arg(c.offset.y())));
      QTest::mouseRelease(chart, Qt::LeftButton, {}, marker + c.offset);
      QVERIFY(!State->Drag.Active);
      QTest::qWait(QApplication::doubleClickInterval() + 10);  // no double click
    }
  }

  // Dragged onto the menu bar or beyond the window, the particle stops at the
  // edge of the frame the chart shows, and stays there after the release.
  void aDraggedChargeStaysInsideTheVisibleFrame() {
    Form->OnPause();
    TFieldChart* chart = Form->FieldChart;
    struct Case {
      QPoint cursor;  // chart pixels
      double x, y;    // where the particle ends, -1/+1: at that edge, 0: inside
    };
    const Case cases[] = {{{-60, -50}, -1, +1},
                          {{chart->width() / 2, -30}, 0, +1},
                          {{chart->width() + 500, chart->height() + 500}, +1, -1}};
    for (const Case& c : cases) {
      Form->OnReset();
      const QPoint marker = chart->ModelToPixel(TVector2D{}).toPoint();
      QTest::mousePress(chart, Qt::LeftButton, {}, marker);
      QVERIFY(State->Drag.Active);
      Form->CursorPos = [&c] { return c.cursor; };
      for (int t = 0; t < 600; ++t) Form->OnTick();
      QTest::mouseRelease(chart, Qt::LeftButton, {}, c.cursor);
      Form->OnTick();
      const QCPRange x = chart->xAxis->range();
      const QCPRange y = chart->yAxis->range();
      const TVector2D pos = State->Field.Pos;
      // The dragged charge moves with its smoothed velocity, so it may coast
      // past its target by a few thousandths of a unit: less than a pixel.
      const double slack = 0.003;
      QVERIFY2(pos.X >= x.lower - slack && pos.X <= x.upper + slack && pos.Y >= y.lower - slack &&
                   pos.Y <= y.upper + slack,
               qPrintable(QString("particle at (%1, %2)").arg(pos.X).arg(pos.Y)));
      if (c.x != 0) QVERIFY(std::fabs(pos.X - (c.x < 0 ? x.lower : x.upper)) < 1e-3);
      if (c.y != 0) QVERIFY(std::fabs(pos.Y - (c.y < 0 ? y.lower : y.upper)) < 1e-3);
      QTest::qWait(QApplication::doubleClickInterval() + 10);
    }
  }

  // The right button pans, in any direction, and nothing else: no zoom
  // rectangle, no return to the full frame, no grab of the particle.
  void theRightButtonPansAndNothingElse() {
    Form->OnPause();
    TFieldChart* chart = Form->FieldChart;
    struct Case {
      QPoint from, to;
    };
    const QPoint marker = chart->ModelToPixel(TVector2D{}).toPoint();
    const Case cases[] = {{marker + QPoint(100, 80), marker + QPoint(300, 200)},  // down right
                          {marker + QPoint(200, 150), marker + QPoint(40, 30)},   // up left
                          {marker, marker + QPoint(-120, 60)}};                   // on the charge
    for (const Case& c : cases) {
      Form->FitToWindow();
      const QCPRange x0 = chart->xAxis->range(), y0 = chart->yAxis->range();
      const TVector2D from = chart->PixelToModel(c.from), to = chart->PixelToModel(c.to);
      QTest::mousePress(chart, Qt::RightButton, {}, c.from);
      QVERIFY(!State->Drag.Active);
      QTest::mouseMove(chart, (c.from + c.to) / 2);
      QTest::mouseMove(chart, c.to);
      QVERIFY(!chart->selectionRect()->isActive());
      QTest::mouseRelease(chart, Qt::RightButton, {}, c.to);
      QCoreApplication::processEvents();
      // The view moved with the mouse and kept its size.
      QVERIFY(std::fabs(chart->xAxis->range().size() - x0.size()) < 1e-9);
      QVERIFY(std::fabs(chart->yAxis->range().size() - y0.size()) < 1e-9);
      QVERIFY(std::fabs(chart->xAxis->range().lower - (x0.lower - (to.X - from.X))) < 1e-9);
      QVERIFY(std::fabs(chart->yAxis->range().lower - (y0.lower - (to.Y - from.Y))) < 1e-9);
      QVERIFY(!State->Drag.Active);
      QTest::qWait(QApplication::doubleClickInterval() + 10);
    }
    // The left button still zooms afterwards.
    Form->FitToWindow();
    QTest::mousePress(chart, Qt::LeftButton, {}, marker + QPoint(60, 40));
    QTest::mouseMove(chart, marker + QPoint(200, 150));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, marker + QPoint(200, 150));
    QVERIFY(chart->xAxis->range().size() < 1.0);
  }

  // After a reset, paused or not, the pattern shows what the plot shows: a
  // charge at rest (or in uniform motion) radiates nothing.
  void thePatternFollowsAResetWhilePaused() {
    AnswerNextDialog(true);
    Form->Menu->CircleAction->trigger();
    Form->Menu->PowerPatternAction->trigger();
    TPatternWindow* pattern = Form->PatternWindow;
    QVERIFY(pattern->isVisible());
    for (int t = 0; t < 5; ++t) Form->OnTick();
    QVERIFY(!pattern->Pattern.Empty);  // a lobe while circling
    Form->OnPause();
    Form->Menu->ResetAction->trigger();
    QVERIFY(pattern->Pattern.Empty);
    QCOMPARE(pattern->Pattern.Beta, 0.0);
    QVERIFY(pattern->LabelPattern->text().contains("no acceleration"));
    // The undulator starts in uniform motion: its speed, no lobe.
    AnswerNextDialog(true);
    Form->Menu->UndulatorAction->trigger();
    QVERIFY(pattern->Pattern.Empty);
    QCOMPARE(pattern->Pattern.Beta, State->Presets.Undulator.Beta);
  }

  // No misspelling and no placeholder caption in anything the user reads:
  // menus, window captions, labels, buttons, the help text.
  void whatTheUserReadsIsSpelledRight() {
    QStringList texts;
    for (QAction* action : Form->findChildren<QAction*>()) texts << action->text();
    for (QWidget* widget : Form->findChildren<QWidget*>()) {
      if (widget->isWindow()) {
        texts << widget->windowTitle();
        QVERIFY2(widget->windowTitle() != "Dialog", widget->metaObject()->className());
      }
      if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
      if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    }
    texts << QString::fromStdString(TOptionTable::HelpText());
    QVERIFY(texts.size() > 100);
    for (const char* wrong :
         {"Manet", "Diople", "veolocity", "File Lines", "Resulution", "Abberation"}) {
      for (const QString& text : texts) {
        QVERIFY2(!text.contains(QLatin1String(wrong), Qt::CaseInsensitive), qPrintable(text));
      }
    }
    // The windows that were called "Dialog" have their purpose as caption.
    QCOMPARE(Form->Menu->BendingAction->text(), QString("Bending Magnet"));
    QStringList captions;
    for (QWidget* widget : Form->findChildren<QWidget*>()) {
      if (widget->isWindow()) captions << widget->windowTitle();
    }
    for (const char* caption : {"Racetrack", "Bending Magnet", "Physical Model"}) {
      QVERIFY2(captions.contains(caption), caption);
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

// The main window through its real widgets: the menu map, run control, the
// drag with real mouse events, the tick's pace and the picture on the chart.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "TFieldLayerable.h"
#include "TMainForm1.h"
#include "TZoomViewForm.h"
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
      QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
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

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  TTestWindow Window;
  TProgramState* State = nullptr;
  TMainForm1* Form = nullptr;
  QStringList& Errors = Window.Errors;

  QImage ChartPicture() {
    Form->Chart1->replot(QCustomPlot::rpImmediateRefresh);
    return Form->Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void init() {
    QVERIFY(Window.Open(QSize(900, 600)));
    State = Window.State.get();
    Form = Window.Form.get();
  }

  void startsWithTheDefaultsAndTheStaticField() {
    QCOMPARE(Form->windowTitle(), QString("Emitrax"));
    QCOMPARE(State->PlotControl.TimerInterval, 1);  // set by the wave-speed window
    QVERIFY(Form->Timer1->IsEnabled());
    QVERIFY(Form->SpeedRunButton->isChecked());
    QVERIFY(!Form->SpeedPauseButton->isChecked());
    QCOMPARE(Form->SpeedRunButton->toolTip(), QString());
    QCOMPARE(State->FieldSimulation1.Pos.X, 0.0);
    QCOMPARE(State->FieldSimulation1.GridIsize(), 200);
    const double aspect = static_cast<double>(Form->Chart1->height()) / Form->Chart1->width();
    QCOMPARE(State->PlotControl.AspectRatio, aspect);
    QCOMPARE(Form->Chart1->xAxis->range().lower, -1.0);
    QCOMPARE(Form->Chart1->xAxis->range().upper, 1.0);
    QCOMPARE(Form->Chart1->yAxis->range().upper, aspect);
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
        {"MnuPrinterSetUp", "Printer Set Up..", false, false, true},
        {"MnuPrint", "Print", false, false, true},
        {"MnuExit", "&Exit", false, false, true},
        {"MnuByMouse", "by Mouse", true, true, true},
        {"mnuStraightLine", "Line", true, false, true},
        {"MnuDipole", "Dipole Oscillation", true, false, true},
        {"MnuCircle", "Circle", true, false, true},
        {"MnuUndulator", "Undulator", true, false, true},
        {"mnuRacetrack", "Racetrack", true, false, true},
        {"mnuBending", "Bending Manet", true, false, true},
        {"MnuMdlLarge", "Large", true, false, true},
        {"MnuMdlMedium", "Medium", true, true, true},
        {"MnuMdlSmall", "Small", true, false, true},
        {"MnuMdlCustom", "Custom", true, false, true},
        {"MnuScaleUnit", "Scale Unit", false, false, true},
        {"PlotResolution1", "Plot Resolution", false, false, true},
        {"PhysicalModel", "Physical Model", false, false, true},
        {"MnuSpeed", "WaveSpeed", false, false, true},
        {"mnuSoundEffect", "Sound Effect", false, false, false},
        {"mnuMusicSTOP", "Music STOP", true, true, true},
        {"mnuPlotWaveFront", "Plot Wavefront", true, false, true},
        {"mnuPlotEFieldLines", "Plot Electric Field Lines", true, true, true},
        {"mnuPlotNodePoints", "Plot Node Points", true, false, true},
        {"mnuShowZoom", "Show Zoomed View", false, false, true},
        {"mnuShowPowerPattern", "Show Power Pattern", false, false, true},
        {"MnuFieldMonitor", "Field Monitor", false, false, true},
        {"MnuReset", "Reset", false, false, true},
        {"MnuRun", "&Run", false, false, true},
        {"MnuPause", "&Pause", false, false, true},
        {"MnuHelp", "&Help", false, false, true},
    };
    for (const Item& item : items) {
      auto* action = Form->findChild<QAction*>(item.name);
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString(item.caption));
      QCOMPARE(action->isCheckable(), item.checkable);
      QCOMPARE(action->isChecked(), item.checked);
      QCOMPARE(action->isEnabled(), item.enabled);
      QVERIFY2(action->shortcut().isEmpty(), item.name);
    }
    // The top level, in order, with "&Help" a command on the bar itself.
    QStringList bar;
    for (QAction* a : Form->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"&File", "&Setup", "&View", "&Run", "&Help"}));
    QVERIFY(!Form->Menu->MnuHelp->menu());
  }

  void commandsWithoutAFunctionChangeNothing() {
    const double beta = State->FieldSimulation1.Beta;
    for (QAction* a :
         {Form->Menu->MnuPrinterSetUp, Form->Menu->MnuFieldMonitor, Form->Menu->MnuScaleUnit}) {
      a->trigger();
      QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(State->FieldSimulation1.Beta, beta);
    QVERIFY(Form->Timer1->IsEnabled());
  }

  void runPauseAndResetKeepTheButtonsInStep() {
    Form->Menu->MnuPause->trigger();
    QVERIFY(!Form->Timer1->IsEnabled());
    QVERIFY(Form->SpeedPauseButton->isChecked());
    QVERIFY(!Form->SpeedRunButton->isChecked());
    QVERIFY(!State->SimControl.Running);
    // Reset while paused refills the field and stays paused.
    State->FieldSimulation1.Pos = {0.3, 0.2};
    Form->Menu->MnuReset->trigger();
    QCOMPARE(State->FieldSimulation1.Pos.X, 0.0);
    QVERIFY(!Form->Timer1->IsEnabled());
    QTest::mouseClick(Form->SpeedRunButton, Qt::LeftButton);
    QVERIFY(Form->Timer1->IsEnabled());
    QVERIFY(!Form->SpeedPauseButton->isChecked());
    // The already-down button stays down when pressed again.
    QTest::mouseClick(Form->SpeedRunButton, Qt::LeftButton);
    QVERIFY(Form->SpeedRunButton->isChecked());
    QTest::mouseClick(Form->SpeedPauseButton, Qt::LeftButton);
    QVERIFY(!Form->Timer1->IsEnabled());
    Form->Menu->MnuRun->trigger();
    QVERIFY(Form->Timer1->IsEnabled());
    QVERIFY(Form->SpeedRunButton->isChecked());
  }

  void aPressOnTheMarkerDragsTheParticleAndTheReleaseLetsGo() {
    Form->MnuPauseClick();  // ticks by hand from here on
    TMainChart* chart = Form->Chart1;
    const QPoint marker = chart->ModelToPixel(TVector2D{}).toPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, marker + QPoint(30, 0));
    QVERIFY(!State->SimControl.DragActive);  // beside the marker
    QTest::mouseRelease(chart, Qt::LeftButton, {}, marker + QPoint(30, 0));
    QTest::mousePress(chart, Qt::LeftButton, {}, marker + QPoint(5, -6));
    QVERIFY(State->SimControl.DragActive);

    // The cursor far away to the right: full speed after four ticks.
    const QPoint far = chart->ModelToPixel(TVector2D{0.9, 0.0}).toPoint();
    Form->CursorPos = [far] { return far; };
    for (int t = 0; t < 4; ++t) Form->Timer1Timer();
    QVERIFY(std::fabs(State->FieldSimulation1.Beta - 0.99) < 1e-9);
    QVERIFY(State->FieldSimulation1.Pos.X > 0.0);
    QCOMPARE(chart->Marker().X, State->FieldSimulation1.Pos.X);

    QTest::mouseRelease(chart, Qt::LeftButton, {}, far);
    QVERIFY(!State->SimControl.DragActive);
    const double stop = State->FieldSimulation1.Pos.X;
    Form->Timer1Timer();
    QCOMPARE(State->FieldSimulation1.Pos.X, stop);
    QVERIFY(State->FieldSimulation1.Beta < 0.99 && State->FieldSimulation1.Beta > 0.7);
  }

  void aCancelledTrajectoryDialogChangesNothing() {
    AnswerNextDialog(false);
    Form->Menu->MnuCircle->trigger();
    QCOMPARE(State->SimControl.TrajectoryMode, int32_t(tmByMouse));
    QVERIFY(Form->Menu->MnuByMouse->isChecked());
    QVERIFY(!Form->Menu->MnuCircle->isChecked());
    QVERIFY(Form->Timer1->IsEnabled());
  }

  void anAcceptedCircleBuildsThePathAndResets() {
    AnswerNextDialog(true);
    Form->Menu->MnuCircle->trigger();
    QCOMPARE(State->SimControl.TrajectoryMode, int32_t(tmCircle));
    QVERIFY(Form->Menu->MnuCircle->isChecked());
    QVERIFY(!Form->Menu->MnuByMouse->isChecked());
    QCOMPARE(State->PathGeneration1.Path.StepCount, 140);
    QCOMPARE(State->FieldSimulation1.Pos.X, State->PathGeneration1.Path.Steps[0].X);
    Form->Menu->MnuByMouse->trigger();
    QCOMPARE(State->SimControl.TrajectoryMode, int32_t(tmByMouse));
    QVERIFY(Form->Menu->MnuByMouse->isChecked());
  }

  void aRefusedPathIsReportedAndChangesNothing() {
    State->FieldSimulation1.LineVelocity = 0.0;
    State->FieldSimulation1.LineStart = 0.3;
    State->FieldSimulation1.LineStop = 0.3;
    // The line dialog shows and converts the stored values; accept them as they are.
    AnswerNextDialog(true);
    Form->Menu->mnuStraightLine->trigger();
    QCOMPARE(Errors.size(), 1);
    QCOMPARE(State->SimControl.TrajectoryMode, int32_t(tmByMouse));
    QVERIFY(Form->Menu->MnuByMouse->isChecked());
    QVERIFY(!Form->Menu->mnuStraightLine->isChecked());
  }

  void theEndOfAnUndulatorRestartsAndKeepsRunning() {
    AnswerNextDialog(true);
    Form->Menu->MnuUndulator->trigger();
    QCOMPARE(State->SimControl.TrajectoryMode, int32_t(tmUndulator));
    Form->MnuPauseClick();
    const int last = State->PathGeneration1.Path.StepCount - 2;
    for (int t = 0; t < last; ++t) Form->Timer1Timer();
    Form->MnuRunClick();
    Form->Timer1Timer();  // reaches the end
    QCOMPARE(State->PathIndex, 0);
    QCOMPARE(State->FieldSimulation1.Pos.X, State->PathGeneration1.Path.Steps[0].X);
    QVERIFY(Form->Timer1->IsEnabled());
    QVERIFY(Form->SpeedRunButton->isChecked());
  }

  void modelSizePresetsPauseReallocateAndReset() {
    Form->Menu->MnuMdlSmall->trigger();
    QVERIFY(!Form->Timer1->IsEnabled());
    QVERIFY(Form->SpeedPauseButton->isChecked());
    QCOMPARE(State->Isize, 100);
    QCOMPARE(State->Jsize, 20);
    QCOMPARE(State->PlotControl.NodeInterval, 10);
    QCOMPARE(State->FieldSimulation1.GridIsize(), 100);
    QVERIFY(Form->Menu->MnuMdlSmall->isChecked());
    QVERIFY(!Form->Menu->MnuMdlMedium->isChecked());
    Form->Menu->MnuMdlMedium->trigger();
    QCOMPARE(State->PlotControl.NodeInterval, 10);
    QCOMPARE(State->Isize, 200);
  }

  void customModelSizeFromTheDialog() {
    FillNextDialog([](QDialog* d) {
      SetCombo(d, "List_Isize", "300");
      SetCombo(d, "List_Jsize", "30");
    });
    Form->Menu->MnuMdlCustom->trigger();
    QCOMPARE(State->Isize, 300);
    QCOMPARE(State->Jsize, 30);
    QCOMPARE(State->PlotControl.NodeInterval, 5);
    QCOMPARE(State->FieldSimulation1.GridIsize(), 300);
    QVERIFY(Form->Menu->MnuMdlCustom->isChecked());
    QVERIFY(!Form->Timer1->IsEnabled());
    QVERIFY(Errors.isEmpty());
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
        SetCombo(d, "List_Isize", c.isize);
        SetCombo(d, "List_Jsize", c.jsize);
      });
      Form->Menu->MnuMdlCustom->trigger();
      QCOMPARE(Errors.size(), 1);
      QVERIFY2(Errors[0].contains(c.reason), qPrintable(Errors[0]));
      QCOMPARE(State->Isize, 200);
      QCOMPARE(State->Jsize, 40);
      QCOMPARE(State->FieldSimulation1.GridIsize(), 200);
      QVERIFY(Form->Menu->MnuMdlMedium->isChecked());
      QVERIFY(Form->Timer1->IsEnabled());
    }
  }

  // A model with fewer points than the node interval marks every last point
  // instead of being refused.
  void aCustomModelSmallerThanTheNodeIntervalIsAccepted() {
    Form->Menu->MnuMdlLarge->trigger();  // node interval 20
    FillNextDialog([](QDialog* d) {
      SetCombo(d, "List_Isize", "10");
      SetCombo(d, "List_Jsize", "10");
    });
    Form->Menu->MnuMdlCustom->trigger();
    QVERIFY(Errors.isEmpty());
    QCOMPARE(State->Isize, 10);
    QCOMPARE(State->PlotControl.NodeInterval, 10);
  }

  void layerTogglesFlipTheirFlagAndCheckMark() {
    struct Toggle {
      QAction* item;
      bool* flag;
    };
    const Toggle toggles[] = {{Form->Menu->mnuPlotWaveFront, &State->SimControl.ShowWavefront},
                              {Form->Menu->mnuPlotEFieldLines, &State->SimControl.ShowEFieldLines},
                              {Form->Menu->mnuPlotNodePoints, &State->SimControl.ShowNodePoints}};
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
    TMainChart* chart = Form->Chart1;
    // A wide, flat rectangle: the vertical range widens about its centre.
    chart->xAxis->setRange(-0.5, 0.1);
    chart->yAxis->setRange(0.2, 0.25);
    Form->Chart1Zoom();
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
    TMainChart* chart = Form->Chart1;
    Form->MnuPauseClick();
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
    State->PlotControl.TimerInterval = 1;
    Form->ZoomViewForm->hide();
    const long ticks0 = Form->TickCount, frames0 = Form->FrameCount;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(400);
    const double elapsedMs = static_cast<double>(clock.elapsed());
    const long ticks = Form->TickCount - ticks0, frames = Form->FrameCount - frames0;
    QVERIFY(ticks > 0);
    QVERIFY2(frames >= ticks, qPrintable(QString("%1 ticks, %2 frames").arg(ticks).arg(frames)));
    QVERIFY2(ticks <= elapsedMs / Form->Timer1->FramePeriodMs() + 2,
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
    Form->MnuPauseClick();
    const QImage picture = ChartPicture();
    const QPointF centre = Form->Chart1->ModelToPixel(TVector2D{});
    QCOMPARE(Pixel(picture, {2, 2}), QColor(Qt::black));
    QCOMPARE(Pixel(picture, centre), QColor(0, 0, 255));  // the charge disc
    // Field line 0 runs along +x from the charge.
    for (double x : {0.1, 0.4, 0.8}) {
      QCOMPARE(Pixel(picture, Form->Chart1->ModelToPixel(TVector2D{x, 0.0})), QColor(0, 200, 255));
    }
    QVERIFY(!HasColour(picture, QColor(255, 100, 150)));
    Form->Menu->mnuPlotWaveFront->trigger();
    QVERIFY(HasColour(ChartPicture(), QColor(255, 100, 150)));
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

  void theZoomedViewFollowsTheParticle() {
    Form->MnuPauseClick();
    TZoomViewForm* zoom = Form->ZoomViewForm;
    zoom->show();
    QVERIFY(zoom->testAttribute(Qt::WA_WState_Visible));
    QCOMPARE(zoom->Label1->text(), QString("x 16.00"));
    State->FieldSimulation1.Pos = {0.3, -0.1};
    zoom->Chart1->replot(QCustomPlot::rpImmediateRefresh);
    const QImage picture = zoom->Chart1->grab().toImage();
    const QPointF centre(zoom->Chart1->xAxis->coordToPixel(0.0),
                         zoom->Chart1->yAxis->coordToPixel(0.0));
    QCOMPARE(Pixel(picture, centre), QColor(0, 0, 255));
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

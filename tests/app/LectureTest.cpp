// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a teacher uses at the projector: stepping, the keys, the status bar's
// readouts, the tooltips and the guide.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "TGuideDlg.h"
#include "TMainMenu.h"
#include "TPatternWindow.h"
#include "TReadout.h"
#include "TWindowPlacement.h"
#include "TestWindow.h"

class LectureTest : public QObject {
  Q_OBJECT

  TTestWindow Window;
  TMainWindow* Form = nullptr;
  TProgramState* State = nullptr;

  // Writes Text as the file Name of Folder.
  static void Put(const QTemporaryDir& Folder, const char* Name, const char* Text) {
    QFile file(Folder.filePath(Name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Text);
  }

  void Open(TTestWindow& window) {
    QVERIFY(window.Open(QSize(900, 700)));
    window.Form->OnPause();
    QVERIFY(window.Form->Driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
    window.Form->OnReset();
  }

 private slots:
  void init() {
    Open(Window);
    Form = Window.Form.get();
    State = Window.State.get();
  }

  // Ten steps from a pause give exactly the field of ten ticks run through,
  // and running on after them goes on from there.
  void stepsEqualRunningThrough() {
    TTestWindow through;
    Open(through);
    for (int k = 0; k < 10; ++k) Form->Menu->StepAction->trigger();
    for (int k = 0; k < 10; ++k) through.Form->OnTick();
    QVERIFY(!Form->TickPacer->IsEnabled());
    QCOMPARE(State->PathIndex, 10);
    QCOMPARE(State->ElapsedTicks, 10);
    for (int r = 0; r <= State->PointsPerLine; r += 13) {
      for (int j = 0; j <= State->LineCount; j += 3) {
        QCOMPARE(State->Field.NodePos(r, j).X, through.State->Field.NodePos(r, j).X);
        QCOMPARE(State->Field.NodePos(r, j).Y, through.State->Field.NodePos(r, j).Y);
      }
    }
    Form->OnRun();
    Form->OnTick();
    through.Form->OnTick();
    QCOMPARE(State->Field.Pos.X, through.State->Field.Pos.X);
    QCOMPARE(State->ElapsedTicks, 11);
  }

  // A step while running pauses first, then advances one tick.
  void aStepWhileRunningPausesAndSteps() {
    Form->OnRun();
    const int before = State->PathIndex;
    Form->StepButton->click();
    QVERIFY(!Form->TickPacer->IsEnabled());
    QVERIFY(Form->PauseButton->isChecked());
    QCOMPARE(State->PathIndex, before + 1);
  }

  void spaceTogglesRunAndPause() {
    QVERIFY(!Form->TickPacer->IsEnabled());
    Form->activateWindow();
    QTest::keyClick(Form, Qt::Key_Space);
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
    QTest::keyClick(Form, Qt::Key_Space);
    QVERIFY(!Form->TickPacer->IsEnabled());
    QVERIFY(Form->PauseButton->isChecked());
    QTest::keyClick(Form, Qt::Key_Right);
    QCOMPARE(State->ElapsedTicks, 1);
    QTest::keyClick(Form, Qt::Key_R);
    QCOMPARE(State->ElapsedTicks, 0);
  }

  // The run keys act from every window of the program, whatever has the
  // focus there; no button of an auxiliary window takes Space from them.
  void theRunKeysWorkFromEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("zoomed view") << "ZoomView";
    QTest::newRow("power pattern") << "PatternWindow";
    QTest::newRow("guide") << "GuideDlg";
  }
  void theRunKeysWorkFromEveryWindow() {
    QFETCH(QString, window);
    Form->Menu->ZoomViewAction->trigger();
    Form->Menu->PowerPatternAction->trigger();
    Form->Menu->GuideAction->trigger();
    QWidget* target =
        window == "main" ? static_cast<QWidget*>(Form) : Form->findChild<QWidget*>(window);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    target->raise();
    target->activateWindow();
    QApplication::setActiveWindow(target);
    QTRY_COMPARE(QApplication::activeWindow(), target);
    // The keys go where the user's keyboard sends them: to the focused
    // control, here the window's first button that can take the focus.
    QWidget* focus = target;
    for (QAbstractButton* button : target->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->focusPolicy() != Qt::NoFocus) {
        button->setFocus();
        focus = button;
        break;
      }
    }
    const auto press = [focus](Qt::Key key) { QTest::keyClick(focus, key); };

    QVERIFY(!Form->TickPacer->IsEnabled());
    press(Qt::Key_Space);
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);  // no dialog opened
    press(Qt::Key_Space);
    QVERIFY(!Form->TickPacer->IsEnabled());
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(State->ElapsedTicks, 2);
    press(Qt::Key_R);
    QCOMPARE(State->ElapsedTicks, 0);
    auto* guide = Form->findChild<TGuideDlg*>();
    guide->hide();
    if (target == guide) return;  // F1 from a hidden window: nothing to press it in
    press(Qt::Key_F1);
    QVERIFY(guide->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // The status bar shows what the state holds after every tick and reset.
  void theStatusBarFollowsTheState() {
    for (int k = 0; k < 7; ++k) Form->OnStep();
    const auto text = [this](const char* name) {
      auto* label = Form->statusBar()->findChild<QLabel*>(name);
      return label ? label->text() : QString("missing %1").arg(name);
    };
    QCOMPARE(text("SpeedReadout"), QString::fromStdString(TReadout::Speed(*State)));
    QVERIFY(text("SpeedReadout").contains("0.900"));
    QCOMPARE(text("TimeReadout"), QString::fromStdString(TReadout::Time(*State)));
    QVERIFY(text("TimeReadout").startsWith("t 7 ticks"));
    QCOMPARE(text("ModelReadout"), QString("Circle, model 200 x 40"));
    QCOMPARE(text("ZoomReadout"), QString("zoom x 1.00"));
    Form->OnReset();
    QVERIFY(text("TimeReadout").startsWith("t 0 ticks"));
  }

  // However narrow the window, the readouts never overlap: those that do not
  // fit are hidden, the speed and the time last.
  void theReadoutsNeverOverlap() {
    for (int k = 0; k < 3; ++k) Form->OnStep();
    for (int width : {1200, 700, 560, 420, 300}) {
      Form->resize(width, 500);  // or its smallest width
      QCoreApplication::processEvents();
      Form->statusBar()->layout()->activate();
      QList<QLabel*> shown;
      for (const char* name : {"SpeedReadout", "TimeReadout", "ModelReadout", "ZoomReadout"}) {
        auto* label = Form->statusBar()->findChild<QLabel*>(name);
        QVERIFY(label);
        if (label->isVisible()) shown << label;
      }
      QVERIFY2(!shown.isEmpty() || width < 400, qPrintable(QString::number(width)));
      for (int a = 0; a < shown.size(); ++a) {
        QVERIFY2(Form->statusBar()->rect().contains(shown[a]->geometry()),
                 qPrintable(QString("%1 at %2").arg(shown[a]->objectName()).arg(width)));
        for (int b = a + 1; b < shown.size(); ++b) {
          QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                   qPrintable(QString("%1 and %2 at %3")
                                  .arg(shown[a]->objectName(), shown[b]->objectName())
                                  .arg(width)));
        }
      }
      if (Form->width() >= 1200) QCOMPARE(shown.size(), 4);
    }
  }

  void theSpeedButtonsHaveTooltips() {
    for (QToolButton* button : {Form->RunButton, Form->PauseButton, Form->StepButton}) {
      QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    }
  }

  // A saved set-up opens in another window with the same state, menus and
  // views; a bad file is refused with its line, and changes nothing.
  void aSetupOpensAsItWasSaved() {
    const QString file = QDir::temp().filePath(
        QString("emitrax-lecture-%1.emitrax").arg(QCoreApplication::applicationPid()));
    Form->Menu->WavefrontsAction->trigger();
    Form->Menu->FieldLinesAction->trigger();
    State->ZoomFactor = 4.0;
    State->ZoomTracking = TZoomTracking::Off;
    Form->FieldChart->ShowView(TPlotView{0.25, -0.125, 2.0});
    QVERIFY(Form->SaveSetup(file));

    TTestWindow other;
    QVERIFY(other.Open(QSize(900, 700)));
    TMainWindow& form = *other.Form;
    QVERIFY(form.OpenSetup(file));
    QVERIFY(other.Errors.isEmpty());
    QCOMPARE(other.State->TrajectoryKind, TTrajectoryKind::Circle);
    QVERIFY(form.Menu->CircleAction->isChecked());
    QVERIFY(form.Menu->WavefrontsAction->isChecked());
    QVERIFY(!form.Menu->FieldLinesAction->isChecked());
    QVERIFY(other.State->Layers.ShowWavefront && !other.State->Layers.ShowEFieldLines);
    QCOMPARE(other.State->ZoomFactor, 4.0);
    QCOMPARE(other.State->ZoomTracking, TZoomTracking::Off);
    const TPlotView view = form.FieldChart->View();
    QCOMPARE(view.CentreX, 0.25);
    QCOMPARE(view.CentreY, -0.125);
    QCOMPARE(view.Zoom, 2.0);
    QCOMPARE(other.State->ElapsedTicks, 0);

    // One bad line: nothing changes, and the message names it.
    QFile bad(file);
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("--trajectory line\n--line-velocity 2\n");
    bad.close();
    QVERIFY(!form.OpenSetup(file));
    QCOMPARE(other.Errors.size(), 1);
    QVERIFY2(other.Errors[0].contains("line 2: option --line-velocity"),
             qPrintable(other.Errors[0]));
    QCOMPARE(other.State->TrajectoryKind, TTrajectoryKind::Circle);
    QVERIFY(form.Menu->CircleAction->isChecked());
    QVERIFY(other.State->Layers.ShowWavefront);
    QCOMPARE(form.FieldChart->View().Zoom, 2.0);
    // Lines each fine, refused only when the path is built: still the
    // file and its lines.
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("--trajectory line\n--line-start 0.3\n--line-stop 0.3\n");
    bad.close();
    QVERIFY(!form.OpenSetup(file));
    QCOMPARE(other.Errors.size(), 2);
    QVERIFY2(other.Errors[1].startsWith("\"" + file + "\": lines 1, 2 and 3: --trajectory line"),
             qPrintable(other.Errors[1]));
    QCOMPARE(other.State->TrajectoryKind, TTrajectoryKind::Circle);
    QFile::remove(file);
  }

  // The guide opens beside the running window, not as a modal box.
  void theGuideExplainsWithoutBlocking() {
    Form->Menu->GuideAction->trigger();
    auto* guide = Form->findChild<TGuideDlg*>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    const QString text = guide->findChild<QTextBrowser*>("GuideText")->toPlainText();
    for (const char* topic :
         {"field line", "kink", "Wavefronts", "power pattern", "right button", "Light Aberration",
          "Track Emission Point", "Space", "crowd towards the plane across its motion",
          "Thomas Precession", "(\u03b3\u22121) times the orbit's turn"}) {
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
    }
    // Steady lines are not bunched forward; the emission of the nodes is.
    QVERIFY(!text.contains("lines too, bunched forward"));
    QVERIFY(!text.contains("field lines bunched"));
    guide->close();
  }

  // A lecture folder of three set-ups, the middle one refused: Page Down
  // steps through them in name order from any window, the indicator says
  // where the lecture stands, the refused one is reported by file and line
  // and passed over, Page Up goes back.
  void aLectureStepsWithPageDownAndPageUp() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto put = [&folder](const char* name, const char* text) { Put(folder, name, text); };
    put("10 dipole.emitrax", "--trajectory dipole\n--wavefronts\n");
    put("2 bad.emitrax", "--trajectory circle\n--circle-radius far\n");
    put("1 circle.emitrax", "--trajectory circle\n--circle-radius 0.3\n--start steady\n");
    put("notes.txt", "not a set-up");
    const auto indicator = [this] { return Form->findChild<QLabel*>("LectureIndicator"); };
    QVERIFY(!Form->Menu->NextSetupAction->isEnabled());

    QVERIFY(Form->OpenLecture(folder.path()));
    QVERIFY(indicator()->isVisible());
    QCOMPARE(indicator()->text(), QString("1 / 3"));
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Circle);
    QCOMPARE(State->Presets.Circle.Radius, 0.3);
    QVERIFY(State->StartOnPath);
    QVERIFY(!Form->Menu->PreviousSetupAction->isEnabled());

    Form->activateWindow();
    QTest::keyClick(Form, Qt::Key_PageDown);
    QCOMPARE(indicator()->text(), QString("2 / 3"));
    QCOMPARE(Window.Errors.size(), 1);
    QVERIFY(Window.Errors[0].contains("2 bad.emitrax"));
    QVERIFY(Window.Errors[0].contains("line 2"));
    QCOMPARE(State->Presets.Circle.Radius, 0.3);  // the refused set-up changed nothing

    // From the zoomed view as well: the keys are the program's.
    Form->Menu->ZoomViewAction->trigger();
    QWidget* zoom = Form->findChild<QWidget*>("ZoomView");
    zoom->activateWindow();
    QApplication::setActiveWindow(zoom);
    QTRY_COMPARE(QApplication::activeWindow(), zoom);
    QTest::keyClick(zoom, Qt::Key_PageDown);
    QCOMPARE(indicator()->text(), QString("3 / 3"));
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Dipole);
    QVERIFY(State->Layers.ShowWavefront);
    QVERIFY(!State->StartOnPath);  // left out: the start-up's
    QVERIFY(!Form->Menu->NextSetupAction->isEnabled());
    QTest::keyClick(zoom, Qt::Key_PageDown);  // at the end it stays
    QCOMPARE(indicator()->text(), QString("3 / 3"));

    QTest::keyClick(zoom, Qt::Key_PageUp);
    QTest::keyClick(zoom, Qt::Key_PageUp);
    QCOMPARE(indicator()->text(), QString("1 / 3"));
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Circle);
    QCOMPARE(Window.Errors.size(), 2);  // the bad one again on the way back
  }

  // The auxiliary windows a set-up names open where it says, close, or
  // stay as they are when it names none; a place beyond the screen is
  // brought onto it; a saved set-up names every window as it stands.
  void aLectureStepOpensMovesAndClosesTheWindows() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto put = [&folder](const char* name, const char* text) { Put(folder, name, text); };
    put("1.emitrax", "--trajectory circle\n--window zoom@40,60,320x200\n--window pattern@closed\n");
    put("2.emitrax",
        "--trajectory dipole\n--window pattern@300,100,260x240\n--window zoom@closed\n");
    put("3.emitrax", "--trajectory circle\n");
    put("4.emitrax", "--window pattern@5000,-5000,260x240\n--window zoom\n");
    QWidget* zoom = Form->findChild<QWidget*>("ZoomView");
    QWidget* pattern = Form->PatternWindow;
    QVERIFY(zoom != nullptr && pattern != nullptr);
    Form->OnShowPowerPattern();
    QVERIFY(pattern->isVisible());
    const auto placed = [](QWidget* w, QRect where) {
      return w->isVisible() && w->pos() == where.topLeft() && w->size() == where.size();
    };

    QVERIFY(Form->OpenLecture(folder.path()));
    QTRY_VERIFY(placed(zoom, QRect(40, 60, 320, 200)));
    QVERIFY(!pattern->isVisible());

    Form->Menu->NextSetupAction->trigger();
    QTRY_VERIFY(placed(pattern, QRect(300, 100, 260, 240)));
    QVERIFY(!zoom->isVisible());

    // A set-up without window lines leaves them as they are.
    Form->Menu->NextSetupAction->trigger();
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Circle);
    QTest::qWait(20);
    QVERIFY(placed(pattern, QRect(300, 100, 260, 240)));
    QVERIFY(!zoom->isVisible());

    Form->Menu->NextSetupAction->trigger();
    QTRY_VERIFY(zoom->isVisible());
    const QRect area = TWindowPlacement::AvailableArea(pattern);
    QTRY_VERIFY(area.contains(pattern->frameGeometry()));
    QCOMPARE(pattern->size(), QSize(260, 240));

    // Back to the first: the zoomed view where that set-up has it.
    for (int k = 0; k < 3; ++k) Form->Menu->PreviousSetupAction->trigger();
    QTRY_VERIFY(placed(zoom, QRect(40, 60, 320, 200)));
    QVERIFY(!pattern->isVisible());
    QCOMPARE(Window.Errors.size(), 0);

    // Saved, the set-up names both windows as they stand now.
    zoom->move(70, 90);
    const QString saved = folder.filePath("saved.emitrax");
    QVERIFY(Form->SaveSetup(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains("\n--window zoom@70,90,320x200\n--window pattern@closed\n"),
             qPrintable(text));
  }

  // A list file gives its own order; what holds no lecture is refused by
  // name, and the lecture open before stays.
  void aListFileAndRefusals() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto put = [&folder](const char* name, const char* text) { Put(folder, name, text); };
    put("b.emitrax", "--trajectory circle\n");
    put("a.emitrax", "--trajectory dipole\n");
    put("order.txt", "# Monday\nb.emitrax\na.emitrax\n");
    QVERIFY(Form->OpenLecture(folder.filePath("order.txt")));
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Circle);
    Form->Menu->NextSetupAction->trigger();
    QCOMPARE(State->TrajectoryKind, TTrajectoryKind::Dipole);

    QDir(folder.path()).mkdir("empty");
    QVERIFY(!Form->OpenLecture(folder.filePath("empty")));
    QCOMPARE(Window.Errors.size(), 1);
    QVERIFY(Window.Errors[0].contains("empty"));
    QVERIFY(Window.Errors[0].contains("holds no set-up files"));
    QCOMPARE(Form->findChild<QLabel*>("LectureIndicator")->text(), QString("2 / 2"));
    QVERIFY(Form->Menu->PreviousSetupAction->isEnabled());
  }
};

QTEST_MAIN(LectureTest)
#include "LectureTest.moc"

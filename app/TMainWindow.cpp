// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMainWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "TExportController.h"
#include "TFieldMonitor.h"
#include "TMotionAnnouncer.h"
#include "TPatternWindow.h"
#include "TPlotFrame.h"
#include "TRadiationSound.h"
#include "TSoundOutput.h"
#include "TStatusReadouts.h"
#include "TToolWindowTable.h"
#include "TUndulatorSetupDlg.h"
#include "TVersionDlg.h"
#include "TWaveSpeedWindow.h"
#include "TZoomView.h"

namespace {

// Height of the band above the chart that holds the run and pause buttons.
constexpr int kButtonBand = 34;

// The pictures of the speed buttons, 20 x 20 pixels.
QIcon RunPicture() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 110, 0));
  p.setBrush(QColor(0, 190, 0));
  const QPointF triangle[] = {{5, 3}, {17, 10}, {5, 17}};
  p.drawPolygon(triangle, 3);
  return QIcon(picture);
}

QIcon PausePicture() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(150, 130, 0));
  p.setBrush(QColor(240, 210, 0));
  p.drawRect(5, 3, 3, 14);
  p.drawRect(12, 3, 3, 14);
  return QIcon(picture);
}

QIcon StepPicture() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 70, 140));
  p.setBrush(QColor(60, 140, 230));
  const QPointF triangle[] = {{4, 3}, {13, 10}, {4, 17}};
  p.drawPolygon(triangle, 3);
  p.drawRect(14, 3, 2, 14);
  return QIcon(picture);
}

}  // namespace

TMainWindow::TMainWindow(TProgramState& state, QWidget* parent)
    : QMainWindow(parent), State(state), Driver(state) {
  setWindowTitle("Emitrax");
  setObjectName("MainWindow");
  ShowError = [this](const QString& text) { QMessageBox::warning(this, "Emitrax", text); };
  CursorPos = [this] { return FieldChart->mapFromGlobal(QCursor::pos()); };

  setCentralWidget(new QWidget(this));
  ButtonBand = new QFrame(centralWidget());
  ButtonBand->setObjectName("ButtonBand");
  ButtonBand->setFrameShape(QFrame::HLine);
  ButtonBand->setFrameShadow(QFrame::Sunken);
  CreateButtons();
  FieldChart = new TFieldChart(State, centralWidget());
  FieldChart->setObjectName("FieldChart");
  Motion = new TMotionAnnouncer(*statusBar());
  Readouts = new TStatusReadouts(State, *FieldChart, *statusBar());
  Readouts->SetLarge(State.Presentation);
  Motion->SetFont(Readouts->TextFont());

  // The animation timer runs from creation; its first tick comes after the
  // 10 ms it was designed with, later ones after TimerInterval.
  TickPacer = new TTickPacer([this] { return State.Run.TimerInterval; }, this);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    TickPacer->SetRefreshRate(screen->refreshRate());
  }
  connect(TickPacer, &TTickPacer::Timeout, this, &TMainWindow::OnTick);

  Menu = std::make_unique<TMainMenu>(menuBar());
  BindMenu();

  // Windows needed from the start.
  VersionDlg = new TVersionDlg(State, this);
  UndulatorSetupDlg = new TUndulatorSetupDlg(State, this);
  ZoomView = new TZoomView(State, this);
  ZoomView->PathOnScreen = [this] { return PathOnScreen(); };
  WaveSpeedWindow = new TWaveSpeedWindow(State, this);
  // The auxiliary windows a set-up opens, places and closes, one row each
  // (and the name in TToolWindows); a row's window may be created later.
  ToolWindows = std::make_unique<TToolWindowTable>(std::vector<TToolWindowTable::TBinding>{
      {"zoom", [this] { return static_cast<QWidget*>(ZoomView); }, [this] { ZoomView->show(); }},
      {"pattern", [this] { return static_cast<QWidget*>(PatternWindow); },
       [this] {
         PatternWindow->show();
         UpdatePattern();
       }},
      {"monitor", [this] { return static_cast<QWidget*>(FieldMonitor); },
       [this] { FieldMonitor->show(); }},
  });

  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  PlaceChart();

  connect(FieldChart, &TFieldChart::MarkerPressed, this, &TMainWindow::OnChartPressed);
  FieldChart->Motion = [this](TVector2D& Velocity, TVector2D& Acceleration) {
    Velocity = Driver.Velocity();
    Acceleration = Driver.Acceleration();
  };
  connect(FieldChart, &TFieldChart::MouseReleased, this, &TMainWindow::OnChartReleased);
  connect(FieldChart, &TFieldChart::Zoomed, this, &TMainWindow::OnChartZoomed);
  connect(FieldChart, &TFieldChart::ArrowKey, this, &TMainWindow::OnArrowKey);
  connect(FieldChart, &TFieldChart::KeysLost, this, [this] {
    if (!KeyDrive.Active()) return;
    KeyDrive.ReleaseAll();
    State.Drag.Active = false;
  });
  CreateViewKeys();
  FieldChart->AfterDraw = [this] { PaintField(); };

  FieldChart->SetMarker(TVector2D{});
  // The start-up sizes are a preset, which the core always accepts.
  if (!ApplyModelSize(TModelSize{State.PointsPerLine, State.LineCount, State.NodeInterval})) {
    std::abort();
  }
  TickPacer->SetEnabled(true);
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::CreateButtons() {
  auto makeButton = [this](const char* name, const QIcon& picture, int left, const QString& what,
                           const QString& hint) {
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, 3, 22, 22);
    button->setAutoRaise(true);
    button->setCheckable(true);
    // At a projector the pictures alone are easy to miss: the hint shows as
    // a tooltip, with the key.
    button->setToolTip(hint);
    // A picture alone is announced as nothing by a screen reader.
    button->setAccessibleName(what);
    button->setAccessibleDescription(hint);
    return button;
  };
  RunButton =
      makeButton("RunButton", RunPicture(), 5, tr("Run Simulation"), tr("Run Simulation (Space)"));
  PauseButton = makeButton("PauseButton", PausePicture(), 33, tr("Pause Simulation"),
                           tr("Pause Simulation (Space)"));
  StepButton = makeButton("StepButton", StepPicture(), 61, tr("Step one tick"),
                          tr("Step one tick (Right arrow)"));
  StepButton->setCheckable(false);
  connect(StepButton, &QToolButton::clicked, this, &TMainWindow::OnStep);
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  group->addButton(RunButton);
  group->addButton(PauseButton);
  RunButton->setChecked(true);
  connect(RunButton, &QToolButton::clicked, this, &TMainWindow::OnRunButton);
  connect(PauseButton, &QToolButton::clicked, this, &TMainWindow::OnPauseButton);
}

void TMainWindow::CreateViewKeys() {
  constexpr double ZoomStep = TFieldChart::ZoomStep;
  constexpr double PanStep = TFieldChart::PanStep;
  const auto bind = [this](QKeySequence key, std::function<void()> act) {
    // Only with the focus in this window's plot or buttons: a window-wide key
    // would also reach the zoomed view, a tool window of this one, which
    // zooms itself with + and -.
    auto* shortcut = new QShortcut(key, centralWidget());
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(act));
  };
  // + with or without Shift (whichever the layout needs), and = beside it;
  // listing Shift+Plus as well would make the two ambiguous.
  for (QKeySequence key : {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}) {
    bind(key, [this] { FieldChart->ZoomBy(ZoomStep); });
  }
  bind(QKeySequence(Qt::Key_Minus), [this] { FieldChart->ZoomBy(1.0 / ZoomStep); });
  bind(QKeySequence(Qt::Key_Home), [this] { FieldChart->ShowFullFrame(); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { FieldChart->PanBy(-PanStep, 0.0); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { FieldChart->PanBy(PanStep, 0.0); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { FieldChart->PanBy(0.0, PanStep); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { FieldChart->PanBy(0.0, -PanStep); });
}

void TMainWindow::OnArrowKey(TKeyDrive::TKey key, bool down, bool fine) {
  if (down) {
    KeyDrive.Press(key, fine);
    return;
  }
  if (!KeyDrive.Active()) return;
  KeyDrive.Release(key);
  // The last key up lets go of the charge, as a mouse release does.
  if (!KeyDrive.Active()) State.Drag.Active = false;
}

void TMainWindow::BindSound() {
  TMainMenu& m = *Menu;
  Sound = new TSoundOutput(this);
  SoundGroup = new TMenuRadioGroup(this);
  SoundGroup->Add(m.SoundPlayAction, [this, &m] {
    Sound->Play();
    SoundGroup->Check(m.SoundPlayAction);
  });
  SoundGroup->Add(m.SoundPauseAction, [this, &m] {
    Sound->Pause();
    SoundGroup->Check(m.SoundPauseAction);
  });
  SoundGroup->Add(m.SoundStopAction, [this, &m] {
    Sound->Stop();
    SoundGroup->Check(m.SoundStopAction);
  });
  // Nothing sounds until asked.
  SoundGroup->Check(m.SoundStopAction);
  if (!Sound->Available()) {
    // Said where it is looked for; STOP stays, as nothing plays.
    // Whole captions, so that each language words them as one.
    m.SoundPlayAction->setText(
        QCoreApplication::translate("TMainMenu", "Music PLAY (no sound output found)"));
    m.SoundPauseAction->setText(
        QCoreApplication::translate("TMainMenu", "Music PAUSE (no sound output found)"));
    m.SoundPlayAction->setEnabled(false);
    m.SoundPauseAction->setEnabled(false);
  }
}

void TMainWindow::BindMenu() {
  TMainMenu& m = *Menu;
  connect(m.PrintAction, &QAction::triggered, this, &TMainWindow::OnPrint);
  Exporter = new TExportController(*this);
  connect(m.OpenSetupAction, &QAction::triggered, this, &TMainWindow::OnOpenSetup);
  connect(m.SaveSetupAction, &QAction::triggered, this, &TMainWindow::OnSaveSetup);
  connect(m.OpenLectureAction, &QAction::triggered, this, &TMainWindow::OnOpenLecture);
  // Without a lecture there is nothing to step through (TLecturePlayer).
  m.NextSetupAction->setEnabled(false);
  m.PreviousSetupAction->setEnabled(false);
  connect(m.ExportImageAction, &QAction::triggered, Exporter, &TExportController::OnExportImage);
  connect(m.ExportAnimationAction, &QAction::triggered, Exporter,
          &TExportController::OnExportAnimation);
  connect(m.ExitAction, &QAction::triggered, this, &TMainWindow::OnExit);

  TrajectoryGroup = new TMenuRadioGroup(this);
  TrajectoryGroup->Add(m.ByMouseAction, [this] { OnByMouse(); });
  TrajectoryGroup->Add(m.LineAction, [this] { OnLine(); });
  TrajectoryGroup->Add(m.DipoleAction, [this] { OnDipole(); });
  TrajectoryGroup->Add(m.CircleAction, [this] { OnCircle(); });
  TrajectoryGroup->Add(m.UndulatorAction, [this] { OnUndulator(); });
  TrajectoryGroup->Add(m.RacetrackAction, [this] { OnRacetrack(); });
  TrajectoryGroup->Add(m.BendingAction, [this] { OnBending(); });
  TrajectoryGroup->Check(m.ByMouseAction);

  ModelSizeGroup = new TMenuRadioGroup(this);
  ModelSizeGroup->Add(m.LargeModelAction, [this] { OnLargeModel(); });
  ModelSizeGroup->Add(m.MediumModelAction, [this] { OnMediumModel(); });
  ModelSizeGroup->Add(m.SmallModelAction, [this] { OnSmallModel(); });
  ModelSizeGroup->Add(m.CustomModelAction, [this] { OnCustomModel(); });
  ModelSizeGroup->Check(m.MediumModelAction);

  SchemeGroup = new TMenuRadioGroup(this);
  SchemeGroup->Add(m.DarkSchemeAction, [this] { OnColourScheme(TColourScheme::Dark); });
  SchemeGroup->Add(m.LightSchemeAction, [this] { OnColourScheme(TColourScheme::Light); });
  SchemeGroup->Check(m.SchemeItem(State.ColourScheme));

  FieldStrengthGroup = new TMenuRadioGroup(this);
  for (const TFieldStrength kind :
       {TFieldStrength::Off, TFieldStrength::Total, TFieldStrength::Radiation}) {
    FieldStrengthGroup->Add(m.FieldStrengthItem(kind), [this, kind] { OnFieldStrength(kind); });
  }
  FieldStrengthGroup->Check(m.FieldStrengthItem(State.Layers.FieldStrength));

  BindSound();

  connect(m.ScaleUnitAction, &QAction::triggered, this, &TMainWindow::OnScaleUnit);
  connect(m.PrinterSetupAction, &QAction::triggered, this, &TMainWindow::OnPrinterSetup);
  connect(m.PlotResolutionAction, &QAction::triggered, this, &TMainWindow::OnPlotResolution);
  connect(m.PhysicalModelAction, &QAction::triggered, this, &TMainWindow::OnPhysicalModel);
  connect(m.WaveSpeedAction, &QAction::triggered, this, &TMainWindow::OnWaveSpeed);

  TMenuRadioGroup::BindCheckItem(m.WavefrontsAction, [this] { OnToggleWavefronts(); });
  TMenuRadioGroup::BindCheckItem(m.FieldLinesAction, [this] { OnToggleFieldLines(); });
  TMenuRadioGroup::BindCheckItem(m.NodePointsAction, [this] { OnToggleNodePoints(); });
  m.FieldLinesAction->setChecked(State.Layers.ShowEFieldLines);
  m.WavefrontsAction->setChecked(State.Layers.ShowWavefront);
  m.NodePointsAction->setChecked(State.Layers.ShowNodePoints);
  TMenuRadioGroup::BindCheckItem(m.MotionArrowsAction, [this] {
    ToggleLayer(Menu->MotionArrowsAction, State.Layers.ShowMotionArrows);
  });
  TMenuRadioGroup::BindCheckItem(
      m.ScaleBarAction, [this] { ToggleLayer(Menu->ScaleBarAction, State.Layers.ShowScaleBar); });
  m.MotionArrowsAction->setChecked(State.Layers.ShowMotionArrows);
  m.ScaleBarAction->setChecked(State.Layers.ShowScaleBar);
  TMenuRadioGroup::BindCheckItem(m.PresentationAction, [this] { OnTogglePresentation(); });
  m.PresentationAction->setChecked(State.Presentation);
  connect(m.ZoomViewAction, &QAction::triggered, this, &TMainWindow::OnShowZoomView);
  connect(m.PowerPatternAction, &QAction::triggered, this, &TMainWindow::OnShowPowerPattern);

  connect(m.ResetAction, &QAction::triggered, this, &TMainWindow::OnReset);
  connect(m.RunAction, &QAction::triggered, this, &TMainWindow::OnRun);
  connect(m.PauseAction, &QAction::triggered, this, &TMainWindow::OnPause);
  connect(m.HelpAction, &QAction::triggered, this, &TMainWindow::OnHelp);
  connect(m.StepAction, &QAction::triggered, this, &TMainWindow::OnStep);
  connect(m.ToggleRunAction, &QAction::triggered, this, &TMainWindow::OnToggleRun);
  connect(m.GuideAction, &QAction::triggered, this, &TMainWindow::OnGuide);
  connect(m.AboutAction, &QAction::triggered, this, &TMainWindow::OnAbout);
  connect(m.AboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
}

bool TMainWindow::LoadFromState() {
  if (VersionDlg->exec() != QDialog::Accepted) {
    close();
    return false;
  }
  ZoomView->show();
  OnByMouse();
  return true;
}

void TMainWindow::PlaceChart() {
  // The chart fills the client area below the button band; the frame keeps
  // equal scales on both axes whatever the window's shape.
  const QSize client = centralWidget()->size();
  ButtonBand->setGeometry(0, 0, client.width(), 2);
  FieldChart->setGeometry(0, kButtonBand, client.width(),
                          std::max(1, client.height() - kButtonBand));
  State.AspectRatio = AspectRatio(FieldChart->width(), FieldChart->height());
  FieldChart->SetFrame(State.AspectRatio);
}

void TMainWindow::FitToWindow() {
  PlaceChart();
  FieldChart->Repaint();
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitToWindow();
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  TickPacer->SetEnabled(false);
  event->accept();
  // Closing the main window ends the program, whatever other windows show.
  QCoreApplication::quit();
}

void TMainWindow::OnExit() {
  close();
}

// --- The tick and run control ------------------------------------------------

void TMainWindow::OnTick() {
  ++TickCount;
  std::optional<TVector2D> cursor;
  // The particle follows the cursor only as far as the edge of the frame the
  // chart shows: dragged onto the menu bar or beyond the window, it stays in
  // sight (and within reach of the mouse).
  if (KeyDrive.Active() && State.TrajectoryKind == TTrajectoryKind::Mouse) {
    // Held arrow keys drag the charge as the mouse does, through the same
    // tick of the driver; the point they pull towards stays in sight too.
    const std::optional<TVector2D> ahead =
        KeyDrive.NextCursor(State.Field.Pos, State.Field.TimeStep);
    State.Drag.Active = ahead.has_value();
    if (ahead) cursor = FieldChart->ClampToVisibleFrame(*ahead);
  } else if (State.Drag.Active) {
    cursor = FieldChart->ClampToVisibleFrame(FieldChart->PixelToModel(CursorPos()));
  }
  // The driver owns the tick, the restart at the end of a path included; the
  // window only shows the result.
  Driver.Tick(cursor);
  const TVector2D velocity = Driver.Velocity();
  const TVector2D acceleration = Driver.Acceleration();
  if (Sound->Playing()) Sound->SetPower(TRadiationSound::LarmorPower(velocity, acceleration));
  Motion->Update(velocity, acceleration);
  ShowMarker(State.Field.Pos);
  Readouts->Show();
  UpdatePattern();
  UpdateMonitor();
}

void TMainWindow::UpdateMonitor() {
  // Nothing while it is closed: four probes cost four look-ups per tick
  // while it shows.
  if (FieldMonitor && FieldMonitor->isVisible()) FieldMonitor->Record();
}

void TMainWindow::UpdatePattern() {
  // Only while it shows: the pattern follows the particle once per tick,
  // and ticks come at most once per frame.
  if (PatternWindow && PatternWindow->isVisible()) {
    PatternWindow->ShowPattern(Driver.Velocity(), Driver.Acceleration());
  }
}

std::vector<QPoint> TMainWindow::PathOnScreen() const {
  std::vector<QPoint> points;
  const auto add = [this, &points](double x, double y) {
    const QPoint pixel(static_cast<int>(std::lround(FieldChart->xAxis->coordToPixel(x))),
                       static_cast<int>(std::lround(FieldChart->yAxis->coordToPixel(y))));
    points.push_back(FieldChart->mapToGlobal(pixel));
  };
  const TPath& path = State.Trajectory.Path;
  if (IsPresetKind(State.TrajectoryKind) && path.StepCount > 1) {
    // A few hundred samples find a free corner as well as all of them.
    constexpr int32_t Samples = 400;
    const int32_t stride = std::max<int32_t>(1, (path.StepCount - 1) / Samples);
    for (int32_t i = 0; i + 1 < path.StepCount; i += stride) add(path.Steps[i].X, path.Steps[i].Y);
  }
  add(State.Field.Pos.X, State.Field.Pos.Y);
  return points;
}

void TMainWindow::ShowMarker(TVector2D pos) {
  FieldChart->SetMarker(pos);
  // The field has changed: both charts that show it redraw, once each. (A
  // pan or zoom of the main chart leaves the particle-centred view alone.)
  FieldChart->Repaint();
  if (ZoomView && ZoomView->isVisible()) ZoomView->RequestRepaint();
}

void TMainWindow::OnReset() {
  ShowMarker(Driver.Reset());
  Motion->Restart();
  // Paused or not, the pattern shows the state the plot now shows, and the
  // monitor's traces start again with the new field.
  UpdatePattern();
  if (FieldMonitor && FieldMonitor->isVisible()) FieldMonitor->Restart();
  Readouts->Show();
}

void TMainWindow::OnStep() {
  // One tick and its redraw, from a paused animation: stepping and running
  // go through the same tick, so ten steps give the field of ten ticks.
  if (TickPacer->IsEnabled()) OnPause();
  OnTick();
}

void TMainWindow::OnToggleRun() {
  if (TickPacer->IsEnabled()) {
    OnPause();
  } else {
    OnRun();
  }
}

void TMainWindow::OnRun() {
  RunButton->setChecked(true);
  State.Run.Running = true;
  TickPacer->SetEnabled(true);
}

void TMainWindow::OnPause() {
  Sound->SetPower(0.0);  // a standing picture radiates nothing
  PauseButton->setChecked(true);
  State.Run.Running = false;
  TickPacer->SetEnabled(false);
}

// The two buttons form one exclusive group: putting one down takes the
// other up.
void TMainWindow::OnRunButton() {
  State.Run.Running = true;
  TickPacer->SetEnabled(true);
  RunButton->setChecked(true);
}

void TMainWindow::OnPauseButton() {
  Sound->SetPower(0.0);
  State.Run.Running = false;
  TickPacer->SetEnabled(false);
  PauseButton->setChecked(true);
}

void TMainWindow::OnByMouse() {
  State.TrajectoryKind = TTrajectoryKind::Mouse;
  TrajectoryGroup->Check(Menu->ByMouseAction);
  OnReset();
}

void TMainWindow::OnChartPressed(int X, int Y) {
  State.Drag.Active = FieldChart->HitTest(X, Y) == 0;
}

void TMainWindow::OnChartReleased() {
  State.Drag.Active = false;
}

void TMainWindow::OnChartZoomed() {
  // Keep the user's horizontal range and re-centre the vertical one on the
  // rectangle with the same scale, so that circles stay round.
  State.AspectRatio = AspectRatio(FieldChart->width(), FieldChart->height());
  const QCPRange x = FieldChart->xAxis->range();
  const QCPRange y = FieldChart->yAxis->range();
  const double span = (x.upper - x.lower) * State.AspectRatio;
  const double centre = (y.lower + y.upper) * 0.5;
  FieldChart->yAxis->setRange(centre - 0.5 * span, centre + 0.5 * span);
  FieldChart->Repaint();
}

void TMainWindow::PaintField() {
  ++FrameCount;  // the chart has drawn the field
}

#include "TMainForm1.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "TBetaVersionDlg.h"
#include "TExportController.h"
#include "TRadiationPatternForm.h"
#include "TSpeedControlForm.h"
#include "TUndulatorSetupDlg.h"
#include "TZoomViewForm.h"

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

}  // namespace

TMainForm1::TMainForm1(TProgramState& state, QWidget* parent)
    : QMainWindow(parent), State(state), Driver(state) {
  setWindowTitle("Emitrax");
  setObjectName("MainForm1");
  ShowError = [this](const QString& text) { QMessageBox::warning(this, "Emitrax", text); };
  CursorPos = [this] { return Chart1->mapFromGlobal(QCursor::pos()); };

  setCentralWidget(new QWidget(this));
  Bevel1 = new QFrame(centralWidget());
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  CreateButtons();
  Chart1 = new TMainChart(State, centralWidget());
  Chart1->setObjectName("Chart1");

  // The animation timer runs from creation; its first tick comes after the
  // 10 ms it was designed with, later ones after TimerInterval.
  Timer1 = new TTickPacer([this] { return State.PlotControl.TimerInterval; }, this);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    Timer1->SetRefreshRate(screen->refreshRate());
  }
  connect(Timer1, &TTickPacer::Timeout, this, &TMainForm1::Timer1Timer);

  Menu = std::make_unique<TMainMenu>(menuBar());
  BindMenu();

  // Windows needed from the start. The wave-speed window sets TimerInterval
  // to 1 ms while it is created.
  BetaVersionDlg = new TBetaVersionDlg(State, this);
  UndulatorSetupDlg = new TUndulatorSetupDlg(State, this);
  ZoomViewForm = new TZoomViewForm(State, this);
  SpeedControlForm = new TSpeedControlForm(State, this);

  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  PlaceChart();

  connect(Chart1, &TMainChart::MarkerPressed, this, &TMainForm1::Series1Click);
  connect(Chart1, &TMainChart::MouseReleased, this, &TMainForm1::Chart1MouseUp);
  connect(Chart1, &TMainChart::Zoomed, this, &TMainForm1::Chart1Zoom);
  Chart1->AfterDraw = [this] { Chart1AfterDraw(); };

  Chart1->SetMarker(TVector2D{});
  State.FieldSimulation1.AllocateGrid(State.Isize, State.Jsize, TProgramState::FieldLineLength);
  MnuResetClick();
  Timer1->SetEnabled(true);
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::CreateButtons() {
  auto makeButton = [this](const char* name, const QIcon& picture, int left, const char* hint) {
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, 3, 22, 22);
    button->setAutoRaise(true);
    button->setCheckable(true);
    // The hint is kept for assistive tools; no tooltip is shown.
    button->setAccessibleDescription(hint);
    return button;
  };
  SpeedRunButton = makeButton("SpeedRunButton", RunPicture(), 5, "Run Simulation");
  SpeedPauseButton = makeButton("SpeedPauseButton", PausePicture(), 33, "Pause Simulation");
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  group->addButton(SpeedRunButton);
  group->addButton(SpeedPauseButton);
  SpeedRunButton->setChecked(true);
  connect(SpeedRunButton, &QToolButton::clicked, this, &TMainForm1::SpeedRunButtonClick);
  connect(SpeedPauseButton, &QToolButton::clicked, this, &TMainForm1::SpeedPauseButtonClick);
}

void TMainForm1::BindMenu() {
  TMainMenu& m = *Menu;
  connect(m.MnuPrint, &QAction::triggered, this, &TMainForm1::MnuPrintClick);
  Exporter = new TExportController(*this);
  connect(m.MnuExportImage, &QAction::triggered, Exporter, &TExportController::MnuExportImageClick);
  connect(m.MnuExportAnimation, &QAction::triggered, Exporter,
          &TExportController::MnuExportAnimationClick);
  connect(m.MnuExit, &QAction::triggered, this, &TMainForm1::MnuExitClick);

  TrajectoryGroup = new TMenuRadioGroup(this);
  TrajectoryGroup->Add(m.MnuByMouse, [this] { MnuByMouseClick(); });
  TrajectoryGroup->Add(m.mnuStraightLine, [this] { mnuStraightLineClick(); });
  TrajectoryGroup->Add(m.MnuDipole, [this] { MnuDipoleClick(); });
  TrajectoryGroup->Add(m.MnuCircle, [this] { MnuCircleClick(); });
  TrajectoryGroup->Add(m.MnuUndulator, [this] { MnuUndulatorClick(); });
  TrajectoryGroup->Add(m.mnuRacetrack, [this] { mnuRacetrackClick(); });
  TrajectoryGroup->Add(m.mnuBending, [this] { mnuBendingClick(); });
  TrajectoryGroup->Check(m.MnuByMouse);

  ModelSizeGroup = new TMenuRadioGroup(this);
  ModelSizeGroup->Add(m.MnuMdlLarge, [this] { MnuMdlLargeClick(); });
  ModelSizeGroup->Add(m.MnuMdlMedium, [this] { MnuMdlMediumClick(); });
  ModelSizeGroup->Add(m.MnuMdlSmall, [this] { MnuMdlSmallClick(); });
  ModelSizeGroup->Add(m.MnuMdlCustom, [this] { MnuMdlCustomClick(); });
  ModelSizeGroup->Check(m.MnuMdlMedium);

  SoundGroup = new TMenuRadioGroup(this);
  for (QAction* item : {m.mnuMusicPlay, m.mnuMusicPAUSE, m.mnuMusicSTOP}) {
    SoundGroup->Add(item, [] {});
  }
  SoundGroup->Check(m.mnuMusicSTOP);

  connect(m.MnuScaleUnit, &QAction::triggered, this, &TMainForm1::MnuScaleUnitClick);
  connect(m.PlotResolution1, &QAction::triggered, this, &TMainForm1::PlotResolution1Click);
  connect(m.PhysicalModel, &QAction::triggered, this, &TMainForm1::PhysicalModelClick);
  connect(m.MnuSpeed, &QAction::triggered, this, &TMainForm1::MnuSpeedClick);

  TMenuRadioGroup::BindCheckItem(m.mnuPlotWaveFront, [this] { mnuPlotWaveFrontClick(); });
  TMenuRadioGroup::BindCheckItem(m.mnuPlotEFieldLines, [this] { mnuPlotEFieldLinesClick(); });
  TMenuRadioGroup::BindCheckItem(m.mnuPlotNodePoints, [this] { mnuPlotNodePointsClick(); });
  m.mnuPlotEFieldLines->setChecked(State.SimControl.ShowEFieldLines);
  m.mnuPlotWaveFront->setChecked(State.SimControl.ShowWavefront);
  m.mnuPlotNodePoints->setChecked(State.SimControl.ShowNodePoints);
  connect(m.mnuShowZoom, &QAction::triggered, this, &TMainForm1::mnuShowZoomClick);
  connect(m.mnuShowPowerPattern, &QAction::triggered, this, &TMainForm1::mnuShowPowerPatternClick);

  connect(m.MnuReset, &QAction::triggered, this, &TMainForm1::MnuResetClick);
  connect(m.MnuRun, &QAction::triggered, this, &TMainForm1::MnuRunClick);
  connect(m.MnuPause, &QAction::triggered, this, &TMainForm1::MnuPauseClick);
  connect(m.MnuHelp, &QAction::triggered, this, &TMainForm1::MnuHelpClick);
}

bool TMainForm1::FormShow() {
  if (BetaVersionDlg->exec() != QDialog::Accepted) {
    close();
    return false;
  }
  ZoomViewForm->show();
  MnuByMouseClick();
  return true;
}

void TMainForm1::PlaceChart() {
  // The chart fills the client area below the button band; the frame keeps
  // equal scales on both axes whatever the window's shape.
  const QSize client = centralWidget()->size();
  Bevel1->setGeometry(0, 0, client.width(), 2);
  Chart1->setGeometry(0, kButtonBand, client.width(), std::max(1, client.height() - kButtonBand));
  State.PlotControl.AspectRatio =
      static_cast<double>(Chart1->height()) / static_cast<double>(std::max(1, Chart1->width()));
  Chart1->SetFrame(State.PlotControl.AspectRatio);
}

void TMainForm1::FormResize() {
  PlaceChart();
  Chart1->Repaint();
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm1::closeEvent(QCloseEvent* event) {
  Timer1->SetEnabled(false);
  event->accept();
  // Closing the main window ends the program, whatever other windows show.
  QCoreApplication::quit();
}

void TMainForm1::MnuExitClick() {
  close();
}

// --- The tick and run control ------------------------------------------------

void TMainForm1::Timer1Timer() {
  ++TickCount;
  std::optional<TVector2D> cursor;
  if (State.SimControl.DragActive) cursor = Chart1->PixelToModel(CursorPos());
  if (Driver.MoveParticle(cursor) == TMoveOutcome::RestartAtEnd) {
    // The undulator or bending path has ended: the field restarts from the
    // first entry, passing through paused and back to running.
    MnuPauseClick();
    MnuResetClick();
    MnuRunClick();
  }
  Driver.EmitRow();
  ShowMarker(State.FieldSimulation1.Pos);
  UpdatePattern();
}

void TMainForm1::UpdatePattern() {
  // Only while it shows: the pattern follows the particle once per tick,
  // and ticks come at most once per frame.
  if (RadiationPatternForm && RadiationPatternForm->isVisible()) {
    RadiationPatternForm->ShowPattern(Driver.Velocity(), Driver.Acceleration());
  }
}

void TMainForm1::ShowMarker(TVector2D pos) {
  Chart1->SetMarker(pos);
  Chart1->Repaint();
}

void TMainForm1::MnuResetClick() {
  ShowMarker(Driver.Reset());
}

void TMainForm1::MnuRunClick() {
  SpeedRunButton->setChecked(true);
  State.SimControl.Running = true;
  Timer1->SetEnabled(true);
}

void TMainForm1::MnuPauseClick() {
  SpeedPauseButton->setChecked(true);
  State.SimControl.Running = false;
  Timer1->SetEnabled(false);
}

// The two buttons form one exclusive group: putting one down takes the
// other up.
void TMainForm1::SpeedRunButtonClick() {
  State.SimControl.Running = true;
  Timer1->SetEnabled(true);
  SpeedRunButton->setChecked(true);
}

void TMainForm1::SpeedPauseButtonClick() {
  State.SimControl.Running = false;
  Timer1->SetEnabled(false);
  SpeedPauseButton->setChecked(true);
}

void TMainForm1::MnuByMouseClick() {
  State.SimControl.TrajectoryMode = tmByMouse;
  TrajectoryGroup->Check(Menu->MnuByMouse);
  MnuResetClick();
}

void TMainForm1::Series1Click(int X, int Y) {
  State.SimControl.DragActive = Chart1->HitTest(X, Y) == 0;
}

void TMainForm1::Chart1MouseUp() {
  State.SimControl.DragActive = false;
}

void TMainForm1::Chart1Zoom() {
  // Keep the user's horizontal range and re-centre the vertical one on the
  // rectangle with the same scale, so that circles stay round.
  State.PlotControl.AspectRatio =
      static_cast<double>(Chart1->height()) / static_cast<double>(std::max(1, Chart1->width()));
  const QCPRange x = Chart1->xAxis->range();
  const QCPRange y = Chart1->yAxis->range();
  const double span = (x.upper - x.lower) * State.PlotControl.AspectRatio;
  const double centre = (y.lower + y.upper) * 0.5;
  Chart1->yAxis->setRange(centre - 0.5 * span, centre + 0.5 * span);
  Chart1->Repaint();
}

void TMainForm1::Chart1AfterDraw() {
  // The chart has drawn the field; the zoomed view follows every repaint.
  ++FrameCount;
  if (ZoomViewForm && ZoomViewForm->isVisible()) ZoomViewForm->RequestRepaint();
}

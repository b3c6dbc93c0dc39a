// The menu commands of the main window: trajectories, model size, settings,
// view, printing and help.
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "TBendingDlg.h"
#include "TBetaVersionDlg.h"
#include "TCircleTrjDlg.h"
#include "TDipoleOscSetupDlg.h"
#include "TLineTrjDlg.h"
#include "TMainForm1.h"
#include "TModelSizeDlg.h"
#include "TPhysicalModelDlg.h"
#include "TPlotResolutionDlg.h"
#include "TRaceTrackSetupDlg.h"
#include "TRadiationPatternForm.h"
#include "TSpeedControlForm.h"
#include "TUndulatorSetupDlg.h"
#include "TZoomViewForm.h"

void TMainForm1::CreateRemainingDialogs() {
  if (ModelSizeDlg) return;
  ModelSizeDlg = new TModelSizeDlg(State, this);
  RadiationPatternForm = new TRadiationPatternForm(State, this);
  CircleTrjDlg = new TCircleTrjDlg(State, this);
  LineTrjDlg = new TLineTrjDlg(State, this);
  DipoleOscSetupDlg = new TDipoleOscSetupDlg(State, this);
  RaceTrackSetupDlg = new TRaceTrackSetupDlg(State, this);
  PlotResolutionDlg = new TPlotResolutionDlg(State, this);
  BendingDlg = new TBendingDlg(State, this);
  PhysicalModelDlg = new TPhysicalModelDlg(State, this);
}

// --- Trajectories --------------------------------------------------------------

void TMainForm1::TrajectoryCommand(QDialog* dialog, int32_t mode, QAction* item) {
  if (dialog->exec() != QDialog::Accepted) return;
  // A path that cannot be played (a speed of zero, a path shorter than one
  // step, ...) is refused with its reason; mode, check mark and path stay.
  if (TStatus built = Driver.SelectTrajectory(mode); !built) {
    ShowError(QString::fromStdString(built.Message()));
    return;
  }
  TrajectoryGroup->Check(item);
  MnuResetClick();
}

void TMainForm1::mnuStraightLineClick() {
  TrajectoryCommand(LineTrjDlg, tmLine, Menu->mnuStraightLine);
}
void TMainForm1::MnuDipoleClick() {
  TrajectoryCommand(DipoleOscSetupDlg, tmDipole, Menu->MnuDipole);
}
void TMainForm1::MnuCircleClick() {
  TrajectoryCommand(CircleTrjDlg, tmCircle, Menu->MnuCircle);
}
void TMainForm1::MnuUndulatorClick() {
  TrajectoryCommand(UndulatorSetupDlg, tmUndulator, Menu->MnuUndulator);
}
void TMainForm1::mnuRacetrackClick() {
  TrajectoryCommand(RaceTrackSetupDlg, tmRacetrack, Menu->mnuRacetrack);
}
void TMainForm1::mnuBendingClick() {
  TrajectoryCommand(BendingDlg, tmBending, Menu->mnuBending);
}

// --- Model size ----------------------------------------------------------------

void TMainForm1::ModelSizePreset(int32_t Isize, int32_t Jsize, int32_t NodeInterval,
                                 QAction* item) {
  MnuPauseClick();
  ModelSizeGroup->Check(item);
  Driver.ChangeModelSize(Isize, Jsize, NodeInterval);  // the presets always fit
  MnuResetClick();
}

void TMainForm1::MnuMdlLargeClick() {
  ModelSizePreset(400, 40, 20, Menu->MnuMdlLarge);
}
void TMainForm1::MnuMdlMediumClick() {
  ModelSizePreset(200, 40, 10, Menu->MnuMdlMedium);
}
void TMainForm1::MnuMdlSmallClick() {
  ModelSizePreset(100, 20, 10, Menu->MnuMdlSmall);
}

void TMainForm1::MnuMdlCustomClick() {
  const int32_t oldIsize = State.Isize;
  const int32_t oldJsize = State.Jsize;
  if (ModelSizeDlg->exec() != QDialog::Accepted) return;
  // The dialog has stored the sizes it could convert. The node interval is
  // not part of the dialog; a model with fewer points than the interval
  // marks every last point instead of refusing the size.
  const int32_t Isize = State.Isize;
  const int32_t Jsize = State.Jsize;
  const int32_t nodeInterval = std::clamp(State.PlotControl.NodeInterval, 1, std::max(1, Isize));
  if (TStatus fits = TFieldSimulation::CheckModelSize(Isize, Jsize, nodeInterval); !fits) {
    State.Isize = oldIsize;
    State.Jsize = oldJsize;
    ShowError(QString::fromStdString(fits.Message()));
    return;
  }
  MnuPauseClick();
  ModelSizeGroup->Check(Menu->MnuMdlCustom);
  Driver.ChangeModelSize(Isize, Jsize, nodeInterval);  // checked above
  MnuResetClick();
}

// --- Settings --------------------------------------------------------------------

void TMainForm1::PlotResolution1Click() {
  PlotResolutionDlg->exec();
}
void TMainForm1::PhysicalModelClick() {
  PhysicalModelDlg->exec();
}
void TMainForm1::MnuSpeedClick() {
  SpeedControlForm->exec();
}

// --- View ------------------------------------------------------------------------

void TMainForm1::ToggleLayer(QAction* item, bool& flag) {
  // No repaint: the change shows at the next repaint of the chart.
  const bool on = !item->isChecked();
  item->setChecked(on);
  flag = on;
}

void TMainForm1::mnuPlotWaveFrontClick() {
  ToggleLayer(Menu->mnuPlotWaveFront, State.SimControl.ShowWavefront);
}
void TMainForm1::mnuPlotEFieldLinesClick() {
  ToggleLayer(Menu->mnuPlotEFieldLines, State.SimControl.ShowEFieldLines);
}
void TMainForm1::mnuPlotNodePointsClick() {
  ToggleLayer(Menu->mnuPlotNodePoints, State.SimControl.ShowNodePoints);
}

void TMainForm1::mnuShowZoomClick() {
  ZoomViewForm->show();
  ZoomViewForm->raise();
}

void TMainForm1::mnuShowPowerPatternClick() {
  RadiationPatternForm->show();
  RadiationPatternForm->raise();
  UpdatePattern();
}

// --- File and help -------------------------------------------------------------------

void TMainForm1::MnuPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintChart(printer);
}

void TMainForm1::PrintChart(QPrinter& printer) {
  // One page: the chart scaled into the printable area, keeping its
  // proportions, drawn with vector strokes.
  QCPPainter painter(&printer);
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double width = Chart1->width();
  const double height = Chart1->height();
  const double scale = std::min(page.width() / width, page.height() / height);
  painter.scale(scale, scale);
  Chart1->toPainter(&painter, Chart1->width(), Chart1->height());
}

void TMainForm1::MnuHelpClick() {
  SpeedPauseButtonClick();
  SpeedPauseButton->setChecked(true);
  BetaVersionDlg->exec();
}

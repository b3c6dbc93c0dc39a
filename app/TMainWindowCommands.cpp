// SPDX-License-Identifier: GPL-3.0-or-later
//
// The menu commands of the main window: trajectories, model size, settings,
// view, printing and help.
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "EmitraxVersion.h"
#include "FreedMemory.h"
#include "TBendingDlg.h"
#include "TCircleTrjDlg.h"
#include "TDipoleOscSetupDlg.h"
#include "TFieldMonitor.h"
#include "TGuideDlg.h"
#include "TLineTrjDlg.h"
#include "TMainWindow.h"
#include "TModelSizeDlg.h"
#include "TMotionAnnouncer.h"
#include "TPatternWindow.h"
#include "TPhysicalModelDlg.h"
#include "TPlotResolutionDlg.h"
#include "TRaceTrackSetupDlg.h"
#include "TScaleUnitDlg.h"
#include "TStatusReadouts.h"
#include "TUndulatorChange.h"
#include "TUndulatorSetupDlg.h"
#include "TVersionDlg.h"
#include "TWaveSpeedWindow.h"
#include "TZoomView.h"

void TMainWindow::CreateRemainingDialogs() {
  if (ModelSizeDlg) return;
  ModelSizeDlg = new TModelSizeDlg(State, this);
  PatternWindow = new TPatternWindow(State, this);
  FieldMonitor = new TFieldMonitor(State, this);
  BindFieldMonitor();
  CircleTrjDlg = new TCircleTrjDlg(State, this);
  LineTrjDlg = new TLineTrjDlg(State, this);
  DipoleOscSetupDlg = new TDipoleOscSetupDlg(State, this);
  RaceTrackSetupDlg = new TRaceTrackSetupDlg(State, this);
  PlotResolutionDlg = new TPlotResolutionDlg(State, this);
  BendingDlg = new TBendingDlg(State, this);
  PhysicalModelDlg = new TPhysicalModelDlg(State, this);
  ScaleUnitDlg = new TScaleUnitDlg(State, this);
}

// --- Trajectories --------------------------------------------------------------

void TMainWindow::TrajectoryCommand(QDialog* dialog, TTrajectoryKind kind, QAction* item) {
  // The dialogs write the values into the state as they are read. A reset
  // starts the field from the values of the trajectory being played (an
  // undulator's speed), so they must stay those of its path unless a new
  // path is built from them.
  const TTrajectoryParams before = State.Presets;
  if (dialog->exec() != QDialog::Accepted) {
    State.Presets = before;
    return;
  }
  // A path that cannot be played (a speed of zero, a path shorter than one
  // step, ...) is refused with its reason; mode, check mark, path and the
  // values it was built from stay.
  if (TStatus built = Driver.SelectTrajectory(kind); !built) {
    State.Presets = before;
    ShowError(QString::fromStdString(built.Message()));
    return;
  }
  TrajectoryGroup->Check(item);
  OnReset();
}

void TMainWindow::OnLine() {
  TrajectoryCommand(LineTrjDlg, TTrajectoryKind::Line, Menu->LineAction);
}
void TMainWindow::OnDipole() {
  TrajectoryCommand(DipoleOscSetupDlg, TTrajectoryKind::Dipole, Menu->DipoleAction);
}
void TMainWindow::OnCircle() {
  TrajectoryCommand(CircleTrjDlg, TTrajectoryKind::Circle, Menu->CircleAction);
}
void TMainWindow::OnUndulator() {
  TrajectoryCommand(UndulatorSetupDlg, TTrajectoryKind::Undulator, Menu->UndulatorAction);
}
void TMainWindow::OnRacetrack() {
  TrajectoryCommand(RaceTrackSetupDlg, TTrajectoryKind::Racetrack, Menu->RacetrackAction);
}
void TMainWindow::OnBending() {
  TrajectoryCommand(BendingDlg, TTrajectoryKind::Bending, Menu->BendingAction);
}

// --- Model size ----------------------------------------------------------------

// A new size starts the picture afresh (reset) and keeps the run going if it
// was going: a class watching the projector should not be left at t 0.
void TMainWindow::ModelSizePreset(const TModelSize& size, QAction* item) {
  const bool running = TickPacer->IsEnabled();
  OnPause();
  ModelSizeGroup->Check(item);
  ApplyModelSize(size);
  if (running) OnRun();
}

bool TMainWindow::ApplyModelSize(const TModelSize& size) {
  if (TStatus changed =
          Driver.ChangeModelSize(size.PointsPerLine, size.LineCount, size.NodeInterval);
      !changed) {
    ShowError(QString::fromStdString(changed.Message()));
    return false;
  }
  OnReset();
  // The frames of a larger model were sized for it: a lecture that goes back
  // to a smaller one should not keep the larger one's memory.
  FieldChart->ReleaseFrameStorage();
  if (ZoomView != nullptr) ZoomView->ReleaseFrameStorage();
  ReturnFreedMemory();
  return true;
}

void TMainWindow::OnLargeModel() {
  ModelSizePreset(LargeModel, Menu->LargeModelAction);
}
void TMainWindow::OnMediumModel() {
  ModelSizePreset(MediumModel, Menu->MediumModelAction);
}
void TMainWindow::OnSmallModel() {
  ModelSizePreset(SmallModel, Menu->SmallModelAction);
}

void TMainWindow::OnCustomModel() {
  if (ModelSizeDlg->exec() != QDialog::Accepted) return;
  // A model with fewer points than the interval marks every last point
  // instead of refusing the size.
  TModelSize size = State.CustomSize;
  size.NodeInterval = std::clamp(size.NodeInterval, 1, std::max(1, size.PointsPerLine));
  if (TStatus fits =
          TFieldSimulation::CheckModelSize(size.PointsPerLine, size.LineCount, size.NodeInterval);
      !fits) {
    ShowError(QString::fromStdString(fits.Message()));  // the grid keeps its size
    return;
  }
  const bool running = TickPacer->IsEnabled();
  OnPause();
  ModelSizeGroup->Check(Menu->CustomModelAction);
  ApplyModelSize(size);
  if (running) OnRun();
}

// --- Settings --------------------------------------------------------------------

void TMainWindow::OnPlotResolution() {
  PlotResolutionDlg->exec();
}
void TMainWindow::OnPhysicalModel() {
  const bool startOnPath = State.StartOnPath;
  if (PhysicalModelDlg->exec() != QDialog::Accepted) return;
  // The switches act from the next tick; a new start only at a reset, which
  // comes at once where it shows (a path that repeats).
  if (State.StartOnPath != startOnPath && Driver.PathRepeats()) OnReset();
}
void TMainWindow::OnWaveSpeed() {
  WaveSpeedWindow->exec();
}

void TMainWindow::OnScaleUnit() {
  if (ScaleUnitDlg->exec() != QDialog::Accepted) return;
  // The undulator keeps its wiggle in model units (the path does not
  // change); its field and radiation wavelength are those of the new metres.
  TUndulatorParams und = State.Presets.Undulator;
  if (UndulatorAmplitudeGiven(und, State.ScaleUnit.MetresPerUnit).Status) {
    State.Presets.Undulator = und;
  }
  UndulatorSetupDlg->ShowParameters();
  Readouts->Show();
}

// --- View ------------------------------------------------------------------------

void TMainWindow::ToggleLayer(QAction* item, bool& flag) {
  // No repaint: the change shows at the next repaint of the chart.
  const bool on = !item->isChecked();
  item->setChecked(on);
  flag = on;
}

void TMainWindow::OnToggleWavefronts() {
  ToggleLayer(Menu->WavefrontsAction, State.Layers.ShowWavefront);
}
void TMainWindow::OnToggleFieldLines() {
  ToggleLayer(Menu->FieldLinesAction, State.Layers.ShowEFieldLines);
}
void TMainWindow::OnToggleNodePoints() {
  ToggleLayer(Menu->NodePointsAction, State.Layers.ShowNodePoints);
}

void TMainWindow::OnTogglePresentation() {
  State.Presentation = !Menu->PresentationAction->isChecked();
  Menu->PresentationAction->setChecked(State.Presentation);
  Readouts->SetLarge(State.Presentation);
  Motion->SetFont(Readouts->TextFont());
  // Both charts take the new width at their next replot; the zoomed view
  // follows the main chart.
  FieldChart->Repaint();
}

void TMainWindow::OnColourScheme(TColourScheme Scheme) {
  SchemeGroup->Check(Menu->SchemeItem(Scheme));
  State.ColourScheme = Scheme;
  // Each chart takes the scheme at its next replot; the zoomed view follows
  // the main chart, the pattern window is redrawn here.
  FieldChart->Repaint();
  UpdatePattern();
}

void TMainWindow::OnFieldStrength(TFieldStrength Kind) {
  FieldStrengthGroup->Check(Menu->FieldStrengthItem(Kind));
  State.Layers.FieldStrength = Kind;
  FieldChart->Repaint();
}

void TMainWindow::OnShowZoomView() {
  ZoomView->show();
  ZoomView->raise();
  ZoomView->activateWindow();  // the keys go where the eyes go
}

void TMainWindow::BindFieldMonitor() {
  // The chart reports what the mouse does to the probes; the monitor edits
  // them, and the chart shows the result.
  connect(FieldChart, &TFieldChart::ProbePlaced, FieldMonitor, [this](double X, double Y) {
    FieldMonitor->AddProbe(TVector2D{X, Y});
  });
  connect(FieldChart, &TFieldChart::ProbeDragged, FieldMonitor,
          [this](int Index, double X, double Y) {
            FieldMonitor->MoveProbe(Index, TVector2D{X, Y});
          });
  connect(FieldChart, &TFieldChart::ProbeRemoveAsked, FieldMonitor, &TFieldMonitor::RemoveProbe);
  connect(FieldMonitor, &TFieldMonitor::ProbesChanged, FieldChart, &TFieldChart::Repaint);
  connect(FieldMonitor, &TFieldMonitor::ProbeToolToggled, FieldChart, &TFieldChart::SetProbeTool);
  connect(Menu->FieldMonitorAction, &QAction::triggered, this, &TMainWindow::OnShowFieldMonitor);
}

void TMainWindow::OnShowFieldMonitor() {
  FieldMonitor->show();
  FieldMonitor->raise();
  FieldMonitor->activateWindow();
}

void TMainWindow::OnShowPowerPattern() {
  PatternWindow->show();
  PatternWindow->raise();
  PatternWindow->activateWindow();
  UpdatePattern();
}

// --- File and help -------------------------------------------------------------------

void TMainWindow::OnPrint() {
  // The colours first: the screen's black background would take a page of
  // toner, so light is offered first and remembered for the next print.
  QMessageBox ask(QMessageBox::Question, tr("Print"),
                  tr("Print in light colours on white? The dark scheme covers the page with "
                     "black toner."),
                  QMessageBox::Cancel, this);
  // Only the scheme the screen shows is "as on screen".
  const bool lightScreen = State.ColourScheme == TColourScheme::Light;
  QPushButton* light = ask.addButton(
      lightScreen ? tr("Light, as on screen") : tr("Light (saves toner)"), QMessageBox::AcceptRole);
  QPushButton* dark =
      ask.addButton(lightScreen ? tr("Dark") : tr("Dark, as on screen"), QMessageBox::AcceptRole);
  ask.setDefaultButton(State.PrintScheme == TColourScheme::Light ? light : dark);
  ask.exec();
  if (ask.clickedButton() != light && ask.clickedButton() != dark) return;
  State.PrintScheme = ask.clickedButton() == light ? TColourScheme::Light : TColourScheme::Dark;
  // The print dialog's own page settings can still change the page.
  QPrinter& printer = PagePrinter();
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintChart(printer);
}

QPrinter& TMainWindow::PagePrinter() {
  if (!Printer) Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Until the user sets up a page, the page is turned the way the picture
  // is, which gives the larger picture.
  if (!PageSetByUser) Printer->setPageOrientation(PrintOrientation(FieldChart->size()));
  return *Printer;
}

void TMainWindow::OnPrinterSetup() {
  QPageSetupDialog dialog(&PagePrinter(), this);
  if (dialog.exec() == QDialog::Accepted) PageSetByUser = true;
}

QPageLayout::Orientation TMainWindow::PrintOrientation(QSize chart) {
  return chart.width() > chart.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void TMainWindow::PrintChart(QPrinter& printer) {
  QCPPainter painter(&printer);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  PaintPage(painter, QRectF(0, 0, page.width(), page.height()), printer.resolution());
  painter.end();
}

void TMainWindow::PaintPage(QCPPainter& painter, const QRectF& page, double dpi) {
  // The caption: one line in a 10-point font below the picture.
  QFont font = this->font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(10.0 / 72.0 * dpi))));
  const double captionHeight = 1.8 * QFontMetricsF(font).height();
  const double width = FieldChart->width();
  const double height = FieldChart->height();
  const double scale =
      std::min(page.width() / width, std::max(1.0, page.height() - captionHeight) / height);
  const QRectF picture(page.left() + (page.width() - scale * width) / 2.0, page.top(),
                       scale * width, scale * height);

  // The chart scaled into the picture, drawn with vector strokes in the
  // print's colours, lines of a width seen on paper, curves cut into pieces
  // of about one screen pixel, a few device pixels. No replot happens
  // meanwhile, so the chart is set back to the screen's at the end.
  FieldChart->ApplyScheme(State.PrintScheme);
  FieldChart->SetPaperStyle(PrintLineWidthMm / 25.4 * dpi, 1);
  painter.save();
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.translate(picture.topLeft());
  painter.scale(scale, scale);
  FieldChart->toPainter(&painter, FieldChart->width(), FieldChart->height());
  painter.restore();
  FieldChart->SetPaperStyle();
  FieldChart->ApplyScheme(State.ColourScheme);

  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF caption(picture.left(), picture.bottom() + 0.3 * captionHeight, picture.width(),
                       captionHeight);
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop, Readouts->Caption());
}

void TMainWindow::OnGuide() {
  if (Guide == nullptr) Guide = new TGuideDlg(this);
  Guide->show();  // not modal: the animation and the window stay usable
  Guide->raise();
  Guide->activateWindow();
}

void TMainWindow::OnAbout() {
  QMessageBox::about(
      this, tr("About Emitrax"),
      QString("<h3>Emitrax %1</h3>").arg(EmitraxVersion::Number) +
          tr("<p>A teaching simulator: the electric field lines of a moving point charge, "
             "drawn from its retarded field, and the radiation kinks that its acceleration "
             "sends out.</p>"
             "<p>Distributed under the GNU General Public License, version 3 or later.</p>"));
}

void TMainWindow::OnHelp() {
  OnPauseButton();
  PauseButton->setChecked(true);
  VersionDlg->exec();
}

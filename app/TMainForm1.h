#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QMainWindow>
#include <QToolButton>
#include <functional>
#include <memory>

#include "TMainChart.h"
#include "TMainMenu.h"
#include "TMenuRadioGroup.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TTickPacer.h"

class QDialog;
class QPrinter;
class TBetaVersionDlg;
class TUndulatorSetupDlg;
class TZoomViewForm;
class TSpeedControlForm;
class TModelSizeDlg;
class TRadiationPatternForm;
class TCircleTrjDlg;
class TLineTrjDlg;
class TDipoleOscSetupDlg;
class TRaceTrackSetupDlg;
class TPlotResolutionDlg;
class TBendingDlg;
class TPhysicalModelDlg;
class TExportController;

// The main window: the plot, the run and pause buttons, the menu tree and the
// animation tick. The simulation itself is TSimulationDriver's; this window
// adds the timer, the particle marker, the mouse and the commands.
class TMainForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the window and the windows it needs from the start, sets the
  // chart's frame, allocates the grid and resets it to the static field of a
  // charge at rest at the origin.
  explicit TMainForm1(TProgramState& state, QWidget* parent = nullptr);
  ~TMainForm1() override;

  // The start gate: the version dialog must be confirmed, otherwise the
  // window closes and false is returned. Then the zoomed view opens and mouse
  // mode is selected.
  bool FormShow();

  // Dialogs created once the window runs (they are not needed before).
  void CreateRemainingDialogs();

  // --- Handlers ------------------------------------------------------------
  void FormResize();
  void Timer1Timer();
  void MnuResetClick();
  void MnuRunClick();
  void MnuPauseClick();
  void SpeedRunButtonClick();
  void SpeedPauseButtonClick();
  void MnuByMouseClick();
  void Series1Click(int X, int Y);
  void Chart1MouseUp();
  void Chart1Zoom();
  void Chart1AfterDraw();

  void mnuStraightLineClick();
  void MnuDipoleClick();
  void MnuCircleClick();
  void MnuUndulatorClick();
  void mnuRacetrackClick();
  void mnuBendingClick();

  void MnuMdlLargeClick();
  void MnuMdlMediumClick();
  void MnuMdlSmallClick();
  void MnuMdlCustomClick();
  void PlotResolution1Click();
  void PhysicalModelClick();
  void MnuSpeedClick();
  void MnuScaleUnitClick() {}

  void mnuPlotWaveFrontClick();
  void mnuPlotEFieldLinesClick();
  void mnuPlotNodePointsClick();
  void mnuShowZoomClick();
  void mnuShowPowerPatternClick();

  void MnuPrintClick();
  void MnuExitClick();
  void MnuHelpClick();

  // Prints the main chart on one page of `printer`, keeping its proportions.
  void PrintChart(QPrinter& printer);

  // Reports a refused command to the user; tests replace it.
  std::function<void(const QString&)> ShowError;

  // Cursor position in the chart's pixels; tests replace it.
  std::function<QPoint()> CursorPos;

  // --- Components ----------------------------------------------------------
  TProgramState& State;
  TSimulationDriver Driver;
  QFrame* Bevel1 = nullptr;
  QToolButton* SpeedRunButton = nullptr;
  QToolButton* SpeedPauseButton = nullptr;
  TMainChart* Chart1 = nullptr;
  TTickPacer* Timer1 = nullptr;
  std::unique_ptr<TMainMenu> Menu;  // the menu tree's items; the bar owns the menus
  TMenuRadioGroup* TrajectoryGroup = nullptr;
  TMenuRadioGroup* ModelSizeGroup = nullptr;
  TMenuRadioGroup* SoundGroup = nullptr;

  TBetaVersionDlg* BetaVersionDlg = nullptr;
  TUndulatorSetupDlg* UndulatorSetupDlg = nullptr;
  TZoomViewForm* ZoomViewForm = nullptr;
  TSpeedControlForm* SpeedControlForm = nullptr;
  TModelSizeDlg* ModelSizeDlg = nullptr;
  TRadiationPatternForm* RadiationPatternForm = nullptr;
  TCircleTrjDlg* CircleTrjDlg = nullptr;
  TLineTrjDlg* LineTrjDlg = nullptr;
  TDipoleOscSetupDlg* DipoleOscSetupDlg = nullptr;
  TRaceTrackSetupDlg* RaceTrackSetupDlg = nullptr;
  TPlotResolutionDlg* PlotResolutionDlg = nullptr;
  TBendingDlg* BendingDlg = nullptr;
  TPhysicalModelDlg* PhysicalModelDlg = nullptr;
  TExportController* Exporter = nullptr;

  // Ticks run and frames drawn since start-up; the pacing tests compare them.
  long TickCount = 0;
  long FrameCount = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateButtons();
  void BindMenu();
  void PlaceChart();
  void TrajectoryCommand(QDialog* dialog, int32_t mode, QAction* item);
  void ModelSizePreset(int32_t Isize, int32_t Jsize, int32_t NodeInterval, QAction* item);
  void ToggleLayer(QAction* item, bool& flag);
  void ShowMarker(TVector2D pos);
  void UpdatePattern();

  TDisplayList Frame;    // reused from repaint to repaint
  QImage RasterScratch;  // the field layer's on-screen image, reused
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QMainWindow>
#include <QPageLayout>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "TFieldChart.h"
#include "TKeyDrive.h"
#include "TMainMenu.h"
#include "TMenuRadioGroup.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TTickPacer.h"

class QDialog;
class QPrinter;
class TVersionDlg;
class TUndulatorSetupDlg;
class TZoomView;
class TWaveSpeedWindow;
class TModelSizeDlg;
class TPatternWindow;
class TFieldMonitor;
class TCircleTrjDlg;
class TLineTrjDlg;
class TDipoleOscSetupDlg;
class TRaceTrackSetupDlg;
class TPlotResolutionDlg;
class TBendingDlg;
class TPhysicalModelDlg;
class TScaleUnitDlg;
class TExportController;
class TGuideDlg;
class TStatusReadouts;
class TLecturePlayer;
class TSoundOutput;
class TMotionAnnouncer;
class TToolWindowTable;

// The main window: the plot, the run and pause buttons, the menu tree and the
// animation tick. The simulation itself is TSimulationDriver's; this window
// adds the timer, the particle marker, the mouse and the commands.
class TMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the window and the windows it needs from the start, sets the
  // chart's frame, allocates the grid and resets it to the static field of a
  // charge at rest at the origin.
  explicit TMainWindow(TProgramState& state, QWidget* parent = nullptr);
  ~TMainWindow() override;

  // Reallocates the grid and resets; a refusal is shown and changes nothing.
  // The frames of a larger model are freed.
  bool ApplyModelSize(const TModelSize& size);

  // The start gate: the version dialog must be confirmed, otherwise the
  // window closes and false is returned. Then the zoomed view opens and mouse
  // mode is selected.
  bool LoadFromState();

  // Dialogs created once the window runs (they are not needed before).
  void CreateRemainingDialogs();

  // --- Handlers ------------------------------------------------------------
  void FitToWindow();
  void OnTick();
  void OnReset();
  void OnRun();
  void OnPause();
  void OnRunButton();
  void OnPauseButton();
  void OnByMouse();
  void OnChartPressed(int X, int Y);
  void OnChartReleased();
  void OnChartZoomed();
  void PaintField();

  void OnLine();
  void OnDipole();
  void OnCircle();
  void OnUndulator();
  void OnRacetrack();
  void OnBending();

  void OnLargeModel();
  void OnMediumModel();
  void OnSmallModel();
  void OnCustomModel();
  void OnPlotResolution();
  void OnPhysicalModel();
  void OnWaveSpeed();
  // Setup > Scale Unit: the length of one model unit; the readouts and the
  // undulator calculator follow it.
  void OnScaleUnit();

  void OnToggleWavefronts();
  void OnToggleFieldLines();
  void OnToggleNodePoints();
  // View > Presentation: wider lines and a larger charge in both plots,
  // larger status text, for a projector; off again, the 1-pixel fast path.
  void OnTogglePresentation();
  // View > Colour Scheme: the charts and every export take Scheme.
  void OnColourScheme(TColourScheme Scheme);
  // View > Field Plot > Field Strength: the layer under the lines.
  void OnFieldStrength(TFieldStrength Kind);
  void OnShowZoomView();
  void OnShowPowerPattern();
  // View > Field Monitor: the probes' window, live from now on.
  void OnShowFieldMonitor();

  void OnOpenSetup();
  void OnSaveSetup();
  // Writes the current set-up to File (the main plot's view read from the
  // chart); a failure is shown. False when nothing was written.
  bool SaveSetup(const QString& File);
  // Puts the window into the set-up of File; a refused file is shown with
  // its line and reason, and changes nothing. False when refused.
  bool OpenSetup(const QString& File);
  // Menus, dialogs and views after the state's set-up changed as a whole:
  // trajectory and model-size checks, layer checks, wave speed, undulator
  // calculator, the zoomed view's magnification, the main plot's view.
  void ShowSetup();
  // File > Open Lecture...: a set-up file of the lecture's folder, or a list
  // file of set-ups; OpenLecture shows its first set-up (a refusal is shown).
  void OnOpenLecture();
  bool OpenLecture(const QString& Path);
  // File > Printer Set Up..: the page setup dialog (paper, orientation,
  // margins) on the printer kept for the session; once confirmed, every
  // print takes that page as it is.
  void OnPrinterSetup();
  void OnPrint();
  void OnExit();
  void OnHelp();
  void OnStep();
  void OnToggleRun();
  void OnGuide();
  void OnAbout();

  // Prints the main chart on one page of `printer`, in State.PrintScheme
  // (which Print asks for first, light by default): PaintPage on its page.
  void PrintChart(QPrinter& printer);
  // The page of a print: the chart as large as the printable area `page`
  // (device pixels at `dpi`) allows, keeping its proportions, its lines
  // PrintLineWidthMm wide and its curves in pieces a few device pixels long,
  // with a one-line caption (trajectory, model, speed, time) below it.
  void PaintPage(QCPPainter& painter, const QRectF& page, double dpi);
  static constexpr double PrintLineWidthMm = 0.3;
  // The orientation that gives a chart of `chart` pixels the larger picture.
  static QPageLayout::Orientation PrintOrientation(QSize chart);
  // The printer of the session, ready for a print: its page is the one set
  // up in Printer Set Up, or, until the user set one up, the printer's
  // default page turned the way the chart is (PrintOrientation).
  QPrinter& PagePrinter();
  // True once the user confirmed Printer Set Up.
  bool PageSetUp() const { return PageSetByUser; }

  // Reports a refused command to the user; tests replace it.
  std::function<void(const QString&)> ShowError;

  // Cursor position in the chart's pixels; tests replace it.
  std::function<QPoint()> CursorPos;

  // The arrow keys on the focused chart, dragging the charge like a hand.
  TKeyDrive KeyDrive;

  // --- Components ----------------------------------------------------------
  TProgramState& State;
  TSimulationDriver Driver;
  QFrame* ButtonBand = nullptr;
  QToolButton* RunButton = nullptr;
  QToolButton* PauseButton = nullptr;
  QToolButton* StepButton = nullptr;
  TStatusReadouts* Readouts = nullptr;  // the status bar's live values
  TLecturePlayer* Lecture = nullptr;    // the lecture open, Page Down and Page Up
  TSoundOutput* Sound = nullptr;        // Setup > Sound Effect
  TMotionAnnouncer* Motion = nullptr;   // the spoken state, in the status bar
  TGuideDlg* Guide = nullptr;           // created when first asked for
  TFieldChart* FieldChart = nullptr;
  TTickPacer* TickPacer = nullptr;
  std::unique_ptr<TMainMenu> Menu;  // the menu tree's items; the bar owns the menus
  TMenuRadioGroup* TrajectoryGroup = nullptr;
  TMenuRadioGroup* ModelSizeGroup = nullptr;
  TMenuRadioGroup* SoundGroup = nullptr;
  TMenuRadioGroup* SchemeGroup = nullptr;
  TMenuRadioGroup* FieldStrengthGroup = nullptr;

  TVersionDlg* VersionDlg = nullptr;
  TUndulatorSetupDlg* UndulatorSetupDlg = nullptr;
  TZoomView* ZoomView = nullptr;
  TWaveSpeedWindow* WaveSpeedWindow = nullptr;
  TModelSizeDlg* ModelSizeDlg = nullptr;
  TPatternWindow* PatternWindow = nullptr;
  TFieldMonitor* FieldMonitor = nullptr;
  TCircleTrjDlg* CircleTrjDlg = nullptr;
  TLineTrjDlg* LineTrjDlg = nullptr;
  TDipoleOscSetupDlg* DipoleOscSetupDlg = nullptr;
  TRaceTrackSetupDlg* RaceTrackSetupDlg = nullptr;
  TPlotResolutionDlg* PlotResolutionDlg = nullptr;
  TBendingDlg* BendingDlg = nullptr;
  TPhysicalModelDlg* PhysicalModelDlg = nullptr;
  TScaleUnitDlg* ScaleUnitDlg = nullptr;
  TExportController* Exporter = nullptr;
  // The auxiliary windows as set-ups name them: read on saving, put into
  // force on opening a set-up, at a lecture's steps and at start.
  std::unique_ptr<TToolWindowTable> ToolWindows;

  // Ticks run and frames drawn since start-up; the pacing tests compare them.
  long TickCount = 0;
  long FrameCount = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateButtons();
  // Zoom and pan keys of the plot, wherever the focus is in this window.
  void CreateViewKeys();
  void OnArrowKey(TKeyDrive::TKey key, bool down, bool fine);
  void BindSound();
  void BindMenu();
  void PlaceChart();
  void TrajectoryCommand(QDialog* dialog, TTrajectoryKind kind, QAction* item);
  void ModelSizePreset(const TModelSize& size, QAction* item);
  void ToggleLayer(QAction* item, bool& flag);
  void ShowMarker(TVector2D pos);
  void UpdatePattern();
  // The probes' window after a tick, only while it shows.
  void UpdateMonitor();
  void BindFieldMonitor();
  // The charge's path (sampled) and its position, in global screen pixels.
  std::vector<QPoint> PathOnScreen() const;

  // Kept from print to print, as a session's printer settings are.
  std::unique_ptr<QPrinter> Printer;
  bool PageSetByUser = false;
};

#include "TMainMenu.h"

namespace {

QAction* Item(QMenu* menu, const char* caption, const char* name) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(name);
  return action;
}

QMenu* Submenu(QWidget* parent, const char* caption, const char* name) {
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

TMainMenu::TMainMenu(QMenuBar* bar) {
  MnuFile = Submenu(bar, "&File", "MnuFile");
  bar->addMenu(MnuFile);
  MnuPrinterSetUp = Item(MnuFile, "Printer Set Up..", "MnuPrinterSetUp");
  MnuPrint = Item(MnuFile, "Print", "MnuPrint");
  MnuExportImage = Item(MnuFile, "Export Image...", "MnuExportImage");
  MnuExportAnimation = Item(MnuFile, "Export Animation...", "MnuExportAnimation");
  MnuExit = Item(MnuFile, "&Exit", "MnuExit");

  Setup = Submenu(bar, "&Setup", "Setup");
  bar->addMenu(Setup);
  MnuTrajectory = Submenu(Setup, "Trajectory", "MnuTrajectory");
  Setup->addMenu(MnuTrajectory);
  MnuByMouse = Item(MnuTrajectory, "by Mouse", "MnuByMouse");
  mnuStraightLine = Item(MnuTrajectory, "Line", "mnuStraightLine");
  MnuDipole = Item(MnuTrajectory, "Dipole Oscillation", "MnuDipole");
  MnuCircle = Item(MnuTrajectory, "Circle", "MnuCircle");
  MnuUndulator = Item(MnuTrajectory, "Undulator", "MnuUndulator");
  mnuRacetrack = Item(MnuTrajectory, "Racetrack", "mnuRacetrack");
  mnuBending = Item(MnuTrajectory, "Bending Manet", "mnuBending");
  MnuModelSize = Submenu(Setup, "Model Size", "MnuModelSize");
  Setup->addMenu(MnuModelSize);
  MnuMdlLarge = Item(MnuModelSize, "Large", "MnuMdlLarge");
  MnuMdlMedium = Item(MnuModelSize, "Medium", "MnuMdlMedium");
  MnuMdlSmall = Item(MnuModelSize, "Small", "MnuMdlSmall");
  MnuMdlCustom = Item(MnuModelSize, "Custom", "MnuMdlCustom");
  MnuScaleUnit = Item(Setup, "Scale Unit", "MnuScaleUnit");
  PlotResolution1 = Item(Setup, "Plot Resolution", "PlotResolution1");
  PhysicalModel = Item(Setup, "Physical Model", "PhysicalModel");
  MnuSpeed = Item(Setup, "WaveSpeed", "MnuSpeed");
  mnuSoundEffect = Submenu(Setup, "Sound Effect", "mnuSoundEffect");
  Setup->addMenu(mnuSoundEffect);
  mnuMusicPlay = Item(mnuSoundEffect, "Music PLAY", "mnuMusicPlay");
  mnuMusicPAUSE = Item(mnuSoundEffect, "Music PAUSE", "mnuMusicPAUSE");
  mnuMusicSTOP = Item(mnuSoundEffect, "Music STOP", "mnuMusicSTOP");
  // No sound is ever played: the submenu stays disabled for the whole run.
  mnuSoundEffect->setEnabled(false);
  mnuSoundEffect->menuAction()->setEnabled(false);

  MnuView = Submenu(bar, "&View", "MnuView");
  bar->addMenu(MnuView);
  mnuFieldPlot = Submenu(MnuView, "Field Plot", "mnuFieldPlot");
  MnuView->addMenu(mnuFieldPlot);
  mnuPlotWaveFront = Item(mnuFieldPlot, "Plot Wavefront", "mnuPlotWaveFront");
  mnuPlotEFieldLines = Item(mnuFieldPlot, "Plot Electric Field Lines", "mnuPlotEFieldLines");
  mnuPlotNodePoints = Item(mnuFieldPlot, "Plot Node Points", "mnuPlotNodePoints");
  mnuShowZoom = Item(MnuView, "Show Zoomed View", "mnuShowZoom");
  mnuShowPowerPattern = Item(MnuView, "Show Power Pattern", "mnuShowPowerPattern");
  MnuFieldMonitor = Item(MnuView, "Field Monitor", "MnuFieldMonitor");

  MnuRuns = Submenu(bar, "&Run", "MnuRuns");
  bar->addMenu(MnuRuns);
  MnuReset = Item(MnuRuns, "Reset", "MnuReset");
  MnuRun = Item(MnuRuns, "&Run", "MnuRun");
  MnuPause = Item(MnuRuns, "&Pause", "MnuPause");

  MnuHelp = bar->addAction("&Help");
  MnuHelp->setObjectName("MnuHelp");
}

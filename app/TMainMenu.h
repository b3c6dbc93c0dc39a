#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The menu tree of the main window, items named as everywhere in the program.
// It only builds the tree; the main window binds the handlers and owns the
// radio groups.
struct TMainMenu {
  explicit TMainMenu(QMenuBar* bar);

  QMenu* MnuFile;
  QAction* MnuPrinterSetUp;
  QAction* MnuPrint;
  QAction* MnuExportImage;
  QAction* MnuExportAnimation;
  QAction* MnuExit;

  QMenu* Setup;
  QMenu* MnuTrajectory;
  QAction* MnuByMouse;
  QAction* mnuStraightLine;
  QAction* MnuDipole;
  QAction* MnuCircle;
  QAction* MnuUndulator;
  QAction* mnuRacetrack;
  QAction* mnuBending;
  QMenu* MnuModelSize;
  QAction* MnuMdlLarge;
  QAction* MnuMdlMedium;
  QAction* MnuMdlSmall;
  QAction* MnuMdlCustom;
  QAction* MnuScaleUnit;
  QAction* PlotResolution1;
  QAction* PhysicalModel;
  QAction* MnuSpeed;
  QMenu* mnuSoundEffect;
  QAction* mnuMusicPlay;
  QAction* mnuMusicPAUSE;
  QAction* mnuMusicSTOP;

  QMenu* MnuView;
  QMenu* mnuFieldPlot;
  QAction* mnuPlotWaveFront;
  QAction* mnuPlotEFieldLines;
  QAction* mnuPlotNodePoints;
  QAction* mnuShowZoom;
  QAction* mnuShowPowerPattern;
  QAction* MnuFieldMonitor;

  QMenu* MnuRuns;
  QAction* MnuReset;
  QAction* MnuRun;
  QAction* MnuPause;

  QAction* MnuHelp;  // a command on the menu bar itself
};

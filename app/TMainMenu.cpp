// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMainMenu.h"

#include <QCoreApplication>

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
  FileMenu = Submenu(bar, "&File", "FileMenu");
  bar->addMenu(FileMenu);
  PrinterSetupAction = Item(FileMenu, "Printer Set Up..", "PrinterSetupAction");
  PrintAction = Item(FileMenu, "Print", "PrintAction");
  ExportImageAction = Item(FileMenu, "Export Image...", "ExportImageAction");
  ExportAnimationAction = Item(FileMenu, "Export Animation...", "ExportAnimationAction");
  ExitAction = Item(FileMenu, "&Exit", "ExitAction");

  Setup = Submenu(bar, "&Setup", "Setup");
  bar->addMenu(Setup);
  TrajectoryMenu = Submenu(Setup, "Trajectory", "TrajectoryMenu");
  Setup->addMenu(TrajectoryMenu);
  ByMouseAction = Item(TrajectoryMenu, "by Mouse", "ByMouseAction");
  LineAction = Item(TrajectoryMenu, "Line", "LineAction");
  DipoleAction = Item(TrajectoryMenu, "Dipole Oscillation", "DipoleAction");
  CircleAction = Item(TrajectoryMenu, "Circle", "CircleAction");
  UndulatorAction = Item(TrajectoryMenu, "Undulator", "UndulatorAction");
  RacetrackAction = Item(TrajectoryMenu, "Racetrack", "RacetrackAction");
  BendingAction = Item(TrajectoryMenu, "Bending Magnet", "BendingAction");
  ModelSizeMenu = Submenu(Setup, "Model Size", "ModelSizeMenu");
  Setup->addMenu(ModelSizeMenu);
  LargeModelAction = Item(ModelSizeMenu, "Large", "LargeModelAction");
  MediumModelAction = Item(ModelSizeMenu, "Medium", "MediumModelAction");
  SmallModelAction = Item(ModelSizeMenu, "Small", "SmallModelAction");
  CustomModelAction = Item(ModelSizeMenu, "Custom", "CustomModelAction");
  ScaleUnitAction = Item(Setup, "Scale Unit", "ScaleUnitAction");
  PlotResolutionAction = Item(Setup, "Plot Resolution", "PlotResolutionAction");
  PhysicalModelAction = Item(Setup, "Physical Model", "PhysicalModelAction");
  WaveSpeedAction = Item(Setup, "WaveSpeed", "WaveSpeedAction");
  SoundMenu = Submenu(Setup, "Sound Effect", "SoundMenu");
  Setup->addMenu(SoundMenu);
  SoundPlayAction = Item(SoundMenu, "Music PLAY", "SoundPlayAction");
  SoundPauseAction = Item(SoundMenu, "Music PAUSE", "SoundPauseAction");
  SoundStopAction = Item(SoundMenu, "Music STOP", "SoundStopAction");
  // No sound is ever played: the submenu stays disabled for the whole run.
  SoundMenu->setEnabled(false);
  SoundMenu->menuAction()->setEnabled(false);

  ViewMenu = Submenu(bar, "&View", "ViewMenu");
  bar->addMenu(ViewMenu);
  FieldPlotMenu = Submenu(ViewMenu, "Field Plot", "FieldPlotMenu");
  ViewMenu->addMenu(FieldPlotMenu);
  WavefrontsAction = Item(FieldPlotMenu, "Plot Wavefront", "WavefrontsAction");
  FieldLinesAction = Item(FieldPlotMenu, "Plot Electric Field Lines", "FieldLinesAction");
  NodePointsAction = Item(FieldPlotMenu, "Plot Node Points", "NodePointsAction");
  ColourSchemeMenu = new QMenu(QCoreApplication::translate("TMainMenu", "Colour Scheme"), ViewMenu);
  ColourSchemeMenu->setObjectName("ColourSchemeMenu");
  ColourSchemeMenu->menuAction()->setObjectName("ColourSchemeMenu");
  ViewMenu->addMenu(ColourSchemeMenu);
  DarkSchemeAction = ColourSchemeMenu->addAction(QCoreApplication::translate("TMainMenu", "Dark"));
  DarkSchemeAction->setObjectName("DarkSchemeAction");
  LightSchemeAction =
      ColourSchemeMenu->addAction(QCoreApplication::translate("TMainMenu", "Light"));
  LightSchemeAction->setObjectName("LightSchemeAction");
  ZoomViewAction = Item(ViewMenu, "Show Zoomed View", "ZoomViewAction");
  PowerPatternAction = Item(ViewMenu, "Show Power Pattern", "PowerPatternAction");
  FieldMonitorAction = Item(ViewMenu, "Field Monitor", "FieldMonitorAction");

  RunMenu = Submenu(bar, "&Run", "RunMenu");
  bar->addMenu(RunMenu);
  ResetAction = Item(RunMenu, "Reset", "ResetAction");
  RunAction = Item(RunMenu, "&Run", "RunAction");
  PauseAction = Item(RunMenu, "&Pause", "PauseAction");
  StepAction = Item(RunMenu, "&Step", "StepAction");
  ToggleRunAction = Item(RunMenu, "Run / Pause", "ToggleRunAction");

  HelpMenu = Submenu(bar, "&Help", "HelpMenu");
  bar->addMenu(HelpMenu);
  GuideAction = Item(HelpMenu, "&Guide", "GuideAction");
  HelpAction = Item(HelpMenu, "&Version Info...", "HelpAction");
  AboutAction = Item(HelpMenu, "&About Emitrax", "AboutAction");
  AboutQtAction = Item(HelpMenu, "About &Qt", "AboutQtAction");

  // Keys for the lecture hall, shown in the menus beside their items.
  PrintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  ExportImageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ExportAnimationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  ExitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  ResetAction->setShortcut(QKeySequence(Qt::Key_R));
  StepAction->setShortcut(QKeySequence(Qt::Key_Right));
  ToggleRunAction->setShortcut(QKeySequence(Qt::Key_Space));
  GuideAction->setShortcut(QKeySequence(Qt::Key_F1));
  for (QAction* action : {PrintAction, ExportImageAction, ExportAnimationAction, ExitAction,
                          ResetAction, StepAction, ToggleRunAction, GuideAction}) {
    // Keys work wherever the focus is in the main window, and the menus
    // show them.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
  }
}

QAction* TMainMenu::SchemeItem(TColourScheme Scheme) const {
  return Scheme == TColourScheme::Light ? LightSchemeAction : DarkSchemeAction;
}

QAction* TMainMenu::TrajectoryItem(TTrajectoryKind kind) const {
  switch (kind) {
    case TTrajectoryKind::Mouse:
      return ByMouseAction;
    case TTrajectoryKind::Line:
      return LineAction;
    case TTrajectoryKind::Dipole:
      return DipoleAction;
    case TTrajectoryKind::Circle:
      return CircleAction;
    case TTrajectoryKind::Racetrack:
      return RacetrackAction;
    case TTrajectoryKind::Undulator:
      return UndulatorAction;
    case TTrajectoryKind::Bending:
      return BendingAction;
  }
  return ByMouseAction;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMainMenu.h"

#include <QCoreApplication>

namespace {

// Captions are marked with QT_TRANSLATE_NOOP("TMainMenu", ...) where they are
// written and translated here.
QString Caption(const char* caption) {
  // The lookup happens once, when the menu is built, so a translator has to be installed before
  // that; a later language change leaves these captions as they are. The context string must equal
  // the one in the QT_TRANSLATE_NOOP marks, otherwise no translation is found and the English
  // source text is returned.
  return QCoreApplication::translate("TMainMenu", caption);
}

// Appends an item at the end of the menu, so the order of the calls is the order on screen. The
// menu owns the action. The object name is not translated, so a lookup by name works in every
// language. The caption arrives as a variable, which Qt's extraction tool cannot read; a literal
// passed without the QT_TRANSLATE_NOOP mark would appear but never reach the translation files.
QAction* Item(QMenu* menu, const char* caption, const char* name) {
  QAction* action = menu->addAction(Caption(caption));
  action->setObjectName(name);
  return action;
}

// Creates the menu as a child of the parent but does not show it there; the caller must still pass
// it to addMenu.
QMenu* Submenu(QWidget* parent, const char* caption, const char* name) {
  auto* menu = new QMenu(Caption(caption), parent);
  menu->setObjectName(name);
  // The action that stands for the menu in its parent gets the same name, so a lookup by name has
  // to state whether it wants the QMenu or the QAction.
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

// Builds the tree from top to bottom and assigns each pointer of the struct, which has no initial
// values of its own. Ownership follows the nesting: the bar owns the top menus, these own their
// submenus and items. The pointers therefore dangle once the bar is destroyed. The shortcuts come
// last because they need the finished items.
TMainMenu::TMainMenu(QMenuBar* bar) {
  // The ampersand marks the Alt key of a caption, here Alt+F. It is part of the translated text,
  // so a translation chooses its own letter and should keep it distinct within the same menu.
  FileMenu = Submenu(bar, QT_TRANSLATE_NOOP("TMainMenu", "&File"), "FileMenu");
  bar->addMenu(FileMenu);
  OpenSetupAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Open Setup..."), "OpenSetupAction");
  SaveSetupAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Save Setup..."), "SaveSetupAction");
  OpenLectureAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "Open &Lecture..."), "OpenLectureAction");
  NextSetupAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Next Setup"), "NextSetupAction");
  PreviousSetupAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "P&revious Setup"), "PreviousSetupAction");
  FileMenu->addSeparator();
  PrinterSetupAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "Printer Set Up.."), "PrinterSetupAction");
  PrintAction = Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "Print"), "PrintAction");
  ExportImageAction =
      Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "Export Image..."), "ExportImageAction");
  ExportAnimationAction = Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "Export Animation..."),
                               "ExportAnimationAction");
  ExitAction = Item(FileMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Exit"), "ExitAction");

  Setup = Submenu(bar, QT_TRANSLATE_NOOP("TMainMenu", "&Setup"), "Setup");
  bar->addMenu(Setup);
  TrajectoryMenu = Submenu(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Trajectory"), "TrajectoryMenu");
  // addMenu places the submenu at the current end of Setup. Moving this call below later items
  // would move the entry on screen too, while the submenu's own content would stay the same.
  Setup->addMenu(TrajectoryMenu);
  // Item makes plain actions. Checkability, the initial check mark and the connection to a handler
  // have to be added by the code that uses this struct.
  ByMouseAction = Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "by Mouse"), "ByMouseAction");
  LineAction = Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Line"), "LineAction");
  DipoleAction =
      Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Dipole Oscillation"), "DipoleAction");
  CircleAction = Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Circle"), "CircleAction");
  UndulatorAction =
      Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Undulator"), "UndulatorAction");
  RacetrackAction =
      Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Racetrack"), "RacetrackAction");
  BendingAction =
      Item(TrajectoryMenu, QT_TRANSLATE_NOOP("TMainMenu", "Bending Magnet"), "BendingAction");
  ModelSizeMenu = Submenu(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Model Size"), "ModelSizeMenu");
  Setup->addMenu(ModelSizeMenu);
  LargeModelAction =
      Item(ModelSizeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Large"), "LargeModelAction");
  MediumModelAction =
      Item(ModelSizeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Medium"), "MediumModelAction");
  SmallModelAction =
      Item(ModelSizeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Small"), "SmallModelAction");
  CustomModelAction =
      Item(ModelSizeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Custom"), "CustomModelAction");
  ScaleUnitAction = Item(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Scale Unit"), "ScaleUnitAction");
  PlotResolutionAction =
      Item(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Plot Resolution"), "PlotResolutionAction");
  PhysicalModelAction =
      Item(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Physical Model"), "PhysicalModelAction");
  WaveSpeedAction = Item(Setup, QT_TRANSLATE_NOOP("TMainMenu", "WaveSpeed"), "WaveSpeedAction");
  SoundMenu = Submenu(Setup, QT_TRANSLATE_NOOP("TMainMenu", "Sound Effect"), "SoundMenu");
  Setup->addMenu(SoundMenu);
  SoundPlayAction =
      Item(SoundMenu, QT_TRANSLATE_NOOP("TMainMenu", "Music PLAY"), "SoundPlayAction");
  SoundPauseAction =
      Item(SoundMenu, QT_TRANSLATE_NOOP("TMainMenu", "Music PAUSE"), "SoundPauseAction");
  SoundStopAction =
      Item(SoundMenu, QT_TRANSLATE_NOOP("TMainMenu", "Music STOP"), "SoundStopAction");

  ViewMenu = Submenu(bar, QT_TRANSLATE_NOOP("TMainMenu", "&View"), "ViewMenu");
  bar->addMenu(ViewMenu);
  FieldPlotMenu = Submenu(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Field Plot"), "FieldPlotMenu");
  ViewMenu->addMenu(FieldPlotMenu);
  WavefrontsAction =
      Item(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Plot Wavefront"), "WavefrontsAction");
  FieldLinesAction =
      Item(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Plot Electric Field Lines"),
           "FieldLinesAction");
  NodePointsAction =
      Item(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Plot Node Points"), "NodePointsAction");
  MotionArrowsAction =
      Item(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Plot Velocity and Acceleration"),
           "MotionArrowsAction");
  ScaleBarAction =
      Item(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Plot Scale Bar"), "ScaleBarAction");
  // Third level of the tree: View, Field Plot, Field Strength. The parent is FieldPlotMenu, so the
  // submenu is deleted together with it.
  FieldStrengthMenu =
      Submenu(FieldPlotMenu, QT_TRANSLATE_NOOP("TMainMenu", "Field Strength"), "FieldStrengthMenu");
  FieldPlotMenu->addMenu(FieldStrengthMenu);
  FieldStrengthOffAction =
      Item(FieldStrengthMenu, QT_TRANSLATE_NOOP("TMainMenu", "None"), "FieldStrengthOffAction");
  FieldStrengthTotalAction =
      Item(FieldStrengthMenu, QT_TRANSLATE_NOOP("TMainMenu", "Total Field |E| (Logarithmic)"),
           "FieldStrengthTotalAction");
  FieldStrengthRadiationAction = Item(
      FieldStrengthMenu, QT_TRANSLATE_NOOP("TMainMenu", "Radiation Field (Crests and Troughs)"),
      "FieldStrengthRadiationAction");
  ColourSchemeMenu =
      Submenu(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Colour Scheme"), "ColourSchemeMenu");
  ViewMenu->addMenu(ColourSchemeMenu);
  DarkSchemeAction =
      Item(ColourSchemeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Dark"), "DarkSchemeAction");
  LightSchemeAction =
      Item(ColourSchemeMenu, QT_TRANSLATE_NOOP("TMainMenu", "Light"), "LightSchemeAction");
  PresentationAction =
      Item(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Presentation"), "PresentationAction");
  ZoomViewAction =
      Item(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Show Zoomed View"), "ZoomViewAction");
  PowerPatternAction =
      Item(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Show Power Pattern"), "PowerPatternAction");
  FieldMonitorAction =
      Item(ViewMenu, QT_TRANSLATE_NOOP("TMainMenu", "Field Monitor"), "FieldMonitorAction");

  RunMenu = Submenu(bar, QT_TRANSLATE_NOOP("TMainMenu", "&Run"), "RunMenu");
  bar->addMenu(RunMenu);
  ResetAction = Item(RunMenu, QT_TRANSLATE_NOOP("TMainMenu", "Reset"), "ResetAction");
  // The letter R also opens the Run menu from the bar. The two do not clash, because an open menu
  // matches letters against its own items only.
  RunAction = Item(RunMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Run"), "RunAction");
  PauseAction = Item(RunMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Pause"), "PauseAction");
  StepAction = Item(RunMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Step"), "StepAction");
  ToggleRunAction = Item(RunMenu, QT_TRANSLATE_NOOP("TMainMenu", "Run / Pause"), "ToggleRunAction");

  HelpMenu = Submenu(bar, QT_TRANSLATE_NOOP("TMainMenu", "&Help"), "HelpMenu");
  bar->addMenu(HelpMenu);
  GuideAction = Item(HelpMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Guide"), "GuideAction");
  HelpAction = Item(HelpMenu, QT_TRANSLATE_NOOP("TMainMenu", "&Version Info..."), "HelpAction");
  AboutAction = Item(HelpMenu, QT_TRANSLATE_NOOP("TMainMenu", "&About Emitrax"), "AboutAction");
  AboutQtAction = Item(HelpMenu, QT_TRANSLATE_NOOP("TMainMenu", "About &Qt"), "AboutQtAction");

  // Keys for the lecture hall, shown in the menus beside their items.
  OpenSetupAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveSetupAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  PrintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  ExportImageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // Differs from the image export only by Shift, so both exports share the letter E.
  ExportAnimationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  ExitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // A key without a modifier acts as a shortcut before the focused widget receives it, unless that
  // widget claims it first, as Qt's text fields do for letters they can insert.
  ResetAction->setShortcut(QKeySequence(Qt::Key_R));
  StepAction->setShortcut(QKeySequence(Qt::Key_Right));
  // Space would otherwise press a focused button; as a shortcut it reaches this action instead.
  ToggleRunAction->setShortcut(QKeySequence(Qt::Key_Space));
  GuideAction->setShortcut(QKeySequence(Qt::Key_F1));
  // What a presenter's remote sends.
  NextSetupAction->setShortcut(QKeySequence(Qt::Key_PageDown));
  PreviousSetupAction->setShortcut(QKeySequence(Qt::Key_PageUp));
  // The list must name each action that was given a key above, at present twelve. One left out
  // would keep Qt's default context and react only while its own window is active. Since the keys
  // apply to the whole application, a second active shortcut on the same key would be ambiguous,
  // and Qt would then trigger neither action.
  for (QAction* action : {OpenSetupAction, SaveSetupAction, NextSetupAction, PreviousSetupAction,
                          PrintAction, ExportImageAction, ExportAnimationAction, ExitAction,
                          ResetAction, StepAction, ToggleRunAction, GuideAction}) {
    // Keys work wherever the focus is in the program's windows (the zoomed
    // view, the pattern, the guide too; a modal dialog still keeps them),
    // and the menus show them.
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setShortcutVisibleInContextMenu(true);
  }
}

// Any value other than Light gives the Dark item, so a scheme added to the enumeration needs its
// own branch here.
QAction* TMainMenu::SchemeItem(TColourScheme Scheme) const {
  return Scheme == TColourScheme::Light ? LightSchemeAction : DarkSchemeAction;
}

// The result is one of the three radio items. The switch has no default, which lets a compiler
// warn when a new enumerator is not handled.
QAction* TMainMenu::FieldStrengthItem(TFieldStrength Kind) const {
  switch (Kind) {
    case TFieldStrength::Total:
      return FieldStrengthTotalAction;
    case TFieldStrength::Radiation:
      return FieldStrengthRadiationAction;
    case TFieldStrength::Off:
      // Off leaves the switch and shares the final return with values outside the enumeration, so
      // both select the None item.
      break;
  }
  return FieldStrengthOffAction;
}

// Maps a kind to its radio item, for example Circle to CircleAction. The mapping is by name, so
// the order of the cases need not match the menu, where Undulator stands before Racetrack.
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
  // Reached only by a value that matches no case, such as a number cast to the enumeration. The
  // mouse item is the fallback, so the switch never runs off the end without a result.
  return ByMouseAction;
}

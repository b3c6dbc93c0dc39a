// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "TColourScheme.h"
#include "TFieldStrength.h"
#include "TTrajectoryKind.h"

// The menu tree of the main window, items named as everywhere in the program.
// It only builds the tree; the main window binds the handlers and owns the
// radio groups.
struct TMainMenu {
  explicit TMainMenu(QMenuBar* bar);

  QMenu* FileMenu;
  QAction* OpenSetupAction;
  QAction* SaveSetupAction;
  QAction* OpenLectureAction;
  QAction* NextSetupAction;      // of the lecture open, Page Down
  QAction* PreviousSetupAction;  // Page Up
  QAction* PrinterSetupAction;
  QAction* PrintAction;
  QAction* ExportImageAction;
  QAction* ExportAnimationAction;
  QAction* ExitAction;

  QMenu* Setup;
  QMenu* TrajectoryMenu;
  QAction* ByMouseAction;
  QAction* LineAction;
  QAction* DipoleAction;
  QAction* CircleAction;
  QAction* UndulatorAction;
  QAction* RacetrackAction;
  QAction* BendingAction;
  QMenu* ModelSizeMenu;
  QAction* LargeModelAction;
  QAction* MediumModelAction;
  QAction* SmallModelAction;
  QAction* CustomModelAction;
  QAction* ScaleUnitAction;
  QAction* PlotResolutionAction;
  QAction* PhysicalModelAction;
  QAction* WaveSpeedAction;
  QMenu* SoundMenu;
  QAction* SoundPlayAction;
  QAction* SoundPauseAction;
  QAction* SoundStopAction;

  QMenu* ViewMenu;
  QMenu* FieldPlotMenu;
  QAction* WavefrontsAction;
  QAction* FieldLinesAction;
  QAction* NodePointsAction;
  QAction* MotionArrowsAction;  // the charge's velocity and acceleration as arrows
  QAction* ScaleBarAction;      // a bar of one model unit, in metres
  QMenu* FieldStrengthMenu;     // radio items: the field's strength under the lines
  QAction* FieldStrengthOffAction;
  QAction* FieldStrengthTotalAction;
  QAction* FieldStrengthRadiationAction;
  QMenu* ColourSchemeMenu;  // radio items: black background, or white for projectors
  QAction* DarkSchemeAction;
  QAction* LightSchemeAction;
  QAction* PresentationAction;  // check item: wide lines and large text for a projector
  QAction* ZoomViewAction;
  QAction* PowerPatternAction;
  QAction* FieldMonitorAction;

  QMenu* RunMenu;
  QAction* ResetAction;
  QAction* RunAction;
  QAction* PauseAction;

  QAction* StepAction;       // one tick while paused
  QAction* ToggleRunAction;  // Space: run when paused, pause when running

  QMenu* HelpMenu;
  QAction* GuideAction;  // what the window shows and how to use it
  QAction* HelpAction;   // the version box
  QAction* AboutAction;  // version, licence, what the program shows
  QAction* AboutQtAction;

  // The Trajectory menu's item of a kind.
  QAction* TrajectoryItem(TTrajectoryKind kind) const;
  // The Colour Scheme menu's item of a scheme.
  QAction* SchemeItem(TColourScheme Scheme) const;
  // The Field Strength menu's item of a layer.
  QAction* FieldStrengthItem(TFieldStrength Kind) const;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TColourScheme.h"
#include "TFieldSimulation.h"
#include "TLayerSwitches.h"
#include "TModelSize.h"
#include "TPathGeneration.h"
#include "TPlotView.h"
#include "TScaleUnit.h"
#include "TToolWindows.h"
#include "TTrajectoryKind.h"
#include "TTrajectoryParams.h"
#include "TZoomTracking.h"

// The particle marker held down with the mouse, and what the drag asks for.
struct TDragState {
  bool Active = false;  // the particle marker is held down with the mouse
  double Vx = 0.0;      // displacement asked for by the drag this tick, model units
  double Vy = 0.0;
  double Speed = 0.0;  // length of (Vx, Vy) before it is limited
};

// Whether the animation runs, and how fast.
struct TRunState {
  // The program starts at the fast end of the wave-speed slider: 1 ms, which
  // the pacer stretches to one tick per screen frame.
  static constexpr int32_t StartInterval = 1;
  bool Running = true;  // set by run, cleared by pause; the pacer is what really runs
  int32_t TimerInterval = StartInterval;  // ms between ticks
};

// How pictures are exported: their size and the width of their lines.
struct TExportSettings {
  static constexpr double LineWidthMinPx = 0.5;  // thinner smoothed lines fade out
  static constexpr double LineWidthMaxPx = 16.0;
  static constexpr double LineWidthDefaultPx = 1.0;  // the screen's width
  // Pixels; 0 x 0 takes the size of the window's chart.
  int32_t WidthPx = 0;
  int32_t HeightPx = 0;
  double LineWidthPx = LineWidthDefaultPx;  // pixels of the picture
};

// Everything the program knows, in one place. Windows and dialogs get a
// reference to it; nothing is passed by message and nothing is saved unless
// the user saves a setup (TSetupFile): every start begins from these defaults.
struct TProgramState {
  // Model length a node covers in PointsPerLine ticks; the plot spans 2 units across.
  static constexpr double FieldLineLength = 2.0;
  static constexpr int32_t MaxPiecePxMin = 10;  // pixels
  static constexpr int32_t MaxPiecePxMax = 100;
  static constexpr int32_t MaxPiecePxDefault = 10;
  // Bounds of the magnifications of the main plot and the zoomed view, and
  // of the main plot's centre (model units): far beyond what a wheel or a
  // drag reaches in a lecture, and still well inside what the axes resolve.
  static constexpr double ViewZoomMin = 1e-3;
  static constexpr double ViewZoomMax = 1e6;
  static constexpr double ViewCentreMax = 1e6;

  // The engine objects: the field, and the current path with its table.
  // Declared in the order they are created.
  TFieldSimulation Field;
  TPathGeneration Trajectory;
  TTrajectoryParams Presets;  // parameters of every preset trajectory

  int32_t PointsPerLine = 200;  // points per field line; the grid has PointsPerLine + 1 rows
  int32_t LineCount = 40;       // field lines; the grid has LineCount + 1 columns
  int32_t NodeInterval = 5;     // emitted rows between two node points
  // The sizes asked for in Setup > Model Size > Custom; the command applies
  // them (and the grid keeps its size when they are refused).
  TModelSize CustomSize;
  TTrajectoryKind TrajectoryKind = TTrajectoryKind::Mouse;
  TDragState Drag;
  TRunState Run;
  TLayerSwitches Layers;  // the user's switches; see ShownLayers
  // View > Presentation: wider lines, a larger marker and larger status
  // text on screen, for a projector (TFrameComposer::ScreenLineWidthPx).
  bool Presentation = false;
  int32_t MaxPiecePx = MaxPiecePxDefault;  // pixels; longest straight drawing piece
  bool LightAberration = true;             // aberrate the emission of a moving charge
  // Turn the rest directions by the Thomas angle (acts only with aberration
  // on): the lines follow the exact field on curved paths too. Off, every
  // line keeps a fixed rest direction, which is exact only for motion along
  // a straight line.
  bool ThomasPrecession = true;
  // A reset on a path that repeats (circle, racetrack, dipole) fills the
  // field as if the charge had always been on it, rather than with the field
  // of uniform motion that it then leaves (TSimulationDriver::Reset).
  bool StartOnPath = false;
  bool TrackEmissionPoint = true;  // emit at the particle (at the origin when off)
  int32_t PathIndex = 0;           // current entry of the path table
  int64_t ElapsedTicks = 0;        // ticks since the last reset
  double ZoomFactor = 16.0;        // magnification of the zoomed view
  TZoomTracking ZoomTracking = TZoomTracking::Particle;
  TPlotView View;            // of the main plot
  double AspectRatio = 0.0;  // main chart height / width, pixels; 0 until the window exists
  // Colours of the charts and of every export; printing has its own, light
  // by default, so that paper does not take a page of black toner.
  TColourScheme ColourScheme = TColourScheme::Dark;
  TColourScheme PrintScheme = TColourScheme::Light;
  TExportSettings Export;
  // The length of one model unit (Setup > Scale Unit): the readouts' SI
  // values and the undulator calculator's metres follow it.
  TScaleUnit ScaleUnit;
  // Where the field is probed (model units), at most TOptionTable::MaxProbes:
  // the Field Monitor and --probe-csv show what arrives there.
  std::vector<TVector2D> Probes;
  // The auxiliary windows a set-up or the command line names: open (and
  // where) or closed. Only what was named; the window puts them into force
  // (app/TToolWindowTable) and fills in every window before a set-up is
  // saved.
  std::vector<TToolWindowEntry> ToolWindows;
};

// The layers the main chart draws: the user's switches, and the trajectory
// whenever the particle follows a preset path.
inline TLayerSwitches ShownLayers(const TProgramState& state) {
  TLayerSwitches layers = state.Layers;
  layers.ShowTrajectory = IsPresetKind(state.TrajectoryKind);
  return layers;
}

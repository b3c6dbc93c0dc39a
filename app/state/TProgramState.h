#pragma once

#include <cstdint>

#include "TFieldSimulation.h"
#include "TPathGeneration.h"
#include "TTrajectoryMode.h"

// Per-tick control of the animation and the drawing switches.
struct TSimControl {
  double DragVx = 0.0;  // displacement asked for by the mouse drag this tick, model units
  double DragVy = 0.0;
  double DragSpeed = 0.0;   // length of (DragVx, DragVy) before it is limited
  bool DragActive = false;  // the particle marker is held down with the mouse
  bool Running = true;      // set by run, cleared by pause; the timer is what really runs
  bool ShowEFieldLines = true;
  bool ShowWavefront = false;
  bool ShowNodePoints = false;
  int32_t TrajectoryMode = tmByMouse;
};

struct TPlotControl {
  int32_t TimerInterval = 10;  // ms between ticks; the wave-speed window sets 1 at start-up
  int32_t NodeInterval = 5;    // emitted rows between two node points
  double AspectRatio = 0.0;    // main chart height / width, pixels; 0 until the window exists
};

// Everything the program knows, in one place. Windows and dialogs get a
// reference to it; nothing is passed by message and nothing is saved: every
// start begins from these defaults.
struct TProgramState {
  // Model length a node covers in Isize ticks; the plot spans 2 units across.
  static constexpr double FieldLineLength = 2.0;
  static constexpr int32_t PlotResolutionMin = 10;  // pixels
  static constexpr int32_t PlotResolutionMax = 100;
  static constexpr int32_t PlotResolutionDefault = 10;

  // The engine objects: the field with all trajectory parameters, and the
  // current path with its table. Declared in the order they are created.
  TFieldSimulation FieldSimulation1;
  TPathGeneration PathGeneration1;

  int32_t Isize = 200;  // points per field line; the grid has Isize + 1 rows
  int32_t Jsize = 40;   // field lines; the grid has Jsize + 1 columns
  TSimControl SimControl;
  TPlotControl PlotControl;
  int32_t PlotResolution = PlotResolutionDefault;  // pixels; longest straight drawing piece
  bool LightAberration = true;                     // aberrate the emission of a moving charge
  bool TrackEmissionPoint = true;                  // emit at the particle (at the origin when off)
  int32_t PathIndex = 0;         // current entry of the path table; ticks since the last reset
  double ZoomFactor = 16.0;      // magnification of the zoomed view
  int32_t ZoomTrackingMode = 1;  // 0 off, 1 on particle motion, 2 on initial velocity
};

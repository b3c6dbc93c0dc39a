// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "TProgramState.h"

// The live readouts of the status bar, from values the tick already has:
// the charge's speed and Lorentz factor, the time since the last reset, the
// trajectory and model size, and the plot's magnification. Numbers are
// written with a decimal point whatever the locale.
struct TReadout {
  // beta = v/c of the charge now, and gamma = 1 / sqrt(1 - beta^2).
  static std::string Speed(const TProgramState& State);
  // Ticks since the reset, and the same time in light-crossing units: the
  // time a wave needs to cross one model unit (1 / TimeStep ticks).
  static std::string Time(const TProgramState& State);
  // The same time in light crossings alone, two decimals: "1.50".
  static std::string Crossings(const TProgramState& State);
  // The same time in seconds, through the scale unit: "6.67 ns".
  static std::string TimeSi(const TProgramState& State);
  // The length of one model unit: "1 m", "2.5 cm".
  static std::string UnitLength(const TProgramState& State);
  // "Circle, model 200 x 40".
  static std::string Model(const TProgramState& State);
  // Magnification of the main plot: the full frame spans 2 model units
  // across, so a plot spanning XSpan units is magnified 2 / XSpan times.
  static std::string Zoom(double XSpan);
  // The magnification alone, two decimals ("16.00"); empty when XSpan is not
  // a positive span.
  static std::string Magnification(double XSpan);
};

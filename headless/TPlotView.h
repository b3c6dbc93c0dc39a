// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main plot's view: the model point at its centre and its magnification
// (1 shows x from -1 to +1; the y range follows from the chart's shape, so
// that both axes keep one scale). The window applies it when it starts or
// loads a setup and sets it from its chart when a setup is saved; pictures
// written from the command line use it as it stands.
struct TPlotView {
  double CentreX = 0.0;  // model units
  double CentreY = 0.0;
  double Zoom = 1.0;

  friend bool operator==(const TPlotView&, const TPlotView&) = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLabel;
class QStatusBar;
class TFieldChart;
struct TProgramState;

// The status bar's live readouts: beta and gamma of the charge, the time
// since the reset in ticks and light-crossing units, the trajectory and model
// size, and the plot's magnification. Show() writes them from values the tick
// already has; the window calls it once per tick or reset, so it never costs
// more than a few label texts per frame.
class TStatusReadouts : public QObject {
  Q_OBJECT
 public:
  TStatusReadouts(const TProgramState& state, const TFieldChart& chart, QStatusBar& bar);

  void Show();

 private:
  const TProgramState& State;
  const TFieldChart& Chart;
  QLabel* Speed;
  QLabel* Time;
  QLabel* Model;
  QLabel* Zoom;
};

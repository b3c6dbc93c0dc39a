// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

class QEvent;
class QFont;
class QLabel;
class QStatusBar;
class TFieldChart;
struct TProgramState;

// The status bar's live readouts: beta and gamma of the charge, the time
// since the reset in ticks and light-crossing units (and in seconds at the
// scale unit's length of one model unit), the trajectory and model
// size, and the plot's magnification. Show() writes them from values the tick
// already has; the window calls it once per tick or reset, so it never costs
// more than a few label texts per frame.
class TStatusReadouts : public QObject {
  Q_OBJECT
 public:
  TStatusReadouts(const TProgramState& state, const TFieldChart& chart, QStatusBar& bar);

  void Show();
  // Larger text for a projector (the presentation mode), or the bar's own
  // size again.
  void SetLarge(bool Large);
  static constexpr double LargeTextScale = 1.6;
  // The share of the bar's width the readouts leave to the sentence of the
  // spoken state (TMotionAnnouncer) at its left, enough for its first words
  // even in the presentation mode's large text.
  static constexpr double SentenceShare = 0.3;
  // The readouts' font now (the large one in the presentation mode).
  QFont TextFont() const;
  // The readouts as one line for a print's caption: trajectory and model,
  // speed, time.
  QString Caption() const;

 protected:
  // Fits the readouts again when the status bar changes its width.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the readouts that fit side by side in the bar, from the left (the
  // speed and the time first), in the bar less the share kept for the
  // spoken state's sentence; those that would overlap are hidden until the
  // window is wide enough again.
  void FitToBar();
  // Every readout, from the left.
  std::array<QLabel*, 5> Labels() const { return {Speed, Time, TimeSi, Model, Zoom}; }

  QStatusBar& Bar;
  const TProgramState& State;
  const TFieldChart& Chart;
  QLabel* Speed;
  QLabel* Time;
  QLabel* TimeSi;
  QLabel* Model;
  QLabel* Zoom;
};

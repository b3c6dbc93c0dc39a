// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// The animation timer. It behaves like a message timer of the toolkit the
// animation was first tuned on: a tick that falls due while the previous one
// (with its repaint) still runs is not queued but merged, and ticks never come
// faster than the screen can show them, so the fastest wave-speed setting
// (1 ms) moves the waves at one step per frame, a pace a class can follow.
// Slower settings hold as set. The interval is read again after every tick,
// so a new value applies from the next tick.
class TTickPacer : public QObject {
  Q_OBJECT
 public:
  // `interval` returns the requested period in milliseconds.
  TTickPacer(std::function<int()> interval, QObject* parent = nullptr);

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return Enabled; }

  // Shortest period between two tick starts, from the screen's refresh rate
  // (60 Hz when it is unknown or implausible).
  void SetRefreshRate(double hertz);
  double FramePeriodMs() const { return FramePeriod; }

  // Delay until the next tick, measured from the end of a tick that started
  // `elapsedMs` ago: the period is the larger of the requested interval and
  // the frame period, counted from the tick's start, rounded up to whole
  // milliseconds so that ticks never outrun the screen.
  static int NextDelayMs(int intervalMs, double framePeriodMs, double elapsedMs);

 signals:
  void Timeout();

 private:
  void Fire();
  void Arm(double elapsedMs);

  std::function<int()> Interval;
  QTimer Timer;
  QElapsedTimer SinceTickStart;
  double FramePeriod = 1000.0 / 60.0;
  bool Enabled = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTickPacer.h"

#include <algorithm>
#include <cmath>

TTickPacer::TTickPacer(std::function<int()> interval, QObject* parent)
    : QObject(parent), Interval(std::move(interval)) {
  Timer.setSingleShot(true);
  Timer.setTimerType(Qt::PreciseTimer);
  connect(&Timer, &QTimer::timeout, this, &TTickPacer::Fire);
}

void TTickPacer::SetEnabled(bool enabled) {
  if (enabled == Enabled) return;
  Enabled = enabled;
  if (Enabled) {
    Arm(0.0);
  } else {
    Timer.stop();
  }
}

void TTickPacer::SetRefreshRate(double hertz) {
  // Screens report 0 or odd values when they don't know; 60 Hz is the common case.
  if (!(hertz >= 20.0 && hertz <= 500.0)) hertz = 60.0;
  FramePeriod = 1000.0 / hertz;
}

int TTickPacer::NextDelayMs(int intervalMs, double framePeriodMs, double elapsedMs) {
  const double period = std::max(static_cast<double>(std::max(intervalMs, 0)), framePeriodMs);
  return std::max(0, static_cast<int>(std::ceil(period - elapsedMs)));
}

void TTickPacer::Arm(double elapsedMs) {
  Timer.start(NextDelayMs(Interval(), FramePeriod, elapsedMs));
}

void TTickPacer::Fire() {
  if (!Enabled) return;
  SinceTickStart.start();
  emit Timeout();
  // The tick may have paused the animation (or paused and run again).
  if (Enabled && !Timer.isActive()) {
    Arm(static_cast<double>(SinceTickStart.nsecsElapsed()) / 1e6);
  }
}

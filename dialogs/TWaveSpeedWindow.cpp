// SPDX-License-Identifier: GPL-3.0-or-later

#include "TWaveSpeedWindow.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <utility>

#include "TProgramState.h"
#include "TWindowPlacement.h"

namespace {

// Milliseconds per slider step: the left end (position 1 of 10) gives 181 ms,
// the right end 1 ms.
constexpr int32_t MsPerStep = 20;

}  // namespace

TWaveSpeedWindow::TWaveSpeedWindow(TProgramState& state, QWidget* parent)
    : TWaveSpeedWindow(state, nullptr, parent) {}

TWaveSpeedWindow::TWaveSpeedWindow(TProgramState& state,
                                   std::function<void(int32_t)> intervalWritten, QWidget* parent)
    : QDialog(parent), State(state), IntervalWritten(std::move(intervalWritten)) {
  setObjectName("WaveSpeedWindow");
  setWindowTitle(tr("Wave Speed"));
  // Fixed dialog border with a close box only, above the main window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(331, 124);
  // An explicit position also keeps QDialog from centring the window.
  move(203, 313);
  TWindowPlacement::Keep(this);

  auto* slowLabel = new QLabel(tr("Slow"), this);
  slowLabel->setObjectName("LabelSlow");
  slowLabel->setGeometry(16, 14, 60, 17);
  auto* fastLabel = new QLabel(tr("Fast"), this);
  fastLabel->setObjectName("LabelFast");
  fastLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fastLabel->setGeometry(255, 14, 60, 17);

  WaveSpeed = new QSlider(Qt::Horizontal, this);
  WaveSpeed->setObjectName("WaveSpeed");
  WaveSpeed->setTickPosition(QSlider::TicksBelow);
  WaveSpeed->setTickInterval(1);
  WaveSpeed->setPageStep(1);
  WaveSpeed->setGeometry(12, 34, 307, 36);

  // Neither default nor cancel button: Enter does not close the window.
  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setAutoDefault(false);
  OkButton->setDefault(false);
  OkButton->setGeometry(128, 84, 75, 25);

  // The slider shows the wave speed in force; building the window changes
  // nothing, so the change handler is connected only once it is set.
  WaveSpeed->setRange(1, 10);
  WaveSpeed->setValue(PositionOf(State.Run.TimerInterval));
  connect(WaveSpeed, &QSlider::valueChanged, this, &TWaveSpeedWindow::WaveSpeedChange);
  connect(OkButton, &QPushButton::clicked, this, &TWaveSpeedWindow::OnOk);
}

int TWaveSpeedWindow::PositionOf(int32_t ms) const {
  // Positions are 20 ms apart: position p runs at (maximum - p) x 20 + 1 ms.
  const int max = WaveSpeed->maximum();
  const int position = max - static_cast<int>(std::lround((ms - 1) / 20.0));
  return std::clamp(position, WaveSpeed->minimum(), max);
}

void TWaveSpeedWindow::ShowInterval(int32_t ms) {
  const int position = PositionOf(ms);
  if (position == WaveSpeed->value()) {
    WaveSpeedChange();  // already there: the period still becomes the position's
  } else {
    WaveSpeed->setValue(position);
  }
}

void TWaveSpeedWindow::WaveSpeedChange() {
  State.Run.TimerInterval = (WaveSpeed->maximum() - WaveSpeed->value()) * MsPerStep + 1;
  if (IntervalWritten) IntervalWritten(State.Run.TimerInterval);
}

void TWaveSpeedWindow::OnOk() {
  accept();
}

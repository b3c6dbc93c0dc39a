// SPDX-License-Identifier: GPL-3.0-or-later

#include "TWaveSpeedWindow.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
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

// The window's size at 96 dpi, pixels; larger fonts widen it.
constexpr int ClientWidth = 331;
constexpr int ClientHeight = 124;
constexpr int SliderWidth = 307;
constexpr int ButtonWidth = 75;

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
  // An explicit position also keeps QDialog from centring the window.
  move(203, 313);
  TWindowPlacement::Keep(this);

  auto* slowLabel = new QLabel(tr("Slow"), this);
  slowLabel->setObjectName("LabelSlow");
  auto* fastLabel = new QLabel(tr("Fast"), this);
  fastLabel->setObjectName("LabelFast");
  fastLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  WaveSpeed = new QSlider(Qt::Horizontal, this);
  WaveSpeed->setObjectName("WaveSpeed");
  WaveSpeed->setTickPosition(QSlider::TicksBelow);
  WaveSpeed->setTickInterval(1);
  WaveSpeed->setPageStep(1);
  WaveSpeed->setMinimumWidth(SliderWidth);
  WaveSpeed->setAccessibleName(tr("Wave speed"));
  WaveSpeed->setAccessibleDescription(
      tr("The pace of the animation, from slow at the left to fast at the right"));

  // Neither default nor cancel button: Enter does not close the window.
  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setAutoDefault(false);
  OkButton->setDefault(false);
  OkButton->setMinimumWidth(std::max(ButtonWidth, OkButton->minimumSizeHint().width()));

  auto* ends = new QHBoxLayout;
  ends->addWidget(slowLabel);
  ends->addStretch(1);
  ends->addWidget(fastLabel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(ends);
  layout->addWidget(WaveSpeed);
  layout->addWidget(OkButton, 0, Qt::AlignHCenter);
  // Fixed size, as designed, unless the texts need more room.
  setFixedSize(TWindowPlacement::DesignedOrFitting(this, QSize(ClientWidth, ClientHeight)));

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

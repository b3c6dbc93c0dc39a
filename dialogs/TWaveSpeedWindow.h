// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QPushButton;
class QSlider;
struct TProgramState;

// "Wave Speed": a slider from Slow to Fast that sets the period of the
// animation timer. Only the pace on screen changes; the simulation step per
// tick does not. Every change of the slider position is applied at once,
// so there is nothing to confirm or undo: OK and the close box both just
// close the window.
class TWaveSpeedWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TWaveSpeedWindow(TProgramState& state, QWidget* parent = nullptr);

  // Moves the slider to the position whose period is nearest to `ms`; the
  // timer then runs at that position's period, as if the user had moved it.
  void ShowInterval(int32_t ms);

 protected:
  // Also calls `intervalWritten` with every TimerInterval the slider writes
  // (building the window writes none).
  TWaveSpeedWindow(TProgramState& state, std::function<void(int32_t)> intervalWritten,
                   QWidget* parent);

 private:
  // The slider position whose period is nearest to `ms`.
  int PositionOf(int32_t ms) const;
  void WaveSpeedChange();
  void OnOk();

  TProgramState& State;
  std::function<void(int32_t)> IntervalWritten;
  QSlider* WaveSpeed;
  QPushButton* OkButton;
};

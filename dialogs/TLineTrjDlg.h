// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectorySetupDlg.h"

// Straight line along the x axis (y = 0): speed as a fraction of the wave speed, start and stop x
// in model units. A stop left of the start runs towards -x.
class TLineTrjDlg : public TTrajectorySetupDlg {
  Q_OBJECT

 public:
  explicit TLineTrjDlg(TProgramState& state, QWidget* parent = nullptr);
};

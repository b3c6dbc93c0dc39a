// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectorySetupDlg.h"

// Single bending magnet: speed, bending radius (model units, read as metres) and bending angle in
// degrees.
class TBendingDlg : public TTrajectorySetupDlg {
  Q_OBJECT

 public:
  explicit TBendingDlg(TProgramState& state, QWidget* parent = nullptr);
};

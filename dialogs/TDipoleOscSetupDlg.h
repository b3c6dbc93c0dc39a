// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectorySetupDlg.h"

// Dipole oscillation on the y axis: speed at the centre of the swing, and the radius A of the
// generating circle in model units (the swing spans 2A, as the caption says).
class TDipoleOscSetupDlg : public TTrajectorySetupDlg {
  Q_OBJECT

 public:
  explicit TDipoleOscSetupDlg(TProgramState& state, QWidget* parent = nullptr);
};

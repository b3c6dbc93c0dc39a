// SPDX-License-Identifier: GPL-3.0-or-later

#include "TDipoleOscSetupDlg.h"

// Both accessors point into Dipole, so these values stay separate from the Circle ones although
// the dipole's path is built as a circle. An amplitude of 0.5 means a swing of 1.0 in total.
TDipoleOscSetupDlg::TDipoleOscSetupDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(
          state, tr("Dipole Oscillation"), QSize(443, 156),
          {
              {tr("Maximum Velocity/wave velocity"), "VelocityCombo", VelocityItems(), "0.9",
               [](TTrajectoryParams& p) { return &p.Dipole.Velocity; }, true},
              {tr("Oscillation Amplitude A, half the swing (model units)"),
               "AmplitudeCombo",
               {"0.1", "0.2", "0.3", "0.4", "0.5"},
               "0.5",
               [](TTrajectoryParams& p) { return &p.Dipole.Amplitude; },
               false},
          },
          parent) {}

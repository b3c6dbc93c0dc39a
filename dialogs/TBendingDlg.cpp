// SPDX-License-Identifier: GPL-3.0-or-later

#include "TBendingDlg.h"

// The dialog is just a table of rows handed to the base class. Each accessor returns a pointer
// into whichever TTrajectoryParams it is given, so a row names its field without being tied to one
// parameter set. The order of the rows is that of the table.
TBendingDlg::TBendingDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(
          state, tr("Bending Magnet"), QSize(354, 165),
          {
              {tr("Particle Velocity/wave velocity"), "VelocityCombo", VelocityItems(), "0.9",
               [](TTrajectoryParams& p) { return &p.Bending.Velocity; }, true},
              {tr("Bending Radius (model units)"),
               "RadiusCombo",
               {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "5.0"},
               "1.0",
               [](TTrajectoryParams& p) { return &p.Bending.Radius; },
               false},
              {tr("Bending Angle (degree)"),
               "AngleCombo",
               {"10", "20", "30", "40", "50", "60", "70", "80", "90", ""},
               "45",
               [](TTrajectoryParams& p) { return &p.Bending.Angle; },
               false},
          },
          parent) {}

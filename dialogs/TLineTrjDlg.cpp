// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLineTrjDlg.h"

// Describes the straight path to the shared trajectory dialog as three rows: speed, start x and
// stop x. Each row carries a lambda that returns the address of its member in whichever
// TTrajectoryParams it is handed, so the table is bound to no particular set of parameters.
TLineTrjDlg::TLineTrjDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(
          state, tr("Line Trajectory Setup"), QSize(484, 163),
          {
              {tr("Particle Velocity/wave velocity"), "VelocityCombo", VelocityItems(), "0.9",
               [](TTrajectoryParams& p) { return &p.Line.Velocity; }, true},
              {tr("Start Position x (model units)"),
               "StartCombo",
               {"-1.0", "-0.8", "-0.5"},
               "0.9",
               [](TTrajectoryParams& p) { return &p.Line.StartX; },
               false},
              {tr("Stop Position x (model units)"),
               "StopCombo",
               {"0.3", "0.5", "0.8", "1.0", "1.5", "2.0", ""},
               "0.9",
               [](TTrajectoryParams& p) { return &p.Line.StopX; },
               false},
          },
          parent) {}

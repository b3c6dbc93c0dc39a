// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRaceTrackSetupDlg.h"

// Describes the racetrack's three inputs as data for TTrajectorySetupDlg and adds no behaviour of
// its own. Each row ties a label, a combo box name and a list of offered texts to a lambda that
// returns the address of one Racetrack member inside whatever TTrajectoryParams it is given, so a
// row is bound to a field and not to one particular parameter object. Keep label and lambda of a
// row together when editing.
TRaceTrackSetupDlg::TRaceTrackSetupDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, tr("Racetrack"), QSize(354, 165),
                          {
                              {tr("Particle Velocity/wave velocity"),
                               "VelocityCombo",
                               {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"},
                               "0.9",
                               [](TTrajectoryParams& p) { return &p.Racetrack.Velocity; },
                               true},
                              {tr("Bending Radius (model units)"),
                               "RadiusCombo",
                               {"0.05", "0.1", "0.2", "0..3", ""},
                               "0.2",
                               [](TTrajectoryParams& p) { return &p.Racetrack.Radius; },
                               false},
                              {tr("Straight Section (model units)"),
                               "StraightCombo",
                               {"0.05", "0.1", "0.2", "0.3", ""},
                               "0.2",
                               [](TTrajectoryParams& p) { return &p.Racetrack.Straight; },
                               false},
                          },
                          parent) {}

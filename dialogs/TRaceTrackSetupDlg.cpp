#include "TRaceTrackSetupDlg.h"

TRaceTrackSetupDlg::TRaceTrackSetupDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, "Dialog", QSize(354, 165),
                          {
                              {"Particle Velocity/wave veolocity",
                               "List_Velocity",
                               {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"},
                               "0.9",
                               &TFieldSimulation::RacetrackVelocity},
                              {"Bending Radius (m)",
                               "List_Radius",
                               {"0.05", "0.1", "0.2", "0..3", ""},
                               "0.2",
                               &TFieldSimulation::RacetrackRadius},
                              {"Straight Section (m)",
                               "List_StraightSection",
                               {"0.05", "0.1", "0.2", "0.3", ""},
                               "0.2",
                               &TFieldSimulation::RacetrackStraight},
                          },
                          parent) {}

#include "TDipoleOscSetupDlg.h"

TDipoleOscSetupDlg::TDipoleOscSetupDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, "Diople Oscillation", QSize(443, 156),
                          {
                              {"Maximum Velocity/wave veolocity", "List_Velocity", VelocityItems(),
                               "0.9", &TFieldSimulation::DipoleVelocity},
                              {"Oscillation Amplitude : 2A",
                               "List_Amplitude",
                               {"0.1", "0.2", "0.3", "0.4", "0.5"},
                               "0.5",
                               &TFieldSimulation::DipoleAmplitude},
                          },
                          parent) {}

#include "TLineTrjDlg.h"

TLineTrjDlg::TLineTrjDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, "Line Trajectory Setup", QSize(484, 163),
                          {
                              {"Particle Velocity/wave veolocity", "List_Velocity", VelocityItems(),
                               "0.9", &TFieldSimulation::LineVelocity},
                              {"Start Position  x: ",
                               "List_Start",
                               {"-1.0", "-0.8", "-0.5"},
                               "0.9",
                               &TFieldSimulation::LineStart},
                              {"Stop Position x;",
                               "List_Stop",
                               {"0.3", "0.5", "0.8", "1.0", "1.5", "2.0", ""},
                               "0.9",
                               &TFieldSimulation::LineStop},
                          },
                          parent) {}

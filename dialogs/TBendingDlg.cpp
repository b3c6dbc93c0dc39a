#include "TBendingDlg.h"

TBendingDlg::TBendingDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, "Dialog", QSize(354, 165),
                          {
                              {"Particle Velocity/wave veolocity", "List_Velocity", VelocityItems(),
                               "0.9", &TFieldSimulation::BendingVelocity},
                              {"Bending Radius (m)",
                               "List_Radius",
                               {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "5.0"},
                               "1.0",
                               &TFieldSimulation::BendingRadius},
                              {"Bending Angle (degree)",
                               "List_Angle",
                               {"10", "20", "30", "40", "50", "60", "70", "80", "90", ""},
                               "45",
                               &TFieldSimulation::BendingAngle},
                          },
                          parent) {}

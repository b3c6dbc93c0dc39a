#include "TCircleTrjDlg.h"

TCircleTrjDlg::TCircleTrjDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(state, "Circle Trajectory Setup", QSize(443, 160),
                          {
                              {"Particle Velocity/wave veolocity", "List_Velocity", VelocityItems(),
                               "0.9", &TFieldSimulation::CircleVelocity},
                              {"Circle Radius",
                               "List_Radius",
                               {"0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                "0.7", "0.8", "0.9", "1.0"},
                               "0.5",
                               &TFieldSimulation::CircleRadius},
                          },
                          parent) {}

bool TCircleTrjDlg::StoreDerivedValues() {
  TFieldSimulation& sim = State.FieldSimulation1;
  if (sim.CircleRadius == 0.0) return false;
  sim.CircleAngularStep = sim.CircleVelocity * sim.TimeStep / sim.CircleRadius;
  return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TCircleTrjDlg.h"

// The order of the rows matters: RefuseValues finds the radius by its position, so a row inserted
// before it must come with a new RadiusRow.
TCircleTrjDlg::TCircleTrjDlg(TProgramState& state, QWidget* parent)
    : TTrajectorySetupDlg(
          state, tr("Circle Trajectory Setup"), QSize(443, 160),
          {
              {tr("Particle Velocity/wave velocity"), "VelocityCombo", VelocityItems(), "0.9",
               [](TTrajectoryParams& p) { return &p.Circle.Velocity; }, true},
              {tr("Circle Radius (model units)"),
               "RadiusCombo",
               {"0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8",
                "0.9", "1.0"},
               "0.5",
               [](TTrajectoryParams& p) { return &p.Circle.Radius; },
               false},
          },
          parent) {}

// Expects one value per row, in the order of the constructor's table. An empty result means that
// the values are accepted.
TTrajectorySetupDlg::TRefusal TCircleTrjDlg::RefuseValues(const std::vector<double>& values) const {
  constexpr size_t RadiusRow = 1;
  // Only zero is refused here, including -0.0, which compares equal to it; a negative radius
  // passes this test.
  if (values[RadiusRow] != 0.0) return {};
  return {RadiusRow, tr("A circle of radius 0 has no path: enter a radius other than 0, such "
                        "as 0.5. Nothing has been changed.")};
}

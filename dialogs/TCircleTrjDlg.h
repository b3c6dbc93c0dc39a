// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectorySetupDlg.h"

// Circle about the origin: speed as a fraction of the wave speed, radius in model units.
class TCircleTrjDlg : public TTrajectorySetupDlg {
  Q_OBJECT

 public:
  explicit TCircleTrjDlg(TProgramState& state, QWidget* parent = nullptr);

 protected:
  // CircleAngularStep := CircleVelocity x TimeStep / CircleRadius (radians per
  // tick). A zero radius has no angular step: it is refused.
  TRefusal RefuseValues(const std::vector<double>& values) const override;
};

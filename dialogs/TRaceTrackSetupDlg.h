// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TTrajectorySetupDlg.h"

// Storage-ring racetrack: speed, bend radius and straight-section length (model units, read as
// metres). The item "0..3" is offered but does not convert, so choosing it cancels.
class TRaceTrackSetupDlg : public TTrajectorySetupDlg {
  Q_OBJECT

 public:
  explicit TRaceTrackSetupDlg(TProgramState& state, QWidget* parent = nullptr);
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Where the undulator path lies, model units: a straight lead-in along the
// axis (y = 0) from LeadInStartX to the first trough at WigglerStartX,
// PeriodCount periods of the planar undulator's orbit (UndulatorOrbit.h),
// and a straight lead-out from the last trough at LeadOutStartX to
// LeadOutEndX. Scale is the shrink about the origin that the sampling has
// applied to the whole path (1 before it): every length above is multiplied
// by it.
struct TWigglerLayout {
  double LeadInStartX = 0.0;
  double WigglerStartX = 0.0;
  int32_t PeriodCount = 0;
  double PeriodLength = 0.0;  // lambda_u, > 0
  double Amplitude = 0.0;     // height of the wiggle, crest to trough
  double LeadOutStartX = 0.0;
  double LeadOutEndX = 0.0;
  double Scale = 1.0;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "Constants.h"

// The one rule for every input that sets the speed of a charge (the command
// line, set-up files, the trajectory dialogs, the undulator calculator, the
// preset paths): a fraction of the wave speed of at most BetaCap, the fastest
// speed the emission represents. Nothing faster is capped silently: it is
// refused with SpeedRefusal. (A dragged charge is limited to 0.99 on its own.)

// True for speeds the emission represents as they are, Beta <= BetaCap (not
// for nan). Whether 0 and negative speeds are accepted is each input's own
// rule: a path needs a speed above 0, the calculator takes an electron at rest.
inline bool WithinSpeedLimit(double Beta) {
  return Beta <= BetaCap;
}

// "The speed must lie between 0 and 0.9999 of the wave speed (got 0.99995)."
// Got is the speed as the user typed it or as ExactValueText writes it.
std::string SpeedRefusal(const std::string& Got);

// The largest kinetic energy of an electron within the speed limit, MeV,
// rounded down to three decimals (35.623): every energy up to it is accepted.
double MaxElectronEnergyMeV();

// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeedLimit.h"

#include <cmath>

#include "UndulatorRelations.h"
#include "ValueText.h"

// Words the refusal of a speed and derives the highest electron energy, both from the same
// BetaCap.
std::string SpeedRefusal(const std::string& Got) {
  return "The speed must lie between 0 and " + ValueText(BetaCap) + " of the wave speed (got " +
         Got + ").";
}

double MaxElectronEnergyMeV() {
  constexpr double MeVPerEv = 1e-6;
  const double MeV = EnergyFromGamma(GammaFromBeta(BetaCap)) * MeVPerEv;
  // Rounded down to three decimals, since rounding to nearest could exceed the cap.
  return std::floor(MeV * 1000.0) / 1000.0;
}

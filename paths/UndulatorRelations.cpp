// SPDX-License-Identifier: GPL-3.0-or-later

#include "UndulatorRelations.h"

#include <cmath>
#include <limits>
#include <numbers>
#include "Constants.h"

// Converts between an electron's speed, energy, deflection and orbit height by stateless formulas,
// several of them paired with their inverse; BetaFromGamma returns the root, so the sign of beta
// is lost.
double GammaFromBeta(double Beta) {
  return 1.0 / std::sqrt(1.0 - Beta * Beta);
}

double EnergyFromGamma(double Gamma) {
  return (Gamma - 1.0) * ElectronRestEnergy;
}

double GammaFromEnergy(double EnergyEv) {
  return EnergyEv / ElectronRestEnergy + 1.0;
}

double BetaFromGamma(double Gamma) {
  return std::sqrt(1.0 - 1.0 / (Gamma * Gamma));
}

double KFromPeakField(double PeakFieldT, double PeriodM) {
  return KFieldConstant * PeakFieldT * PeriodM;
}

double PeakFieldFromK(double K, double PeriodM) {
  return K / KFieldConstant / PeriodM;
}

double RadiationWavelengthOf(double PeriodM, double Gamma, double K) {
  return (0.5 * PeriodM / (Gamma * Gamma)) * (K * K * 0.5 + 1.0);
}

double MaxOrbitAngle(double K, double Gamma) {
  return K / Gamma;
}

double OrbitAmplitude(double MaxAngleRad, double PeriodM) {
  // The negated comparison also catches a nan angle. Past pi / 2, tan repeats and would give a
  // finite but false height.
  if (!(std::fabs(MaxAngleRad) < HalfPi)) return std::numeric_limits<double>::quiet_NaN();
  return PeriodM / Pi * std::asinh(std::tan(MaxAngleRad));
}

double KFromOrbitAmplitude(double AmplitudeM, double PeriodM, double Gamma) {
  // When sinh overflows to inf, atan gives pi / 2, so K levels off at gamma pi / 2.
  return Gamma * std::atan(std::sinh(Pi * AmplitudeM / PeriodM));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Relations between the parameters of a planar undulator and the electron
// passing through it, in the forms the undulator dialog uses. Units: energy in
// eV (kinetic energy), lengths in metres, magnetic field in tesla, angles in
// radians; beta is the speed as a fraction of the speed of light.
//
// These are the bare formulas: they check nothing, and outside their domain
// they return whatever IEEE arithmetic gives (inf, nan). TUndulatorChange.h
// checks the domains before using them.

// Rest energy of the electron, eV.
inline constexpr double ElectronRestEnergy = 511000.0;
// K = KFieldConstant x Bu [T] x lambda_u [m]: K = e Bu lambda_u / (2 pi m_e c),
// and e / (2 pi m_e c) = 93.3729 per tesla and metre.
inline constexpr double KFieldConstant = 93.3729;

// gamma = 1 / sqrt(1 - beta^2); defined for -1 < beta < 1.
double GammaFromBeta(double Beta);

// E = (gamma - 1) x 511000, the kinetic energy in eV.
double EnergyFromGamma(double Gamma);

// gamma = E / 511000 + 1.
double GammaFromEnergy(double EnergyEv);

// beta = sqrt(1 - 1 / gamma^2); defined for |gamma| >= 1.
double BetaFromGamma(double Gamma);

// K = 93.3729 x Bu x lambda_u.
double KFromPeakField(double PeakFieldT, double PeriodM);

// Bu = K / 93.3729 / lambda_u, tesla; defined for lambda_u != 0.
double PeakFieldFromK(double K, double PeriodM);

// On-axis wavelength of the first harmonic, metres:
// lambda_rad = (0.5 x lambda_u / gamma^2) x (K^2 x 0.5 + 1).
double RadiationWavelengthOf(double PeriodM, double Gamma, double K);

// Largest angle between the orbit and the axis, radians: phi = K / gamma.
double MaxOrbitAngle(double K, double Gamma);

// Height of the orbit's wiggle from crest to trough, metres, for the largest
// angle phi (|phi| < pi / 2) on the orbit of a planar undulator
// (UndulatorOrbit.h): a = lambda_u / pi x asinh(tan phi), which is
// phi lambda_u / pi (1 + phi^2 / 6 + ...): the orbit swings about
// K lambda_u / (2 pi gamma) to either side of its centre line. nan for
// |phi| >= pi / 2, where no orbit runs along the axis.
double OrbitAmplitude(double MaxAngleRad, double PeriodM);

// K from the height of the wiggle (crest to trough, metres), the period and
// gamma: K = gamma atan(sinh(pi a / lambda_u)), the inverse of OrbitAmplitude.
double KFromOrbitAmplitude(double AmplitudeM, double PeriodM, double Gamma);

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "UndulatorRelations.h"

// The parameters of the preset trajectories, one plain struct per preset,
// with their start-up values. Lengths in model units (the undulator dialog
// reads them in metres through the scale unit, TScaleUnit), speeds as
// fractions of the wave speed.

struct TLineParams {
  double Velocity = 0.8;
  double StartX = -0.5;  // x of the start, y = 0
  double StopX = 0.5;    // x of the end
};

struct TDipoleParams {
  double Velocity = 0.9;    // speed at the centre of the swing
  double Amplitude = 0.05;  // radius of the generating circle = half the swing
};

struct TCircleParams {
  double Radius = 0.2;
  double Velocity = 0.9;
};

struct TRacetrackParams {
  double Velocity = 0.8;
  double Radius = 0.1;    // of the two half circles
  double Straight = 0.8;  // length of each straight section
};

// The undulator's start-up: the speed, the period, the number of periods and
// the wiggle that is drawn (its height from crest to trough, model units; 1 m
// each at the default scale unit). The calculator's quantities follow from them.
namespace UndulatorStartUp {
inline constexpr double Beta = 0.95;
inline constexpr double PeriodLength = 0.2;
inline constexpr double Amplitude = 0.00991;
inline constexpr int32_t PeriodCount = 5;
inline double Gamma() {
  return GammaFromBeta(Beta);
}
inline double K() {
  return KFromOrbitAmplitude(Amplitude, PeriodLength, Gamma());
}
}  // namespace UndulatorStartUp

// The undulator and the calculator's quantities. Beta, PeriodLength,
// PeriodCount and Amplitude are what the path is built from; the rest are the
// calculator's derived values, kept so that the dialog shows them again. At
// start-up all of them agree (UndulatorStartUp).
struct TUndulatorParams {
  double Beta = UndulatorStartUp::Beta;  // also the start velocity of the undulator reset
  double Gamma = UndulatorStartUp::Gamma();
  double Energy = EnergyFromGamma(UndulatorStartUp::Gamma());  // kinetic energy, eV
  double PeriodLength = UndulatorStartUp::PeriodLength;        // lambda_u, model units
  double RadiationWavelength =                                 // lambda_rad, metres
      RadiationWavelengthOf(UndulatorStartUp::PeriodLength, UndulatorStartUp::Gamma(),
                            UndulatorStartUp::K());
  double K = UndulatorStartUp::K();  // undulator parameter, no unit
  double PeakField =                 // Bu, tesla
      PeakFieldFromK(UndulatorStartUp::K(), UndulatorStartUp::PeriodLength);
  double Amplitude = UndulatorStartUp::Amplitude;  // wiggle, crest to trough, model units
  double MaxAngle =  // largest angle of the orbit to the axis, radians
      MaxOrbitAngle(UndulatorStartUp::K(), UndulatorStartUp::Gamma());
  int32_t PeriodCount = UndulatorStartUp::PeriodCount;
};

struct TBendingParams {
  double Velocity = 0.9;  // also the start velocity of the bending reset
  double Radius = 0.5;
  double Angle = 45.0;  // degrees
};

struct TTrajectoryParams {
  TLineParams Line;
  TDipoleParams Dipole;
  TCircleParams Circle;
  TRacetrackParams Racetrack;
  TUndulatorParams Undulator;
  TBendingParams Bending;
};

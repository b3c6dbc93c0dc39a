#pragma once

#include <cstdint>

// The parameters of the preset trajectories, one plain struct per preset,
// with their start-up values. Lengths in model units (the undulator dialog
// reads them as metres), speeds as fractions of the wave speed.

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

// The undulator and the calculator's quantities. Beta, PeriodLength,
// PeriodCount and Amplitude are what the path is built from; the rest are the
// calculator's derived values, kept so that the dialog shows them again.
struct TUndulatorParams {
  double Beta = 0.95;  // also the start velocity of the undulator reset
  double Gamma = 0.0;
  double Energy = 0.0;               // kinetic energy of the electron, eV
  double PeriodLength = 0.2;         // lambda_u, model units read as metres
  double RadiationWavelength = 0.0;  // lambda_rad, metres
  double K = 2.0;                    // undulator parameter, no unit
  double PeakField = 0.0;            // Bu, tesla
  double Amplitude = 0.00991;        // height of the wiggle, model units
  double MaxAngle = 0.0;             // largest angle of the orbit to the axis, radians
  int32_t PeriodCount = 5;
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

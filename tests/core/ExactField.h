// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "TVector2D.h"

class TFieldSimulation;

// The exact retarded (Lienard-Wiechert) electric field of a point charge that
// moves in the plane, with the wave speed c = 1: an evaluator independent of
// the field core, which knows nothing but the trajectory. The tests check the
// drawn field lines against it.

// The charge at one instant tau: position (model units), velocity beta
// (fraction of the wave speed, shorter than 1) and acceleration d beta / d tau.
struct TMotion {
  TVector2D Pos;
  TVector2D Beta;
  TVector2D Accel;
};

// A trajectory: the motion at any time tau (model time units) that the field
// looks back to.
using TTrajectory = std::function<TMotion(double Tau)>;

// The retarded time of the point X at time T: the tau < T with
// T - tau = |X - r(tau)|, found by bisection (unique, the charge being slower
// than the waves). Accurate to the last bits of tau.
double RetardedTime(const TTrajectory& Motion, TVector2D X, double T);

// The field at X at time T (charge 1, constants left out):
//   E = (n - beta) / (gamma^2 k^3 R^2) + n x ((n - beta) x a) / (k^3 R),
// with R = |X - r|, n = (X - r) / R, k = 1 - n.beta, all at the retarded time.
TVector2D ExactField(const TTrajectory& Motion, TVector2D X, double T);

// The same field with its radiation (acceleration) part on its own, and the
// delay T - tau (model time units).
struct TExactFieldParts {
  TVector2D Total;
  TVector2D Radiation;
  double Delay = 0.0;
};
TExactFieldParts ExactFieldParts(const TTrajectory& Motion, TVector2D X, double T);

// --- Analytic trajectories ------------------------------------------------

// Counter-clockwise on a circle about the origin: angle Phase0 at tau = 0,
// constant speed Beta.
TTrajectory CircleMotion(double Radius, double Beta, double Phase0);

// Uniform motion from Start (at tau = 0) with Velocity until StopTime, at rest
// from then on: an instantaneous stop.
TTrajectory LineWithStop(TVector2D Start, TVector2D Velocity, double StopTime);

// Centre + Drift tau + Swing sin(Omega tau): a harmonic oscillation (Drift 0)
// or a wiggle carried along by a drift.
TTrajectory SinusoidMotion(TVector2D Centre, TVector2D Drift, TVector2D Swing, double Omega);

// --- Drawn lines against the exact field -----------------------------------

// Angles (radians) between the drawn field lines and the exact field at time
// T: for every column and every row r < MaxRow, the chord from the node of
// row r to the node of row r + 1 against the exact field at the chord's
// middle. Only chords whose middle lies in the square |x|, |y| <= Extent
// count (the plot spans -1..1), and none whose rows Skip names.
std::vector<double> ChordAngles(const TFieldSimulation& Field, const TTrajectory& Motion, double T,
                                int MaxRow, double Extent,
                                const std::function<bool(int Row)>& Skip = nullptr);

// The same for the lines as they are joined: for every column and every row
// 1 <= r < MaxRow, the chords from the node of row r - 1 through the nodes
// emitted inside that tick (TFieldSimulation::SubNodes) to the node of row
// r, each against the exact field at its middle. Chords shorter than
// 1e-9 model units (the nodes of one emission point at the charge) are left
// out.
std::vector<double> LineChordAngles(const TFieldSimulation& Field, const TTrajectory& Motion,
                                    double T, int MaxRow, double Extent);

// Median, 95th percentile and mean of a set of angles, in degrees.
struct TAngleStats {
  double MedianDeg = 0.0;
  double P95Deg = 0.0;
  double MeanDeg = 0.0;
  int Count = 0;
};
TAngleStats StatsOf(std::vector<double> Angles);

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TBezierSegment.h"
#include "TVector2D.h"

// The orbit of an electron in a planar undulator, in the plane of its wiggle.
// Along the axis z its direction of motion psi obeys the undulator's law
//   sin psi = sin(phi) sin(2 pi z / lambda_u),
// where the electron's transverse momentum follows the field, gamma beta
// sin psi = K sin(2 pi z / lambda_u). The coefficient is written as sin(phi),
// phi = K / gamma, the largest angle in the relations the calculator uses
// (UndulatorRelations.h): K / (gamma beta) for an electron near the speed of
// light, so that the steepest angle of the orbit is phi exactly.
//
// Integrating dy/dz = tan psi from the axis gives, with T = tan(phi) and
// u = 2 pi z / lambda_u,
//   y(u) = lambda_u / (2 pi) (asinh T - asinh(T cos u)),
// from 0 at u = 0 to the crest a = lambda_u / pi x asinh T at u = pi. A wiggle
// of height a (crest to trough) thus has T = sinh(pi a / lambda_u).
class TUndulatorOrbit {
 public:
  // Height a of the wiggle (crest to trough) and period lambda_u (> 0), in
  // the same length unit.
  TUndulatorOrbit(double Amplitude, double PeriodLength);

  // tan(phi) of the steepest angle; inf when the wiggle is so high for its
  // period that the orbit would run across the axis (phi of 90 degrees).
  double SteepestTangent() const { return T; }
  // y at phase u (radians), measured from the trough.
  double Height(double u) const;
  // Unit direction of motion at phase u: (cos psi, sin psi).
  TVector2D Direction(double u) const;
  // Arc length of the orbit between the phases u0 and u1 (u0 <= u1).
  double ArcLength(double u0, double u1) const;

 private:
  double Period;  // lambda_u
  double T;       // tan(phi)
};

// Cubic Bezier pieces used per half period of the wiggle: with 16 the
// direction of the chain deviates from the orbit's law by less than 1e-4 of
// the steepest angle while that angle stays below 1 rad. The path table
// is sampled from the law itself, not from the chain (TUndulatorArc.h).
inline constexpr int32_t WigglePiecesPerHalfPeriod = 16;

// Appends the wiggle from (StartX, 0) over the half periods ending at the x
// of HalfPeriodEnds (increasing), alternately rising from y = 0 to the crest
// Amplitude and falling back. Each half period is Pieces cubic pieces between
// points of the orbit at equal phase steps, with the orbit's directions at
// both ends and arms a third of the orbit's arc length between them: a curve
// with a continuous tangent whose ends of half periods lie exactly on the
// trough and the crest.
void AppendWiggle(std::vector<TBezierSegment>& Segments, const TUndulatorOrbit& Orbit,
                  double StartX, const std::vector<double>& HalfPeriodEnds, double Amplitude,
                  int32_t Pieces);

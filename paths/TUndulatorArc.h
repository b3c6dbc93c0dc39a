// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

#include "TPathStep.h"
#include "TWigglerLayout.h"

// The undulator path of a TWigglerLayout in its arc length, from the planar
// undulator's law itself: the path table is sampled from it, while the Bezier
// chain only approximates the same curve (to about 1e-4 of the steepest
// angle, and its curvature to 3e-3 to 6e-3 of the largest, too coarse for
// the radiation where the acceleration passes through zero).
//
// Along the arc length s the orbit's phase u = k z (z along the axis from a
// trough, k = 2 pi / lambda_u) obeys
//   du/ds = k cos psi(u),   cos psi = sqrt(cos^2 phi + sin^2 phi cos^2 u),
// phi the steepest angle: in s the solution is smooth however steep the
// orbit (its direction turns by at most k per unit length), whereas in u
// the arc length piles up where the orbit stands nearly upright. The
// equation is integrated once per path, with classical Runge-Kutta on a fine
// lattice of s over a quarter period, in v = pi / 2 - |u - pi / 2|, which
// falls from pi / 2 at the trough to 0 where the orbit stands upright (the
// second quarter mirrors the first, the next half period is the same with u
// shifted by pi); each sample then takes one more Runge-Kutta step from the
// lattice point below it. Near the upright point cos u = sin v keeps its
// full relative precision, which u itself, a double beside pi / 2, would
// not: a steep orbit (tan phi beyond about 1e13) climbs most of its height
// while u differs from pi / 2 by less than a rounding. Height, direction and
// curvature follow in closed form:
//   y = lambda_u / (2 pi) (asinh T - asinh(T cos u)),  T = tan phi,
//   direction (cos psi, sin phi sin u),  curvature dpsi/ds = k sin phi cos u.
class TUndulatorArc {
 public:
  explicit TUndulatorArc(const TWigglerLayout& Layout);

  // Lengths along the path, model units, as scaled.
  double Length() const;  // lead-in, every period and lead-out
  double LeadInLength() const;
  double PeriodArcLength() const;  // one period of the wiggle

  // The table entry at arc length s from the path's start, 0 <= s <=
  // Length(): position, direction, Speed and the acceleration Speed^2 times
  // the curvature vector. On the straights the acceleration is zero; from
  // the first trough on it is the orbit's own.
  TPathStep At(double s, double Speed) const;

  // The entry at arc length s from the first trough on the orbit continued
  // both ways for ever (any s, also before the wiggle's start): each period
  // the same shape, one period length further along the axis.
  TPathStep OnOrbit(double s, double Speed) const;

 private:
  // -dv/ds over k at v: cos psi.
  double Rate(double v) const;
  // v after one Runge-Kutta step of Dsigma (sigma = k s) from v.
  double Advance(double v, double Dsigma) const;
  // v at Sigma (0 <= Sigma <= QuarterSigma) from the first trough.
  double QuarterPhase(double Sigma) const;
  // The entry at unscaled arc length s from the first trough.
  TPathStep Orbit(double s, double Speed) const;

  TWigglerLayout L;
  double Tangent = 0.0;       // T = tan phi
  double CosMax = 1.0;        // cos phi
  double SinMax = 0.0;        // sin phi
  double Wave = 0.0;          // k
  double QuarterSigma = 0.0;  // k times the arc length of a quarter period
  double HalfSigma = 0.0;     // and of half a period
  std::vector<double> Phase;  // v at sigma = i x SigmaStep, 0 <= sigma < QuarterSigma
  double LeadIn = 0.0, Wiggle = 0.0, LeadOut = 0.0;  // unscaled lengths
};

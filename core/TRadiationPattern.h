// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "TVector2D.h"

// Where an accelerated charge radiates: the angular distribution of the
// radiated power in the plane of the orbit (Liénard's formula),
//
//   dP/dOmega  ~  |n x ((n - beta) x betaDot)|^2 / (1 - n.beta)^5,
//
// for unit directions n in the plane. The power is counted per unit time of
// the charge (retarded time), not per unit time of the observer: this is the
// energy the charge loses into each direction while it moves, which is what
// the pattern of a lecture means (a slow dipole's sin^2 doughnut, the
// forward headlight of a relativistic circle). Per observer time the
// denominator would carry one more power of (1 - n.beta).
//
// All vectors lie in the plane, so the cross products reduce to the z
// component b = (n - beta) x betaDot and the numerator to b^2. The constant
// q^2 / (4 pi c) is left out: the pattern is a shape, scaled by its window.
class TRadiationPattern {
 public:
  // Speeds at or beyond the wave speed are treated as BetaCap, as the
  // emission is.

  // Number of directions around the circle: at least 360, and at least ten
  // per angle 1/gamma, the width of the forward lobe of a fast charge.
  static int DirectionCount(double beta);

  // beta: velocity as a fraction of the wave speed; betaDot: its change per
  // unit time (model time units, TimeStep per tick). With betaDot of zero
  // the charge does not radiate and the pattern is empty.
  void Compute(TVector2D beta, TVector2D betaDot);

  // Power into direction angle a (radians, from the x axis) for the given
  // motion, same units as Power.
  static double PowerAt(double a, TVector2D beta, TVector2D betaDot);

  std::vector<double> Angle;  // radians, uniformly spaced from 0
  std::vector<double> Power;  // per unit solid angle and unit time of the charge
  double PeakPower = 0.0;
  double PeakAngle = 0.0;  // direction of PeakPower, radians in (-pi, pi]
  double Beta = 0.0;       // speed used, after the cap
  double Gamma = 1.0;
  bool Empty = true;  // no acceleration: nothing radiated
};

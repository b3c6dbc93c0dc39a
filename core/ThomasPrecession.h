// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TVector2D.h"

// Thomas precession of the emission directions.
//
// A field line is the sequence of nodes emitted with one rest-frame direction.
// Requiring the line between two nodes to follow the exact retarded field of
// the charge (c = 1, motion in the plane) gives, for the emission angle phi
// of a line at retarded time tau,
//
//   d phi / d tau = gamma^2 cross(n - beta, a),   a = d beta / d tau,
//
// which is the aberration of a rest-frame direction that turns: every line's
// rest angle turns by the same Thomas angle Theta, with
//
//   d Theta / d tau = -gamma^2 / (gamma + 1) cross(beta, a) = -(gamma - 1) d psi / d tau,
//
// psi being the direction of motion. The core aberrates RestDir[j] turned by
// Theta; for acceleration along the velocity Theta does not change and the
// construction is the plain aberration of a fixed rest direction.

// The change of Theta (radians) between two emissions whose velocities are
// Beta0 and Beta1 (fractions of the wave speed, each shorter than 1).
//
// With turn the angle from Beta0 to Beta1: for |turn| <= pi / 2 it is
// -((gamma0 + gamma1) / 2 - 1) turn, exact for a constant speed; otherwise
// the rotation of the composition of the two boosts,
// -2 atan2(w cross(Beta0, Beta1), 1 - w dot(Beta0, Beta1)) with
// w = gamma0 gamma1 / ((gamma0 + 1)(gamma1 + 1)), which is 0 for collinear
// velocities, also for a reversal through rest. Second order in the step
// otherwise. A velocity of zero length gives 0.
double ThomasTurn(TVector2D Beta0, TVector2D Beta1);

// Angle folded into [-pi, pi].
double WrapAngle(double Angle);

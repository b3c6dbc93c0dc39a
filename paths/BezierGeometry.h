// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TBezierSegment.h"
#include "TVector2D.h"

// Inner control arm of a quarter-circle segment per unit radius. Deliberately
// the seven-digit decimal 0.5522847 rather than 4 (sqrt 2 - 1) / 3
// (0.55228474983...): the trajectories and their step counts are defined with
// this value. Held in extended precision; products with it are rounded to
// double only when stored into a control point.
inline constexpr long double ArcFactor = 0.5522847L;

// Inner control arm of a half-wave segment per unit width, 1 - 2 / pi: with it
// the slope in the middle of the segment equals pi / 2 x rise / width, the
// mid-slope of a half cosine.
inline constexpr double HalfWaveFactor = 0.3633802276324187;

// Point of the segment at parameter t:
// (1-t)^3 P0 + 3t(1-t)^2 P1 + 3t^2(1-t) P2 + t^3 P3. Any real t is allowed,
// also slightly outside [0, 1] (the sampler extrapolates a little).
TVector2D BezierPoint(const TBezierSegment& Segment, double t);

// Derivative dB/dt at parameter t, in model units per unit parameter, and its
// Euclidean length in Length.
TVector2D BezierTangent(const TBezierSegment& Segment, double t, double& Length);

// Second derivative d^2B/dt^2 at parameter t, model units per unit parameter
// squared.
TVector2D BezierSecond(const TBezierSegment& Segment, double t);

// Curvature vector d^2B/ds^2 at parameter t (s the arc length): towards the
// centre of the osculating circle, of length one over its radius, per model
// unit; zero where the tangent vanishes.
TVector2D BezierCurvature(const TBezierSegment& Segment, double t);

// Arc length of the segment between the parameters t0 and t1 (t0 <= t1),
// model units: the length of the derivative integrated with eight-point
// Gauss-Legendre on pieces of at most 1/16 of the parameter range, exact to
// rounding for the smooth segments of the presets.
double BezierArcLength(const TBezierSegment& Segment, double t0, double t1);

// Straight segment from A to B with the inner points at 0.3 and 0.7 of the
// way (not at thirds): the speed along the parameter runs from 0.9 |B - A| at
// the ends to 1.05 |B - A| in the middle.
TBezierSegment MakeStraightSegment(TVector2D A, TVector2D B);

// Half of a cosine-like wave from A to B: both end tangents horizontal, the
// arms HalfWaveFactor x (B.X - A.X) long. Two of them make one period.
TBezierSegment MakeHalfWaveSegment(TVector2D A, TVector2D B);

// P rotated about C by the angle a (radians), counter-clockwise for a > 0.
TVector2D RotateAbout(TVector2D C, TVector2D P, double a);

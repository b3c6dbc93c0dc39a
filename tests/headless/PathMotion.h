// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

#include "ExactField.h"
#include "TPath.h"

// The motion a preset path table stands for, as an exact trajectory for the
// field evaluator: the charge runs along the path's Bezier chain (as scaled
// by the sampling) at the constant speed that brings it to table entry k at
// time k x TimeStep after the reset, entry 0 at time 0. The arc length is
// integrated to rounding, independently of the program's sampler.
//
// A closed path repeats; an open one is continued along its end tangents
// (before the start: the uniform motion the reset assumes). From StopTime on
// the charge rests where it then is (the line's end). With ProjectOnY the
// motion is that of the path's y coordinate alone (the dipole oscillation).
TTrajectory PathMotion(const TPath& Path, double TimeStep, bool ProjectOnY = false,
                       double StopTime = std::numeric_limits<double>::infinity());

// Length of one Bezier segment, integrated to rounding.
double SegmentLength(const TBezierSegment& Segment);

// The charge of the undulator preset as the planar undulator moves it, from
// the undulator's own law rather than from the path's curve: along the axis
// z its direction psi obeys sin psi = sin(MaxAngle) sin(2 pi z / PeriodLength)
// over Periods periods from x = -0.8 (y = 0 at the start), after a straight
// lead-in from x = -1 and before a straight lead-out to x = 1. The orbit is
// integrated in its arc length (Runge-Kutta), not taken from any formula of
// the program. Scale is the sampling's shrink of the path (its start lies at
// x = -Scale) and StepCount the table's length: the charge covers the whole
// orbit in StepCount - 1 equal steps, one per TimeStep, entry 0 at time 0
// one step past the start, and moves straight on outside it. With
// SteadyBefore the lead-in is no part of the motion: before x = -0.8 the
// charge was on the orbit all along, its first period repeated backwards,
// each repetition one period further back along x.
TTrajectory UndulatorMotion(int Periods, double MaxAngle, double PeriodLength, double Scale,
                            int StepCount, double TimeStep, bool SteadyBefore = false);

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The generators of TPathGeneration: each describes one preset trajectory as
// a chain of cubic Bezier segments, in model units, around the origin.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "BezierGeometry.h"
#include "Constants.h"
#include "TPathGeneration.h"
#include "TTrajectoryKind.h"
#include "UndulatorOrbit.h"
#include "ValueText.h"

namespace {

// Fixed geometry of the open paths, model units: the plot spans x -1 .. +1.
constexpr double LeadInStartX = -1.0;   // left edge of the plot
constexpr double WigglerStartX = -0.8;  // first undulator period starts here
constexpr double LeadOutEndX = 1.0;     // right edge of the plot
constexpr double BendStartX = -0.2;     // the bending arc starts here
constexpr double BendExitLength = 1.5;  // straight after the bending arc
// Lead-out lengths below this are rounding errors of the summed half periods
// (about 1e-16 per half period), not a straight section.
constexpr double MinLeadOutLength = 1e-9;

// Extended-precision constants of the undulator's period-count test.
constexpr long double WigglerRoom = 1.8L;  // from x = -0.8 to x = 1.0
constexpr long double WigglerOffset = 0.8L;

// The four quarter circles of radius R, the first about (Cx, Cy) from
// (Cx + R, Cy) to (Cx, Cy + R), the others that one turned by 90, 180 and 270
// degrees about the origin: a circle about the origin, counter-clockwise from
// (R, 0), when Cx = Cy = 0. The inner arms are ArcFactor x R, computed in
// extended precision and rounded when stored.
std::array<TBezierSegment, 4> QuarterCircles(double Cx, double Cy, double R) {
  const double ArmX =
      static_cast<double>(static_cast<long double>(Cx) + ArcFactor * static_cast<long double>(R));
  const double ArmY =
      static_cast<double>(static_cast<long double>(Cy) + ArcFactor * static_cast<long double>(R));
  std::array<TBezierSegment, 4> Q;
  Q[0] = TBezierSegment{{Cx + R, Cy}, {Cx + R, ArmY}, {ArmX, Cy + R}, {Cx, Cy + R}};
  const TVector2D Origin{0.0, 0.0};
  for (int i = 1; i < 4; ++i) {
    const double a = i * HalfPi;
    Q[i] = TBezierSegment{RotateAbout(Origin, Q[0].P0, a), RotateAbout(Origin, Q[0].P1, a),
                          RotateAbout(Origin, Q[0].P2, a), RotateAbout(Origin, Q[0].P3, a)};
  }
  return Q;
}

TBezierSegment ShiftedX(TBezierSegment S, double Dx) {
  S.P0.X += Dx;
  S.P1.X += Dx;
  S.P2.X += Dx;
  S.P3.X += Dx;
  return S;
}

bool IsFinite(double V) {
  return std::isfinite(V);
}

}  // namespace

TStatus TPathGeneration::GenerateLine(double StartX, double StopX) {
  if (!IsFinite(StartX) || !IsFinite(StopX)) {
    return TStatus::Error("The line's start and stop must be finite numbers (got " +
                          ValueText(StartX) + " and " + ValueText(StopX) + ").");
  }
  if (StartX == StopX) {
    return TStatus::Error("The line's stop position must differ from its start (both are " +
                          ValueText(StartX) + ").");
  }
  Path.PathKind = TTrajectoryKind::Line;
  Path.Closed = false;
  Path.PeriodFirstSegment = Path.PeriodSegmentCount = 0;
  Path.Wiggler.reset();
  Path.SegmentCount = 1;
  Path.Segments.assign(1, MakeStraightSegment({StartX, 0.0}, {StopX, 0.0}));
  return TStatus::Ok();
}

TStatus TPathGeneration::GenerateCircle(double Cx, double Cy, double R) {
  if (!IsFinite(Cx) || !IsFinite(Cy)) {
    return TStatus::Error("The circle's centre must be finite (got " + ValueText(Cx) + ", " +
                          ValueText(Cy) + ").");
  }
  if (!IsFinite(R) || R == 0.0) {
    return TStatus::Error("The circle radius must be a number other than 0 (got " + ValueText(R) +
                          ").");
  }
  const std::array<TBezierSegment, 4> Q = QuarterCircles(Cx, Cy, R);
  Path.PathKind = TTrajectoryKind::Circle;
  Path.Closed = true;
  Path.PeriodFirstSegment = Path.PeriodSegmentCount = 0;
  Path.Wiggler.reset();
  Path.SegmentCount = 4;
  Path.Segments.assign(Q.begin(), Q.end());
  return TStatus::Ok();
}

TStatus TPathGeneration::GenerateRacetrack(double R, double L) {
  if (!(IsFinite(R) && R > 0.0)) {
    return TStatus::Error("The racetrack's bending radius must be greater than 0 (got " +
                          ValueText(R) + ").");
  }
  if (!(IsFinite(L) && L > 0.0)) {
    return TStatus::Error("The racetrack's straight section must be longer than 0 (got " +
                          ValueText(L) + ").");
  }
  const std::array<TBezierSegment, 4> Q = QuarterCircles(0.0, 0.0, R);
  const double Half = L / 2.0;
  Path.PathKind = TTrajectoryKind::Racetrack;
  Path.Closed = true;
  Path.PeriodFirstSegment = Path.PeriodSegmentCount = 0;
  Path.Wiggler.reset();
  Path.SegmentCount = 6;
  // Up the right bend, left along the top, round the left bend, right along
  // the bottom, up the lower half of the right bend back to (L/2 + R, 0).
  Path.Segments = {
      ShiftedX(Q[0], Half),  MakeStraightSegment({Half, R}, {-Half, R}),   ShiftedX(Q[1], -Half),
      ShiftedX(Q[2], -Half), MakeStraightSegment({-Half, -R}, {Half, -R}), ShiftedX(Q[3], Half)};
  return TStatus::Ok();
}

TStatus TPathGeneration::GenerateBending(double R, double AngleDeg) {
  if (!(IsFinite(R) && R > 0.0)) {
    return TStatus::Error("The bending radius must be greater than 0 (got " + ValueText(R) + ").");
  }
  if (!(IsFinite(AngleDeg) && AngleDeg > 0.0)) {
    return TStatus::Error("The bending angle must be greater than 0 degrees (got " +
                          ValueText(AngleDeg) + ").");
  }
  const double Theta = Pi * AngleDeg / 180.0;  // radians
  // The quarter-circle arm scaled in proportion to the angle.
  const double ArmFactor =
      static_cast<double>(static_cast<long double>(Theta / 0.5 / Pi) * ArcFactor);
  const TVector2D Centre{BendStartX, R};
  const TVector2D ArcStart{BendStartX, 0.0};
  const TVector2D ArcEnd = RotateAbout(Centre, ArcStart, Theta);
  const TBezierSegment Arc{ArcStart,
                           {BendStartX + R * ArmFactor, 0.0},
                           RotateAbout(Centre, {BendStartX - R * ArmFactor, 0.0}, Theta),
                           ArcEnd};
  const TVector2D ExitEnd = RotateAbout(ArcEnd, {ArcEnd.X + BendExitLength, ArcEnd.Y}, Theta);

  Path.PathKind = TTrajectoryKind::Bending;
  Path.Closed = false;
  Path.PeriodFirstSegment = Path.PeriodSegmentCount = 0;
  Path.Wiggler.reset();
  Path.SegmentCount = 3;
  Path.Segments = {MakeStraightSegment({LeadInStartX, 0.0}, ArcStart), Arc,
                   MakeStraightSegment(ArcEnd, ExitEnd)};
  return TStatus::Ok();
}

TStatus TPathGeneration::GenerateUndulator(int32_t N, double Amplitude, double PeriodLength) {
  if (!(IsFinite(PeriodLength) && PeriodLength > 0.0)) {
    return TStatus::Error("The undulator period must be greater than 0 (got " +
                          ValueText(PeriodLength) + ").");
  }
  if (N < 0) {
    return TStatus::Error("The number of undulator periods must be 0 or more (got " +
                          std::to_string(N) + ").");
  }
  if (!IsFinite(Amplitude)) {
    return TStatus::Error("The undulator amplitude must be a finite number (got " +
                          ValueText(Amplitude) + ").");
  }

  // Periods that would run past x = 1 are cut to the whole periods between
  // x = -0.8 and x = 1. In extended precision: the stored 0.2 lies just above
  // 0.2, so 9 periods of it exceed the room and 1.8 / 0.2 truncates to 8.
  const long double Period = PeriodLength;
  if (static_cast<long double>(N) * Period - WigglerOffset > 1.0L) {
    const long double Fitting = std::trunc(WigglerRoom / Period);
    N = Fitting > static_cast<long double>(MaxPeriodCount) ? MaxPeriodCount + 1
                                                           : static_cast<int32_t>(Fitting);
  }
  if (N > MaxPeriodCount) {
    return TStatus::Error("The undulator would have " + std::to_string(N) + " periods of " +
                          ValueText(PeriodLength) + "; at most " + std::to_string(MaxPeriodCount) +
                          " are possible. Choose a longer period or fewer periods.");
  }

  const TUndulatorOrbit Orbit(Amplitude, PeriodLength);
  if (!std::isfinite(Orbit.SteepestTangent())) {
    return TStatus::Error("The undulator's wiggle of height " + ValueText(Amplitude) +
                          " is too high for its period of " + ValueText(PeriodLength) +
                          ": the orbit would cross the axis at 90 degrees. Choose a lower "
                          "wiggle or a longer period.");
  }

  // The half periods end where they did as sums of half periods, so that the
  // room left for the lead-out does not depend on the pieces of the wiggle.
  std::vector<double> HalfPeriodEnds(static_cast<std::size_t>(2 * N));
  double B = WigglerStartX;
  for (double& End : HalfPeriodEnds) {
    B += 0.5 * PeriodLength;
    End = B;
  }
  const double LeadOut = LeadOutEndX - B;
  if (!(LeadOut >= MinLeadOutLength)) {
    return TStatus::Error("The undulator's " + std::to_string(N) + " periods of " +
                          ValueText(PeriodLength) + " end at x = " + ValueText(B) +
                          " and leave no straight section before x = 1 (it must be at least " +
                          ValueText(MinLeadOutLength) + " long, got " + ValueText(LeadOut) +
                          "). Choose fewer periods or a shorter period.");
  }
  // Undulators of very many periods (each far below a pixel) take fewer
  // pieces per half period: the chain never has more than 4 MaxPeriodCount
  // pieces.
  const int32_t Pieces = std::clamp<int32_t>(2 * MaxPeriodCount / std::max<int32_t>(N, 1), 1,
                                             WigglePiecesPerHalfPeriod);

  std::vector<TBezierSegment> Segments;
  Segments.reserve(static_cast<std::size_t>(2 * N) * static_cast<std::size_t>(Pieces) + 2);
  Segments.push_back(MakeStraightSegment({LeadInStartX, 0.0}, {WigglerStartX, 0.0}));
  AppendWiggle(Segments, Orbit, WigglerStartX, HalfPeriodEnds, Amplitude, Pieces);
  Segments.push_back(MakeStraightSegment({B, 0.0}, {LeadOutEndX, 0.0}));

  Path.PathKind = TTrajectoryKind::Undulator;
  Path.Closed = false;
  Path.SegmentCount = static_cast<int32_t>(Segments.size());
  Path.Segments = std::move(Segments);
  // The first period follows the lead-in; every period has its shape.
  Path.PeriodFirstSegment = N > 0 ? 1 : 0;
  Path.PeriodSegmentCount = N > 0 ? 2 * Pieces : 0;
  Path.Wiggler =
      TWigglerLayout{LeadInStartX, WigglerStartX, N, PeriodLength, Amplitude, B, LeadOutEndX};
  return TStatus::Ok();
}

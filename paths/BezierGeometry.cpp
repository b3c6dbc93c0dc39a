// SPDX-License-Identifier: GPL-3.0-or-later

#include "BezierGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

// Evaluates cubic Bezier segments and their derivatives, builds straight and half-wave segments
// and rotates points. BezierCurvature combines BezierTangent with BezierSecond, and
// BezierArcLength sums the lengths that BezierTangent reports. The functions share no state, and
// none of them clamps the parameter t.
TVector2D BezierPoint(const TBezierSegment& Segment, double t) {
  const double u = 1.0 - t;
  const double b0 = u * u * u;
  const double b1 = 3.0 * t * u * u;
  const double b2 = 3.0 * t * t * u;
  const double b3 = t * t * t;
  return TVector2D{b0 * Segment.P0.X + b1 * Segment.P1.X + b2 * Segment.P2.X + b3 * Segment.P3.X,
                   b0 * Segment.P0.Y + b1 * Segment.P1.Y + b2 * Segment.P2.Y + b3 * Segment.P3.Y};
}

TVector2D BezierTangent(const TBezierSegment& Segment, double t, double& Length) {
  const double u = 1.0 - t;
  // The derivatives of the four weights in BezierPoint, with their common factor 3 taken out and
  // applied below. They add up to zero, so moving the whole segment leaves the tangent unchanged.
  // At t = 0 they are -1, 1, 0, 0, which gives 3 (P1 - P0).
  const double d0 = -u * u;
  const double d1 = u * (1.0 - 3.0 * t);
  const double d2 = t * (2.0 - 3.0 * t);
  const double d3 = t * t;
  const TVector2D D{
      3.0 * (d0 * Segment.P0.X + d1 * Segment.P1.X + d2 * Segment.P2.X + d3 * Segment.P3.X),
      3.0 * (d0 * Segment.P0.Y + d1 * Segment.P1.Y + d2 * Segment.P2.Y + d3 * Segment.P3.Y)};
  Length = std::sqrt(D.X * D.X + D.Y * D.Y);
  return D;
}

TVector2D BezierSecond(const TBezierSegment& Segment, double t) {
  // Second derivatives of the weights with the factor 6 taken out; at t = 0 they are 1, -2, 1, 0.
  const double a = 1.0 - t, b = 3.0 * t - 2.0, c = 1.0 - 3.0 * t, d = t;
  return TVector2D{
      6.0 * (a * Segment.P0.X + b * Segment.P1.X + c * Segment.P2.X + d * Segment.P3.X),
      6.0 * (a * Segment.P0.Y + b * Segment.P1.Y + c * Segment.P2.Y + d * Segment.P3.Y)};
}

TVector2D BezierCurvature(const TBezierSegment& Segment, double t) {
  double length = 0.0;
  const TVector2D d1 = BezierTangent(Segment, t, length);
  // Written as a negation so that a NaN length also returns the zero vector instead of reaching
  // the divisions.
  if (!(length > 0.0)) return TVector2D{};
  const TVector2D d2 = BezierSecond(Segment, t);
  // The part of B'' across the tangent, over |B'|^2.
  const double l2 = length * length;
  const double along = (d1.X * d2.X + d1.Y * d2.Y) / l2;
  return TVector2D{(d2.X - d1.X * along) / l2, (d2.Y - d1.Y * along) / l2};
}

double BezierArcLength(const TBezierSegment& Segment, double t0, double t1) {
  // Nodes and weights of eight-point Gauss-Legendre on [-1, 1], by symmetric pairs.
  static constexpr std::array<double, 4> Node{0.1834346424956498, 0.5255324099163290,
                                              0.7966664774136267, 0.9602898564975363};
  // The four weights add up to 1 and each serves two mirrored nodes, so the total is 2, the length
  // of [-1, 1]. That is why each piece is scaled by half its width.
  static constexpr std::array<double, 4> Weight{0.3626837833783620, 0.3137066458778873,
                                                0.2223810344533745, 0.1012285362903763};
  // A full segment takes 16 pieces, a range of 0.1 takes ceil(1.6) = 2. The minimum of 1 keeps
  // equal parameters from dividing by zero; their length comes out as 0.
  const int pieces = std::max(1, static_cast<int>(std::ceil((t1 - t0) * 16.0)));
  const double width = (t1 - t0) / pieces;
  double sum = 0.0;
  for (int p = 0; p < pieces; ++p) {
    const double mid = t0 + (p + 0.5) * width;
    const double half = 0.5 * width;
    double piece = 0.0;
    for (std::size_t i = 0; i < Node.size(); ++i) {
      double l1 = 0.0, l2 = 0.0;
      BezierTangent(Segment, mid - half * Node[i], l1);
      BezierTangent(Segment, mid + half * Node[i], l2);
      piece += Weight[i] * (l1 + l2);
    }
    sum += half * piece;
  }
  return sum;
}

TBezierSegment MakeStraightSegment(TVector2D A, TVector2D B) {
  return TBezierSegment{A,
                        {0.7 * A.X + 0.3 * B.X, 0.7 * A.Y + 0.3 * B.Y},
                        {0.3 * A.X + 0.7 * B.X, 0.3 * A.Y + 0.7 * B.Y},
                        B};
}

TBezierSegment MakeHalfWaveSegment(TVector2D A, TVector2D B) {
  const double w = B.X - A.X;
  // Each inner point shares the Y of its end, which makes the end tangents horizontal. With B to
  // the left of A, w is negative and both arms turn round with it.
  return TBezierSegment{A, {A.X + w * HalfWaveFactor, A.Y}, {B.X - w * HalfWaveFactor, B.Y}, B};
}

TVector2D RotateAbout(TVector2D C, TVector2D P, double a) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double dx = P.X - C.X;
  const double dy = P.Y - C.Y;
  // With Y pointing up, a = pi / 2 about the origin takes (1, 0) to (0, 1).
  return TVector2D{C.X + (c * dx - s * dy), C.Y + (s * dx + c * dy)};
}

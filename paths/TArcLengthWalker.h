// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "BezierGeometry.h"
#include "TBezierSegment.h"
#include "TStatus.h"
#include "ValueText.h"

// Walks a chain of Bezier segments in steps of equal arc length Ds. Counting
// and filling the path table walk the chain in exactly the same way, so that
// both see the same samples; they differ only in what they do with a sample
// (the visitor).
//
// Each sample lies Ds of arc length past the one before (to rounding), the
// first one Ds past the start of the chain: the arc length is integrated
// (BezierArcLength) and the parameter where it is reached found by Newton's
// method. A step that runs past the end of a segment goes on into the next
// one, also across segments shorter than a step. A charge that plays the
// samples one per tick thus moves at the same speed everywhere. (The first-order
// advanced the parameter by Ds / |B'| where the step began, a first-order
// estimate whose steps vary by about half a percent along a curve: a charge
// slightly faster and slower than the speed it emits with.)
//
// The visitor provides
//   bool Step(const TBezierSegment& Segment, double t):
//     a sample at parameter t of Segment. Returns false to end the walk early.
class TArcLengthWalker {
 public:
  TArcLengthWalker(const std::vector<TBezierSegment>& Segments, std::size_t Count, double Ds)
      : Segments(Segments), Count(std::min(Count, Segments.size())), Ds(Ds) {}

  // Runs the walk. Refuses (and stops) at a segment without a finite length
  // greater than 0.
  template <typename TVisitor>
  TStatus Run(TVisitor& Visitor) {
    double need = Ds;  // arc length from where the walk stands to the next sample
    // A sample that falls within rounding of a segment's end is taken there.
    const double slack = 1e-12 * Ds;
    for (std::size_t k = 0; k < Count; ++k) {
      const TBezierSegment& Segment = Segments[k];
      if (IsPoint(Segment)) {
        return TStatus::Error("Segment " + std::to_string(k + 1) + " of " + std::to_string(Count) +
                              " of the path has zero length (all its control points are at (" +
                              ValueText(Segment.P0.X) + ", " + ValueText(Segment.P0.Y) +
                              ")); a segment must be longer than 0 to be sampled.");
      }
      const double length = BezierArcLength(Segment, 0.0, 1.0);
      if (!(std::isfinite(length) && length > 0.0)) {
        return TStatus::Error("Segment " + std::to_string(k + 1) + " of " + std::to_string(Count) +
                              " of the path cannot be stepped along: its length must be greater "
                              "than 0 and finite (got " +
                              ValueText(length) + "). A segment of zero length cannot be sampled.");
      }
      double t = 0.0;     // parameter of the last sample in this segment
      double done = 0.0;  // arc length from the segment's start to t
      while (length - done >= need - slack) {
        const double target = std::min(done + need, length);
        t = ParameterAt(Segment, t, done, target);
        done = target;
        need = Ds;
        if (!Visitor.Step(Segment, t)) return TStatus::Ok();
      }
      need -= length - done;
    }
    Remainder = std::clamp(Ds - need, 0.0, Ds);
    return TStatus::Ok();
  }

  // After a complete walk: the arc length between the last sample and the end
  // of the path, model units (0 up to Ds).
  double Remainder = 0.0;

 private:
  static bool IsPoint(const TBezierSegment& S) {
    return S.P1.X == S.P0.X && S.P1.Y == S.P0.Y && S.P2.X == S.P0.X && S.P2.Y == S.P0.Y &&
           S.P3.X == S.P0.X && S.P3.Y == S.P0.Y;
  }

  // The parameter in [t0, 1] where the arc length from the segment's start,
  // s0 at t0, reaches Target: Newton's method, kept inside a shrinking bracket
  // by bisection where the derivative vanishes or a step leaves it.
  static double ParameterAt(const TBezierSegment& S, double t0, double s0, double Target) {
    double lo = t0, hi = 1.0;
    double L = 0.0;
    BezierTangent(S, t0, L);
    double t = L > 0.0 ? std::min(t0 + (Target - s0) / L, 1.0) : 0.5 * (t0 + 1.0);
    for (int i = 0; i < 100; ++i) {
      const double gap = s0 + BezierArcLength(S, t0, t) - Target;
      if (std::fabs(gap) <= 1e-15 * std::max(1.0, Target)) return t;
      (gap > 0.0 ? hi : lo) = t;
      BezierTangent(S, t, L);
      double next = L > 0.0 ? t - gap / L : 0.5 * (lo + hi);
      if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
      if (next == t) return t;
      t = next;
    }
    return t;
  }

  const std::vector<TBezierSegment>& Segments;
  std::size_t Count;
  double Ds;  // step length, model units
};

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

// Walks a chain of Bezier segments in steps of (nearly) equal arc length Ds.
// Counting and filling the path table walk the chain in exactly the same way,
// so that both see the same samples; they differ only in what they do with a
// sample (the visitor).
//
// Each step advances the parameter by Ds / L, L being the length of the
// derivative where the step begins (a first-order estimate of the arc length).
// A step that leaves a segment (t reaches 1) is taken back; the arc length
// left between the last sample inside the segment and the segment's end, R,
// is carried into the next segment, whose first sample is placed Ds - R past
// its start. To make the next step recognisable as that first step, the
// parameter is carried as t_last - 1, a negative number. If a segment is
// shorter than the rest of a step it gets no sample, and R becomes that
// segment's own estimated length.
//
// The visitor provides
//   bool Step(const TBezierSegment& Segment, double t, TVector2D D, double L):
//     a sample at parameter t of Segment; D and L are the derivative and its
//     length where the step began. Returns false to end the walk early.
//   void TakeBack(): the last sample left its segment and does not count.
class TArcLengthWalker {
 public:
  TArcLengthWalker(const std::vector<TBezierSegment>& Segments, std::size_t Count, double Ds)
      : Segments(Segments), Count(std::min(Count, Segments.size())), Ds(Ds) {}

  // Runs the walk. Refuses (and stops) at a derivative that is zero or not
  // finite, where a step would not advance the parameter by a finite amount.
  template <typename TVisitor>
  TStatus Run(TVisitor& Visitor) {
    double t = 0.0;   // parameter in the current segment; negative right after a joint
    double dt = 0.0;  // the last parameter increment
    double L = 0.0;   // length of the derivative last evaluated, model units per unit t
    double R = 0.0;   // carry: arc length left at the end of the previous segment
    for (std::size_t k = 0; k < Count; ++k) {
      const TBezierSegment& Segment = Segments[k];
      // Its derivative would vanish only up to rounding, and a step would
      // jump over it with a parameter speed of rounding noise.
      if (IsPoint(Segment)) {
        return TStatus::Error("Segment " + std::to_string(k + 1) + " of " + std::to_string(Count) +
                              " of the path has zero length (all its control points are at (" +
                              ValueText(Segment.P0.X) + ", " + ValueText(Segment.P0.Y) +
                              ")); a segment must be longer than 0 to be sampled.");
      }
      while (t < 1.0) {
        const double Start = t;  // where this step begins
        const TVector2D D = BezierTangent(Segment, Start, L);
        // A zero or non-finite derivative (a segment of zero length, or one
        // whose parameter speed is beyond the range of double) gives no step.
        bool Advances = L > 0.0 && std::isfinite(L);
        if (Advances) {
          if (Start < 0.0) {
            // R may exceed Ds by a rounding error; a step never runs backward.
            dt = std::max(Ds - R, 0.0) / L;
            t = dt;
          } else {
            dt = Ds / L;
            t = Start + dt;
          }
          Advances = std::isfinite(t);
        }
        if (!Advances) {
          return TStatus::Error("Segment " + std::to_string(k + 1) + " of " +
                                std::to_string(Count) +
                                " of the path cannot be stepped along: the length of its "
                                "derivative must be greater than 0 and finite (got " +
                                ValueText(L) + " at parameter " + ValueText(Start) +
                                "). A segment of zero length cannot be sampled.");
        }
        if (!Visitor.Step(Segment, t, D, L)) return TStatus::Ok();
      }
      Visitor.TakeBack();
      t = t - dt;         // t_last, the last parameter inside the segment
      R = (1.0 - t) * L;  // with L where the leaving step began
      t = t - 1.0;        // marks the first step of the next segment
    }
    Remainder = R;
    return TStatus::Ok();
  }

  // After a complete walk: the arc length between the last sample and the end
  // of the path, model units.
  double Remainder = 0.0;

 private:
  static bool IsPoint(const TBezierSegment& S) {
    return S.P1.X == S.P0.X && S.P1.Y == S.P0.Y && S.P2.X == S.P0.X && S.P2.Y == S.P0.Y &&
           S.P3.X == S.P0.X && S.P3.Y == S.P0.Y;
  }

  const std::vector<TBezierSegment>& Segments;
  std::size_t Count;
  double Ds;  // step length, model units
};

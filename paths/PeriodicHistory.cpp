// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeriodicHistory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "BezierGeometry.h"
#include "TPathGeneration.h"
#include "TUndulatorArc.h"

namespace {

TBezierSegment Shifted(TBezierSegment S, TVector2D By) {
  for (TVector2D* P : {&S.P0, &S.P1, &S.P2, &S.P3}) {
    P->X += By.X;
    P->Y += By.Y;
  }
  return S;
}

}  // namespace

TStatus PeriodicHistory(const TPath& Path, double Ds, double Speed, int32_t Count,
                        TPeriodicHistory& Out) {
  const int32_t first = Path.PeriodFirstSegment, pieces = Path.PeriodSegmentCount;
  if (pieces <= 0 || first < 0 || first + pieces > Path.SegmentCount ||
      Path.Segments.size() < static_cast<size_t>(Path.SegmentCount)) {
    return TStatus::Error("The path has no part that repeats.");
  }
  if (Count < 1) return TStatus::Error("A history needs at least one step.");
  if (!(std::isfinite(Ds) && Ds > 0.0)) return TStatus::Error("The step must be greater than 0.");

  // Entry k lies (k + 1) Ds along the path (the sampler's rule); the first
  // entry on the periodic part is Ahead of arc past its start.
  std::optional<TUndulatorArc> law;
  if (Path.Wiggler) law.emplace(*Path.Wiggler);
  double lead = 0.0;
  if (law) {
    lead = law->LeadInLength();
  } else {
    for (int32_t k = 0; k < first; ++k) lead += BezierArcLength(Path.Segments[k], 0.0, 1.0);
  }
  const double slack = 1e-9 * Ds;
  const auto start = static_cast<int32_t>(std::ceil((lead - slack) / Ds)) - 1;
  if (start < 0 || start > Path.StepCount - 2) {
    return TStatus::Error("No entry of the path lies on its part that repeats.");
  }
  const double ahead = std::max(0.0, (start + 1) * Ds - lead);
  if (law) {
    // The undulator's law continued back along its orbit, as its table is
    // sampled.
    Out.StartEntry = start;
    Out.Before.resize(static_cast<size_t>(Count));
    for (int32_t j = 1; j <= Count; ++j) {
      Out.Before[static_cast<size_t>(Count - j)] = law->OnOrbit(ahead - j * Ds, Speed);
    }
    return TStatus::Ok();
  }

  const TBezierSegment& head = Path.Segments[static_cast<size_t>(first)];
  const TBezierSegment& tail = Path.Segments[static_cast<size_t>(first + pieces - 1)];
  const TVector2D drift{tail.P3.X - head.P0.X, tail.P3.Y - head.P0.Y};
  double period = 0.0;
  for (int32_t k = first; k < first + pieces; ++k)
    period += BezierArcLength(Path.Segments[static_cast<size_t>(k)], 0.0, 1.0);

  // Copies reaching more than Count steps back; before them a straight piece
  // along the period's starting tangent, Gap long, so that the walk, which
  // samples Ds, 2 Ds, ... from the chain's start, lands on the arc lengths
  // Ahead - j Ds of the history.
  const auto copies = static_cast<int32_t>(std::ceil((Count + 1.0) * Ds / period)) + 1;
  const double behind = copies * period + ahead;  // from the first copy's start to StartEntry
  // (A gap too short to be a segment of its own becomes a step longer.)
  double gap = Ds - std::fmod(behind, Ds);
  if (gap < 1e-6 * Ds) gap += Ds;
  double length = 0.0;
  const TVector2D tangent = BezierTangent(head, 0.0, length);
  if (!(length > 0.0)) return TStatus::Error("The path's period starts without a direction.");
  const TVector2D origin{head.P0.X - copies * drift.X, head.P0.Y - copies * drift.Y};

  TPathGeneration chain;
  std::vector<TBezierSegment>& segments = chain.Path.Segments;
  segments.push_back(MakeStraightSegment(
      {origin.X - gap * tangent.X / length, origin.Y - gap * tangent.Y / length}, origin));
  for (int32_t m = copies; m >= 1; --m) {
    const TVector2D back{-m * drift.X, -m * drift.Y};
    for (int32_t k = first; k < first + pieces; ++k)
      segments.push_back(Shifted(Path.Segments[static_cast<size_t>(k)], back));
  }
  chain.Path.SegmentCount = static_cast<int32_t>(segments.size());

  // The last sample is Ds of arc before StartEntry: (gap + behind) / Ds - 1
  // steps from the chain's start, a whole number by the choice of the gap.
  const auto samples = static_cast<int32_t>(std::llround((gap + behind) / Ds)) - 1;
  std::vector<TPathStep> steps(static_cast<size_t>(samples));
  int32_t written = 0;
  if (TStatus filled = chain.FillSteps(samples, Ds, Speed, steps, written); !filled) return filled;
  if (written != samples || samples < Count) {
    return TStatus::Error("The history of the path's period could not be sampled (" +
                          std::to_string(written) + " of " + std::to_string(samples) + " steps).");
  }
  Out.StartEntry = start;
  Out.Before.assign(steps.end() - Count, steps.end());
  return TStatus::Ok();
}

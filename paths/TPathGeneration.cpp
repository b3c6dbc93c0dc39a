// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPathGeneration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "BezierGeometry.h"
#include "TArcLengthWalker.h"
#include "TUndulatorArc.h"
#include "ValueText.h"

namespace {

// Counts the samples of the path.
class TStepCounter {
 public:
  bool Step(const TBezierSegment&, double) {
    ++Count;
    // Beyond the limit the table would be too large: stop walking.
    if (Count > TPathGeneration::MaxStepCount) {
      TooMany = true;
      return false;
    }
    return true;
  }

  int32_t Count = 0;
  bool TooMany = false;
};

// Writes sample k (the (k+1)-th step from the start) into entry k.
class TStepWriter {
 public:
  TStepWriter(std::vector<TPathStep>& Steps, int32_t N, double Speed)
      : Steps(Steps), N(N), Speed(Speed) {}

  bool Step(const TBezierSegment& Segment, double t) {
    ++Index;
    if (Index >= N) return false;
    const TVector2D P = BezierPoint(Segment, t);
    // The direction of motion where the entry lies, so that a row is emitted
    // with the velocity the charge has at the place and instant of its
    // emission. The walker never samples where the tangent vanishes (at a
    // cusp the arc length does not grow), but a zero stays a zero.
    double L = 0.0;
    const TVector2D D = BezierTangent(Segment, t, L);
    const TVector2D U = L > 0.0 ? TVector2D{D.X / L, D.Y / L} : TVector2D{};
    // At a constant speed the acceleration is the speed squared times the
    // curvature vector.
    const TVector2D C = BezierCurvature(Segment, t);
    Steps[static_cast<std::size_t>(Index)] =
        TPathStep{P.X, P.Y, U.X, U.Y, Speed, Speed * Speed * C.X, Speed * Speed * C.Y};
    Written = Index + 1;
    return true;
  }

  int32_t Written = 0;

 private:
  std::vector<TPathStep>& Steps;
  int32_t N;
  double Speed;
  int32_t Index = -1;
};

// A sample that falls within rounding of the path's end is taken there.
constexpr double EndSlack = 1e-12;  // of a step

TStatus TooManySteps(double Ds) {
  return TStatus::Error("The path needs more than " +
                        std::to_string(TPathGeneration::MaxStepCount) + " steps of length " +
                        ValueText(Ds) + " (at most " +
                        std::to_string(TPathGeneration::MaxStepCount) +
                        " are possible); choose a higher speed or a shorter path.");
}

}  // namespace

TStatus TPathGeneration::CountSteps(double Ds, int32_t& Count, double& Remainder) const {
  if (Path.Wiggler) {
    // The samples Ds, 2 Ds, ... of the undulator's law that fall inside it.
    const double length = TUndulatorArc(*Path.Wiggler).Length();
    const double fitting = std::floor((length + EndSlack * Ds) / Ds);
    if (!(fitting < MaxStepCount)) return TooManySteps(Ds);
    Count = static_cast<int32_t>(fitting);
    Remainder = std::clamp(length - fitting * Ds, 0.0, Ds);
    return TStatus::Ok();
  }
  TArcLengthWalker Walker(Path.Segments, static_cast<std::size_t>(std::max(Path.SegmentCount, 0)),
                          Ds);
  TStepCounter Counter;
  const TStatus Status = Walker.Run(Counter);
  if (!Status) return Status;
  if (Counter.TooMany || Counter.Count >= MaxStepCount) return TooManySteps(Ds);
  Count = Counter.Count;
  Remainder = Walker.Remainder;
  return TStatus::Ok();
}

TStatus TPathGeneration::FillSteps(int32_t N, double Ds, double Speed,
                                   std::vector<TPathStep>& Steps, int32_t& Written) const {
  TArcLengthWalker Walker(Path.Segments, static_cast<std::size_t>(std::max(Path.SegmentCount, 0)),
                          Ds);
  const int32_t Capacity = static_cast<int32_t>(
      std::min<std::size_t>(Steps.size(), static_cast<std::size_t>(std::max(N, 0))));
  if (Path.Wiggler) {
    const TUndulatorArc Arc(*Path.Wiggler);
    const double Length = Arc.Length();
    Written = 0;
    for (int32_t k = 0; k < Capacity; ++k) {
      const double s = static_cast<double>(k + 1) * Ds;
      if (s > Length + EndSlack * Ds) break;
      Steps[static_cast<std::size_t>(k)] = Arc.At(std::min(s, Length), Speed);
      Written = k + 1;
    }
    return TStatus::Ok();
  }
  TStepWriter Writer(Steps, Capacity, Speed);
  const TStatus Status = Walker.Run(Writer);
  Written = Writer.Written;
  return Status;
}

void TPathGeneration::ScalePath(double Factor) {
  if (Path.Wiggler) Path.Wiggler->Scale *= Factor;
  for (TBezierSegment& S : Path.Segments) {
    for (TVector2D* P : {&S.P0, &S.P1, &S.P2, &S.P3}) {
      P->X *= Factor;
      P->Y *= Factor;
    }
  }
}

TStatus TPathGeneration::BuildSteps(double Ds, double Speed) {
  if (!(std::isfinite(Ds) && Ds > 0.0)) {
    return TStatus::Error("The step length must be a finite number greater than 0 (got " +
                          ValueText(Ds) + ").");
  }
  if (!(std::isfinite(Speed) && Speed >= 0.0)) {
    return TStatus::Error("The particle speed must be 0 or more (got " + ValueText(Speed) + ").");
  }
  if (Path.SegmentCount <= 0 ||
      Path.Segments.size() < static_cast<std::size_t>(Path.SegmentCount)) {
    return TStatus::Error("There is no trajectory to sample: choose a trajectory first.");
  }

  int32_t Count = 0;
  double R = 0.0;  // arc length past the last sample, model units
  TStatus Status = CountSteps(Ds, Count, R);
  if (!Status) return Status;
  // Entry 0 lies one step past the start, so a playable entry needs a path at
  // least one step long.
  if (Count < 1) {
    return TStatus::Error("The trajectory is shorter than one step of " + ValueText(Ds) +
                          " (a step must be shorter than the trajectory); choose a lower speed "
                          "or a longer trajectory.");
  }

  int32_t NewStepCount = Count + 1;
  // Shrink the path so that its length is a whole number of steps: the last
  // playable entry then lands on the end point (for a closed path, back on
  // the start, and the loop has no seam). The path is Count x Ds + R long,
  // 0 <= R < Ds, so 1 - 1 / StepCount < Factor <= 1. (The first-order factor,
  // 1 - R / (StepCount x Ds), left up to a quarter of a step per
  // 1 / StepCount at the seam.)
  const double Whole = static_cast<double>(Count) * Ds;
  const double Factor = Whole / (Whole + R);

  std::vector<TBezierSegment> Unscaled = Path.Segments;
  const std::optional<TWigglerLayout> UnscaledWiggler = Path.Wiggler;
  ScalePath(Factor);
  std::vector<TPathStep> NewSteps(static_cast<std::size_t>(NewStepCount));
  int32_t Written = 0;
  Status = FillSteps(NewStepCount, Ds, Speed, NewSteps, Written);
  if (!Status) {
    Path.Segments = std::move(Unscaled);
    Path.Wiggler = UnscaledWiggler;
    return Status;
  }
  // The shrunk path holds exactly Count samples, the last on its end point;
  // entry Count exists but is read by nobody. Should rounding leave a sample
  // out, the table ends with the last entry written, so that every playable
  // entry is a sample of the path.
  if (Written < NewStepCount - 1) {
    if (Written < 2) {
      Path.Segments = std::move(Unscaled);
      Path.Wiggler = UnscaledWiggler;
      return TStatus::Error(
          "The trajectory could not be sampled: it is not longer than one step of " +
          ValueText(Ds) + "; choose a lower speed or a longer trajectory.");
    }
    NewStepCount = Written;
    NewSteps.resize(static_cast<std::size_t>(Written));
  }
  Path.Steps = std::move(NewSteps);
  Path.StepCount = NewStepCount;
  return TStatus::Ok();
}

void TPathGeneration::ProjectToYAxis() {
  for (TPathStep& S : Path.Steps) {
    S.X = 0.0;
    S.DirX = 0.0;
    S.AccelX = 0.0;  // the y part is the projected motion's own
    S.Speed = std::fabs(S.DirY) * S.Speed;
    S.DirY = S.DirY > 0.0 ? 1.0 : -1.0;
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPresetPath.h"

#include <cmath>
#include <string>
#include <utility>

#include "SpeedLimit.h"
#include "TTrajectoryKind.h"
#include "ValueText.h"

// Builds the sampled path of a preset trajectory from its kind and parameter set. PresetSpeed
// picks the speed out of the parameters that belong to the kind, and BuildPresetPath checks that
// speed and the time step before it runs a generator. The generated curve is then sampled in a
// local candidate, which reaches the caller's object only after every step has succeeded, so each
// early return leaves the target untouched.
double PresetSpeed(TTrajectoryKind kind, const TTrajectoryParams& params) {
  switch (kind) {
    case TTrajectoryKind::Line:
      return params.Line.Velocity;
    case TTrajectoryKind::Dipole:
      return params.Dipole.Velocity;
    case TTrajectoryKind::Circle:
      return params.Circle.Velocity;
    case TTrajectoryKind::Racetrack:
      return params.Racetrack.Velocity;
    case TTrajectoryKind::Undulator:
      return params.Undulator.Beta;
    case TTrajectoryKind::Bending:
      return params.Bending.Velocity;
    case TTrajectoryKind::Mouse:
      break;
  }
  return 0.0;
}

TStatus BuildPresetPath(TPathGeneration& target, TTrajectoryKind kind,
                        const TTrajectoryParams& params, double TimeStep) {
  if (!IsPresetKind(kind))
    return TStatus::Error("Moving the charge with the mouse follows no preset path.");
  const double Speed = PresetSpeed(kind, params);
  // The negated form also refuses a NaN, for which every ordered comparison is false.
  if (!(std::isfinite(Speed) && Speed > 0.0)) {
    return TStatus::Error("The particle speed must be greater than 0 (got " + ValueText(Speed) +
                          ").");
  }
  if (!WithinSpeedLimit(Speed)) return TStatus::Error(SpeedRefusal(ExactValueText(Speed)));
  if (!(std::isfinite(TimeStep) && TimeStep > 0.0)) {
    return TStatus::Error("The time step must be greater than 0 (got " + ValueText(TimeStep) +
                          ").");
  }

  TPathGeneration Candidate;
  TStatus Status;
  switch (kind) {
    case TTrajectoryKind::Line:
      Status = Candidate.GenerateLine(params.Line.StartX, params.Line.StopX);
      break;
    case TTrajectoryKind::Dipole:
      // The swing spans twice the amplitude: it is the radius of the
      // generating circle.
      if (!(std::isfinite(params.Dipole.Amplitude) && params.Dipole.Amplitude != 0.0)) {
        return TStatus::Error(
            "The dipole oscillation amplitude must be a number other than 0 (got " +
            ValueText(params.Dipole.Amplitude) + ").");
      }
      // The circle is centred on the origin, so its projection swings evenly about y = 0: an
      // amplitude of 0.05 gives y from -0.05 to 0.05.
      Status = Candidate.GenerateCircle(0.0, 0.0, params.Dipole.Amplitude);
      break;
    case TTrajectoryKind::Circle:
      Status = Candidate.GenerateCircle(0.0, 0.0, params.Circle.Radius);
      break;
    case TTrajectoryKind::Racetrack:
      Status = Candidate.GenerateRacetrack(params.Racetrack.Radius, params.Racetrack.Straight);
      break;
    case TTrajectoryKind::Undulator:
      Status = Candidate.GenerateUndulator(params.Undulator.PeriodCount, params.Undulator.Amplitude,
                                           params.Undulator.PeriodLength);
      break;
    case TTrajectoryKind::Bending:
      Status = Candidate.GenerateBending(params.Bending.Radius, params.Bending.Angle);
      break;
    case TTrajectoryKind::Mouse:
      break;
  }
  if (!Status) return Status;

  // The sample spacing is the distance covered in one time step: speed 0.8 with a step of 0.01
  // gives 0.008 model units.
  Status = Candidate.BuildSteps(Speed * TimeStep, Speed);
  if (!Status) return Status;
  // Projection has to follow the sampling: equal steps round the circle become a sinusoidal swing,
  // fastest at the centre, whereas equal steps along the line would give a constant speed.
  if (kind == TTrajectoryKind::Dipole) Candidate.ProjectToYAxis();

  target.Path = std::move(Candidate.Path);
  return TStatus::Ok();
}

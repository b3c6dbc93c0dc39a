#include "TPresetPath.h"

#include <cmath>
#include <string>
#include <utility>

#include "TTrajectoryMode.h"
#include "ValueText.h"

double PresetSpeed(int32_t mode, const TFieldSimulation& params) {
  switch (mode) {
    case tmLine:
      return params.LineVelocity;
    case tmDipole:
      return params.DipoleVelocity;
    case tmCircle:
      return params.CircleVelocity;
    case tmRacetrack:
      return params.RacetrackVelocity;
    case tmUndulator:
      return params.UndulatorBeta;
    case tmBending:
      return params.BendingVelocity;
    default:
      return 0.0;
  }
}

TStatus BuildPresetPath(TPathGeneration& target, int32_t mode, const TFieldSimulation& params) {
  if (!IsPresetMode(mode)) {
    return TStatus::Error("Trajectory mode " + std::to_string(mode) +
                          " has no preset path (the modes with a path are " +
                          std::to_string(tmLine) + " to " + std::to_string(tmBending) + ").");
  }
  const double Speed = PresetSpeed(mode, params);
  if (!(std::isfinite(Speed) && Speed > 0.0)) {
    return TStatus::Error("The particle speed must be greater than 0 (got " + ValueText(Speed) +
                          ").");
  }
  if (!(std::isfinite(params.TimeStep) && params.TimeStep > 0.0)) {
    return TStatus::Error("The time step must be greater than 0 (got " +
                          ValueText(params.TimeStep) + ").");
  }

  TPathGeneration Candidate;
  TStatus Status;
  switch (mode) {
    case tmLine:
      Status = Candidate.GenerateLine(params.LineStart, params.LineStop);
      break;
    case tmDipole:
      // The swing spans twice the amplitude: it is the radius of the
      // generating circle.
      if (!(std::isfinite(params.DipoleAmplitude) && params.DipoleAmplitude != 0.0)) {
        return TStatus::Error(
            "The dipole oscillation amplitude must be a number other than 0 (got " +
            ValueText(params.DipoleAmplitude) + ").");
      }
      Status = Candidate.GenerateCircle(0.0, 0.0, params.DipoleAmplitude);
      break;
    case tmCircle:
      Status = Candidate.GenerateCircle(0.0, 0.0, params.CircleRadius);
      break;
    case tmRacetrack:
      Status = Candidate.GenerateRacetrack(params.RacetrackRadius, params.RacetrackStraight);
      break;
    case tmUndulator:
      Status = Candidate.GenerateUndulator(params.UndulatorPeriodCount, params.UndulatorAmplitude,
                                           params.UndulatorPeriodLength);
      break;
    case tmBending:
      Status = Candidate.GenerateBending(params.BendingRadius, params.BendingAngle);
      break;
  }
  if (!Status) return Status;

  Status = Candidate.BuildSteps(Speed * params.TimeStep, Speed);
  if (!Status) return Status;
  if (mode == tmDipole) Candidate.ProjectToYAxis();

  target.Path = std::move(Candidate.Path);
  return TStatus::Ok();
}

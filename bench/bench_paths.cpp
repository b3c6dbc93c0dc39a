// Building each preset path as its menu command does: generator, sampling
// into the path table (count, rescale, fill) and, for the dipole, the
// projection. Default parameters and model size (TimeStep 0.01).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "TFieldSimulation.h"
#include "TPathGeneration.h"
#include "TPresetPath.h"
#include "TTrajectoryMode.h"

namespace {

void BM_BuildPresetPath(benchmark::State& State) {
  const int32_t Mode = static_cast<int32_t>(State.range(0));
  TFieldSimulation Params;
  Params.TimeStep = 0.01;
  TPathGeneration Target;
  int64_t Entries = 0;
  for (auto _ : State) {
    const TStatus Status = BuildPresetPath(Target, Mode, Params);
    if (!Status) {
      State.SkipWithError(Status.Message().c_str());
      break;
    }
    Entries += Target.Path.StepCount;
    benchmark::DoNotOptimize(Target.Path.Steps.data());
  }
  State.SetLabel(TrajectoryModeName(Mode));
  State.counters["entries"] = static_cast<double>(Target.Path.StepCount);
  State.SetItemsProcessed(Entries);
}

BENCHMARK(BM_BuildPresetPath)
    ->Arg(tmLine)
    ->Arg(tmDipole)
    ->Arg(tmCircle)
    ->Arg(tmRacetrack)
    ->Arg(tmUndulator)
    ->Arg(tmBending);

// Generator and BuildSteps alone, on one object, as a rebuild of the same
// command does (no candidate, no projection).
void BM_GenerateAndBuildSteps(benchmark::State& State) {
  const int32_t Mode = static_cast<int32_t>(State.range(0));
  TFieldSimulation P;
  P.TimeStep = 0.01;
  const double Speed = PresetSpeed(Mode, P);
  TPathGeneration G;
  for (auto _ : State) {
    TStatus Status;
    switch (Mode) {
      case tmLine:
        Status = G.GenerateLine(P.LineStart, P.LineStop);
        break;
      case tmDipole:
        Status = G.GenerateCircle(0.0, 0.0, P.DipoleAmplitude);
        break;
      case tmCircle:
        Status = G.GenerateCircle(0.0, 0.0, P.CircleRadius);
        break;
      case tmRacetrack:
        Status = G.GenerateRacetrack(P.RacetrackRadius, P.RacetrackStraight);
        break;
      case tmUndulator:
        Status = G.GenerateUndulator(P.UndulatorPeriodCount, P.UndulatorAmplitude,
                                     P.UndulatorPeriodLength);
        break;
      case tmBending:
        Status = G.GenerateBending(P.BendingRadius, P.BendingAngle);
        break;
    }
    if (Status) Status = G.BuildSteps(Speed * P.TimeStep, Speed);
    if (!Status) {
      State.SkipWithError(Status.Message().c_str());
      break;
    }
    benchmark::DoNotOptimize(G.Path.Steps.data());
  }
  State.SetLabel(TrajectoryModeName(Mode));
}

BENCHMARK(BM_GenerateAndBuildSteps)
    ->Arg(tmLine)
    ->Arg(tmDipole)
    ->Arg(tmCircle)
    ->Arg(tmRacetrack)
    ->Arg(tmUndulator)
    ->Arg(tmBending);

}  // namespace

BENCHMARK_MAIN();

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

}  // namespace

BENCHMARK_MAIN();

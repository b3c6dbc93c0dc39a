// SPDX-License-Identifier: GPL-3.0-or-later
//
// Building each preset path as its menu command does: generator, sampling
// into the path table (count, rescale, fill) and, for the dipole, the
// projection. Default parameters and model size (TimeStep 0.01).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "TPathGeneration.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"

namespace {

void BM_BuildPresetPath(benchmark::State& State) {
  const auto Mode = static_cast<TTrajectoryKind>(State.range(0));
  const TTrajectoryParams Params;  // the start-up parameters
  const double TimeStep = 0.01;    // the default model
  TPathGeneration Target;
  int64_t Entries = 0;
  for (auto _ : State) {
    const TStatus Status = BuildPresetPath(Target, Mode, Params, TimeStep);
    if (!Status) {
      State.SkipWithError(Status.Message().c_str());
      break;
    }
    Entries += Target.Path.StepCount;
    benchmark::DoNotOptimize(Target.Path.Steps.data());
  }
  State.SetLabel(TrajectoryKindName(Mode));
  State.counters["entries"] = static_cast<double>(Target.Path.StepCount);
  State.SetItemsProcessed(Entries);
}

BENCHMARK(BM_BuildPresetPath)
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Line))
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Dipole))
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Circle))
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Racetrack))
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Undulator))
    ->Arg(static_cast<int64_t>(TTrajectoryKind::Bending));

}  // namespace

BENCHMARK_MAIN();

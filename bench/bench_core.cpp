// SPDX-License-Identifier: GPL-3.0-or-later
//
// The field core against its literal transcription, at the model sizes the
// program offers: Small, Medium and Large presets and the largest custom size.
// Each fast figure sits beside its reference in the same run; compare them as
// ratios, the machine is shared and noisy.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchSupport.h"
#include "TFieldSimulation.h"
#include "TReferenceField.h"

namespace {

struct Size {
  int PointsPerLine, LineCount, NodeInterval;
};
constexpr Size kSizes[] = {{100, 20, 10}, {200, 40, 10}, {400, 40, 20}, {2000, 200, 20}};

// A charge moving at beta 0.9 that turns a little every tick, so every
// emission differs from the last (and, with the precession on, the Thomas
// angle moves every tick).
template <class Field>
void Tick(Field& f, const Size& s, int t, bool Precession = true) {
  f.Pos.X += 0.009 * (t % 2 ? 1 : -1);
  f.Beta = 0.9;
  const double a = 0.05 * t;
  f.BetaDir = TVector2D{std::cos(a), std::sin(a)};
  f.ComputeEmitDirections(s.LineCount, true, Precession);
  f.Advance(s.PointsPerLine, s.LineCount, s.NodeInterval, true);
}

template <class Field>
void Allocate(Field& f, const Size& s) {
  Require(f.AllocateGrid(s.PointsPerLine, s.LineCount, 2.0));
  Require(f.Reset(s.PointsPerLine, s.LineCount, s.NodeInterval, 2.0, {0, 0}, {0.9, 0}, true, true));
}

template <class Field>
void BM_Advance(benchmark::State& state) {
  const Size s = kSizes[state.range(0)];
  Field f;
  Allocate(f, s);
  int t = 0;
  for (auto _ : state) {
    Tick(f, s, ++t);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(s.PointsPerLine) + "x" + std::to_string(s.LineCount));
}

// The fast core's tick with the Thomas precession on (range 1) and off
// (range 0), at the largest size, in the same run.
void BM_AdvancePrecession(benchmark::State& state) {
  const Size s = kSizes[3];
  const bool precession = state.range(0) != 0;
  TFieldSimulation f;
  Allocate(f, s);
  int t = 0;
  for (auto _ : state) {
    Tick(f, s, ++t, precession);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(s.PointsPerLine) + "x" + std::to_string(s.LineCount) +
                 (precession ? " precession on" : " precession off"));
}

template <class Field>
void BM_Reset(benchmark::State& state) {
  const Size s = kSizes[state.range(0)];
  Field f;
  Allocate(f, s);
  for (auto _ : state) {
    Require(f.Reset(s.PointsPerLine, s.LineCount, s.NodeInterval, 2.0, {0.1, 0.0}, {0.9, 0.1}, true,
                    true));
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(s.PointsPerLine) + "x" + std::to_string(s.LineCount));
}

BENCHMARK(BM_Advance<TFieldSimulation>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Advance<TReferenceField>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancePrecession)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset<TFieldSimulation>)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reset<TReferenceField>)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();

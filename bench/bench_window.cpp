// The whole window tick: simulation, field drawing on the 1920 x 1080 main
// chart and the zoomed view, with and without the power pattern window
// following the particle. The two figures of one run show what the pattern
// adds to a tick.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchSupport.h"
#include "TMainWindow.h"
#include "TPatternWindow.h"
#include "TZoomView.h"

namespace {

void BM_WindowTick(benchmark::State& state) {
  const bool pattern = state.range(0) != 0;
  TProgramState program;
  TMainWindow form(program);
  form.CreateRemainingDialogs();
  form.resize(1920, 1080 + 34 + form.menuBar()->sizeHint().height());
  form.show();
  form.OnPause();  // ticks are driven here
  Require(form.Driver.SelectTrajectory(TTrajectoryKind::Circle));
  form.OnReset();
  if (pattern) form.OnShowPowerPattern();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form.OnTick();
    // Paint everything the tick asked for: main chart, zoomed view, pattern.
    QCoreApplication::processEvents();
  }
  state.SetLabel(pattern ? "with power pattern" : "without power pattern");
}

BENCHMARK(BM_WindowTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The whole window tick: simulation, field drawing on the 1920 x 1080 main
// chart and the zoomed view, with and without the power pattern window
// following the particle. The two figures of one run show what the pattern
// adds to a tick.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "TMainForm1.h"
#include "TRadiationPatternForm.h"
#include "TZoomViewForm.h"

namespace {

void BM_WindowTick(benchmark::State& state) {
  const bool pattern = state.range(0) != 0;
  TProgramState program;
  TMainForm1 form(program);
  form.CreateRemainingDialogs();
  form.resize(1920, 1080 + 34 + form.menuBar()->sizeHint().height());
  form.show();
  form.MnuPauseClick();  // ticks are driven here
  form.Driver.SelectTrajectory(tmCircle);
  form.MnuResetClick();
  if (pattern) form.mnuShowPowerPatternClick();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form.Timer1Timer();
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

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The whole window tick against the frame floor, in one run:
//
// - Floor: fill a 1920 x 1080 image and present it through a widget's paint
//   event (update, then the event loop), no simulation: the least any frame
//   of that size can cost.
// - Window tick: OnTick and the repaints it asks for (main chart, zoomed view,
//   pattern window when shown), at the default model (200 x 40, circle, field
//   lines on) and at 2000 x 200 with every layer on and the zoomed view and
//   pattern window shown, with Thomas precession on (as the program starts)
//   and off; and the default model's circle at beta 0.99, whose fast-turning
//   lines get nodes inside the tick; and the default model in the
//   presentation mode (3-pixel lines on the 1920-pixel chart), against the
//   1-pixel tick of the same run; the default model with the radiation
//   field's strength under the lines, against the same; and the default
//   model with the Field Monitor open on four probes, against the same
//   model without it.
// - Tick+frame: the same model's driver tick plus the main frame composed and
//   rasterized into a 1920 x 1080 image without any window: what bench_render
//   measures, here in the same run so the ratios share the machine's load.
//
// Repetitions run interleaved in random order; main() prints each window tick
// as a ratio of the floor and of the tick+frame, from the medians. The
// resident memory of the window is soak_window's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "TFrameComposer.h"
#include "TMainWindow.h"
#include "TMedianReporter.h"
#include "TPatternWindow.h"
#include "TRasterCanvas.h"
#include "TScene.h"
#include "TZoomView.h"

namespace {

constexpr int ChartWidth = 1920;
constexpr int ChartHeight = 1080;

// The models: the default circle, and the largest with everything on screen,
// as the shared scenes of the tests and the help set them up; the largest
// again with Thomas precession off; the default model's circle at beta 0.99,
// whose lines get nodes inside the tick.
enum TBenchModel : int64_t {
  DefaultModel = 0,
  LargestModel = 1,
  LargestNoPrecession = 2,
  FastCircle = 3,
  DefaultPresentation = 4,
  DefaultFieldStrength = 5,
  DefaultMonitor = 6
};

bool IsLargest(TBenchModel Model) {
  return Model == LargestModel || Model == LargestNoPrecession;
}

const char* SceneName(TBenchModel Model) {
  if (IsLargest(Model)) return "largest";
  return Model == FastCircle ? "fast-circle" : "circle";
}

// Applies the model's scene (sizes, circle, layers); the caller resets, then
// StartField runs the field until kinks fill the grid.
void SetUpScene(TProgramState& Program, TSimulationDriver& Driver, TBenchModel Model) {
  const TScene* scene = FindScene(SceneName(Model));
  if (scene == nullptr) Require(TStatus::Error("the benchmark scenes are missing"));
  Require(ApplyScene(*scene, Program, Driver));
  Program.ThomasPrecession = Model != LargestNoPrecession;
  Program.Presentation = Model == DefaultPresentation;
  Program.Layers.FieldStrength =
      Model == DefaultFieldStrength ? TFieldStrength::Radiation : TFieldStrength::Off;
}

void StartField(const TProgramState& Program, TSimulationDriver& Driver) {
  for (int32_t t = 0; t < Program.PointsPerLine; ++t) static_cast<void>(Driver.Tick());
}

// A widget that shows one image, as the chart shows its buffer.
class TFloorWidget : public QWidget {
 public:
  QImage Picture{ChartWidth, ChartHeight, QImage::Format_RGB32};

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), Picture, event->rect());
  }
};

void BM_Floor(benchmark::State& state) {
  TFloorWidget widget;
  widget.setAttribute(Qt::WA_OpaquePaintEvent);
  widget.resize(ChartWidth, ChartHeight);
  widget.show();
  QCoreApplication::processEvents();
  uint32_t shade = 0;
  for (auto _ : state) {
    widget.Picture.fill(QColor::fromRgb(0xFF000000u | (++shade & 0xFF)));
    widget.update();
    QCoreApplication::processEvents();
  }
}

// A window per scene, started once and shared by the repetitions (starting
// the largest model costs 2000 ticks).
struct TWindowScene {
  TProgramState Program;
  TMainWindow Form{Program};
};

// Closed before the application object goes.
std::map<TBenchModel, std::unique_ptr<TWindowScene>> StartedWindows;

TWindowScene& WindowScene(TBenchModel Scene) {
  std::unique_ptr<TWindowScene>& slot = StartedWindows[Scene];
  if (slot) return *slot;
  slot = std::make_unique<TWindowScene>();
  TMainWindow& form = slot->Form;
  form.CreateRemainingDialogs();
  form.resize(ChartWidth, ChartHeight);
  form.show();
  QCoreApplication::processEvents();
  // Whatever the window has around the chart (menu bar, button band, status
  // bar) is added, so that the chart itself is 1920 x 1080.
  const QSize chrome = form.size() - form.FieldChart->size();
  form.resize(QSize(ChartWidth, ChartHeight) + chrome);
  QCoreApplication::processEvents();
  form.OnPause();  // ticks are driven here
  SetUpScene(slot->Program, form.Driver, Scene);
  form.OnReset();
  StartField(slot->Program, form.Driver);
  if (Scene == DefaultMonitor) {
    // Four probes spread over the plot, two of them in the beam's plane.
    slot->Program.Probes = {{0.8, 0.1}, {-0.5, 0.45}, {0.05, -0.5}, {-0.9, -0.2}};
    form.OnShowFieldMonitor();
    QCoreApplication::processEvents();
  }
  if (IsLargest(Scene)) {
    form.ZoomView->show();
    form.OnShowPowerPattern();
    QCoreApplication::processEvents();
    // The zoomed view as it opens on a 1920 x 1080 screen: half its width,
    // a third of its height.
    form.ZoomView->resize(ChartWidth / 2, ChartHeight / 3);
  }
  form.OnTick();
  QCoreApplication::processEvents();
  return *slot;
}

void BM_WindowTick(benchmark::State& state) {
  TMainWindow& form = WindowScene(static_cast<TBenchModel>(state.range(0))).Form;
  if (form.FieldChart->width() != ChartWidth || form.FieldChart->height() != ChartHeight) {
    state.SkipWithError("the main chart is not 1920 x 1080");
    return;
  }
  for (auto _ : state) {
    form.OnTick();
    // Paint everything the tick asked for: main chart, zoomed view, pattern.
    QCoreApplication::processEvents();
  }
  state.counters["paint_buffers"] = form.FieldChart->PaintBufferCount();
}

struct TFrameScene {
  TProgramState Program;
  TSimulationDriver Driver{Program};
  TDisplayList List;
  QImage Image{ChartWidth, ChartHeight, QImage::Format_RGB32};
};

TFrameScene& FrameScene(TBenchModel Scene) {
  static std::map<TBenchModel, std::unique_ptr<TFrameScene>> started;
  std::unique_ptr<TFrameScene>& slot = started[Scene];
  if (slot) return *slot;
  slot = std::make_unique<TFrameScene>();
  slot->Program.AspectRatio = static_cast<double>(ChartHeight) / ChartWidth;
  SetUpScene(slot->Program, slot->Driver, Scene);
  static_cast<void>(slot->Driver.Reset());
  StartField(slot->Program, slot->Driver);
  return *slot;
}

void BM_TickAndFrame(benchmark::State& state) {
  TFrameScene& s = FrameScene(static_cast<TBenchModel>(state.range(0)));
  TPlotFrame frame;
  frame.XAxis = TAxisMap{ChartWidth / 2.0, ChartWidth / 2.0};    // -1 at 0, +1 at 1920
  frame.YAxis = TAxisMap{ChartHeight / 2.0, -ChartWidth / 2.0};  // equal scales, y upward
  frame.Bounds = TPixelRect{0, 0, ChartWidth - 1, ChartHeight - 1};
  frame.MaxPiecePx = s.Program.MaxPiecePx;
  for (auto _ : state) {
    static_cast<void>(s.Driver.Tick());
    TFrameComposer::ComposeMainFrame(s.Program.Field, s.Program.Trajectory.Path,
                                     s.Program.PointsPerLine, s.Program.LineCount, frame,
                                     ShownLayers(s.Program), s.List);
    s.Image.fill(Qt::black);
    TRasterCanvas canvas(reinterpret_cast<uint32_t*>(s.Image.bits()), s.Image.width(),
                         s.Image.height(), static_cast<int32_t>(s.Image.bytesPerLine() / 4));
    canvas.Draw(s.List);
    benchmark::DoNotOptimize(s.Image.constBits());
  }
}

BENCHMARK(BM_Floor)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->MinTime(0.3)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_WindowTick)
    ->Arg(DefaultModel)
    ->Arg(LargestModel)
    ->Arg(LargestNoPrecession)
    ->Arg(FastCircle)
    ->Arg(DefaultPresentation)
    ->Arg(DefaultFieldStrength)
    ->Arg(DefaultMonitor)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAndFrame)
    ->Arg(DefaultModel)
    ->Arg(LargestModel)
    ->Arg(LargestNoPrecession)
    ->Arg(FastCircle)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Unit(benchmark::kMillisecond);

// Each window tick as a ratio of the floor and of the tick+frame, from the
// medians of this run.
void PrintRatios(const TMedianReporter& Reporter) {
  const TMedianReporter::TTimes* floor = Reporter.Find("BM_Floor", "");
  if (floor == nullptr) return;
  std::printf("floor (median): %.3f ms real, %.3f ms cpu\n", floor->Real, floor->Cpu);
  const char* const names[] = {"default 200 x 40",
                               "2000 x 200, all layers, all windows, Thomas precession on",
                               "2000 x 200, all layers, all windows, Thomas precession off",
                               "default 200 x 40, circle at beta 0.99"};
  for (const char* scene : {"0", "1", "2", "3"}) {
    const TMedianReporter::TTimes* window = Reporter.Find("BM_WindowTick", scene);
    const TMedianReporter::TTimes* frame = Reporter.Find("BM_TickAndFrame", scene);
    if (window == nullptr || frame == nullptr) continue;
    std::printf(
        "%s: window tick %.3f ms real (%.2fx floor), tick+frame %.3f ms real; "
        "window / (floor + tick+frame) %.2f; (window - floor) / tick+frame %.2f; "
        "cpu: window %.3f ms (%.2fx floor cpu)\n",
        names[scene[0] - '0'], window->Real, window->Real / floor->Real, frame->Real,
        window->Real / (floor->Real + frame->Real), (window->Real - floor->Real) / frame->Real,
        window->Cpu, window->Cpu / floor->Cpu);
  }
  const TMedianReporter::TTimes* slow = Reporter.Find("BM_WindowTick", "0");
  const TMedianReporter::TTimes* fast = Reporter.Find("BM_WindowTick", "3");
  if (slow != nullptr && fast != nullptr) {
    std::printf("circle at beta 0.99 / at beta 0.9, window tick: %.2f\n", fast->Real / slow->Real);
  }
  const TMedianReporter::TTimes* wide = Reporter.Find("BM_WindowTick", "4");
  if (slow != nullptr && wide != nullptr) {
    std::printf("presentation (3-pixel lines) / 1-pixel, default model, window tick: %.2f\n",
                wide->Real / slow->Real);
  }
  const TMedianReporter::TTimes* strength = Reporter.Find("BM_WindowTick", "5");
  if (slow != nullptr && strength != nullptr) {
    std::printf(
        "field strength (radiation) on / off, default model, window tick: %.2f (%.3f ms, %.0f "
        "ticks per second, against %.3f ms)\n",
        strength->Real / slow->Real, strength->Real, 1000.0 / strength->Real, slow->Real);
  }
  const TMedianReporter::TTimes* monitor = Reporter.Find("BM_WindowTick", "6");
  if (slow != nullptr && monitor != nullptr) {
    std::printf("Field Monitor open, four probes / closed, default model, window tick: %.3f\n",
                monitor->Real / slow->Real);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  StartedWindows.clear();
  benchmark::Shutdown();
  return 0;
}

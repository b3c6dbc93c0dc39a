// SPDX-License-Identifier: GPL-3.0-or-later
//
// One animation tick plus one full repaint of the main chart, field lines and
// wavefronts on, for a charge circling at beta 0.9 (radius 0.2) after PointsPerLine
// ticks, when kinks fill the whole grid. The chart is a 1920 x 1080 image
// spanning x -1..+1 and y -0.5625..+0.5625 (equal scales), MaxPiecePx 10.
//
// Ours: the ring-buffer core, the stroke builder's display list and the
// raster canvas writing into the image's bits. Literal: the row-shifting
// reference core and a literal transcription of the drawing that hands every
// stroke and arc piece to QPainter::drawLine. Both clear the image first, as
// a repaint does. main() prints the ratio of the medians. The default model's
// circle is also timed at beta 0.9 and 0.99 (ours only), whose lines turn
// fast enough to get nodes inside the tick.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "Constants.h"
#include "TFieldSimulation.h"
#include "TFrameComposer.h"
#include "TMedianReporter.h"
#include "TPathGeneration.h"
#include "TRasterCanvas.h"
#include "TReferenceField.h"
#include "TRetardedField.h"
#include "TVector2D.h"

namespace {

constexpr int ImageWidth = 1920;
constexpr int ImageHeight = 1080;
constexpr int32_t NodeInterval = 20;
constexpr double FieldLineLength = 2.0;

TPlotFrame ChartFrame() {
  TPlotFrame frame;
  frame.XAxis = TAxisMap{ImageWidth / 2.0, ImageWidth / 2.0};    // -1 at 0, +1 at 1920
  frame.YAxis = TAxisMap{ImageHeight / 2.0, -ImageWidth / 2.0};  // equal scale, y upward
  frame.Bounds = TPixelRect{0, 0, ImageWidth - 1, ImageHeight - 1};
  frame.MaxPiecePx = 10;
  return frame;
}

TPath CirclePath(double TimeStep, double Beta) {
  TPathGeneration generation;
  if (!generation.GenerateCircle(0.0, 0.0, 0.2) || !generation.BuildSteps(Beta * TimeStep, Beta)) {
    std::fprintf(stderr, "circle path refused\n");
    std::exit(1);
  }
  return generation.Path;
}

// Plays the path table with wrap-around, as the circle mode does.
template <class Field>
void Tick(Field& Sim, const TPath& Path, int32_t& Index, int32_t PointsPerLine, int32_t LineCount) {
  if (++Index > Path.StepCount - 2) Index = 0;
  const TPathStep& step = Path.Steps[static_cast<size_t>(Index)];
  Sim.Pos = TVector2D{step.X, step.Y};
  Sim.Beta = step.Speed;
  Sim.BetaDir = TVector2D{step.DirX, step.DirY};
  Sim.ComputeEmitDirections(LineCount, true, true);
  Sim.Advance(PointsPerLine, LineCount, NodeInterval, true);
}

// A field reset on the path's first entry and run for PointsPerLine ticks.
template <class Field>
void StartField(Field& Sim, const TPath& Path, int32_t& Index, int32_t PointsPerLine,
                int32_t LineCount) {
  Require(Sim.AllocateGrid(PointsPerLine, LineCount, FieldLineLength));
  Require(Sim.Reset(PointsPerLine, LineCount, NodeInterval, FieldLineLength,
                    TVector2D{Path.Steps[0].X, Path.Steps[0].Y}, TVector2D{}, true, true));
  Index = 0;
  for (int32_t t = 0; t < PointsPerLine; ++t) Tick(Sim, Path, Index, PointsPerLine, LineCount);
}

// --- The literal drawing: one QPainter::drawLine per stroke -----------------

struct LiteralChart {
  TPlotFrame Frame;
  QPainter* Canvas;

  QPoint Pixel(double X, double Y) const {
    return QPoint(static_cast<int>(std::floor(Frame.XAxis.Offset + Frame.XAxis.Scale * X + 0.5)),
                  static_cast<int>(std::floor(Frame.YAxis.Offset + Frame.YAxis.Scale * Y + 0.5)));
  }
  bool Visible(QPoint P) const {
    return PointInRect(P.x(), P.y(), Frame.Bounds.Left, Frame.Bounds.Top, Frame.Bounds.Right,
                       Frame.Bounds.Bottom);
  }

  void Arc(const TFieldNode& A, const TFieldNode& B, double R, QPoint Start) const {
    const double l = Frame.YAxis.ToValue(Frame.MaxPiecePx) - Frame.YAxis.ToValue(0.0);
    const double s = l / R;
    double ta = A.Angle, tb = B.Angle;
    if (tb - ta > Pi) ta += TwoPi;
    if (ta - tb > Pi) tb += TwoPi;
    const int32_t t =
        std::min(static_cast<int32_t>(std::trunc(std::fabs(ta - tb) / std::fabs(s))) + 1, 20);
    QPoint previous = Start;
    for (int32_t k = 0; k <= t; ++k) {
      const double theta = Lerp(k, t, ta, tb);
      const double x0 = Lerp(k, t, A.EmitX, B.EmitX);
      const double y0 = Lerp(k, t, A.EmitY, B.EmitY);
      const double rho = Lerp(k, t, A.Radius, B.Radius);
      const QPoint q = Pixel(x0 + rho * std::cos(theta), y0 + rho * std::sin(theta));
      if (Visible(previous) || Visible(q)) Canvas->drawLine(previous, q);
      previous = q;
    }
  }

  void Segment(const TFieldNode& A, const TFieldNode& B, double R) const {
    const QPoint a = Pixel(A.X, A.Y);
    const QPoint b = Pixel(B.X, B.Y);
    if (std::abs(b.x() - a.x()) <= Frame.MaxPiecePx &&
        std::abs(b.y() - a.y()) <= Frame.MaxPiecePx) {
      Canvas->drawLine(a, b);
    } else {
      Arc(A, B, R, a);
    }
  }

  void PlotEFieldLine(const TReferenceField& F, int32_t PointsPerLine, int32_t LineCount) const {
    Canvas->setPen(QColor(0, 200, 255));
    for (int32_t j = 0; j < LineCount; ++j) {
      for (int32_t i = 1; i < PointsPerLine; ++i) {
        Segment(F.Nodes[i - 1][j], F.Nodes[i][j], F.Nodes[i][j].Radius);
      }
      const TFieldNode& last = F.Nodes[PointsPerLine - 1][j];
      const TFieldNode& farEnd = F.Nodes[PointsPerLine][j];
      Canvas->drawLine(Pixel(last.X, last.Y), Pixel(farEnd.X, farEnd.Y));
    }
    const QPoint p = Pixel(F.Nodes[0][0].X, F.Nodes[0][0].Y);
    Canvas->setBrush(QColor(0, 0, 255));
    Canvas->setPen(QColor(255, 0, 0));
    Canvas->drawEllipse(QRect(p.x() - 5, p.y() - 5, 10, 10));
  }

  void PlotWavefronts(const TReferenceField& F, int32_t PointsPerLine, int32_t LineCount) const {
    Canvas->setPen(QColor(255, 100, 150));
    for (int32_t i = 1; i < PointsPerLine; ++i) {
      for (int32_t j = 0; j < LineCount; ++j) {
        if (F.Nodes[i][j].IsNodePoint)
          Segment(F.Nodes[i][j], F.Nodes[i][j + 1], F.Nodes[i][j].Radius);
      }
    }
  }
};

void DrawLiteral(const TReferenceField& Field, int32_t PointsPerLine, int32_t LineCount,
                 QImage& Image) {
  Image.fill(Qt::black);
  QPainter painter(&Image);
  const LiteralChart chart{ChartFrame(), &painter};
  chart.PlotEFieldLine(Field, PointsPerLine, LineCount);
  chart.PlotWavefronts(Field, PointsPerLine, LineCount);
}

void DrawOurs(const TFieldSimulation& Sim, const TPath& Path, int32_t PointsPerLine,
              int32_t LineCount, TDisplayList& List, QImage& Image) {
  TFrameComposer::ComposeMainFrame(Sim, Path, PointsPerLine, LineCount, ChartFrame(),
                                   TLayerSwitches{true, true, false, false}, List);
  Image.fill(Qt::black);
  TRasterCanvas canvas(reinterpret_cast<uint32_t*>(Image.bits()), Image.width(), Image.height(),
                       static_cast<int32_t>(Image.bytesPerLine() / 4));
  canvas.Draw(List);
}

// The fields of one model size, started once and shared by the repetitions
// (a start costs 2 x PointsPerLine ticks, seconds for the literal core at 2000 x 200).
struct TScenario {
  TPath Path;
  TFieldSimulation Sim;
  int32_t SimIndex = 0;
  TReferenceField Reference;
  int32_t ReferenceIndex = 0;
  int64_t PixelsDiffering = 0;  // between the two pictures of the start
};

// BetaMilli: the circle's speed in thousandths of the wave speed.
TScenario& Scenario(int32_t PointsPerLine, int32_t LineCount, int32_t BetaMilli = 900) {
  static std::map<std::tuple<int32_t, int32_t, int32_t>, std::unique_ptr<TScenario>> started;
  std::unique_ptr<TScenario>& slot = started[{PointsPerLine, LineCount, BetaMilli}];
  if (slot) return *slot;
  slot = std::make_unique<TScenario>();
  TScenario& s = *slot;
  Require(s.Sim.AllocateGrid(PointsPerLine, LineCount, FieldLineLength));
  s.Path = CirclePath(s.Sim.TimeStep, BetaMilli / 1000.0);
  StartField(s.Sim, s.Path, s.SimIndex, PointsPerLine, LineCount);
  StartField(s.Reference, s.Path, s.ReferenceIndex, PointsPerLine, LineCount);

  // How far the fast picture is from the literal one: Qt clips strokes that
  // leave the image in floating point, which may move a pixel of them.
  QImage ours(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  QImage literal(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  TDisplayList list;
  DrawOurs(s.Sim, s.Path, PointsPerLine, LineCount, list, ours);
  DrawLiteral(s.Reference, PointsPerLine, LineCount, literal);
  for (int y = 0; y < ImageHeight; ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(ours.constScanLine(y));
    const auto* b = reinterpret_cast<const uint32_t*>(literal.constScanLine(y));
    for (int x = 0; x < ImageWidth; ++x) s.PixelsDiffering += a[x] != b[x] ? 1 : 0;
  }
  return s;
}

// Our tick+frame; the third argument is the circle's speed in thousandths of
// the wave speed (at 0.99 the lines behind the charge turn by up to 3.5 rad a
// tick and get nodes inside it).
void BM_TickAndFrameOurs(benchmark::State& State) {
  const auto isize = static_cast<int32_t>(State.range(0));
  const auto jsize = static_cast<int32_t>(State.range(1));
  TScenario& s = Scenario(isize, jsize, static_cast<int32_t>(State.range(2)));
  TDisplayList list;
  QImage image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    Tick(s.Sim, s.Path, s.SimIndex, isize, jsize);
    DrawOurs(s.Sim, s.Path, isize, jsize, list, image);
    benchmark::DoNotOptimize(image.constBits());
  }
  size_t strokes = 0;
  for (const TDrawLayer& layer : list.Layers) strokes += layer.Strokes.size();
  State.counters["strokes"] = static_cast<double>(strokes);
  State.counters["inner_nodes"] = static_cast<double>(s.Sim.SubNodeCount());
  State.counters["pixels_differing"] = static_cast<double>(s.PixelsDiffering);
}

void BM_TickAndFrameLiteral(benchmark::State& State) {
  const auto isize = static_cast<int32_t>(State.range(0));
  const auto jsize = static_cast<int32_t>(State.range(1));
  TScenario& s = Scenario(isize, jsize, static_cast<int32_t>(State.range(2)));
  QImage image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    Tick(s.Reference, s.Path, s.ReferenceIndex, isize, jsize);
    DrawLiteral(s.Reference, isize, jsize, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The arguments of the thread benchmarks: points per line, lines, and 1 for
// two threads.
struct TThreadArgs {
  int32_t Points;
  int32_t Lines;
  bool Two;
};
TThreadArgs ThreadArgs(const benchmark::State& State) {
  return {static_cast<int32_t>(State.range(0)), static_cast<int32_t>(State.range(1)),
          State.range(2) != 0};
}

// The stroke building alone (field lines and wavefronts of the frame above),
// on one thread (arg 0) and on two (arg 1), for the sizes where the second
// thread starts to pay and where it matters.
void BM_StrokeThreads(benchmark::State& State) {
  const auto [isize, jsize, two] = ThreadArgs(State);
  TScenario& s = Scenario(isize, jsize);
  TDisplayList list;
  for (auto _ : State) {
    TFrameComposer::ComposeMainFrame(s.Sim, s.Path, isize, jsize, ChartFrame(),
                                     TLayerSwitches{true, true, false, false}, list, {}, two);
    benchmark::DoNotOptimize(list.Layers.data());
  }
  size_t strokes = 0;
  for (const TDrawLayer& layer : list.Layers) strokes += layer.Strokes.size();
  State.counters["strokes"] = static_cast<double>(strokes);
  State.SetLabel(two ? "two threads" : "one thread");
}

// Drawing a built frame into the 1920 x 1080 image on one thread (arg 0) or
// on two, each drawing its half of the rows.
void BM_RasterThreads(benchmark::State& State) {
  const auto [isize, jsize, two] = ThreadArgs(State);
  TScenario& s = Scenario(isize, jsize);
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(s.Sim, s.Path, isize, jsize, ChartFrame(),
                                   TLayerSwitches{true, true, true, true}, list);
  QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  TRasterCanvas canvas(reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                       static_cast<int32_t>(image.bytesPerLine() / 4));
  for (auto _ : State) {
    canvas.DrawOnThreads(list, two);
    benchmark::DoNotOptimize(image.constBits());
  }
  State.SetLabel(two ? "two threads" : "one thread");
}

BENCHMARK(BM_RasterThreads)
    ->ArgsProduct({{200, 2000}, {40}, {0, 1}})
    ->Args({2000, 200, 0})
    ->Args({2000, 200, 1})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StrokeThreads)
    ->ArgsProduct({{200, 400, 2000}, {40}, {0, 1}})
    ->Args({2000, 200, 0})
    ->Args({2000, 200, 1})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Large preset and the largest model size at 0.9; the default model at 0.9
// and 0.99 (ours only).
// A tick and the field at every Step-th pixel of the 1920x1080 chart (the
// third argument): what a map of the field strength costs before it is
// coloured and scaled up. Neighbouring points share their retarded rows.
void BM_TickAndFieldMap(benchmark::State& State) {
  const auto isize = static_cast<int32_t>(State.range(0));
  const auto jsize = static_cast<int32_t>(State.range(1));
  const auto step = static_cast<int32_t>(State.range(2));
  TScenario& s = Scenario(isize, jsize);
  const TPlotFrame frame = ChartFrame();
  double sum = 0.0;
  int64_t known = 0;
  for (auto _ : State) {
    Tick(s.Sim, s.Path, s.SimIndex, isize, jsize);
    const TRetardedField field(s.Sim);
    for (int32_t py = step / 2; py < ImageHeight; py += step) {
      int32_t hint = -1;
      const double y = (py - frame.YAxis.Offset) / frame.YAxis.Scale;
      for (int32_t px = step / 2; px < ImageWidth; px += step) {
        const double x = (px - frame.XAxis.Offset) / frame.XAxis.Scale;
        const TFieldValue v = field.At(TVector2D{x, y}, hint);
        if (v.Known == TFieldKnown::Yes) {
          sum += v.Transverse;
          ++known;
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  State.counters["points"] = static_cast<double>((ImageWidth / step) * (ImageHeight / step));
  State.counters["known_share"] =
      static_cast<double>(known) /
      (static_cast<double>(State.iterations()) * (ImageWidth / step) * (ImageHeight / step));
}

BENCHMARK(BM_TickAndFieldMap)
    ->Args({200, 40, 8})
    ->Args({200, 40, 4})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TickAndFrameOurs)
    ->Args({400, 40, 900})
    ->Args({2000, 200, 900})
    ->Args({200, 40, 900})
    ->Args({200, 40, 990})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAndFrameLiteral)
    ->Args({400, 40, 900})
    ->Args({2000, 200, 900})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The ratios of the medians of this run: two threads against one (strokes
// and raster), and our
// tick+frame against the literal one.
void PrintRatios(const TMedianReporter& Reporter) {
  using TTimes = TMedianReporter::TTimes;
  for (const auto& [function, what] :
       {std::pair{"BM_StrokeThreads", "strokes"}, std::pair{"BM_RasterThreads", "raster"}}) {
    const TMedianReporter::TByArgs* threads = Reporter.Function(function);
    if (threads == nullptr) continue;
    for (const auto& [args, one] : *threads) {
      if (args.size() < 2 || args.substr(args.size() - 2) != "/0") continue;
      const TTimes* two = Reporter.Find(function, args.substr(0, args.size() - 1) + "1");
      if (two == nullptr) continue;
      std::printf("%s %s (medians, ms real): one thread %.2f, two threads %.2f; %.2fx\n", what,
                  args.substr(0, args.size() - 2).c_str(), one.Real, two->Real,
                  one.Real / two->Real);
    }
  }
  const TTimes* slow = Reporter.Find("BM_TickAndFrameOurs", "200/40/900");
  const TTimes* fast = Reporter.Find("BM_TickAndFrameOurs", "200/40/990");
  if (slow != nullptr && fast != nullptr) {
    std::printf("tick+frame 200/40, circle at beta 0.99 / at beta 0.9 (medians, real): %.2f\n",
                fast->Real / slow->Real);
  }
  const TMedianReporter::TByArgs* ours = Reporter.Function("BM_TickAndFrameOurs");
  if (ours == nullptr) return;
  for (const auto& [size, oursTimes] : *ours) {
    const TTimes* lit = Reporter.Find("BM_TickAndFrameLiteral", size);
    if (lit == nullptr) continue;
    std::printf(
        "tick+frame %s (medians, ms): ours %.2f real %.2f cpu, literal %.2f real %.2f cpu; "
        "literal/ours %.1fx real, %.1fx cpu\n",
        size.c_str(), oursTimes.Real, oursTimes.Cpu, lit->Real, lit->Cpu,
        lit->Real / oursTimes.Real, lit->Cpu / oursTimes.Cpu);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of the two benchmarks run interleaved in random order, so
  // that a change in the load of a shared machine during the run falls on
  // both and not only on one side of the ratio. A flag given on the command
  // line comes later and wins.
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
  benchmark::Shutdown();
  return 0;
}

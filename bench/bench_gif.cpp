// SPDX-License-Identifier: GPL-3.0-or-later
//
// Mapping a frame's pixels to GIF palette indices, in one run:
//
// - Table: TGifWriter::IndexOf, one load from the 5-5-5 cell table per
//   pixel.
// - Hash map: the same palette through a map of the colours met so far to
//   their nearest entry, the way the writer looked pixels up before.
//
// The frame is 1280 x 720, black with smoothed lines in every ink, so that
// it holds the inks and their blends with the background as an exported
// frame does. Both report pixels per second; compare the medians.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "TExporter.h"
#include "TGifWriter.h"

namespace {

QImage SmoothedFrame(const std::vector<QRgb>& Colours) {
  QImage frame(1280, 720, QImage::Format_RGB32);
  frame.fill(Colours[0]);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int line = 0; line < 400; ++line) {
    painter.setPen(QPen(QColor(Colours[1 + static_cast<size_t>(line) % (Colours.size() - 1)]),
                        1.0 + (line % 3) * 0.5));
    const double angle = line * 0.0157;
    painter.drawLine(QPointF(640, 360),
                     QPointF(640 + 900 * std::cos(angle), 360 + 900 * std::sin(angle * 1.3)));
  }
  return frame;
}

struct TFixture {
  QBuffer Sink;
  std::vector<QRgb> Colours = TExporter::FrameColours();
  TGifWriter Writer{Sink, Colours};
  QImage Frame = SmoothedFrame(Colours);
  std::vector<uint8_t> Line = std::vector<uint8_t>(1280);
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_GifIndexTable(benchmark::State& State) {
  TFixture& f = Fixture();
  for (auto _ : State) {
    for (int y = 0; y < f.Frame.height(); ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(f.Frame.constScanLine(y));
      for (int x = 0; x < f.Frame.width(); ++x)
        f.Line[static_cast<size_t>(x)] = f.Writer.IndexOf(pixels[x]);
      benchmark::DoNotOptimize(f.Line.data());
    }
  }
  State.SetItemsProcessed(State.iterations() * f.Frame.width() * f.Frame.height());
}

void BM_GifIndexHashMap(benchmark::State& State) {
  TFixture& f = Fixture();
  std::unordered_map<QRgb, uint8_t> seen;
  for (auto _ : State) {
    for (int y = 0; y < f.Frame.height(); ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(f.Frame.constScanLine(y));
      for (int x = 0; x < f.Frame.width(); ++x) {
        const QRgb colour = pixels[x] & RGB_MASK;
        auto found = seen.find(colour);
        if (found == seen.end()) found = seen.emplace(colour, f.Writer.NearestIndex(colour)).first;
        f.Line[static_cast<size_t>(x)] = found->second;
      }
      benchmark::DoNotOptimize(f.Line.data());
    }
  }
  State.SetItemsProcessed(State.iterations() * f.Frame.width() * f.Frame.height());
}

BENCHMARK(BM_GifIndexTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GifIndexHashMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

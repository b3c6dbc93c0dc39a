// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldStrengthMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TColourMap.h"
#include "TRasterCanvas.h"
#include "TSecondThread.h"

namespace {

uint32_t Opaque(TRgb Colour) {
  return TRasterCanvas::Argb(Colour);
}

// The scale's colour over the background, Share of the way.
TRgb Laid(TRgb Colour, TRgb Background, double Share) {
  const auto mix = [Share](uint8_t Top, uint8_t Under) {
    // Share 0 leaves the background and 1 the scale's colour; at 0.5, 200 over 100 gives 150.
    return TColourMap::Channel(Under + Share * (static_cast<double>(Top) - Under));
  };
  return TRgb{mix(Colour.R, Background.R), mix(Colour.G, Background.G),
              mix(Colour.B, Background.B)};
}

}  // namespace

int32_t TFieldStrengthMap::StepPx(int32_t ChartWidthPx) {
  // A width of zero or less counts as one pixel, so the rounding below starts from a positive
  // number.
  const int32_t across = std::max(ChartWidthPx, 1);
  // The division rounds up, so that at most MaxSamplesAcross steps span the chart; rounding down
  // could exceed that on wide charts.
  return std::max(MinStepPx, (across + MaxSamplesAcross - 1) / MaxSamplesAcross);
}

namespace {

// The logarithms of the scales' spans, worked out once: a map places
// thousands of values a frame.
const double TotalSpanLog = std::log(TFieldStrengthMap::TotalHigh / TFieldStrengthMap::TotalLow);
// This is the value log1p reaches at RadiationHigh, so RadiationPosition puts that strength at
// exactly 1.
const double RadiationSpanLog =
    std::log1p(TFieldStrengthMap::RadiationHigh / TFieldStrengthMap::RadiationKnee);

}  // namespace

double TFieldStrengthMap::TotalPosition(double Magnitude) {
  // Written as a negated test so that NaN also ends at 0, together with everything up to TotalLow;
  // the logarithm below then sees only ratios above 1.
  if (!(Magnitude > TotalLow)) return 0.0;
  // Equal ratios take equal lengths of the scale: the geometric mean of TotalLow and TotalHigh
  // lands at 0.5.
  const double t = std::log(Magnitude / TotalLow) / TotalSpanLog;
  return std::min(t, 1.0);
}

double TFieldStrengthMap::RadiationPosition(double Transverse) {
  if (std::isnan(Transverse)) return 0.0;
  // log1p is nearly linear well below RadiationKnee and logarithmic well above it, so the scale
  // passes through zero without the singularity of a plain logarithm.
  const double size = std::log1p(std::fabs(Transverse) / RadiationKnee) / RadiationSpanLog;
  return std::copysign(std::min(size, 1.0), Transverse);
}

uint32_t TFieldStrengthMap::ExactColourAt(TFieldStrength Kind, TColourScheme Scheme,
                                          double Position) {
  // Viridis is the same in both schemes, so for the total field the scheme matters only through
  // the background laid under it.
  const TRgb scale = Kind == TFieldStrength::Radiation ? TColourMap::Diverging(Position, Scheme)
                                                       : TColourMap::Viridis(Position);
  return Opaque(Laid(scale, SchemeColours(Scheme).Background, Opacity));
}

namespace {

// The laid colours of both scales in both schemes, ScaleSteps + 1 a unit of
// position: a map colours thousands of points a frame, and the exact colour
// of a point costs a search along the stops and six roundings.
struct TScaleTables {
  static constexpr int32_t Steps = TFieldStrengthMap::ScaleSteps;
  // [scheme][0]: the total field's scale over 0..1; [scheme][1]: the
  // radiation's over -1..1.
  std::vector<uint32_t> Colours[2][2];

  TScaleTables() {
    for (const TColourScheme scheme : {TColourScheme::Dark, TColourScheme::Light}) {
      // The binding is by reference, so the resizes and writes below fill the member tables. The
      // scheme's enumerator value is the index, here and in ColourAt.
      auto& [total, radiation] = Colours[static_cast<size_t>(scheme)];
      total.resize(Steps + 1);
      for (int32_t k = 0; k <= Steps; ++k) {
        total[static_cast<size_t>(k)] = TFieldStrengthMap::ExactColourAt(
            TFieldStrength::Total, scheme, static_cast<double>(k) / Steps);
      }
      radiation.resize(2 * Steps + 1);
      for (int32_t k = 0; k <= 2 * Steps; ++k) {
        // k = 0 stands for -1, k = Steps for exactly 0 and k = 2 * Steps for 1, so the centre
        // colour has an entry of its own.
        radiation[static_cast<size_t>(k)] = TFieldStrengthMap::ExactColourAt(
            TFieldStrength::Radiation, scheme, static_cast<double>(k - Steps) / Steps);
      }
    }
  }
};

}  // namespace

uint32_t TFieldStrengthMap::ColourAt(TFieldStrength Kind, TColourScheme Scheme, double Position) {
  // Built on the first call. The language lets one thread initialize a local static while others
  // wait, which matters because both threads of AddMap may arrive here first.
  static const TScaleTables tables;
  const bool radiation = Kind == TFieldStrength::Radiation;
  // NaN takes the scale's zero, as the exact scales do.
  const double p = std::isnan(Position) ? 0.0 : std::clamp(Position, radiation ? -1.0 : 0.0, 1.0);
  // Adding 0.5 before truncation rounds to the nearest entry. Radiation positions are shifted by 1
  // first: -1 gives entry 0, 0 gives ScaleSteps and 1 gives 2 * ScaleSteps, the last one.
  const auto nearest =
      static_cast<size_t>((radiation ? p + 1.0 : p) * static_cast<double>(ScaleSteps) + 0.5);
  return tables.Colours[static_cast<size_t>(Scheme)][radiation ? 1 : 0][nearest];
}

uint32_t TFieldStrengthMap::SampleColour(TFieldStrength Kind, TColourScheme Scheme,
                                         const TFieldValue& Value) {
  // Zero is a fully transparent sample, so the background shows wherever the field is not known.
  if (Value.Known != TFieldKnown::Yes || Kind == TFieldStrength::Off) return 0;
  const double position = Kind == TFieldStrength::Radiation
                              ? RadiationPosition(Value.Transverse)
                              : TotalPosition(std::hypot(Value.Total.X, Value.Total.Y));
  return ColourAt(Kind, Scheme, position);
}

TFieldStrengthMap::TLattice TFieldStrengthMap::LatticeOf(const TPlotFrame& Frame) {
  const TPixelRect& b = Frame.Bounds;
  if (b.Right < b.Left || b.Bottom < b.Top) return TLattice{};
  TLattice l;
  l.StepPx = StepPx(b.Right - b.Left + 1);
  // Rounded up so that the last column lies on or past the right edge: bounds 0 to 799 with a step
  // of 3 give 268 columns, the last at pixel 801. A chart one pixel wide gives one column.
  l.Columns = (b.Right - b.Left + l.StepPx - 1) / l.StepPx + 1;
  l.Rows = (b.Bottom - b.Top + l.StepPx - 1) / l.StepPx + 1;
  return l;
}

TVector2D TFieldStrengthMap::PointOf(const TPlotFrame& Frame, const TLattice& Lattice, int32_t I,
                                     int32_t J) {
  // The axis maps work on values after the view's translation, so the origin is added back to get
  // a point of the model.
  return TVector2D{Frame.XAxis.ToValue(Frame.Bounds.Left + I * Lattice.StepPx) + Frame.Origin.X,
                   Frame.YAxis.ToValue(Frame.Bounds.Top + J * Lattice.StepPx) + Frame.Origin.Y};
}

void TFieldStrengthMap::EvaluateRows(const TRetardedField& Field, const TPlotFrame& Frame,
                                     const TLattice& Lattice, int32_t First, int32_t End,
                                     const TVisit& Visit, int32_t* Rows) {
  int32_t rowStart = -1;  // the retarded row of the previous lattice row's first point
  for (int32_t j = First; j < End; ++j) {
    // A lattice row starts from the first point of the row above, one step away, rather than from
    // the last point visited, a whole chart width away.
    int32_t hint = rowStart;
    int32_t* remembered =
        Rows != nullptr ? Rows + static_cast<ptrdiff_t>(j) * Lattice.Columns : nullptr;
    for (int32_t i = 0; i < Lattice.Columns; ++i) {
      // A row remembered from the last frame is preferred; a negative entry means none, and the
      // search then starts from the left neighbour's row.
      if (remembered != nullptr && remembered[i] >= 0) hint = remembered[i];
      const TFieldValue value = Field.At(PointOf(Frame, Lattice, i, j), hint);
      if (remembered != nullptr) remembered[i] = hint;
      if (i == 0) rowStart = hint;
      Visit(i, j, value);
    }
  }
}

void TFieldStrengthMap::AddMap(const TFieldSimulation& Sim, const TPlotFrame& Frame,
                               TFieldStrength Kind, TColourScheme Scheme, TDrawLayer& Layer,
                               bool TwoThreads, std::vector<int32_t>* Rows) {
  if (Kind == TFieldStrength::Off || Sim.GridPointsPerLine() < 2) return;
  const TLattice lattice = LatticeOf(Frame);
  if (lattice.Columns < 1 || lattice.Rows < 1) return;
  const TPixelRect& b = Frame.Bounds;
  Layer.SamplesWidth = lattice.Columns;
  Layer.SamplesHeight = lattice.Rows;
  Layer.Samples.assign(static_cast<size_t>(lattice.Columns) * static_cast<size_t>(lattice.Rows),
                       0u);
  // The last sample's pixel may lie beyond the bounds; cutting it back to the edge would squeeze
  // the samples and shift the colours against the lines.
  Layer.Points = {TPixelPoint{b.Left, b.Top},
                  TPixelPoint{b.Left + (lattice.Columns - 1) * lattice.StepPx,
                              b.Top + (lattice.Rows - 1) * lattice.StepPx}};
  // Both threads share this one field through a const reference, so its preparation and final step
  // are done before either starts.
  TRetardedField field(Sim);
  field.PrepareAllTicks();
  field.SetFinalStep(TRetardedField::MapStep);
  const size_t points = static_cast<size_t>(lattice.Columns) * static_cast<size_t>(lattice.Rows);
  // Only the count is compared. A lattice of another shape with the same count keeps its old rows,
  // which merely serve as starting points for the searches.
  if (Rows != nullptr && Rows->size() != points) Rows->assign(points, -1);
  int32_t* rows = Rows != nullptr ? Rows->data() : nullptr;
  uint32_t* out = Layer.Samples.data();
  const int32_t columns = lattice.Columns;
  const TVisit colour = [out, columns, Kind, Scheme](int32_t I, int32_t J,
                                                     const TFieldValue& Value) {
    // Each lattice point has its own element, so the threads write without a lock; Samples must
    // not be resized until both are done.
    out[static_cast<ptrdiff_t>(J) * columns + I] = SampleColour(Kind, Scheme, Value);
  };
  if (!TwoThreads || lattice.Rows < 2) {
    EvaluateRows(field, Frame, lattice, 0, lattice.Rows, colour, rows);
    return;
  }
  // Five rows split into 0 to 1 and 2 to 4. The ranges do not overlap, so the remembered rows are
  // divided between the threads as well.
  const int32_t half = lattice.Rows / 2;
  TSecondThread::Shared().RunBoth(
      [&] { EvaluateRows(field, Frame, lattice, 0, half, colour, rows); },
      [&] { EvaluateRows(field, Frame, lattice, half, lattice.Rows, colour, rows); });
}

void TFieldStrengthMap::AddColourBar(const TPlotFrame& Frame, TFieldStrength Kind,
                                     TColourScheme Scheme, TDisplayList& Out) {
  if (Kind == TFieldStrength::Off) return;
  const bool radiation = Kind == TFieldStrength::Radiation;
  const TRgb ink = SchemeColours(Scheme).Text;
  std::vector<std::pair<double, std::string>> marks;
  if (radiation) {
    marks = {{RadiationHigh, "+1000"},
             {10.0, "+10"},
             {0.0, "0"},
             {-10.0, "-10"},
             {-RadiationHigh, "-1000"}};
  } else {
    marks = {{1000.0, "1000"}, {100.0, "100"}, {10.0, "10"}, {1.0, "1"}, {0.1, "0.1"}};
  }
  // The layers are there whatever the chart's size; a chart too small for
  // the bar leaves them empty.
  const size_t first = Out.Layers.size();
  Out.Begin(TLayerKind::Image, TRgb{});
  Out.Begin(TLayerKind::Strokes, ink);
  // One label more than there are marks: the last is the title.
  for (size_t k = 0; k <= marks.size(); ++k) Out.Begin(TLayerKind::Label, ink);
  // References are taken only after the last Begin, because each Begin may move the layers to new
  // storage.
  TDrawLayer& bar = Out.Layers[first];
  std::vector<TStroke>& lines = Out.Layers[first + 1].Strokes;

  const TPixelRect& b = Frame.Bounds;
  const int32_t height = std::min(240, (b.Bottom - b.Top + 1) * 2 / 5);
  // The least height also keeps height - 1, a divisor below, well above zero.
  if (height < 20 || b.Right - b.Left + 1 < 4 * BarRightMarginPx) return;
  const int32_t right = b.Right - BarRightMarginPx;
  const int32_t left = right - BarWidthPx + 1;
  const int32_t top = b.Top + BarTopMarginPx;
  const int32_t bottom = top + height - 1;
  // The scale from its top (the largest value) down, one sample a pixel.
  bar.SamplesWidth = 1;
  bar.SamplesHeight = height;
  bar.Samples.resize(static_cast<size_t>(height));
  for (int32_t k = 0; k < height; ++k) {
    const double t = 1.0 - static_cast<double>(k) / (height - 1);  // 1 at the top
    // Radiation stretches t from 0..1 to -1..1, so the middle of the bar is zero field.
    bar.Samples[static_cast<size_t>(k)] = ColourAt(Kind, Scheme, radiation ? 2.0 * t - 1.0 : t);
  }
  bar.Points = {TPixelPoint{left, top}, TPixelPoint{right, bottom}};

  // The frame runs one pixel outside the bar and covers none of its samples; each stroke starts
  // where the one before ended.
  lines.push_back(TStroke{left - 1, top - 1, right + 1, top - 1});
  lines.push_back(TStroke{right + 1, top - 1, right + 1, bottom + 1});
  lines.push_back(TStroke{right + 1, bottom + 1, left - 1, bottom + 1});
  lines.push_back(TStroke{left - 1, bottom + 1, left - 1, top - 1});
  for (size_t k = 0; k < marks.size(); ++k) {
    const double value = marks[k].first;
    // The pixel row of the value's place on the scale.
    const double position =
        radiation ? 0.5 * (RadiationPosition(value) + 1.0) : TotalPosition(value * (1.0 + 1e-12));
    // Uses the same height - 1 steps as the samples, so a mark meets its colour: in a bar 200
    // pixels high, radiation 0 has position 0.5, and 99.5 rounds to 100 rows above the bottom.
    const int32_t y = bottom - static_cast<int32_t>(std::lround(position * (height - 1)));
    lines.push_back(TStroke{right + 1, y, right + 4, y});
    TDrawLayer& label = Out.Layers[first + 2 + k];
    label.Points.push_back(TPixelPoint{right + 7, y + 4});
    label.Text = marks[k].second;
  }
  TDrawLayer& title = Out.Layers[first + 2 + marks.size()];
  title.Points.push_back(TPixelPoint{left - 4, top - 10});
  // E with the up tack: the component across the direction from the
  // retarded position.
  title.Text = radiation ? "E\u22A5 rad" : "|E|";
}

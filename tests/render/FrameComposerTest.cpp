// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DriveAlong.h"
#include "RenderTestSupport.h"
#include "TColourScheme.h"
#include "TFieldStrengthMap.h"
#include "TFrameComposer.h"
#include "TRasterCanvas.h"
#include "TStrokeBuilder.h"
#include "VectorRegisters.h"

namespace {

constexpr TSchemeColours Dark = SchemeColours(TColourScheme::Dark);

struct LayerLook {
  TLayerKind Kind;
  TRgb Pen;
  bool operator==(const LayerLook&) const = default;
};

std::vector<LayerLook> Looks(const TDisplayList& List) {
  std::vector<LayerLook> looks;
  for (const TDrawLayer& layer : List.Layers) looks.push_back(LayerLook{layer.Kind, layer.Pen});
  return looks;
}

const LayerLook FieldLines{TLayerKind::Strokes, Dark.FieldLine};
const LayerLook Disc{TLayerKind::Disc, Dark.DiscPen};
const LayerLook Wavefronts{TLayerKind::Strokes, Dark.Wavefront};
const LayerLook NodePoints{TLayerKind::Squares, Dark.NodePoint};
const LayerLook Trajectory{TLayerKind::Polyline, Dark.Trajectory};

TPath ThreeStepPath() {
  TPath path;
  path.StepCount = 3;
  path.Steps = {TPathStep{0.0, 0.0, 1.0, 0.0, 0.5}, TPathStep{0.1, 0.0, 1.0, 0.0, 0.5},
                TPathStep{0.2, 0.0, 1.0, 0.0, 0.5}};
  return path;
}

struct SwitchCase {
  TLayerSwitches Switches;
  std::vector<LayerLook> Expected;
};

TEST(FrameComposer, MainFrameLayersFollowTheSwitchesInAfterDrawOrder) {
  const TFieldSimulation sim = StaticField(6, 4, 2);
  const TPath path = ThreeStepPath();
  const SwitchCase cases[] = {
      {{false, false, false, false}, {}},
      {{true, false, false, false}, {FieldLines, Disc}},
      {{false, true, false, false}, {Wavefronts}},
      {{false, false, true, false}, {NodePoints}},
      {{false, false, false, true}, {Trajectory}},
      // The charge last, over its path and the wavefronts.
      {{true, false, true, true}, {FieldLines, NodePoints, Trajectory, Disc}},
      {{true, true, true, true}, {FieldLines, Wavefronts, NodePoints, Trajectory, Disc}},
  };
  TDisplayList list;
  for (const SwitchCase& c : cases) {
    TFrameComposer::ComposeMainFrame(sim, path, 6, 4, SimpleFrame(10), c.Switches, list);
    EXPECT_EQ(Looks(list), c.Expected);
    for (const TDrawLayer& layer : list.Layers) {
      const bool filled = !layer.Strokes.empty() || !layer.Points.empty();
      EXPECT_TRUE(filled) << static_cast<int>(layer.Kind);
    }
  }
}

// The field's strength lies under everything, its colour bar over the
// other layers and under the charge; the lattice of a charge at rest holds
// the colour of 1 / R^2 on the log scale, the same on one thread or two.
TEST(FrameComposer, TheFieldStrengthLiesUnderTheLinesAndItsBarUnderTheCharge) {
  const TFieldSimulation sim = StaticField(40, 8, 5);
  TPlotFrame frame = SimpleFrame(10);
  frame.Bounds = TPixelRect{0, 0, 299, 199};  // x from -1 to 2, y from -1 to 1
  TLayerSwitches switches{true, true, false, false};
  switches.FieldStrength = TFieldStrength::Total;
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 40, 8, frame, switches, list, {}, false);
  const LayerLook image{TLayerKind::Image, TRgb{}};
  const LayerLook label{TLayerKind::Label, Dark.Text};
  EXPECT_EQ(Looks(list), (std::vector<LayerLook>{image, FieldLines, Wavefronts, image,
                                                 LayerLook{TLayerKind::Strokes, Dark.Text}, label,
                                                 label, label, label, label, label, Disc}));
  const TDrawLayer& map = list.Layers[0];
  const TFieldStrengthMap::TLattice lattice = TFieldStrengthMap::LatticeOf(frame);
  ASSERT_EQ(map.SamplesWidth, lattice.Columns);
  ASSERT_EQ(map.SamplesHeight, lattice.Rows);
  ASSERT_EQ(map.Points.size(), 2u);
  EXPECT_EQ(map.Points[0], (TPixelPoint{0, 0}));
  EXPECT_GE(map.Points[1].X, 299);
  EXPECT_GE(map.Points[1].Y, 199);
  const double history = 39 * sim.TimeStep;
  int coloured = 0, uncoloured = 0;
  for (int32_t j = 0; j < lattice.Rows; ++j) {
    for (int32_t i = 0; i < lattice.Columns; ++i) {
      const TVector2D x = TFieldStrengthMap::PointOf(frame, lattice, i, j);
      const double r = std::hypot(x.X, x.Y);
      const uint32_t sample = map.Samples[static_cast<size_t>(j * lattice.Columns + i)];
      if (r > history + 1e-9) {
        EXPECT_EQ(sample, 0u) << x.X << ", " << x.Y;
        ++uncoloured;
      } else if (r > sim.TimeStep + 1e-9 && r < history - 1e-9) {
        EXPECT_EQ(sample,
                  TFieldStrengthMap::ColourAt(TFieldStrength::Total, TColourScheme::Dark,
                                              TFieldStrengthMap::TotalPosition(1.0 / (r * r))))
            << x.X << ", " << x.Y;
        ++coloured;
      }
    }
  }
  EXPECT_GT(coloured, 1000);
  EXPECT_GT(uncoloured, 100);
  TDisplayList threads;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 40, 8, frame, switches, threads, {}, true);
  EXPECT_EQ(threads.Layers[0].Samples, map.Samples);
  // The bar's samples run from the top of the scale (yellow) down.
  const TDrawLayer& bar = list.Layers[3];
  ASSERT_GT(bar.SamplesHeight, 20);
  EXPECT_EQ(bar.Samples.front(),
            TFieldStrengthMap::ColourAt(TFieldStrength::Total, TColourScheme::Dark, 1.0));
  EXPECT_EQ(bar.Samples.back(),
            TFieldStrengthMap::ColourAt(TFieldStrength::Total, TColourScheme::Dark, 0.0));
}

TEST(FrameComposer, MainDiscSitsOnTheNewestNodeWithItsOwnColours) {
  const TFieldSimulation sim = StaticField(6, 4, 2, TVector2D{0.25, 0.5});
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10),
                                   TLayerSwitches{true, false, false, false}, list);
  ASSERT_EQ(list.Layers.size(), 2u);
  const TDrawLayer& disc = list.Layers[1];
  EXPECT_EQ(disc.Brush, Dark.DiscBrush);
  EXPECT_EQ(disc.Points, (std::vector<TPixelPoint>{{125, 50}}));
}

// The presentation mode: 2-pixel lines, 3 on a chart of full-HD width; the
// width travels with the frame to the raster, and the next frame without it
// is back to one pixel.
TEST(FrameComposer, TheScreensLineWidthTravelsWithTheFrame) {
  EXPECT_EQ(TFrameComposer::ScreenLineWidthPx(false, 1920), 1);
  EXPECT_EQ(TFrameComposer::ScreenLineWidthPx(true, 800), 2);
  EXPECT_EQ(TFrameComposer::ScreenLineWidthPx(true, 1599), 2);
  EXPECT_EQ(TFrameComposer::ScreenLineWidthPx(true, 1600), 3);
  const TFieldSimulation sim = StaticField(6, 4, 2);
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10), TLayerSwitches{}, list,
                                   TFrameLook{TColourScheme::Dark, false, 3});
  EXPECT_EQ(list.LineWidthPx, 3);
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10), TLayerSwitches{}, list);
  EXPECT_EQ(list.LineWidthPx, 1);
  TFrameComposer::ComposeZoomFrame(sim, 6, 4, SimpleFrame(10), list, TColourScheme::Light, 2);
  EXPECT_EQ(list.LineWidthPx, 2);
}

// The charge's velocity and acceleration as arrows from the charge, after
// the trajectory, in their own colours: the velocity ArrowPx long at the
// wave speed, pointing up the page for a motion along +y; the acceleration
// half as long at AccelerationHalfLength.
TEST(FrameComposer, MotionArrowsStartAtTheChargeAndPointAlongTheMotion) {
  const TFieldSimulation sim = StaticField(6, 4, 2, TVector2D{0.25, 0.5});  // pixel (125, 50)
  TFrameLook look;
  look.Overlay.Velocity = TVector2D{0.0, 0.5};
  look.Overlay.Acceleration = TVector2D{-TFrameComposer::AccelerationHalfLength, 0.0};
  TLayerSwitches switches{false, false, false, false};
  switches.ShowMotionArrows = true;
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10), switches, list, look);
  ASSERT_EQ(Looks(list), (std::vector<LayerLook>{{TLayerKind::Strokes, Dark.VelocityArrow},
                                                 {TLayerKind::Strokes, Dark.AccelerationArrow}}));
  const std::vector<TStroke>& velocity = list.Layers[0].Strokes;
  ASSERT_EQ(velocity.size(), 3u);  // shaft and two head strokes
  EXPECT_EQ(velocity[0], (TStroke{125, 50, 125, 0}));
  // The head's strokes leave the tip backwards, one to each side.
  for (size_t k : {1u, 2u}) {
    EXPECT_EQ(velocity[k].X1, 125);
    EXPECT_EQ(velocity[k].Y1, 0);
    EXPECT_GT(velocity[k].Y2, 0);
  }
  EXPECT_LT(velocity[1].X2 * velocity[2].X2 - 125 * (velocity[1].X2 + velocity[2].X2) + 125 * 125,
            0);
  EXPECT_EQ(list.Layers[1].Strokes.at(0), (TStroke{125, 50, 75, 50}));

  // A charge at rest shows no arrows, but the layers stay.
  look.Overlay = TFrameOverlay{};
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10), switches, list, look);
  ASSERT_EQ(list.Layers.size(), 2u);
  EXPECT_TRUE(list.Layers[0].Strokes.empty());
  EXPECT_TRUE(list.Layers[1].Strokes.empty());
}

// The scale bar: one model unit where it fits in 60 % of the chart, else
// the longest 1, 2 or 5 times a power of ten that does; labelled with its
// length in metres through the scale unit.
TEST(FrameComposer, ScaleBarIsOneUnitOrANiceFractionLabelledInMetres) {
  struct Case {
    double PixelsPerUnit;
    int32_t Width;
    double Units;
  };
  for (const Case& c : {Case{400.0, 800, 1.0}, Case{480.0, 800, 1.0}, Case{481.0, 800, 0.5},
                        Case{3200.0, 800, 0.1}, Case{20.0, 800, 20.0}, Case{0.7, 1920, 1000.0}}) {
    EXPECT_DOUBLE_EQ(TFrameComposer::ScaleBarUnits(c.PixelsPerUnit, c.Width), c.Units)
        << c.PixelsPerUnit;
  }
  TPlotFrame frame = SimpleFrame(10);
  frame.XAxis = TAxisMap{400.0, 400.0};  // 800 pixels span 2 units
  frame.YAxis = TAxisMap{300.0, -400.0};
  frame.Bounds = TPixelRect{0, 0, 799, 599};
  TFrameLook look;
  look.Overlay.MetresPerUnit = 0.025;
  TLayerSwitches switches{false, false, false, false};
  switches.ShowScaleBar = true;
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(StaticField(6, 4, 2), TPath{}, 6, 4, frame, switches, list,
                                   look);
  ASSERT_EQ(Looks(list), (std::vector<LayerLook>{{TLayerKind::Strokes, Dark.Text},
                                                 {TLayerKind::Label, Dark.Text}}));
  const int32_t m = TFrameComposer::ScaleBarMarginPx;
  EXPECT_EQ(list.Layers[0].Strokes.at(0), (TStroke{m, 599 - m, m + 400, 599 - m}));
  EXPECT_EQ(list.Layers[1].Text, "25 mm");
  ASSERT_EQ(list.Layers[1].Points.size(), 1u);
  EXPECT_LT(list.Layers[1].Points[0].Y, 599 - m);  // above the bar
}

TEST(FrameComposer, ZoomFrameTranslatesEveryPointByTheOrigin) {
  // A field at rest about (0.25, -0.5) seen from there looks like the same
  // field about the origin seen from the origin, far ends included.
  const TVector2D centre{0.25, -0.5};
  const TFieldSimulation moved = StaticField(6, 8, 2, centre);
  const TFieldSimulation home = StaticField(6, 8, 2);
  TPlotFrame zoom = SimpleFrame(10);
  zoom.Origin = moved.Pos;

  TDisplayList zoomed;
  TFrameComposer::ComposeZoomFrame(moved, 6, 8, zoom, zoomed);
  EXPECT_EQ(Looks(zoomed), (std::vector<LayerLook>{FieldLines, Wavefronts, Disc}));

  TDisplayList reference;
  TFrameComposer::ComposeMainFrame(home, TPath{}, 6, 8, SimpleFrame(10),
                                   TLayerSwitches{true, true, false, false}, reference);
  ASSERT_EQ(reference.Layers.size(), 3u);
  EXPECT_FALSE(zoomed.Layers[0].Strokes.empty());
  EXPECT_EQ(zoomed.Layers[0].Strokes, reference.Layers[0].Strokes);
  EXPECT_EQ(zoomed.Layers[1].Strokes, reference.Layers[1].Strokes);
  EXPECT_EQ(zoomed.Layers[2].Points, (std::vector<TPixelPoint>{{100, 100}}));
}

TEST(FrameComposer, ZoomDiscStaysOnTheChartCentreWhateverTheGrid) {
  // The zoomed view's disc marks chart value (0, 0), not node (0, 0).
  const TFieldSimulation sim = StaticField(6, 4, 2, TVector2D{0.3, 0.3});
  TPlotFrame zoom = SimpleFrame(10);
  zoom.XAxis = TAxisMap{160.5, 1600.0};
  zoom.YAxis = TAxisMap{90.2, -1600.0};
  zoom.Origin = TVector2D{0.31, 0.3};
  TDisplayList list;
  TFrameComposer::ComposeZoomFrame(sim, 6, 4, zoom, list);
  ASSERT_EQ(list.Layers.size(), 3u);
  EXPECT_EQ(list.Layers[2].Points, (std::vector<TPixelPoint>{{161, 90}}));
}

TEST(FrameComposer, RebuildingAFrameReusesTheStorageOfEveryLayer) {
  const TFieldSimulation sim = StaticField(40, 16, 5);
  const TPath path = ThreeStepPath();
  const TLayerSwitches all{true, true, true, true};
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, path, 40, 16, SimpleFrame(10), all, list);
  std::vector<const void*> storage;
  for (const TDrawLayer& layer : list.Layers) {
    storage.push_back(layer.Strokes.data());
    storage.push_back(layer.Points.data());
  }
  const TDisplayList first = list;

  TFrameComposer::ComposeMainFrame(sim, path, 40, 16, SimpleFrame(10), all, list);
  ASSERT_EQ(list.Layers.size(), first.Layers.size());
  for (size_t k = 0; k < list.Layers.size(); ++k) {
    EXPECT_EQ(list.Layers[k].Strokes.data(), storage[2 * k]) << k;
    EXPECT_EQ(list.Layers[k].Points.data(), storage[2 * k + 1]) << k;
    EXPECT_EQ(list.Layers[k].Strokes, first.Layers[k].Strokes) << k;
    EXPECT_EQ(list.Layers[k].Points, first.Layers[k].Points) << k;
  }
}

TEST(FrameComposer, SizesThatDoNotMatchTheGridLeaveTheLayersEmpty) {
  const TFieldSimulation sim = StaticField(6, 4, 2);
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 7, 4, SimpleFrame(10),
                                   TLayerSwitches{true, true, true, false}, list);
  EXPECT_EQ(Looks(list), (std::vector<LayerLook>{FieldLines, Wavefronts, NodePoints, Disc}));
  for (const TDrawLayer& layer : list.Layers) {
    EXPECT_TRUE(layer.Strokes.empty());
    EXPECT_TRUE(layer.Points.empty());
  }
}

// A field whose lines are kinked: a charge circling at beta 0.9 (radius 0.3,
// one turn in 40 ticks) for PointsPerLine ticks, so that many segments are
// interpolated as arcs and some leave the chart.
TFieldSimulation CirclingField(int32_t PointsPerLine, int32_t LineCount) {
  const int32_t interval = std::min(3, PointsPerLine);
  TFieldSimulation sim = StaticField(PointsPerLine, LineCount, interval);
  for (int32_t t = 0; t < PointsPerLine; ++t) {
    const double phase = 6.283185307179586 * t / 40.0;
    sim.Pos = TVector2D{0.3 * std::cos(phase), 0.3 * std::sin(phase)};
    sim.Beta = 0.9;
    sim.BetaDir = TVector2D{-std::sin(phase), std::cos(phase)};
    sim.ComputeEmitDirections(LineCount, true, false);
    sim.Advance(PointsPerLine, LineCount, interval, true);
  }
  return sim;
}

// Every pair of a frame and a share of the columns.
template <size_t N>
std::vector<std::pair<TPlotFrame, double>> FramesAndShares(std::initializer_list<TPlotFrame> Frames,
                                                           const double (&Shares)[N]) {
  std::vector<std::pair<TPlotFrame, double>> out;
  for (const TPlotFrame& f : Frames) {
    for (double s : Shares) out.emplace_back(f, s);
  }
  return out;
}

struct ThreadCase {
  int32_t PointsPerLine;
  int32_t LineCount;
  TLayerSwitches Switches;
};

TEST(FrameComposer, TwoThreadsBuildTheSameListAsOne) {
  const TPath path = ThreeStepPath();
  // Odd and even column counts, one and two columns (where the halves are
  // empty or single), each layer alone and together.
  const ThreadCase cases[] = {
      {2, 1, {true, true, true, true}},     {5, 2, {true, true, false, false}},
      {30, 3, {true, true, true, false}},   {60, 7, {true, false, false, false}},
      {60, 8, {false, true, false, false}}, {120, 16, {true, true, true, true}},
      {200, 40, {true, true, false, true}}, {400, 41, {true, true, true, true}},
  };
  // The whole field on the chart, and a narrow chart that most of it leaves.
  TPlotFrame narrow = SimpleFrame(10);
  narrow.Bounds = TPixelRect{60, 70, 160, 130};
  for (const ThreadCase& c : cases) {
    const TFieldSimulation sim = CirclingField(c.PointsPerLine, c.LineCount);
    // Wherever the halves meet: the balanced split a list keeps moves from
    // frame to frame, and nonsense is taken as an even split.
    const double shares[] = {0.5, 0.0, 0.3, 0.97, std::nan("")};
    for (const auto& [frame, share] : FramesAndShares({SimpleFrame(10), narrow}, shares)) {
      TDisplayList one;
      TDisplayList two;
      two.FirstHalfShare = share;
      TFrameComposer::ComposeMainFrame(sim, path, c.PointsPerLine, c.LineCount, frame, c.Switches,
                                       one, {}, false);
      TFrameComposer::ComposeMainFrame(sim, path, c.PointsPerLine, c.LineCount, frame, c.Switches,
                                       two, {}, true);
      ASSERT_EQ(Looks(one), Looks(two));
      if (!(two.FirstHalfShare == share) && !std::isnan(share)) {
        EXPECT_GE(two.FirstHalfShare, TStrokeBuilder::MinFirstShare);
        EXPECT_LE(two.FirstHalfShare, 1.0 - TStrokeBuilder::MinFirstShare);
      }
      size_t strokes = 0;
      for (size_t k = 0; k < one.Layers.size(); ++k) {
        EXPECT_EQ(one.Layers[k].Strokes, two.Layers[k].Strokes)
            << c.PointsPerLine << " x " << c.LineCount << " layer " << k;
        EXPECT_EQ(one.Layers[k].Points, two.Layers[k].Points)
            << c.PointsPerLine << " x " << c.LineCount << " layer " << k;
        strokes += one.Layers[k].Strokes.size();
      }
      // Kinks make arcs: more strokes than segments on the full chart.
      if (frame.Bounds.Left < 0 && c.Switches.ShowEFieldLines) {
        EXPECT_GT(strokes, static_cast<size_t>(c.PointsPerLine * c.LineCount))
            << c.PointsPerLine << " x " << c.LineCount;
      }
    }
  }
}

TEST(FrameComposer, ZoomFrameIsTheSameAboveTheTwoThreadSize) {
  // Large enough for two threads; the zoomed frame has no switch of its own,
  // so it is compared with the main frame's stroke layers built on one.
  const int32_t points = 400;
  const int32_t lines = static_cast<int32_t>(TStrokeBuilder::TwoThreadNodes / points) + 1;
  ASSERT_TRUE(TStrokeBuilder::UsesTwoThreads(points, lines));
  ASSERT_FALSE(TStrokeBuilder::UsesTwoThreads(points, lines / 2));
  const TFieldSimulation sim = CirclingField(points, lines);
  TDisplayList zoom;
  TDisplayList main;
  TFrameComposer::ComposeZoomFrame(sim, points, lines, SimpleFrame(10), zoom);
  TFrameComposer::ComposeMainFrame(sim, TPath{}, points, lines, SimpleFrame(10),
                                   TLayerSwitches{true, true, false, false}, main, {}, false);
  ASSERT_EQ(zoom.Layers.size(), 3u);
  ASSERT_EQ(main.Layers.size(), 3u);
  EXPECT_EQ(zoom.Layers[0].Strokes, main.Layers[0].Strokes);  // field lines
  EXPECT_EQ(zoom.Layers[1].Strokes, main.Layers[1].Strokes);  // wavefronts
  EXPECT_FALSE(zoom.Layers[1].Strokes.empty());
}

TEST(FrameComposer, PicturesGetTheSchemesColoursAndWavefrontsInLineOrder) {
  const int32_t points = 40;
  const int32_t lines = 16;
  const TFieldSimulation sim = CirclingField(points, lines);
  const TLayerSwitches all{true, true, true, true};
  const TPath path = ThreeStepPath();
  TDisplayList screen;
  TDisplayList picture;
  TFrameComposer::ComposeMainFrame(sim, path, points, lines, SimpleFrame(10), all, screen);
  TFrameComposer::ComposeMainFrame(sim, path, points, lines, SimpleFrame(10), all, picture,
                                   TFrameLook{TColourScheme::Light, true});
  const TSchemeColours light = SchemeColours(TColourScheme::Light);
  const std::vector<LayerLook> expected{{TLayerKind::Strokes, light.FieldLine},
                                        {TLayerKind::Strokes, light.Wavefront},
                                        {TLayerKind::Squares, light.NodePoint},
                                        {TLayerKind::Polyline, light.Trajectory},
                                        {TLayerKind::Disc, light.DiscPen}};
  ASSERT_EQ(Looks(picture), expected);
  EXPECT_EQ(picture.Layers[4].Brush, light.DiscBrush);

  // The same strokes; field lines even in the same order.
  EXPECT_EQ(picture.Layers[0].Strokes, screen.Layers[0].Strokes);
  std::vector<TStroke> byColumn = screen.Layers[1].Strokes;
  std::vector<TStroke> byRow = picture.Layers[1].Strokes;
  ASSERT_FALSE(byRow.empty());
  EXPECT_NE(byRow, byColumn);  // the order does change
  const auto order = [](const TStroke& a, const TStroke& b) {
    return std::tie(a.X1, a.Y1, a.X2, a.Y2) < std::tie(b.X1, b.Y1, b.X2, b.Y2);
  };
  std::sort(byColumn.begin(), byColumn.end(), order);
  std::sort(byRow.begin(), byRow.end(), order);
  EXPECT_EQ(byRow, byColumn);

  // In line order a stroke starts within a pixel of where the one before
  // ended, except where the next wavefront starts: one break per marked row
  // (all columns of a row are marked together).
  int32_t marked = 0;
  for (int32_t row = 1; row < points; ++row) marked += sim.IsNodePoint(row, 0) ? 1 : 0;
  const std::vector<TStroke>& fronts = picture.Layers[1].Strokes;
  int32_t starts = 1;
  for (size_t k = 1; k < fronts.size(); ++k) {
    const bool continues = std::abs(fronts[k].X1 - fronts[k - 1].X2) <= 1 &&
                           std::abs(fronts[k].Y1 - fronts[k - 1].Y2) <= 1;
    starts += continues ? 0 : 1;
  }
  EXPECT_EQ(starts, marked);
}

}  // namespace

namespace {

// The frame's stroke and point layers drawn into a Width x Height image.
std::vector<uint32_t> Raster(const TDisplayList& List, int32_t Width, int32_t Height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0u);
  TRasterCanvas canvas(pixels.data(), Width, Height, Width);
  canvas.Draw(List);
  return pixels;
}

TEST(FrameComposer, SkippedRowRunsAreThoseThatCannotReachTheBounds) {
  // A field at rest at the origin, TimeStep 2 / 640: run k holds radii 0.2 k
  // .. 0.2 (k + 1). The bounds show x 1..1.2, y -0.1..0.1; grown by 10 + 4.5
  // pixels (0.145) they reach from 0.855 to hypot(1.345, 0.245) = 1.367 from
  // the emission point, so runs 4, 5 and 6 can show.
  const TFieldSimulation sim = StaticField(640, 8, 3);
  TPlotFrame frame = SimpleFrame(10);
  frame.Bounds = TPixelRect{200, 90, 220, 110};
  std::vector<uint8_t> shown;
  TStrokeBuilder(frame).FindShownRowRuns(sim, 640, shown);
  EXPECT_EQ(shown, (std::vector<uint8_t>{0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
  // A picture's wide pen reaching 15 pixels further grows them by 0.15 more
  // (0.705 to hypot(1.495, 0.395) = 1.546): runs 3 and 7 join.
  frame.OverhangPx = 15;
  TStrokeBuilder(frame).FindShownRowRuns(sim, 640, shown);
  EXPECT_EQ(shown, (std::vector<uint8_t>{0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
  frame.OverhangPx = 0;
  // An axis that cannot be inverted skips nothing.
  frame.XAxis.Scale = std::nan("");
  TStrokeBuilder(frame).FindShownRowRuns(sim, 640, shown);
  EXPECT_EQ(shown, std::vector<uint8_t>(10, 1));
  // Sizes that do not match the grid give no runs at all.
  TStrokeBuilder(SimpleFrame(10)).FindShownRowRuns(sim, 320, shown);
  EXPECT_TRUE(shown.empty());
}

struct ViewCase {
  const char* Name;
  const TFieldSimulation* Sim;
  double Scale;      // pixels per model unit
  TVector2D Centre;  // model point at the middle of the 400 x 300 chart
  int32_t MaxPiecePx;
  bool ShowsWavefronts = true;

  // The frame of a Width x Height chart showing this view.
  TPlotFrame Frame(int32_t Width, int32_t Height) const {
    TPlotFrame frame;
    frame.XAxis = TAxisMap{Width / 2.0, Scale};
    frame.YAxis = TAxisMap{Height / 2.0, -Scale};
    frame.Origin = Centre;
    frame.Bounds = TPixelRect{0, 0, Width - 1, Height - 1};
    frame.MaxPiecePx = MaxPiecePx;
    return frame;
  }
};

TEST(FrameComposer, SkippingRowRunsChangesNoPixel) {
  // A kinked field seen whole, zoomed on and beside the particle, from far
  // away, and with long straight strokes, and the circular wavefronts of a
  // resting charge, which pass through the corners of any view: built with
  // the runs that cannot show skipped, and with every run read, the layers
  // draw the same image. Runs of 64 rows span 0.08 model units, 20 pixels of
  // the main chart: a run wrongly skipped at the edge of a view shows.
  constexpr int32_t points = 1600;
  constexpr int32_t lines = 16;
  constexpr int32_t width = 400;
  constexpr int32_t height = 300;
  const TFieldSimulation sim = CirclingField(points, lines);
  const TFieldSimulation rest = StaticField(points, lines, 3, TVector2D{0.1, 0.05});
  const ViewCase views[] = {
      {"main chart", &sim, 250.0, {0.0, 0.0}, 10},
      {"zoomed on the particle", &sim, 1600.0, sim.Pos, 10},
      {"zoomed beside it", &sim, 1600.0, {0.5, -0.2}, 10},
      {"far away", &sim, 100.0, {6.0, 6.0}, 10, false},
      {"long strokes", &sim, 800.0, {0.2, 0.3}, 100},
      {"small", &sim, 20.0, {0.0, 0.0}, 10},
      {"at rest, main chart", &rest, 250.0, {0.0, 0.0}, 10},
      {"at rest, zoomed", &rest, 1600.0, {0.5, 0.4}, 10},
  };
  std::vector<std::string> skipping_views;
  for (const ViewCase& v : views) {
    const TStrokeBuilder builder(v.Frame(width, height));
    std::vector<uint8_t> shown;
    builder.FindShownRowRuns(*v.Sim, points, shown);
    // Every run read, through the nodes inside ticks wherever there are any.
    const std::vector<uint8_t> all(shown.size(), TStrokeBuilder::RunShownWithSubNodes);
    TDisplayList skipping;
    TDisplayList reading;
    for (TDisplayList* list : {&skipping, &reading}) {
      const std::vector<uint8_t>& runs = list == &skipping ? shown : all;
      // Beginning a layer may move the others: all are begun first.
      list->Begin(TLayerKind::Strokes, TRgb{1, 2, 3});
      list->Begin(TLayerKind::Strokes, TRgb{4, 5, 6});
      list->Begin(TLayerKind::Squares, TRgb{7, 8, 9});
      builder.AddColumnsOnThreads(*v.Sim, points, lines,
                                  TColumnLayers{&list->Layers[0].Strokes, &list->Layers[1].Strokes,
                                                &list->Layers[2].Points},
                                  false, TColumnLayers{}, runs);
    }
    EXPECT_EQ(Raster(skipping, width, height), Raster(reading, width, height)) << v.Name;
    EXPECT_EQ(reading.Layers[1].Strokes.empty(), !v.ShowsWavefronts) << v.Name;
    EXPECT_LE(skipping.Layers[0].Strokes.size(), reading.Layers[0].Strokes.size()) << v.Name;
    if (std::count(shown.begin(), shown.end(), TStrokeBuilder::RunHidden) > 0) {
      skipping_views.push_back(v.Name);
    }
  }
  // Every view but the small one, which holds the whole field, skips rows.
  EXPECT_EQ(skipping_views.size(), std::size(views) - 1) << testing::PrintToString(skipping_views);
}

// The field lines of a grid as chains of AddSegment, nothing skipped: every
// row of every column from its inner node through the nodes emitted inside
// that tick (newest first, a node on the pixel of the last one taken left
// out) to its outer node, then the far end.
std::vector<TStroke> LiteralFieldLines(const TStrokeBuilder& Builder, const TFieldSimulation& Sim,
                                       int32_t Points, int32_t Lines) {
  std::vector<TStroke> out;
  for (int32_t j = 0; j < Lines; ++j) {
    for (int32_t r = 1; r < Points; ++r) {
      TFieldNode previous = Sim.Node(r - 1, j);
      const auto [first, end] = Sim.SubNodes(r, j);
      for (uint64_t p = end; p-- > first;) {
        const TFieldNode node = Sim.SubNode(r, p);
        if (Builder.Pixel(node.X, node.Y) == Builder.Pixel(previous.X, previous.Y)) continue;
        Builder.AddSegment(previous, node, node.Radius, out);
        previous = node;
      }
      const TFieldNode outer = Sim.Node(r, j);
      Builder.AddSegment(previous, outer, outer.Radius, out);
    }
    const TPixelPoint last = Builder.Pixel(Sim.NodePos(Points - 1, j));
    const TPixelPoint farEnd = Builder.Pixel(Sim.NodePos(Points, j));
    out.push_back(TStroke{last.X, last.Y, farEnd.X, farEnd.Y});
  }
  return out;
}

TEST(FrameComposer, LinesThroughNodesInsideTicksAreTheirChainsOfSegmentsInEveryView) {
  // A charge circling at beta 0.99, whose lines get dozens of nodes inside
  // a tick: the builder, which skips runs of rows and single rows that
  // cannot reach the bounds, against the chains read whole, on one thread
  // and on two, seen whole, zoomed on and beside the charge, and from
  // afar: the same pixels.
  constexpr int32_t points = 200;
  constexpr int32_t lines = 120;
  constexpr int32_t width = 400;
  constexpr int32_t height = 300;
  TFieldSimulation sim;
  DriveAlong(sim, points, lines, CircleMotion(0.2, 0.99, 0.0), 2 * points + 17, true,
             CircleMotion(0.2, 0.99, 0.0)(0.0).Beta);
  ASSERT_GT(sim.SubNodeCount(), 1000u);
  const ViewCase views[] = {
      {"main chart", &sim, 200.0, {0.0, 0.0}, 10},
      {"zoomed on the particle", &sim, 1600.0, sim.Pos, 10},
      {"zoomed beside it", &sim, 1600.0, {0.5, -0.2}, 10},
      {"wide, coarse", &sim, 120.0, {0.3, 0.1}, 40},
      {"far away", &sim, 100.0, {2.5, 2.0}, 10},
  };
  for (const ViewCase& v : views) {
    const TStrokeBuilder builder(v.Frame(width, height));
    TDisplayList literal;
    literal.Begin(TLayerKind::Strokes, TRgb{1, 2, 3}).Strokes =
        LiteralFieldLines(builder, sim, points, lines);
    for (const bool two : {false, true}) {
      TDisplayList built;
      built.Begin(TLayerKind::Strokes, TRgb{1, 2, 3});
      std::vector<uint8_t> shown;
      builder.FindShownRowRuns(sim, points, shown);
      std::vector<TStroke> secondHalf;
      builder.AddColumnsOnThreads(sim, points, lines,
                                  TColumnLayers{&built.Layers[0].Strokes, nullptr, nullptr}, two,
                                  TColumnLayers{&secondHalf, nullptr, nullptr}, shown);
      EXPECT_EQ(Raster(built, width, height), Raster(literal, width, height))
          << v.Name << (two ? ", two threads" : "");
    }
  }
}

TEST(FrameComposer, StraightStrokesAreLeftOutOnlyBeyondTheOverhang) {
  // The radial lines of a charge at rest at pixel (100, 100), 0.3 pixels
  // from node to node, so that every pair is joined straight. Built for the
  // whole plane and for a window of it: the window's list is part of the
  // whole one, and every stroke it lacks lies wholly more than OverhangPx
  // beyond one edge of the window, where not even a wide pen reaches in.
  const TFieldSimulation sim = StaticField(640, 24, 3);
  struct Case {
    const char* Name;
    TPixelRect Window;
    int32_t MaxPiecePx;
    int32_t OverhangPx;
  };
  const Case cases[] = {
      {"around the charge", {60, 60, 140, 140}, 10, 0},
      {"beside it", {200, 80, 260, 120}, 10, 0},
      {"beside it, wide pen", {200, 80, 260, 120}, 10, 12},
      {"a corner", {-40, -40, 0, 0}, 3, 0},
      {"a corner, wide pen", {-40, -40, 0, 0}, 3, 30},
      {"a one-pixel column", {150, 20, 150, 180}, 10, 2},
  };
  const auto less = [](const TStroke& a, const TStroke& b) {
    return std::tie(a.X1, a.Y1, a.X2, a.Y2) < std::tie(b.X1, b.Y1, b.X2, b.Y2);
  };
  for (const Case& c : cases) {
    std::vector<TStroke> whole;
    std::vector<TStroke> window;
    TStrokeBuilder(SimpleFrame(c.MaxPiecePx)).AddFieldLines(sim, 640, 24, whole);
    TPlotFrame frame = SimpleFrame(c.MaxPiecePx);
    frame.Bounds = c.Window;
    frame.OverhangPx = c.OverhangPx;
    TStrokeBuilder(frame).AddFieldLines(sim, 640, 24, window);
    ASSERT_LT(window.size(), whole.size()) << c.Name;
    std::sort(whole.begin(), whole.end(), less);
    std::sort(window.begin(), window.end(), less);
    EXPECT_TRUE(std::includes(whole.begin(), whole.end(), window.begin(), window.end(), less))
        << c.Name;
    std::vector<TStroke> lacking;
    std::set_difference(whole.begin(), whole.end(), window.begin(), window.end(),
                        std::back_inserter(lacking), less);
    const TPixelRect& w = c.Window;
    const int32_t o = c.OverhangPx;
    for (const TStroke& s : lacking) {
      const bool beyond = std::max(s.X1, s.X2) < w.Left - o || std::min(s.X1, s.X2) > w.Right + o ||
                          std::max(s.Y1, s.Y2) < w.Top - o || std::min(s.Y1, s.Y2) > w.Bottom + o;
      EXPECT_TRUE(beyond) << c.Name << ": " << s.X1 << "," << s.Y1 << " - " << s.X2 << "," << s.Y2;
    }
  }
}

TEST(FrameComposer, FramesStartWithCleanUpperVectorHalves) {
  // The window composes and rasterizes on the thread Qt's AVX2 fills just
  // ran on; entered with the upper halves in use, each entry point leaves
  // them clean: it cleared them first and used none itself.
  if (!UpperVectorStateReported()) GTEST_SKIP() << "the processor does not report the vector state";
  const TFieldSimulation sim = CirclingField(200, 16);
  const TPath path = ThreeStepPath();
  TDisplayList list;
  std::vector<uint32_t> pixels(64 * 48, 0u);
  TRasterCanvas canvas(pixels.data(), 64, 48, 64);
  const std::pair<const char*, std::function<void()>> entries[] = {
      {"main frame",
       [&] {
         TFrameComposer::ComposeMainFrame(sim, path, 200, 16, SimpleFrame(10),
                                          TLayerSwitches{true, true, true, true}, list);
       }},
      {"zoomed frame",
       [&] { TFrameComposer::ComposeZoomFrame(sim, 200, 16, SimpleFrame(10), list); }},
      {"raster", [&] { canvas.Draw(list); }},
  };
  for (const auto& [name, enter] : entries) {
    FillUpperVectorHalves();
    enter();
    EXPECT_FALSE(UpperVectorHalvesInUse()) << name;
  }
}

}  // namespace

namespace {

// WCAG relative luminance of an sRGB colour, and the contrast of two.
double Luminance(TRgb C) {
  const auto lin = [](uint8_t V) {
    const double s = V / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(C.R) + 0.7152 * lin(C.G) + 0.0722 * lin(C.B);
}
double Contrast(TRgb A, TRgb B) {
  const double a = Luminance(A), b = Luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

// The guide calls the charge red: on the dark scheme its fill is a red that
// stands out on black as text must (4.5:1), not the blue of 2.4:1 it was.
TEST(FrameComposer, TheDarkChargeIsARedThatStandsOutOnBlack) {
  const TRgb fill = Dark.DiscBrush;
  EXPECT_GE(Contrast(fill, Dark.Background), 4.5);
  EXPECT_GT(fill.R, 2 * fill.G);
  EXPECT_GT(fill.R, 2 * fill.B);
  EXPECT_LT(Contrast(TRgb{0, 0, 255}, Dark.Background), 4.5);  // the measure tells them apart
}

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "TFrameComposer.h"
#include "TStrokeBuilder.h"

namespace {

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

const LayerLook FieldLines{TLayerKind::Strokes, TFrameComposer::FieldLinePen};
const LayerLook Disc{TLayerKind::Disc, TFrameComposer::DiscPen};
const LayerLook Wavefronts{TLayerKind::Strokes, TFrameComposer::WavefrontPen};
const LayerLook NodePoints{TLayerKind::Squares, TFrameComposer::NodePointPen};
const LayerLook Trajectory{TLayerKind::Polyline, TFrameComposer::TrajectoryPen};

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
      {{true, false, true, true}, {FieldLines, Disc, NodePoints, Trajectory}},
      {{true, true, true, true}, {FieldLines, Disc, Wavefronts, NodePoints, Trajectory}},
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

TEST(FrameComposer, MainDiscSitsOnTheNewestNodeWithItsOwnColours) {
  const TFieldSimulation sim = StaticField(6, 4, 2, TVector2D{0.25, 0.5});
  TDisplayList list;
  TFrameComposer::ComposeMainFrame(sim, TPath{}, 6, 4, SimpleFrame(10),
                                   TLayerSwitches{true, false, false, false}, list);
  ASSERT_EQ(list.Layers.size(), 2u);
  const TDrawLayer& disc = list.Layers[1];
  EXPECT_EQ(disc.Brush, TFrameComposer::DiscBrush);
  EXPECT_EQ(disc.Points, (std::vector<TPixelPoint>{{125, 50}}));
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
  EXPECT_EQ(zoomed.Layers[1].Strokes, reference.Layers[2].Strokes);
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
  EXPECT_EQ(Looks(list), (std::vector<LayerLook>{FieldLines, Disc, Wavefronts, NodePoints}));
  for (const TDrawLayer& layer : list.Layers) {
    EXPECT_TRUE(layer.Strokes.empty());
    EXPECT_TRUE(layer.Points.empty());
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "TStrokeBuilder.h"
#include "TVector2D.h"

namespace {

constexpr double Pi = 3.141592653589793;

// A node at the model point of pixel (100 + Dx, 100 + Dy) on SimpleFrame, on a
// ray of angle 0 from an emission point one unit to its left: two such nodes
// interpolate with t = 1, which makes the arc's strokes easy to predict.
TFieldNode NodeAtPixelOffset(int32_t Dx, int32_t Dy) {
  return PolarNode(Dx / 100.0 - 1.0, -Dy / 100.0, 0.0, 1.0);
}

struct ThresholdCase {
  int32_t Dx;
  int32_t Dy;
  bool Straight;
};

TEST(StrokeBuilder, JoinsNodesWithinPlotResolutionByOneStroke) {
  const TStrokeBuilder builder(SimpleFrame(10));
  const ThresholdCase cases[] = {{10, 10, true},  {-10, 10, true}, {10, -10, true}, {0, -10, true},
                                 {3, 0, true},    {11, 0, false},  {0, 11, false},  {-11, 3, false},
                                 {4, -11, false}, {11, 11, false}};
  const TFieldNode a = NodeAtPixelOffset(0, 0);
  for (const ThresholdCase& c : cases) {
    std::vector<TStroke> strokes;
    builder.AddSegment(a, NodeAtPixelOffset(c.Dx, c.Dy), 1.0, strokes);
    const TStroke whole{100, 100, 100 + c.Dx, 100 + c.Dy};
    const std::vector<TStroke> expected =
        c.Straight ? std::vector<TStroke>{whole}
                   : std::vector<TStroke>{TStroke{100, 100, 100, 100}, whole};
    EXPECT_EQ(strokes, expected) << c.Dx << "," << c.Dy;
  }
}

TEST(StrokeBuilder, EqualAnglesGiveAZeroLengthPieceAndOnePiece) {
  const TStrokeBuilder builder(SimpleFrame(10));
  const TFieldNode a = PolarNode(0.0, 0.0, 0.7, 1.0);
  const TFieldNode b = PolarNode(0.0, 0.0, 0.7, 3.0);
  std::vector<TStroke> strokes;
  builder.AddSegment(a, b, b.Radius, strokes);
  const TPixelPoint pa = builder.Pixel(a.X, a.Y);
  const TPixelPoint pb = builder.Pixel(b.X, b.Y);
  const std::vector<TStroke> expected{{pa.X, pa.Y, pa.X, pa.Y}, {pa.X, pa.Y, pb.X, pb.Y}};
  EXPECT_EQ(strokes, expected);
}

TEST(StrokeBuilder, TurnsAcrossPiAsTheAnglesSay) {
  // Radius 10 (1000 pixels): from 3.1 to 3.183 rad, 0.083 rad across the
  // angle pi, spans 83 pixels at a step of 0.1 / 10 rad: nine pieces plus
  // the zero-length one, all on the far left of the circle.
  const TStrokeBuilder builder(SimpleFrame(10));
  const TFieldNode a = PolarNode(0.0, 0.0, 3.1, 10.0);
  const TFieldNode b = PolarNode(0.0, 0.0, 2 * Pi - 3.1, 10.0);
  std::vector<TStroke> strokes;
  builder.AddSegment(a, b, a.Radius, strokes);
  ASSERT_EQ(strokes.size(), 10u);
  for (const TStroke& s : strokes) {
    EXPECT_LT(s.X2, 100 - 990);
    EXPECT_NEAR(std::hypot(s.X2 - 100.0, s.Y2 - 100.0), 1000.0, 1.0);
  }
  EXPECT_EQ(strokes.back().X2, builder.Pixel(b.X, b.Y).X);
  EXPECT_EQ(strokes.back().Y2, builder.Pixel(b.X, b.Y).Y);
}

TEST(StrokeBuilder, TakesTheLongWayRoundWhenTheLineTurnedThatWay) {
  // A line that turned by +5 rad between two nodes (behind a charge
  // circling near the wave speed) is drawn counter-clockwise through the
  // left of the circle, not by the short way of -1.28 rad through the
  // right; every point keeps the radius.
  const TStrokeBuilder builder(SimpleFrame(10));
  const TFieldNode a = PolarNode(0.0, 0.0, 0.0, 10.0);
  const TFieldNode b = PolarNode(0.0, 0.0, 5.0, 10.0);
  std::vector<TStroke> strokes;
  builder.AddSegment(a, b, a.Radius, strokes);
  ASSERT_EQ(strokes.size(), 81u);  // the cap of four started quarter turns, and piece 0
  int left = 0;
  for (const TStroke& s : strokes) {
    EXPECT_NEAR(std::hypot(s.X2 - 100.0, s.Y2 - 100.0), 1000.0, 1.0);
    left += s.X2 < 100 - 900 ? 1 : 0;
  }
  EXPECT_GT(left, 10);  // about 14 pieces lie within 0.45 rad of the angle pi
  // The first pieces rise (y is down in pixels): counter-clockwise.
  EXPECT_LT(strokes[2].Y2, strokes[1].Y2);
}

TEST(StrokeBuilder, CapsALongArcAtTwentyPiecesPerQuarterTurnInOneChain) {
  const TStrokeBuilder builder(SimpleFrame(10));
  const TFieldNode a = PolarNode(0.0, 0.0, 0.0, 10.0);
  const TFieldNode b = PolarNode(0.0, 0.0, 3.0, 10.0);
  std::vector<TStroke> strokes;
  builder.AddSegment(a, b, a.Radius, strokes);
  ASSERT_EQ(strokes.size(), 41u);  // 3 rad: two started quarter turns
  EXPECT_EQ(strokes.front().X1, strokes.front().X2);
  for (size_t k = 1; k < strokes.size(); ++k) {
    EXPECT_EQ(strokes[k].X1, strokes[k - 1].X2);
    EXPECT_EQ(strokes[k].Y1, strokes[k - 1].Y2);
  }
  EXPECT_EQ(strokes.back().X2, builder.Pixel(b.X, b.Y).X);
  EXPECT_EQ(strokes.back().Y2, builder.Pixel(b.X, b.Y).Y);
}

TEST(StrokeBuilder, SkipsArcPiecesWithBothEndsOutsideTheBounds) {
  // A half circle of 100 pixels about (100, 100); only its top right quarter
  // lies in the bounds.
  const TFieldNode a = PolarNode(0.0, 0.0, 0.0, 1.0);
  const TFieldNode b = PolarNode(0.0, 0.0, 3.0, 1.0);
  std::vector<TStroke> all;
  TStrokeBuilder(SimpleFrame(10)).AddSegment(a, b, 1.0, all);

  TPlotFrame narrow = SimpleFrame(10);
  narrow.Bounds = TPixelRect{100, 0, 250, 100};
  std::vector<TStroke> visible;
  TStrokeBuilder(narrow).AddSegment(a, b, 1.0, visible);

  const auto inside = [&](int32_t x, int32_t y) {
    return x >= 100 && x <= 250 && y >= 0 && y <= 100;
  };
  std::vector<TStroke> expected;
  for (const TStroke& s : all) {
    if (inside(s.X1, s.Y1) || inside(s.X2, s.Y2)) expected.push_back(s);
  }
  EXPECT_EQ(visible, expected);
  EXPECT_GT(expected.size(), 2u);
  EXPECT_LT(expected.size(), all.size() - 2);
}

// The arc interpolation written out step by step with the shared helpers,
// without any of the builder's shortcuts.
std::vector<TStroke> LiteralArc(const TPlotFrame& Frame, const TFieldNode& A, const TFieldNode& B,
                                double R, TPixelPoint Start) {
  const double l = Frame.YAxis.ToValue(Frame.MaxPiecePx) - Frame.YAxis.ToValue(0.0);
  const double s = l / R;
  const double ta = A.Angle, tb = B.Angle;
  const int32_t quarters = 1 + static_cast<int32_t>(std::fabs(ta - tb) / (Pi / 2));
  const int32_t t = std::min(
      static_cast<int32_t>(std::trunc(std::fabs(ta - tb) / std::fabs(s))) + 1, 20 * quarters);
  // A piece is kept when an end lies where its pen can colour the bounds.
  const int32_t o = Frame.OverhangPx;
  const auto visible = [&](TPixelPoint P) {
    return PointInRect(P.X, P.Y, Frame.Bounds.Left - o, Frame.Bounds.Top - o,
                       Frame.Bounds.Right + o, Frame.Bounds.Bottom + o);
  };
  std::vector<TStroke> out;
  TPixelPoint previous = Start;
  for (int32_t k = 0; k <= t; ++k) {
    const double theta = Lerp(k, t, ta, tb);
    const double x =
        Lerp(k, t, A.EmitX, B.EmitX) + Lerp(k, t, A.Radius, B.Radius) * std::cos(theta);
    const double y =
        Lerp(k, t, A.EmitY, B.EmitY) + Lerp(k, t, A.Radius, B.Radius) * std::sin(theta);
    const TPixelPoint q{Frame.XAxis.ToPixel(x - Frame.Origin.X),
                        Frame.YAxis.ToPixel(y - Frame.Origin.Y)};
    if (visible(previous) || visible(q)) out.push_back(TStroke{previous.X, previous.Y, q.X, q.Y});
    previous = q;
  }
  return out;
}

TEST(StrokeBuilder, ArcsMatchTheStepByStepInterpolationWhateverTheView) {
  // Random arcs, zooms, centres, bounds and pen overhangs: skipping arcs
  // that cannot reach the bounds, sharing the Lerp fraction, and starting
  // from the node's displacement instead of its angle must not change a
  // stroke.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int32_t culled = 0, drawn = 0;
  for (int n = 0; n < 3000; ++n) {
    TPlotFrame frame = SimpleFrame(10 + n % 40);
    const double scale = 50.0 * std::pow(100.0, 0.5 + 0.5 * unit(random));
    frame.XAxis = TAxisMap{400.0 + 300.0 * unit(random), scale};
    frame.YAxis = TAxisMap{300.0 + 200.0 * unit(random), -scale};
    frame.Origin = TVector2D{0.3 * unit(random), 0.3 * unit(random)};
    frame.Bounds = TPixelRect{0, 0, 800, 600};
    frame.OverhangPx = n % 4 == 0 ? n % 37 : 0;  // a picture's wide pen now and then
    const double radius = 0.05 + 1.5 * (1.0 + unit(random));
    const double angle = Pi * unit(random);
    // Now and then a turn of up to a whole turn either way, as behind a
    // charge circling near the wave speed.
    const double turn = n % 3 == 0 ? 2 * Pi * unit(random) : 0.3 * unit(random);
    const double angleB = angle + turn;
    TFieldNode a = PolarNode(0.2 * unit(random), 0.2 * unit(random), angle, radius);
    if (n % 5 == 0) a.DX = a.DY = 0.0;  // no displacement: the arc starts from the angle
    const TFieldNode b = PolarNode(a.EmitX + 0.01 * unit(random), a.EmitY + 0.01 * unit(random),
                                   angleB, radius + (n % 2 ? 0.0 : 0.02));
    const TStrokeBuilder builder(frame);
    const TPixelPoint start = builder.Pixel(a.X, a.Y);
    std::vector<TStroke> strokes;
    builder.AddArc(a, b, b.Radius, start, strokes);
    const std::vector<TStroke> expected = LiteralArc(frame, a, b, b.Radius, start);
    ASSERT_EQ(strokes, expected) << "arc " << n;
    (expected.empty() ? culled : drawn) += 1;
  }
  // Both kinds of arc occurred.
  EXPECT_GT(culled, 300);
  EXPECT_GT(drawn, 300);
}

struct CountCase {
  double ThetaA;
  double ThetaB;
  double Radius;
  int32_t MaxPiecePx;
  int32_t Pieces;
};

TEST(StrokeBuilder, CountsArcPiecesByArcLengthInResolutionUnits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CountCase cases[] = {
      {0.0, 0.05, 1.0, 10, 1},   // a twentieth of L along the arc
      {0.0, 0.27, 1.0, 10, 3},   // 2.7 L
      {0.0, -0.27, 1.0, 10, 3},  // direction does not matter
      {0.0, 0.27, 2.0, 10, 6},   // twice the radius, twice the arc
      {0.0, 1.85, 1.0, 10, 19},  // 18.5 L
      {0.0, 1.95, 1.0, 10, 20},  // 19.5 L: the cap is reached exactly
      {0.0, 3.0, 10.0, 10, 40},  // 300 L, two started quarter turns
      {0.0, 5.0, 10.0, 10, 80},  // four started quarter turns
      {0.0, 1e3, 1.0, 10, 160},  // at most eight
      {0.0, 1.0, 0.0, 10, 1},    // zero radius: an arc of no length
      {0.0, 1.0, 1.0, 0, 20},    // zero resolution: as fine as allowed
      {0.0, 0.0, 0.0, 0, 20},    // 0 / 0
      {nan, 1.0, 1.0, 10, 20},
  };
  for (const CountCase& c : cases) {
    const TStrokeBuilder builder(SimpleFrame(c.MaxPiecePx));
    EXPECT_EQ(builder.ArcPieceCount(c.ThetaA, c.ThetaB, c.Radius), c.Pieces)
        << c.ThetaA << " " << c.ThetaB << " r " << c.Radius << " res " << c.MaxPiecePx;
  }
}

TEST(StrokeBuilder, DegenerateArcsStayBoundedAndFinite) {
  // Zero radius on a zero resolution: the count is NaN-derived, the chain
  // must still be the capped one and its pixels real numbers.
  const TStrokeBuilder builder(SimpleFrame(0));
  const TFieldNode a = PolarNode(0.0, 0.0, 0.0, 0.0);
  const TFieldNode b = PolarNode(0.5, 0.0, 2.0, 0.0);
  std::vector<TStroke> strokes;
  builder.AddSegment(a, b, 0.0, strokes);
  ASSERT_EQ(strokes.size(), 41u);  // 2 rad: two started quarter turns
  for (const TStroke& s : strokes) {
    EXPECT_GE(s.X2, 100);
    EXPECT_LE(s.X2, 150);
    EXPECT_EQ(s.Y2, 100);
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "TRasterCanvas.h"

namespace {

constexpr uint32_t Red = 0xFFFF0000u;
constexpr uint32_t Green = 0xFF00FF00u;
constexpr uint32_t Blue = 0xFF0000FFu;

// A buffer whose rows are longer than its width, so that a write past the
// right edge or a wrong stride shows up in the padding.
struct Buffer {
  Buffer(int32_t W, int32_t H)
      : Width(W), Height(H), Stride(W + 7), Pixels((H + 2) * (W + 7), 0u) {}

  TRasterCanvas Canvas() { return TRasterCanvas(Pixels.data() + Stride, Width, Height, Stride); }
  uint32_t At(int32_t X, int32_t Y) const { return Pixels[(Y + 1) * Stride + X]; }

  std::vector<std::pair<int32_t, int32_t>> Lit() const {
    std::vector<std::pair<int32_t, int32_t>> lit;
    for (int32_t y = 0; y < Height; ++y) {
      for (int32_t x = 0; x < Width; ++x) {
        if (At(x, y) != 0) lit.emplace_back(x, y);
      }
    }
    return lit;
  }
  // Writes outside the drawing area: the guard rows and the row padding.
  size_t Stray() const {
    size_t stray = 0;
    for (int32_t y = -1; y <= Height; ++y) {
      for (int32_t x = 0; x < Stride; ++x) {
        const bool area = y >= 0 && y < Height && x < Width;
        if (!area && Pixels[(y + 1) * Stride + x] != 0) ++stray;
      }
    }
    return stray;
  }

  int32_t Width, Height, Stride;
  std::vector<uint32_t> Pixels;
};

using PixelList = std::vector<std::pair<int32_t, int32_t>>;

TEST(RasterCanvas, ZeroLengthStrokeCoversItsPixel) {
  Buffer b(16, 12);
  b.Canvas().DrawLine(TStroke{5, 7, 5, 7}, Red);
  EXPECT_EQ(b.Lit(), (PixelList{{5, 7}}));
  EXPECT_EQ(b.At(5, 7), Red);
}

TEST(RasterCanvas, StrokesCoverBothEndsAndOnePixelPerStepOfTheLongerAxis) {
  const TStroke strokes[] = {{2, 2, 12, 2},  {12, 2, 2, 2},  {3, 1, 3, 10}, {3, 10, 3, 1},
                             {1, 1, 10, 10}, {10, 1, 1, 10}, {2, 9, 13, 4}, {13, 4, 2, 9},
                             {5, 1, 8, 11},  {8, 11, 5, 1},  {7, 10, 6, 0}, {0, 0, 1, 1}};
  for (const TStroke& s : strokes) {
    Buffer b(16, 12);
    b.Canvas().DrawLine(s, Red);
    const int32_t dx = std::abs(s.X2 - s.X1), dy = std::abs(s.Y2 - s.Y1);
    const PixelList lit = b.Lit();
    EXPECT_EQ(lit.size(), static_cast<size_t>(std::max(dx, dy) + 1)) << s.X1 << "," << s.Y1;
    EXPECT_EQ(b.At(s.X1, s.Y1), Red);
    EXPECT_EQ(b.At(s.X2, s.Y2), Red);
    // One pixel in every row (steep) or column (otherwise) between the ends.
    std::set<int32_t> steps;
    for (const auto& [x, y] : lit) steps.insert(dx < dy ? y : x);
    EXPECT_EQ(steps.size(), lit.size());
  }
}

TEST(RasterCanvas, FollowsQtsPixelChoiceOnShallowAndSteepLines) {
  // Pixels that Qt's raster engine sets for these lines, in either direction.
  struct Case {
    TStroke Line;
    PixelList Pixels;
  };
  const Case cases[] = {
      {{0, 0, 5, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}}},
      {{5, 2, 0, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}}},
      {{0, 2, 5, 0}, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}},
      {{0, 0, 1, 2}, {{0, 0}, {0, 1}, {1, 2}}},
      {{1, 0, 0, 2}, {{1, 0}, {0, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    Buffer b(8, 8);
    b.Canvas().DrawLine(c.Line, Red);
    PixelList lit = b.Lit();
    PixelList expected = c.Pixels;
    std::sort(lit.begin(), lit.end(), [](auto p, auto q) {
      return std::tie(p.second, p.first) < std::tie(q.second, q.first);
    });
    std::sort(expected.begin(), expected.end(), [](auto p, auto q) {
      return std::tie(p.second, p.first) < std::tie(q.second, q.first);
    });
    EXPECT_EQ(lit, expected) << c.Line.X1 << "," << c.Line.Y1 << " -> " << c.Line.X2 << ","
                             << c.Line.Y2;
  }
}

TEST(RasterCanvas, FarStrokesAreClippedToTheBuffer) {
  const int32_t far = 1 << 28;
  {
    Buffer b(20, 10);
    b.Canvas().DrawLine(TStroke{-far, 5, far, 5}, Red);
    PixelList row;
    for (int32_t x = 0; x < 20; ++x) row.emplace_back(x, 5);
    EXPECT_EQ(b.Lit(), row);
    EXPECT_EQ(b.Stray(), 0u);
  }
  {
    Buffer b(20, 10);
    b.Canvas().DrawLine(TStroke{far, far, -far, -far}, Red);
    PixelList diagonal;
    for (int32_t k = 0; k < 10; ++k) diagonal.emplace_back(k, k);
    EXPECT_EQ(b.Lit(), diagonal);
    EXPECT_EQ(b.Stray(), 0u);
  }
  {
    Buffer b(20, 10);
    b.Canvas().DrawLine(TStroke{-far, -3, far, -1}, Red);
    b.Canvas().DrawLine(TStroke{25, -far, 25, far}, Red);
    b.Canvas().DrawLine(TStroke{-far, far, -far + 5, -far}, Red);
    EXPECT_TRUE(b.Lit().empty());
    EXPECT_EQ(b.Stray(), 0u);
  }
}

TEST(RasterCanvas, ClippedStrokesKeepTheirPixelsInsideTheBuffer) {
  // The visible part of a stroke that leaves the buffer must be exactly what
  // an unclipped drawing on a larger canvas shows through the same window.
  const int32_t margin = 300;
  // Strokes that start just past an edge, first, then random ones.
  std::vector<TStroke> strokes{{0, 27, 43, 26}, {33, 0, 32, 40}, {-1, 5, 40, 30}, {5, -1, 30, 40}};
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> coordinate(-250, 280);
  for (int n = 0; n < 400; ++n) {
    strokes.push_back(
        TStroke{coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
  }
  for (const TStroke& s : strokes) {
    Buffer small(33, 27);
    small.Canvas().DrawLine(s, Red);
    Buffer large(33 + 2 * margin, 27 + 2 * margin);
    large.Canvas().DrawLine(TStroke{s.X1 + margin, s.Y1 + margin, s.X2 + margin, s.Y2 + margin},
                            Red);
    PixelList window;
    for (const auto& [x, y] : large.Lit()) {
      if (x >= margin && x < margin + 33 && y >= margin && y < margin + 27) {
        window.emplace_back(x - margin, y - margin);
      }
    }
    ASSERT_EQ(small.Lit(), window) << s.X1 << "," << s.Y1 << " -> " << s.X2 << "," << s.Y2;
    ASSERT_EQ(small.Stray(), 0u);
  }
}

// The pixels of a one-pixel line by the rule the canvas follows, one step
// at a time: from the end with the smaller row (steep) or column, the minor
// coordinate (Base + k Inc) >> 16 with Inc the 16.16 slope truncated
// towards zero and rising lines half a step ahead; the pixels inside a
// W x H buffer, by rows.
PixelList LiteralLine(const TStroke& S, int32_t W, int32_t H) {
  const int32_t dx = S.X2 - S.X1;
  const int32_t dy = S.Y2 - S.Y1;
  const bool steep = std::abs(dx) < std::abs(dy);
  const bool fromFirst = steep ? dy > 0 : dx > 0;
  const int32_t major0 = steep ? (fromFirst ? S.Y1 : S.Y2) : (fromFirst ? S.X1 : S.X2);
  const int32_t minor0 = steep ? (fromFirst ? S.X1 : S.X2) : (fromFirst ? S.Y1 : S.Y2);
  const int32_t length = steep ? std::abs(dy) : std::abs(dx);
  const int32_t minorDelta = (steep ? dx : dy) * (fromFirst ? 1 : -1);
  const int64_t inc = length == 0 ? 0 : static_cast<int64_t>(minorDelta) * 65536 / length;
  const int64_t base = static_cast<int64_t>(minor0) * 65536 + (inc > 0 ? inc - (inc >> 1) : 0);
  std::set<std::pair<int32_t, int32_t>> byRow;  // (y, x)
  for (int64_t k = 0; k <= length; ++k) {
    const auto major = static_cast<int32_t>(major0 + k);
    const auto minor = static_cast<int32_t>((base + k * inc) >> 16);
    const int32_t x = steep ? minor : major;
    const int32_t y = steep ? major : minor;
    if (x >= 0 && x < W && y >= 0 && y < H) byRow.emplace(y, x);
  }
  PixelList lit;
  for (const auto& [y, x] : byRow) lit.emplace_back(x, y);
  return lit;
}

TEST(RasterCanvas, ShortLevelAndClippedLinesAreTheLiteralWalk) {
  // Every direction for lengths around the short lines' table (up to 31
  // steps), from a start well inside, at an edge, and outside the buffer,
  // one pixel wide and widened: the canvas' shortcuts (ends only, the slope
  // table, a level line as one run, clipping) against the step by step rule.
  constexpr int32_t W = 90;
  constexpr int32_t H = 70;
  const TPixelPoint starts[] = {{45, 35}, {0, 0}, {89, 69}, {2, 68}, {-5, 30}, {40, -3}, {95, 75}};
  for (const TPixelPoint& a : starts) {
    for (const int32_t length : {0, 1, 2, 3, 7, 30, 31, 32, 40}) {
      for (int32_t minor = -length; minor <= length; minor += std::max(1, length / 3)) {
        for (int32_t turn = 0; turn < 4; ++turn) {
          // The four quarter turns of (length, minor): every octant.
          const int32_t ex = turn == 0 ? length : turn == 1 ? -minor : turn == 2 ? -length : minor;
          const int32_t ey = turn == 0 ? minor : turn == 1 ? length : turn == 2 ? -minor : -length;
          const TStroke line{a.X, a.Y, a.X + ex, a.Y + ey};
          Buffer one(W, H);
          one.Canvas().DrawLine(line, Red);
          ASSERT_EQ(one.Lit(), LiteralLine(line, W, H))
              << line.X1 << "," << line.Y1 << " -> " << line.X2 << "," << line.Y2;
          ASSERT_EQ(one.Stray(), 0u);
          // Widened: the literal line moved across its major axis.
          for (const int32_t width : {2, 3}) {
            Buffer wide(W, H);
            wide.Canvas().DrawWideLines(&line, 1, Red, width);
            const bool flat = std::abs(ex) >= std::abs(ey);
            std::set<std::pair<int32_t, int32_t>> byRow;
            for (int32_t o = -(width - 1) / 2; o <= width / 2; ++o) {
              const TStroke moved{line.X1 + (flat ? 0 : o), line.Y1 + (flat ? o : 0),
                                  line.X2 + (flat ? 0 : o), line.Y2 + (flat ? o : 0)};
              for (const auto& [x, y] : LiteralLine(moved, W, H)) byRow.emplace(y, x);
            }
            PixelList expected;
            for (const auto& [y, x] : byRow) expected.emplace_back(x, y);
            ASSERT_EQ(wide.Lit(), expected) << line.X1 << "," << line.Y1 << " -> " << line.X2 << ","
                                            << line.Y2 << " width " << width;
          }
        }
      }
    }
  }
}

TEST(RasterCanvas, DiscIsBlueInsideWithARedRimElevenPixelsAcross) {
  Buffer b(24, 24);
  b.Canvas().DrawDisc(TPixelPoint{10, 12}, Red, Blue);
  const struct {
    int32_t Dx, Dy;
    uint32_t Colour;
  } samples[] = {{0, 0, Blue}, {4, 0, Blue}, {-4, 1, Blue}, {5, 0, Red},  {-5, 0, Red},
                 {0, 5, Red},  {0, -5, Red}, {2, -5, Red},  {3, -4, Red}, {2, -4, Blue},
                 {4, -3, Red}, {-5, 2, Red}, {-4, 2, Blue}, {3, 5, 0},    {5, 5, 0},
                 {6, 0, 0},    {-5, -3, 0},  {0, 6, 0}};
  for (const auto& s : samples) {
    EXPECT_EQ(b.At(10 + s.Dx, 12 + s.Dy), s.Colour) << s.Dx << "," << s.Dy;
  }
  // Rows of 5, 7, 9, 11 x 5, 9, 7, 5 pixels.
  EXPECT_EQ(b.Lit().size(), 97u);
}

// The presentation mode's lines: each one-pixel line again, moved across
// its major axis, so a flat line gains rows and a steep one columns.
TEST(RasterCanvas, WideLinesAreTheLineMovedAcrossItsMajorAxis) {
  struct Case {
    TStroke Line;
    int32_t Width;
    std::vector<int32_t> Offsets;  // rows (flat) or columns (steep) of the copies
  };
  const Case cases[] = {
      {TStroke{2, 5, 12, 7}, 2, {0, 1}},    {TStroke{2, 5, 12, 7}, 3, {-1, 0, 1}},
      {TStroke{6, 1, 8, 10}, 2, {0, 1}},    {TStroke{6, 1, 8, 10}, 3, {-1, 0, 1}},
      {TStroke{4, 4, 5, 5}, 3, {-1, 0, 1}},  // a short diagonal step: rows
      {TStroke{9, 3, 9, 4}, 2, {0, 1}},      // a short vertical step: columns
  };
  for (const Case& c : cases) {
    Buffer wide(20, 14);
    wide.Canvas().DrawWideLines(&c.Line, 1, Red, c.Width);
    Buffer copies(20, 14);
    const bool flat = std::abs(c.Line.X2 - c.Line.X1) >= std::abs(c.Line.Y2 - c.Line.Y1);
    for (const int32_t o : c.Offsets) {
      TStroke moved = c.Line;
      (flat ? moved.Y1 : moved.X1) += o;
      (flat ? moved.Y2 : moved.X2) += o;
      copies.Canvas().DrawLine(moved, Red);
    }
    EXPECT_EQ(wide.Lit(), copies.Lit()) << c.Line.X1 << "," << c.Line.Y1 << " w " << c.Width;
    // Every column of a flat line (row of a steep one) has Width pixels.
    EXPECT_EQ(wide.Lit().size(), copies.Lit().size());
    Buffer one(20, 14);
    one.Canvas().DrawLine(c.Line, Red);
    EXPECT_EQ(wide.Lit().size(), one.Lit().size() * static_cast<size_t>(c.Width));
  }
  // Width 1 is the one-pixel line itself.
  Buffer thin(20, 14);
  Buffer plain(20, 14);
  const TStroke line{1, 1, 17, 9};
  thin.Canvas().DrawWideLines(&line, 1, Green, 1);
  plain.Canvas().DrawLine(line, Green);
  EXPECT_EQ(thin.Pixels, plain.Pixels);
}

TEST(RasterCanvas, AListsLineWidthWidensItsStrokesPolylinesAndDisc) {
  TDisplayList list;
  list.Begin(TLayerKind::Strokes, TRgb{255, 0, 0}).Strokes.push_back(TStroke{2, 10, 30, 10});
  list.Begin(TLayerKind::Polyline, TRgb{0, 255, 0}).Points = {{2, 30}, {30, 30}};
  list.Begin(TLayerKind::Disc, TRgb{255, 0, 0}, TRgb{0, 0, 255}).Points.push_back({60, 25});
  list.LineWidthPx = 3;
  Buffer b(90, 50);
  b.Canvas().Draw(list);
  for (const int32_t y : {9, 10, 11}) EXPECT_EQ(b.At(16, y), Red) << y;
  EXPECT_EQ(b.At(16, 8), 0u);
  EXPECT_EQ(b.At(16, 12), 0u);
  for (const int32_t y : {29, 30, 31}) EXPECT_EQ(b.At(16, y), Green) << y;
  // The disc three times as wide: 33 pixels across, blue inside, a rim of
  // three pixels.
  EXPECT_EQ(b.At(60, 25), Blue);
  EXPECT_EQ(b.At(60 + 12, 25), Blue);
  EXPECT_EQ(b.At(60 + 16, 25), Red);
  EXPECT_EQ(b.At(60 - 14, 25), Red);
  EXPECT_EQ(b.At(60, 25 + 17), 0u);
  EXPECT_EQ(b.At(60 + 17, 25), 0u);
  EXPECT_EQ(b.Stray(), 0u);
}

TEST(RasterCanvas, DiscAndSquaresAtTheEdgeDrawOnlyTheirVisiblePart) {
  Buffer b(12, 12);
  TRasterCanvas canvas = b.Canvas();
  canvas.DrawDisc(TPixelPoint{0, 0}, Red, Blue);
  canvas.DrawDisc(TPixelPoint{-(1 << 28), 1 << 28}, Red, Blue);
  canvas.DrawSquare(TPixelPoint{12, 12}, Green);
  canvas.DrawSquare(TPixelPoint{0, 6}, Green);
  EXPECT_EQ(b.At(0, 0), Blue);
  EXPECT_EQ(b.At(5, 0), Red);
  EXPECT_EQ(b.At(11, 11), Green);
  EXPECT_EQ(b.At(0, 5), Green);
  EXPECT_EQ(b.At(0, 6), Green);
  EXPECT_EQ(b.Stray(), 0u);
}

TEST(RasterCanvas, SquareCoversTheTwoByTwoPixelsUpAndLeftOfItsPoint) {
  Buffer b(10, 10);
  b.Canvas().DrawSquare(TPixelPoint{5, 3}, Green);
  EXPECT_EQ(b.Lit(), (PixelList{{4, 2}, {5, 2}, {4, 3}, {5, 3}}));
}

TEST(RasterCanvas, PolylineJoinsItsPointsAndNeedsTwoOfThem) {
  Buffer b(10, 10);
  TRasterCanvas canvas = b.Canvas();
  canvas.DrawPolyline({TPixelPoint{8, 8}}, Red);
  EXPECT_TRUE(b.Lit().empty());
  canvas.DrawPolyline({TPixelPoint{1, 1}, TPixelPoint{5, 1}, TPixelPoint{5, 6}}, Red);
  EXPECT_EQ(b.Lit().size(), 5u + 6u - 1u);
  EXPECT_EQ(b.At(1, 1), Red);
  EXPECT_EQ(b.At(5, 6), Red);
}

TEST(RasterCanvas, LaterLayersCoverEarlierOnesInTheirOwnColours) {
  TDisplayList list;
  list.Begin(TLayerKind::Strokes, TRgb{0, 200, 255}).Strokes.push_back(TStroke{0, 4, 9, 4});
  list.Begin(TLayerKind::Strokes, TRgb{255, 100, 150}).Strokes.push_back(TStroke{4, 0, 4, 9});
  list.Begin(TLayerKind::Squares, TRgb{255, 255, 255}).Points.push_back(TPixelPoint{8, 9});
  list.Begin(TLayerKind::Polyline, TRgb{230, 230, 0}).Points = {{0, 0}, {2, 0}};
  Buffer b(10, 10);
  b.Canvas().Draw(list);
  EXPECT_EQ(b.At(0, 4), 0xFF00C8FFu);
  EXPECT_EQ(b.At(4, 4), 0xFFFF6496u);
  EXPECT_EQ(b.At(8, 8), 0xFFFFFFFFu);
  EXPECT_EQ(b.At(1, 0), 0xFFE6E600u);
}

// A frame's worth of everything: random strokes short and long, steep and
// shallow, some far outside, in two layers, a disc and squares across the
// rows, and a polyline.
TDisplayList RandomFrame(int32_t W, int32_t H, uint32_t Seed) {
  std::mt19937 random(Seed);
  std::uniform_int_distribution<int32_t> x(-W / 2, W + W / 2);
  std::uniform_int_distribution<int32_t> y(-H / 2, H + H / 2);
  std::uniform_int_distribution<int32_t> step(-3, 3);
  std::uniform_int_distribution<int32_t> far(-(1 << 28), 1 << 28);
  TDisplayList list;
  for (const TRgb pen : {TRgb{0, 200, 255}, TRgb{255, 100, 150}}) {
    std::vector<TStroke>& strokes = list.Begin(TLayerKind::Strokes, pen).Strokes;
    for (int n = 0; n < 400; ++n) {
      const int32_t x1 = x(random);
      const int32_t y1 = y(random);
      if (n % 3 == 0) {
        strokes.push_back(TStroke{x1, y1, x1 + step(random), y1 + step(random)});
      } else if (n % 17 == 0) {
        strokes.push_back(TStroke{x1, y1, far(random), far(random)});
      } else {
        strokes.push_back(TStroke{x1, y1, x(random), y(random)});
      }
    }
  }
  TDrawLayer& squares = list.Begin(TLayerKind::Squares, TRgb{255, 255, 255});
  for (int n = 0; n < 50; ++n) squares.Points.push_back(TPixelPoint{x(random), y(random)});
  list.Begin(TLayerKind::Polyline, TRgb{230, 230, 0}).Points = {
      {x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}};
  list.Begin(TLayerKind::Disc, TRgb{255, 0, 0}, TRgb{0, 0, 255})
      .Points.push_back(TPixelPoint{W / 2, H / 2});
  return list;
}

TEST(RasterCanvas, BandsAndTwoThreadsDrawTheSamePixelsAsOneCanvas) {
  // Heights odd and even, down to one row; the disc sits on the seam of the
  // halves. Drawn whole, in two threads' halves, and band by band in bands
  // of 1, 5 and 64 rows.
  for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{
           {40, 1}, {40, 2}, {37, 3}, {120, 101}, {300, 200}}) {
    TDisplayList list = RandomFrame(w, h, static_cast<uint32_t>(w * 1000 + h));
    // Wide lines cross the seams too.
    list.LineWidthPx = 1 + (w + h) % 3;
    Buffer whole(w, h);
    whole.Canvas().Draw(list);
    ASSERT_FALSE(whole.Lit().empty());
    Buffer threads(w, h);
    threads.Canvas().DrawOnThreads(list, true);
    EXPECT_EQ(threads.Pixels, whole.Pixels) << w << " x " << h << " on two threads";
    for (const int32_t rows : {1, 5, 64}) {
      Buffer bands(w, h);
      TRasterCanvas canvas = bands.Canvas();
      for (int32_t first = 0; first < h; first += rows) canvas.Band(first, rows).Draw(list);
      EXPECT_EQ(bands.Pixels, whole.Pixels) << w << " x " << h << " in bands of " << rows;
    }
  }
}

TEST(RasterCanvas, BandsAreCutToTheCanvas) {
  // A band reaching past the last row, or starting above the first, draws
  // only the rows it shares with the canvas; one outside it draws nothing.
  TDisplayList list;
  list.Begin(TLayerKind::Strokes, TRgb{255, 0, 0}).Strokes.push_back(TStroke{0, 0, 0, 9});
  Buffer b(4, 10);
  b.Canvas().Band(7, 100).Draw(list);
  EXPECT_EQ(b.Lit(), (std::vector<std::pair<int32_t, int32_t>>{{0, 7}, {0, 8}, {0, 9}}));
  b.Canvas().Band(-5, 7).Draw(list);
  EXPECT_EQ(b.Lit().size(), 5u);
  b.Canvas().Band(20, 5).Draw(list);
  b.Canvas().Band(3, -2).Draw(list);
  EXPECT_EQ(b.Lit().size(), 5u);
  EXPECT_EQ(b.Stray(), 0u);
}

// An image layer: its samples at their pixels, the pixels between mixed
// bilinearly, transparent samples leaving what is there, a half-transparent
// edge laid over it; bands and two threads give the same pixels, and
// nothing outside the image's rectangle or the buffer is written.
TEST(RasterCanvas, ImagesAreScaledUpBilinearlyOverWhatIsThere) {
  TDisplayList list;
  TDrawLayer& image = list.Begin(TLayerKind::Image, TRgb{});
  // Black, white / red, transparent, over pixels 2..10 and rows 1..5.
  image.SamplesWidth = 2;
  image.SamplesHeight = 2;
  image.Samples = {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0u};
  image.Points = {TPixelPoint{2, 1}, TPixelPoint{10, 5}};
  constexpr uint32_t Under = 0xFF102030u;
  Buffer b(14, 8);
  for (int32_t y = 0; y < 8; ++y) std::fill_n(&b.Pixels[(y + 1) * b.Stride], 14, Under);
  b.Canvas().Draw(list);
  EXPECT_EQ(b.At(2, 1), 0xFF000000u);
  EXPECT_EQ(b.At(10, 1), 0xFFFFFFFFu);
  EXPECT_EQ(b.At(2, 5), 0xFFFF0000u);
  EXPECT_EQ(b.At(10, 5), Under);  // the transparent corner
  EXPECT_EQ(b.At(1, 1), Under);   // outside the rectangle
  EXPECT_EQ(b.At(11, 3), Under);
  EXPECT_EQ(b.At(5, 0), Under);
  EXPECT_EQ(b.At(5, 6), Under);
  // Halfway along the top: mid grey; down the left: dark red.
  EXPECT_EQ(b.At(6, 1), 0xFF7F7F7Fu);
  EXPECT_EQ(b.At(2, 3), 0xFF7F0000u);
  // Along the bottom the red fades out over the background, which stays
  // opaque: the red falls and the background's share grows.
  uint32_t previousRed = 256;
  for (int32_t x = 2; x <= 10; ++x) {
    const uint32_t p = b.At(x, 5);
    EXPECT_EQ(p >> 24, 255u) << x;
    EXPECT_LT((p >> 16) & 255u, previousRed) << x;
    previousRed = (p >> 16) & 255u;
  }
  EXPECT_EQ(b.Stray(), 0u);
  Buffer threads(14, 8);
  threads.Pixels = b.Pixels;
  for (int32_t y = 0; y < 8; ++y) std::fill_n(&threads.Pixels[(y + 1) * b.Stride], 14, Under);
  threads.Canvas().DrawOnThreads(list, true);
  EXPECT_EQ(threads.Pixels, b.Pixels);
}

// The image scaling against a plain per-pixel reference of its rule, pixel
// for pixel: sample (i, j) at i / (w - 1) of the rectangle's width and
// j / (h - 1) of its height; the two samples left and right of a pixel mixed
// in each row with the weight of its place in 1/256 (rounded down), then the
// two rows above and below it; transparent results leave the pixel, others
// are laid over it. Images with transparent and half-transparent samples,
// cells of unequal widths, rows whose length is no multiple of a vector,
// rectangles cut by the buffer, a single column; drawn whole, on two
// threads and in bands.
TEST(RasterCanvas, ImagesFollowTheirBilinearRulePixelForPixel) {
  struct TCase {
    int32_t SamplesWidth, SamplesHeight;
    TPixelPoint First, Last;
    int32_t BufferWidth, BufferHeight;
  };
  const TCase cases[] = {
      {7, 5, {3, 2}, {57, 30}, 64, 36},       // whole cells of 9 x 7 pixels
      {13, 4, {-20, -9}, {151, 40}, 97, 33},  // cut on every side, uneven cells
      {1, 6, {4, 1}, {8, 50}, 12, 52},        // one column
      {96, 3, {0, 0}, {249, 20}, 250, 21},    // a lattice row of many samples
  };
  std::mt19937 random(20261218u);
  const auto sample = [&random]() -> uint32_t {
    const uint32_t kind = random() % 10;
    const uint32_t rgb = random() & 0xFFFFFFu;
    if (kind < 2) return 0u;                 // transparent
    if (kind < 8) return 0xFF000000u | rgb;  // opaque
    // Half transparent, premultiplied: no channel above the alpha.
    const uint32_t alpha = 1 + random() % 254;
    uint32_t colour = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8)
      colour |= (((rgb >> shift) & 255u) * alpha / 255) << shift;
    return colour;
  };
  const auto spot = [](int32_t P, int32_t A, int32_t B, int32_t Count) {
    if (Count < 2 || B <= A) return std::pair<int32_t, uint32_t>{0, 0};
    const int64_t scaled = static_cast<int64_t>(P - A) * (Count - 1) * 256 / (B - A);
    if ((scaled >> 8) >= Count - 1) return std::pair<int32_t, uint32_t>{Count - 1, 0};
    return std::pair<int32_t, uint32_t>{static_cast<int32_t>(scaled >> 8),
                                        static_cast<uint32_t>(scaled & 255)};
  };
  const auto mix = [](uint32_t A, uint32_t B, uint32_t W) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const uint32_t a = (A >> shift) & 255u, b = (B >> shift) & 255u;
      out |= ((a * (256 - W) + b * W) >> 8) << shift;
    }
    return out;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.SamplesWidth);
    TDisplayList list;
    TDrawLayer& image = list.Begin(TLayerKind::Image, TRgb{});
    image.SamplesWidth = c.SamplesWidth;
    image.SamplesHeight = c.SamplesHeight;
    for (int32_t k = 0; k < c.SamplesWidth * c.SamplesHeight; ++k)
      image.Samples.push_back(sample());
    image.Points = {c.First, c.Last};
    Buffer under(c.BufferWidth, c.BufferHeight);
    for (int32_t y = 0; y < c.BufferHeight; ++y) {
      for (int32_t x = 0; x < c.BufferWidth; ++x) {
        under.Pixels[(y + 1) * under.Stride + x] = 0xFF000000u | (random() & 0xFFFFFFu);
      }
    }
    // The reference.
    Buffer expected = under;
    const auto at = [&](int32_t I, int32_t J) {
      return image.Samples[static_cast<size_t>(J * c.SamplesWidth + I)];
    };
    for (int32_t y = std::max(c.First.Y, 0); y <= std::min(c.Last.Y, c.BufferHeight - 1); ++y) {
      const auto [j, v] = spot(y, c.First.Y, c.Last.Y, c.SamplesHeight);
      const int32_t below = std::min(j + 1, c.SamplesHeight - 1);
      for (int32_t x = std::max(c.First.X, 0); x <= std::min(c.Last.X, c.BufferWidth - 1); ++x) {
        const auto [i, u] = spot(x, c.First.X, c.Last.X, c.SamplesWidth);
        const int32_t right = std::min(i + 1, c.SamplesWidth - 1);
        const uint32_t colour =
            mix(mix(at(i, j), at(right, j), u), mix(at(i, below), at(right, below), u), v);
        uint32_t& pixel = expected.Pixels[(y + 1) * expected.Stride + x];
        if (colour == 0) continue;
        const uint32_t rest = 255 - (colour >> 24);
        uint32_t laid = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
          laid |= (((colour >> shift) & 255u) + (((pixel >> shift) & 255u) * rest >> 8)) << shift;
        }
        pixel = laid;
      }
    }
    Buffer whole = under;
    whole.Canvas().Draw(list);
    EXPECT_EQ(whole.Pixels, expected.Pixels);
    Buffer threads = under;
    threads.Canvas().DrawOnThreads(list, true);
    EXPECT_EQ(threads.Pixels, expected.Pixels);
    Buffer bands = under;
    for (int32_t first = 0; first < c.BufferHeight; first += 5)
      bands.Canvas().Band(first, 5).Draw(list);
    EXPECT_EQ(bands.Pixels, expected.Pixels);
  }
}

// A single column of samples spreads over its rectangle's width (the colour
// bar); an image far off the buffer writes nothing.
TEST(RasterCanvas, ASingleColumnImageFillsItsRectangle) {
  TDisplayList list;
  TDrawLayer& bar = list.Begin(TLayerKind::Image, TRgb{});
  bar.SamplesWidth = 1;
  bar.SamplesHeight = 2;
  bar.Samples = {0xFF0000FFu, 0xFF00FF00u};
  bar.Points = {TPixelPoint{1, 0}, TPixelPoint{3, 2}};
  TDrawLayer& far = list.Begin(TLayerKind::Image, TRgb{});
  far.SamplesWidth = 1;
  far.SamplesHeight = 1;
  far.Samples = {0xFFFFFFFFu};
  far.Points = {TPixelPoint{-100000, 50}, TPixelPoint{100000, 60}};
  Buffer b(5, 3);
  b.Canvas().Draw(list);
  for (int32_t x = 1; x <= 3; ++x) {
    EXPECT_EQ(b.At(x, 0), Blue) << x;
    EXPECT_EQ(b.At(x, 2), Green) << x;
  }
  EXPECT_EQ(b.At(0, 0), 0u);
  EXPECT_EQ(b.At(4, 2), 0u);
  EXPECT_EQ(b.Lit().size(), 9u);
  EXPECT_EQ(b.Stray(), 0u);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TAxisMap.h"

namespace {

struct PixelCase {
  double Value;
  int32_t Pixel;
};

TEST(AxisMap, RoundsToNearestPixelWithHalvesUp) {
  const TAxisMap unit{0.0, 1.0};
  // Halves go towards plus infinity, not away from zero: -2.5 gives -2, where std::lround would
  // give -3.
  const PixelCase cases[] = {{0.0, 0},  {2.4999, 2}, {2.5, 3},   {-2.5, -2},
                             {-0.5, 0}, {-0.51, -1}, {-3.7, -4}, {7.0, 7}};
  for (const PixelCase& c : cases) EXPECT_EQ(unit.ToPixel(c.Value), c.Pixel) << c.Value;
}

TEST(AxisMap, AppliesOffsetAndScaleOnAnUpsideDownAxis) {
  const TAxisMap rows{100.0, -100.0};
  EXPECT_EQ(rows.ToPixel(0.0), 100);
  EXPECT_EQ(rows.ToPixel(0.5), 50);
  EXPECT_EQ(rows.ToPixel(-1.0), 200);
  EXPECT_DOUBLE_EQ(rows.ToValue(50.0), 0.5);
  // A difference of two values cancels the offset, so 10 pixels down are -0.1 in value.
  EXPECT_DOUBLE_EQ(rows.ToValue(10.0) - rows.ToValue(0.0), -0.1);
}

TEST(AxisMap, ClampsPixelsThatWouldNotFitComfortably) {
  const TAxisMap unit{0.0, 1.0};
  const double inf = std::numeric_limits<double>::infinity();
  const int32_t limit = TAxisMap::PixelLimit;
  // Infinities clamp by sign and NaN must land on the lower limit. The last two cases round to one
  // pixel inside the limits, which shows that the clamp leaves the neighbouring pixels alone:
  // limit - 0.6 is nearer to limit - 1 than to limit.
  const PixelCase cases[] = {{1e12, limit},
                             {-1e12, -limit},
                             {inf, limit},
                             {-inf, -limit},
                             {std::nan(""), -limit},
                             {limit - 0.6, limit - 1},
                             {-limit + 0.6, -limit + 1}};
  for (const PixelCase& c : cases) EXPECT_EQ(unit.ToPixel(c.Value), c.Pixel) << c.Value;
}

}  // namespace

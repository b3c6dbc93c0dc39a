// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "TVector2D.h"

namespace {

// The end checks are exact because a + (b - a) can round to something other than b. Inner points
// allow rounding: step 1 of 4 from 0 to 8 gives 2.
TEST(VectorMath, LerpReproducesItsEndsExactly) {
  const double a = 0.1234567, b = -7.654321;
  EXPECT_EQ(Lerp(0, 7, a, b), a);
  EXPECT_EQ(Lerp(7, 7, a, b), b);
  EXPECT_DOUBLE_EQ(Lerp(1, 4, 0.0, 8.0), 2.0);
  EXPECT_DOUBLE_EQ(Lerp(3, 4, 0.0, 8.0), 6.0);
}

// Each outside point misses one edge by a single unit, such as x = 31 against 30, so an off-by-one
// in one comparison fails its own case.
TEST(VectorMath, PointInRectCountsAllFourEdgesAsInside) {
  struct Case {
    int x, y;
    bool inside;
  };
  // Rectangle from (10, 20) to (30, 40).
  const Case cases[] = {{10, 20, true}, {30, 40, true},  {30, 20, true},
                        {10, 40, true}, {20, 30, true},  {31, 30, false},
                        {9, 30, false}, {20, 41, false}, {20, 19, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PointInRect(c.x, c.y, 10, 20, 30, 40), c.inside) << c.x << "," << c.y;
  }
}

TEST(VectorMath, VecLength) {
  EXPECT_DOUBLE_EQ(VecLength({3.0, -4.0}), 5.0);
  EXPECT_EQ(VecLength({0.0, 0.0}), 0.0);
}

}  // namespace

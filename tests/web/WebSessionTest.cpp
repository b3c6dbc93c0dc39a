// SPDX-License-Identifier: GPL-3.0-or-later

// The page's session: its plot frame maps the view onto the whole canvas as
// the window's chart maps its axis ranges, and a refused set-up changes
// nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "TGridCsv.h"
#include "TWebSession.h"

namespace {

struct TFrameCase {
  int32_t Width;
  int32_t Height;
  TPlotView View;
};

TEST(WebSession, FrameSpansTheViewAcrossTheWholeCanvas) {
  for (const TFrameCase& c :
       {TFrameCase{1280, 720, {0.0, 0.0, 1.0}}, TFrameCase{800, 600, {0.3, -0.2, 4.0}},
        TFrameCase{768, 1024, {-1.5, 2.0, 0.25}}}) {
    TWebSession session;
    session.State.View = c.View;
    const TPlotFrame frame = session.Frame(c.Width, c.Height);
    const double halfX = 1.0 / c.View.Zoom;
    const double halfY = halfX * c.Height / c.Width;
    // x from the left edge to the right one, y from the bottom row up, one
    // scale for both, the centre in the middle.
    EXPECT_NEAR(frame.XAxis.Offset + frame.XAxis.Scale * (c.View.CentreX - halfX), 0.0, 1e-9);
    EXPECT_NEAR(frame.XAxis.Offset + frame.XAxis.Scale * (c.View.CentreX + halfX), c.Width, 1e-9);
    EXPECT_NEAR(frame.YAxis.Offset + frame.YAxis.Scale * (c.View.CentreY - halfY), c.Height - 1,
                1e-9);
    EXPECT_NEAR(frame.YAxis.Offset + frame.YAxis.Scale * (c.View.CentreY + halfY), -1.0, 1e-9);
    EXPECT_NEAR(frame.XAxis.Scale, -frame.YAxis.Scale, 1e-9);
    EXPECT_EQ(frame.Bounds.Right, c.Width - 1);
    EXPECT_EQ(frame.Bounds.Bottom, c.Height - 1);
  }
}

TEST(WebSession, DrawFillsTheBackgroundAndDrawsTheFieldInCanvasOrder) {
  TWebSession session;
  ASSERT_TRUE(session.ApplySetup("--trajectory circle\n--scheme light\n"));
  for (int k = 0; k < 50; ++k) session.Tick(false, 0.0, 0.0);
  const std::vector<uint8_t>& rgba = session.Draw(320, 200);
  ASSERT_EQ(rgba.size(), 320u * 200u * 4u);
  // The light scheme's white in the corner, opaque.
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 255);
  EXPECT_EQ(rgba[2], 255);
  EXPECT_EQ(rgba[3], 255);
  // Every pixel is the raster canvas' 0xAARRGGBB in red, green, blue, alpha.
  size_t lit = 0;
  for (size_t k = 0; k < session.Argb().size(); ++k) {
    const uint32_t p = session.Argb()[k];
    ASSERT_EQ(rgba[4 * k], static_cast<uint8_t>(p >> 16));
    ASSERT_EQ(rgba[4 * k + 1], static_cast<uint8_t>(p >> 8));
    ASSERT_EQ(rgba[4 * k + 2], static_cast<uint8_t>(p));
    ASSERT_EQ(rgba[4 * k + 3], static_cast<uint8_t>(p >> 24));
    if (p != session.Argb()[0]) ++lit;
  }
  EXPECT_GT(lit, 1000u);
}

TEST(WebSession, RefusedSetupChangesNothing) {
  TWebSession session;
  ASSERT_TRUE(session.ApplySetup("--trajectory dipole\n"));
  for (int k = 0; k < 20; ++k) session.Tick(false, 0.0, 0.0);
  const std::string before = session.SetupText();
  std::ostringstream gridBefore;
  TGridCsv::Write(gridBefore, session.State.Field);
  for (const char* text : {"--trajectory circle\n--circle-velocity 2\n", "--no-such-option\n",
                           "--trajectory dipole\n--circle-radius 0.3\n"}) {
    const TStatus status = session.ApplySetup(text);
    EXPECT_FALSE(status) << text;
    EXPECT_FALSE(status.Message().empty()) << text;
    EXPECT_EQ(session.SetupText(), before) << text;
    std::ostringstream gridAfter;
    TGridCsv::Write(gridAfter, session.State.Field);
    EXPECT_EQ(gridAfter.str(), gridBefore.str()) << text;
  }
}

TEST(WebSession, HeldChargeFollowsOnlyInMouseMode) {
  TWebSession session;
  ASSERT_TRUE(session.ApplySetup("--trajectory mouse\n"));
  for (int k = 0; k < 60; ++k) session.Tick(true, 0.3, 0.1);
  EXPECT_NEAR(session.State.Field.Pos.X, 0.3, 0.01);
  EXPECT_NEAR(session.State.Field.Pos.Y, 0.1, 0.01);
  ASSERT_TRUE(session.ApplySetup("--trajectory circle\n"));
  for (int k = 0; k < 60; ++k) session.Tick(true, 0.9, 0.9);
  // The circle's radius, 0.2 about its centre, keeps it far from the cursor.
  EXPECT_GT(std::hypot(session.State.Field.Pos.X - 0.9, session.State.Field.Pos.Y - 0.9), 0.5);
  EXPECT_FALSE(session.State.Drag.Active);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The status bar's readouts, as text, in every locale.
#include <gtest/gtest.h>

#include <clocale>

#include "TReadout.h"

namespace {

// Pins the status texts character for character, spacing included, and their decimal point under a
// locale that writes a comma. The first test reuses one state, so later expectations rest on
// fields set earlier, such as the time step of 0.01.
TEST(Readout, SpeedTimeModelAndZoomAsTheyAreShown) {
  TProgramState state;
  state.Field.TimeStep = 0.01;
  struct Case {
    double beta;
    int64_t ticks;
    const char* speed;
    const char* time;
  };
  const Case cases[] = {
      {0.0, 0, "β 0.000   γ 1.000", "t 0 ticks = 0.00 light crossings"},
      {0.6, 150, "β 0.600   γ 1.250", "t 150 ticks = 1.50 light crossings"},
      {0.9, 1, "β 0.900   γ 2.294", "t 1 ticks = 0.01 light crossings"},
      // At and beyond the wave speed the readout caps as the emission does.
      {1.5, 20000, "β 1.000   γ 70.712", "t 20000 ticks = 200.00 light crossings"},
  };
  // For 0.6, gamma is 1 / sqrt(0.64) = 1.250; a gamma of 70.712 belongs to a beta of 0.9999, which
  // prints as 1.000.
  for (const Case& c : cases) {
    state.Field.Beta = c.beta;
    state.ElapsedTicks = c.ticks;
    EXPECT_EQ(TReadout::Speed(state), c.speed);
    EXPECT_EQ(TReadout::Time(state), c.time);
  }
  state.TrajectoryKind = TTrajectoryKind::Undulator;
  state.PointsPerLine = 400;
  EXPECT_EQ(TReadout::Model(state), "Undulator, model 400 x 40");
  // The magnification is 2 divided by the argument, so zero gets a dash.
  EXPECT_EQ(TReadout::Zoom(2.0), "zoom x 1.00");
  EXPECT_EQ(TReadout::Zoom(0.125), "zoom x 16.00");
  EXPECT_EQ(TReadout::Zoom(0.0), "zoom -");
  // The numbers alone, for the window's translated captions.
  state.ElapsedTicks = 150;
  EXPECT_EQ(TReadout::Crossings(state), "1.50");
  EXPECT_EQ(TReadout::Magnification(0.125), "16.00");
  EXPECT_EQ(TReadout::Magnification(-1.0), "");
}

TEST(Readout, KeepsTheDecimalPointUnderACommaLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale here";
  TProgramState state;
  state.Field.Beta = 0.5;
  const std::string speed = TReadout::Speed(state);
  // The locale is process-wide, so it goes back to "C" for later tests; the text is already
  // formed.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(speed, "β 0.500   γ 1.155");
}

}  // namespace

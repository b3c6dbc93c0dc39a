// SPDX-License-Identifier: GPL-3.0-or-later
//
// The colour scales of the field-strength layer and how values are placed on
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "TColourMap.h"
#include "TFieldStrengthMap.h"

namespace {

// CIE L* of an sRGB colour (D65), 0 for black to 100 for white.
double Lightness(TRgb C) {
  const auto linear = [](uint8_t V) {
    const double c = V / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2126 * linear(C.R) + 0.7152 * linear(C.G) + 0.0722 * linear(C.B);
  return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

TRgb FromArgb(uint32_t P) {
  return TRgb{static_cast<uint8_t>(P >> 16), static_cast<uint8_t>(P >> 8), static_cast<uint8_t>(P)};
}

TEST(ColourMap, ViridisRunsFromDarkVioletToYellowGettingLighterAllTheWay) {
  EXPECT_EQ(TColourMap::Viridis(0.0), (TRgb{0x44, 0x01, 0x54}));
  EXPECT_EQ(TColourMap::Viridis(1.0), (TRgb{0xFD, 0xE7, 0x25}));
  EXPECT_EQ(TColourMap::Viridis(-3.0), TColourMap::Viridis(0.0));
  EXPECT_EQ(TColourMap::Viridis(7.0), TColourMap::Viridis(1.0));
  // Every 1/64 of the scale: finer steps meet the rounding to 8 bits.
  double previous = -1.0;
  for (int k = 0; k <= 64; ++k) {
    const double l = Lightness(TColourMap::Viridis(k / 64.0));
    EXPECT_GT(l, previous) << k;
    previous = l;
  }
  // From about 16 to about 92: the whole range a reader can tell apart.
  EXPECT_LT(Lightness(TColourMap::Viridis(0.0)), 20.0);
  EXPECT_GT(Lightness(TColourMap::Viridis(1.0)), 85.0);
}

// Blue below zero, red above; on the light scheme nearly white at zero and
// darker outwards, on the dark scheme nearly black at zero and lighter
// outwards, monotonically on both sides.
TEST(ColourMap, TheDivergingScaleIsBlueBelowRedAboveAndMonotonicFromItsCentre) {
  struct TCase {
    TColourScheme Scheme;
    double Outwards;  // +1: lighter outwards, -1: darker
  };
  for (const TCase c : {TCase{TColourScheme::Light, -1.0}, TCase{TColourScheme::Dark, 1.0}}) {
    const TRgb centre = TColourMap::Diverging(0.0, c.Scheme);
    EXPECT_EQ(centre.R, centre.G);
    EXPECT_EQ(centre.G, centre.B);
    for (const double side : {-1.0, 1.0}) {
      double previous = Lightness(centre);
      for (int k = 1; k <= 32; ++k) {
        const TRgb colour = TColourMap::Diverging(side * k / 32.0, c.Scheme);
        const double l = Lightness(colour);
        EXPECT_GT(c.Outwards * (l - previous), 0.0) << side << " " << k;
        previous = l;
        if (side < 0.0) {
          EXPECT_GT(colour.B, colour.R) << k;
        } else {
          EXPECT_GT(colour.R, colour.B) << k;
        }
      }
    }
    EXPECT_EQ(TColourMap::Diverging(-5.0, c.Scheme), TColourMap::Diverging(-1.0, c.Scheme));
    EXPECT_EQ(TColourMap::Diverging(5.0, c.Scheme), TColourMap::Diverging(1.0, c.Scheme));
  }
  EXPECT_GT(Lightness(TColourMap::Diverging(0.0, TColourScheme::Light)), 95.0);
  EXPECT_LT(Lightness(TColourMap::Diverging(0.0, TColourScheme::Dark)), 10.0);
}

// Values on the scales: the total field's decades equally spaced, the
// radiation field odd in its value, both clamped at their ends; unknown
// values uncoloured.
TEST(ColourMap, FieldValuesArePlacedOnTheirScales) {
  using M = TFieldStrengthMap;
  EXPECT_EQ(M::TotalPosition(M::TotalLow), 0.0);
  EXPECT_EQ(M::TotalPosition(0.0), 0.0);
  EXPECT_NEAR(M::TotalPosition(M::TotalHigh), 1.0, 1e-12);
  EXPECT_EQ(M::TotalPosition(1e9), 1.0);
  EXPECT_NEAR(M::TotalPosition(10.0) - M::TotalPosition(1.0),
              M::TotalPosition(100.0) - M::TotalPosition(10.0), 1e-12);
  EXPECT_EQ(M::RadiationPosition(0.0), 0.0);
  EXPECT_NEAR(M::RadiationPosition(M::RadiationHigh), 1.0, 1e-12);
  EXPECT_EQ(M::RadiationPosition(-1e9), -1.0);
  double previous = -2.0;
  for (const double v : {-1e4, -1000.0, -10.0, -0.1, -1e-3, 0.0, 1e-3, 0.1, 10.0, 1000.0}) {
    EXPECT_EQ(M::RadiationPosition(-v), -M::RadiationPosition(v)) << v;
    EXPECT_GE(M::RadiationPosition(v), previous) << v;
    previous = M::RadiationPosition(v);
  }
  // Ten times the field a constant step further along, above the knee.
  EXPECT_NEAR(M::RadiationPosition(1000.0) - M::RadiationPosition(100.0),
              M::RadiationPosition(100.0) - M::RadiationPosition(10.0), 2e-3);

  TFieldValue value;
  value.Total = TVector2D{3.0, 4.0};
  value.Transverse = -20.0;
  for (const TFieldKnown known : {TFieldKnown::BeforeHistory, TFieldKnown::AtCharge}) {
    value.Known = known;
    EXPECT_EQ(M::SampleColour(TFieldStrength::Total, TColourScheme::Dark, value), 0u);
  }
  value.Known = TFieldKnown::Yes;
  EXPECT_EQ(M::SampleColour(TFieldStrength::Total, TColourScheme::Dark, value),
            M::ColourAt(TFieldStrength::Total, TColourScheme::Dark, M::TotalPosition(5.0)));
  const TRgb trough =
      FromArgb(M::SampleColour(TFieldStrength::Radiation, TColourScheme::Light, value));
  EXPECT_GT(trough.B, trough.R);
  // Laid over the background: opaque, and nearer the background than the
  // scale's own colour.
  const uint32_t end = M::ColourAt(TFieldStrength::Total, TColourScheme::Dark, 0.0);
  EXPECT_EQ(end >> 24, 255u);
  EXPECT_LT(Lightness(FromArgb(end)), Lightness(TColourMap::Viridis(0.0)));
}

// The map's colours come from a table of the laid scale: each within a level
// of the exact colour of its position in every channel, the ends and the
// centre exact, out-of-range positions at the ends and NaN at the zero.
TEST(ColourMap, TheScaleTableKeepsEveryColourWithinALevelOfTheExactOne) {
  using M = TFieldStrengthMap;
  const auto apart = [](uint32_t A, uint32_t B) {
    const TRgb a = FromArgb(A), b = FromArgb(B);
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
  };
  for (const TColourScheme scheme : {TColourScheme::Dark, TColourScheme::Light}) {
    for (const TFieldStrength kind : {TFieldStrength::Total, TFieldStrength::Radiation}) {
      const double low = kind == TFieldStrength::Radiation ? -1.0 : 0.0;
      // Steps that fall between the table's entries, and the entries' own
      // halves.
      for (int k = 0; k <= 20000; ++k) {
        const double p = low + (1.0 - low) * k / 20000.0;
        const uint32_t c = M::ColourAt(kind, scheme, p);
        EXPECT_EQ(c >> 24, 255u);
        ASSERT_LE(apart(c, M::ExactColourAt(kind, scheme, p)), 1) << p;
      }
      for (const double p : {low, 0.0, 1.0}) {
        EXPECT_EQ(M::ColourAt(kind, scheme, p), M::ExactColourAt(kind, scheme, p)) << p;
      }
      EXPECT_EQ(M::ColourAt(kind, scheme, 5.0), M::ExactColourAt(kind, scheme, 1.0));
      EXPECT_EQ(M::ColourAt(kind, scheme, -5.0), M::ExactColourAt(kind, scheme, low));
      EXPECT_EQ(M::ColourAt(kind, scheme, std::nan("")), M::ExactColourAt(kind, scheme, 0.0));
    }
  }
  // The two schemes' tables are their own.
  EXPECT_NE(M::ColourAt(TFieldStrength::Radiation, TColourScheme::Dark, 0.0),
            M::ColourAt(TFieldStrength::Radiation, TColourScheme::Light, 0.0));
}

// Channel rounds as std::lround does, halves up, also just beside a half
// and at the ends of the range.
TEST(ColourMap, ChannelsRoundAsTheLibraryDoes) {
  for (const double v :
       {0.0, 0.25, 0.49999999999999994, 0.5, 0.5000000000000001, 1.5, 2.5, 127.49999999999999,
        127.5, 200.2, 254.49999999999997, 254.5, 254.9, 255.0}) {
    EXPECT_EQ(TColourMap::Channel(v), std::lround(v)) << v;
  }
  for (int k = 0; k <= 25500; ++k) {
    const double v = k / 100.0;
    ASSERT_EQ(TColourMap::Channel(v), std::lround(v)) << v;
  }
}

}  // namespace

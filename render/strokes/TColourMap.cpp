// SPDX-License-Identifier: GPL-3.0-or-later

#include "TColourMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Colours at equal steps of a scale, interpolated linearly between them.
template <size_t N>
TRgb Along(const std::array<TRgb, N>& Stops, double T) {
  // Nine stops leave eight steps, so T = 0.3 gives 2.4: stop 2, and 0.4 of the way to stop 3. The
  // clamp lets NaN through, and turning that into an index is undefined, so callers must replace
  // NaN first.
  const double at = std::clamp(T, 0.0, 1.0) * static_cast<double>(N - 1);
  // The cap at N - 2 matters only at T = 1, where i + 1 would otherwise lie past the last stop;
  // there f becomes 1 and the last stop comes out exactly. N must be at least 2.
  const auto i = std::min(static_cast<size_t>(at), N - 2);
  const double f = at - static_cast<double>(i);
  const auto mix = [f](uint8_t A, uint8_t B) {
    // With f within 0..1 the mix stays between A and B, so it is within the 0..255 that Channel
    // needs.
    return TColourMap::Channel(A + f * (static_cast<double>(B) - A));
  };
  const TRgb a = Stops[i];
  const TRgb b = Stops[i + 1];
  return TRgb{mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B)};
}

// Viridis (van der Walt and Smith) at nine equal steps.
constexpr std::array<TRgb, 9> ViridisStops{{{0x44, 0x01, 0x54},
                                            {0x47, 0x2D, 0x7B},
                                            {0x3B, 0x52, 0x8B},
                                            {0x2C, 0x72, 0x8E},
                                            {0x21, 0x90, 0x8C},
                                            {0x27, 0xAD, 0x81},
                                            {0x5D, 0xC8, 0x63},
                                            {0xAA, 0xDC, 0x32},
                                            {0xFD, 0xE7, 0x25}}};

// ColorBrewer's red-blue (RdBu), from the centre outwards: the light centre
// and each half darkening towards its end.
constexpr std::array<TRgb, 6> RedFromWhite{{{0xF7, 0xF7, 0xF7},
                                            {0xFD, 0xDB, 0xC7},
                                            {0xF4, 0xA5, 0x82},
                                            {0xD6, 0x60, 0x4D},
                                            {0xB2, 0x18, 0x2B},
                                            {0x67, 0x00, 0x1F}}};
// The first stop equals that of RedFromWhite, so the two halves meet without a jump at 0; change
// both together.
constexpr std::array<TRgb, 6> BlueFromWhite{{{0xF7, 0xF7, 0xF7},
                                             {0xD1, 0xE5, 0xF0},
                                             {0x92, 0xC5, 0xDE},
                                             {0x43, 0x93, 0xC3},
                                             {0x21, 0x66, 0xAC},
                                             {0x05, 0x30, 0x61}}};
// The same hues lightening from a dark centre, for the black chart.
constexpr std::array<TRgb, 6> RedFromBlack{{{0x14, 0x14, 0x14},
                                            {0x67, 0x00, 0x1F},
                                            {0xB2, 0x18, 0x2B},
                                            {0xD6, 0x60, 0x4D},
                                            {0xF4, 0xA5, 0x82},
                                            {0xFD, 0xDB, 0xC7}}};
// After the shared dark centre come the five blues of BlueFromWhite in reverse order.
constexpr std::array<TRgb, 6> BlueFromBlack{{{0x14, 0x14, 0x14},
                                             {0x05, 0x30, 0x61},
                                             {0x21, 0x66, 0xAC},
                                             {0x43, 0x93, 0xC3},
                                             {0x92, 0xC5, 0xDE},
                                             {0xD1, 0xE5, 0xF0}}};

}  // namespace

TRgb TColourMap::Viridis(double T) {
  // NaN takes the low end, since Along cannot index with it.
  return Along(ViridisStops, std::isnan(T) ? 0.0 : T);
}

TRgb TColourMap::Diverging(double T, TColourScheme Scheme) {
  // NaN becomes the centre colour here, before the sign is tested.
  const double t = std::isnan(T) ? 0.0 : std::clamp(T, -1.0, 1.0);
  const bool light = Scheme == TColourScheme::Light;
  if (t >= 0.0) return Along(light ? RedFromWhite : RedFromBlack, t);
  // Both halves run outwards from the centre, so the negative one is entered with the size of t:
  // -0.5 gives 2.5 on the six stops, halfway between stops 2 and 3.
  return Along(light ? BlueFromWhite : BlueFromBlack, -t);
}

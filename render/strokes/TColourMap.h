// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TColourScheme.h"
#include "TRgb.h"

// The colour scales of the field-strength layer: perceptually uniform and
// safe for the common kinds of colour blindness, their lightness changing
// monotonically along the scale (away from the centre of the diverging one),
// so that a reader sees the order of the values even in grey.
class TColourMap {
 public:
  // Viridis, from dark violet (T = 0) through blue and green to yellow
  // (T = 1), for magnitudes; T is clamped to 0..1.
  static TRgb Viridis(double T);

  // A diverging scale for signed values, T in -1..1 (clamped): blue below 0,
  // red above, each growing more intense towards its end. On the light
  // scheme the centre is nearly white and the ends dark (blue-white-red);
  // on the dark scheme the centre is nearly black and the ends light, so
  // that where the field vanishes the chart keeps its background.
  static TRgb Diverging(double T, TColourScheme Scheme);

  // The nearest channel value to Value (0..255), halves rounded up: what
  // std::lround gives, without its library call (a map colours thousands
  // of points a frame, six channels each). The fraction Value less its
  // truncation is exact.
  static uint8_t Channel(double Value) {
    const auto whole = static_cast<uint8_t>(Value);
    return Value - whole >= 0.5 ? static_cast<uint8_t>(whole + 1) : whole;
  }
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "TRgb.h"

// The colours of every chart and picture the program draws.
enum class TColourScheme : uint8_t {
  Dark,   // black background, bright lines: the screen's scheme
  Light,  // white background, dark lines: projectors and paper
};

// One scheme's colours, for every layer and for the chart around them.
struct TSchemeColours {
  TRgb Background;
  TRgb FieldLine;
  TRgb Wavefront;
  TRgb NodePoint;
  TRgb Trajectory;
  TRgb DiscPen;            // the charge disc's outline
  TRgb DiscBrush;          // and its fill
  TRgb MarkerPen;          // the particle marker under the field (main chart, zoomed view)
  TRgb MarkerBrush;        // its fill on the main chart
  TRgb Axis;               // axis lines of the pattern chart
  TRgb PatternCurve;       // the radiated power pattern
  TRgb Text;               // captions drawn on a chart
  TRgb VelocityArrow;      // the charge's velocity
  TRgb AccelerationArrow;  // and its acceleration
};

// The colours of Scheme. Light takes its inks from the Okabe-Ito palette,
// whose colours stay apart for the common kinds of colour blindness and keep
// their contrast on white when a projector washes them out: blue lines,
// vermillion wavefronts, bluish green trajectory, black node points.
constexpr TSchemeColours SchemeColours(TColourScheme Scheme) {
  if (Scheme == TColourScheme::Light) {
    return TSchemeColours{
        .Background = {255, 255, 255},
        .FieldLine = {0, 114, 178},
        .Wavefront = {213, 94, 0},
        .NodePoint = {0, 0, 0},
        .Trajectory = {0, 158, 115},
        .DiscPen = {0, 0, 0},
        .DiscBrush = {204, 121, 167},
        .MarkerPen = {0, 0, 0},
        .MarkerBrush = {230, 159, 0},
        .Axis = {0, 0, 0},
        .PatternCurve = {0, 114, 178},
        .Text = {60, 60, 60},
        .VelocityArrow = {0, 0, 0},
        .AccelerationArrow = {213, 94, 0},
    };
  }
  return TSchemeColours{
      .Background = {0, 0, 0},
      .FieldLine = {0, 200, 255},
      .Wavefront = {255, 100, 150},
      .NodePoint = {255, 255, 255},
      .Trajectory = {230, 230, 0},
      // Red on black, 6:1 (WCAG contrast; the blue it replaces had 2.4:1).
      .DiscPen = {255, 0, 0},
      .DiscBrush = {255, 60, 60},
      .MarkerPen = {255, 0, 0},
      .MarkerBrush = {255, 0, 128},
      .Axis = {0, 0, 255},
      .PatternCurve = {0, 255, 255},
      .Text = {200, 200, 200},
      .VelocityArrow = {255, 255, 255},
      .AccelerationArrow = {230, 159, 0},
  };
}

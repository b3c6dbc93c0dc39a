// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the entries of a draw layer mean to a backend.
enum class TLayerKind : uint8_t {
  Strokes,   // Strokes: separate 1-pixel lines in the pen colour
  Disc,      // Points: the charge disc, the ellipse with bounding box P-5..P+5
             // (pen outline, brush fill)
  Squares,   // Points: each the 2 x 2 pixel square of columns P.X-1..P.X, rows P.Y-1..P.Y
  Polyline,  // Points: one open polyline through them in order; fewer than two draw nothing
  Label,     // Text written in the pen colour with its baseline's left end at Points[0];
             // a raster without fonts leaves it to the toolkit that paints the list
  Image,     // Image: a lattice of colours scaled up smoothly (bilinearly) over the pixel
             // rectangle from Points[0] to Points[1], corners included
};

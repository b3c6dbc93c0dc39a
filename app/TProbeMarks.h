// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <array>
#include <vector>

#include "TColourScheme.h"

class QPainter;

// The probes' marks over the field: per probe a ring in its colour between two
// thin rings of the scheme's text colour (so that it stands out over lines of
// any hue), a dot at the exact point, and its number beside it.
//
// Pictures and paper get the marks as vector drawing. The screen repaints them
// every tick, where four antialiased rings and their numbers cost about a
// sixth of a whole default frame; there each mark is drawn once into a small
// image (per probe, scheme, line width, font and pixel ratio) and copied onto
// the chart at the nearest device pixel, which moves a mark by at most half a
// pixel.
class TProbeMarks {
 public:
  // Radius of the coloured ring in line widths (pixels at 1-pixel lines).
  static constexpr double RadiusPx = 6.0;

  // Draws probe k's mark centred at `at` (pixels of the painter) with vector
  // strokes; the painter's font sets the number's family.
  static void PaintMark(QPainter& painter, QPointF at, size_t k, TColourScheme scheme,
                        double lineWidthPx);

  // Every probe's mark: vector strokes when `cached` is false, the cached
  // images otherwise.
  void Paint(QPainter& painter, const std::vector<QPointF>& at, TColourScheme scheme,
             double lineWidthPx, bool cached);

 private:
  static constexpr size_t Count = 4;
  // The mark's image for probe k, with the mark's centre at CentrePx (in
  // device pixels, at a pixel's centre).
  const QImage& Sprite(size_t k, const QPainter& painter, TColourScheme scheme, double lineWidthPx);

  std::array<QImage, Count> Sprites;
  // What the images were drawn for.
  TColourScheme SpriteScheme = TColourScheme::Dark;
  double SpriteLineWidthPx = 0.0;
  qreal SpritePixelRatio = 0.0;
  QFont SpriteFont;
  int CentrePx = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TDrawLayer.h"

// Scales an image layer (TLayerKind::Image) up bilinearly, pixel row by
// pixel row: the rasterizer's image drawing (TRasterCanvas::DrawImage).
//
// Sample (i, j) lies on the pixel i / (Columns - 1) of the way from the
// layer's Points[0] to Points[1] across, j / (Rows - 1) down (a single column
// or row spreads over the whole width or height). Each sample row is first
// mixed across to the pixel columns (its spread row), then each pixel row
// mixes the two spread rows around it; weights in 1/256, colours in 8-bit
// premultiplied channels, so an opaque sample pair gives an opaque pixel.
//
// Most of the field-strength layer's cost on screen is here: the chart's
// every pixel, about two million, each frame. The mixing runs byte by byte
// in 16-bit sums in blocks of a fixed length, which the compiler turns into
// vector instructions; a pair of spread rows is prepared once for all the
// pixel rows between them (about 20), so a pixel costs a multiply and an
// add per channel.
class TImageScaler {
 public:
  // The layer's pixel columns Left..Right (inside its rectangle and Left <=
  // Right), which every row drawn covers.
  TImageScaler(const TDrawLayer& Layer, int32_t Left, int32_t Right);

  // Pixel row Y of the layer (inside its rectangle) laid over Out, which
  // holds the pixels of columns Left..Right: opaque colours replace them,
  // transparent ones leave them, the others are laid over them. Rows are
  // fastest asked for from the top down.
  void LayRow(int32_t Y, uint32_t* Out);

  // Where pixel P of the span A..B falls between the Count samples spread
  // over it: the sample before it and the weight (0..256) of the next.
  struct TSpot {
    int32_t Index = 0;
    uint16_t Weight = 0;
  };
  static TSpot SpotOf(int32_t P, int32_t A, int32_t B, int32_t Count);

 private:
  // Spreads sample row J across the columns into Out.
  void Spread(int32_t J, uint32_t* Out);
  // Makes J and the row below it the pair the next rows mix.
  void PreparePair(int32_t J);

  const uint32_t* Samples;
  int32_t Columns;
  int32_t Rows;
  int32_t Top;     // the pixel rows of the first and the last sample row
  int32_t Bottom;  //
  size_t Width;    // pixel columns
  // Per pixel column: the sample columns before and after it, and the
  // weight of the latter, once per channel; Before and After hold the
  // samples of a row being spread.
  std::vector<uint32_t> BeforeIndex, AfterIndex;
  std::vector<uint32_t> Before, After;
  std::vector<uint16_t> Weights;
  // The pair of sample rows (Pair, Pair + 1, or Pair twice at the bottom)
  // prepared for the pixel rows between them: their spread rows, and
  // Above << 8 and Below - Above in each channel, 16-bit.
  int32_t Pair = -1;
  std::vector<uint32_t> Above, Below;
  std::vector<uint16_t> Base, Rise;
  // The pair's columns in runs whose spread colours are all opaque in both
  // rows (mixed straight into the pixels) or not (laid over them).
  struct TRun {
    size_t First = 0;
    size_t End = 0;
    bool Opaque = false;
  };
  std::vector<TRun> Runs;
  std::vector<uint32_t> Mixed;  // a run with transparent parts, before it is laid
};

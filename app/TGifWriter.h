// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gif_lib.h>

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "TColourScheme.h"

class QIODevice;

// Writes an animated GIF with giflib into any QIODevice (a QSaveFile, so that
// a cancelled export leaves no half-written file): one global palette of the
// program's colours, full frames, looping forever.
class TGifWriter {
 public:
  // The background of Scheme; field lines, wavefronts, node points,
  // trajectory, the disc's outline and fill, the marker's fill.
  static std::array<QRgb, 8> Palette(TColourScheme Scheme = TColourScheme::Dark);

  // Frame delay in centiseconds for a wave speed of IntervalMs between ticks:
  // the pace of the window (which never ticks faster than a 60 Hz screen),
  // at least 2 cs, the shortest delay that GIF viewers honour.
  static int DelayCentiseconds(int IntervalMs);

  // Index of the colour of Scheme's palette nearest to Colour (squared RGB distance).
  static uint8_t NearestIndex(QRgb Colour, TColourScheme Scheme = TColourScheme::Dark);

  // Frames are written in the palette of Scheme.
  explicit TGifWriter(QIODevice& Device, TColourScheme Scheme = TColourScheme::Dark);
  ~TGifWriter();
  TGifWriter(const TGifWriter&) = delete;
  TGifWriter& operator=(const TGifWriter&) = delete;

  // Screen of Size pixels, the palette and the loop extension. False on a
  // write error (see Error()).
  bool Begin(QSize Size, int DelayCs);
  // One frame of the screen's size; each pixel becomes its nearest palette
  // colour.
  bool AddFrame(const QImage& Frame);
  // Writes the trailer. Without it the file is incomplete.
  bool Finish();

  const QString& Error() const { return Message; }
  int FrameCount() const { return Frames; }

 private:
  bool Fail(const QString& What, int Code);
  static int Output(GifFileType* Gif, const GifByteType* Bytes, int Length);

  QIODevice& Device;
  TColourScheme Scheme;
  GifFileType* Gif = nullptr;
  QSize Screen;
  int Delay = 2;
  int Frames = 0;
  QString Message;
  std::vector<GifPixelType> Line;                 // one row of indices, reused
  std::unordered_map<QRgb, uint8_t> NearestSeen;  // colours met so far and their index
};

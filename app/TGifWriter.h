// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gif_lib.h>

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

// Writes an animated GIF with giflib into any QIODevice (a TAtomicDevice, so
// that a cancelled export leaves no half-written file): one global palette
// of the program's colours, full frames, looping forever.
//
// The palette holds every colour the writer is given exactly, and for each
// ink some levels of it blended over the background (the edges of smoothed
// lines). A pixel finds its entry through a table indexed by the top five
// bits of each of its red, green and blue: one load per pixel instead of a
// search.
class TGifWriter {
 public:
  // Most palette entries a GIF holds.
  static constexpr size_t MaxPaletteSize = 256;
  // Blend levels between each ink and the background, when there is room.
  static constexpr int MaxBlendLevels = 15;

  // Frame delay in centiseconds for a wave speed of IntervalMs between ticks:
  // the pace of the window (which never ticks faster than a 60 Hz screen),
  // at least 2 cs, the shortest delay that GIF viewers honour.
  static int DelayCentiseconds(int IntervalMs);
  // Frame delay in centiseconds for FramesPerSecond: the nearest whole
  // delay, at least 2 cs.
  static int DelayForRate(double FramesPerSecond);

  // Colours: the background first, then the inks (at most 255 are used;
  // repeated colours count once). The palette: these, then the blends,
  // padded to a power of two with the background.
  TGifWriter(QIODevice& Device, const std::vector<QRgb>& Colours);

  ~TGifWriter();
  TGifWriter(const TGifWriter&) = delete;
  TGifWriter& operator=(const TGifWriter&) = delete;

  // Screen of Size pixels, the palette and the loop extension. False on a
  // write error (see Error()).
  bool Begin(QSize Size, int DelayCs);
  // One frame of the screen's size; each pixel becomes its palette entry
  // (IndexOf).
  bool AddFrame(const QImage& Frame);
  // Writes the trailer. Without it the file is incomplete.
  bool Finish();

  const std::vector<QRgb>& Palette() const { return Entries; }
  // The palette entry of a pixel: a colour given to the constructor is its
  // own entry exactly; any other colour the entry nearest (squared RGB
  // distance) to the middle of its 5-5-5 cell, close to its own nearest.
  uint8_t IndexOf(QRgb Colour) const {
    const uint16_t entry = Table[CellOf(Colour)];
    return entry < Shared ? static_cast<uint8_t>(entry) : NearestIndex(Colour);
  }
  // Index of the palette entry nearest to Colour (squared RGB distance),
  // the first of equally near ones.
  uint8_t NearestIndex(QRgb Colour) const;

  const QString& Error() const { return Message; }
  int FrameCount() const { return Frames; }

 private:
  bool Fail(const QString& What, int Code);
  static int Output(GifFileType* Gif, const GifByteType* Bytes, int Length);

  QIODevice& Device;
  GifFileType* Gif = nullptr;
  QSize Screen;
  int Delay = 2;
  int Frames = 0;
  QString Message;
  // The 5-5-5 cell of a colour: red's top five bits, then green's, blue's.
  static uint32_t CellOf(QRgb Colour) {
    return ((Colour >> 9) & 0x7C00u) | ((Colour >> 6) & 0x03E0u) | ((Colour >> 3) & 0x001Fu);
  }
  // A cell holding two given colours: its pixels are searched for.
  static constexpr uint16_t Shared = 256;

  std::vector<QRgb> Entries;       // the palette
  std::vector<uint16_t> Table;     // 32768 cells: an entry, or Shared
  std::vector<GifPixelType> Line;  // one row of indices, reused
};

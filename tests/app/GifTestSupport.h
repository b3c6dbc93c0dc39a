// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading GIF files back with giflib's decoder, for the export tests.
#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

// A whole GIF file in memory (DGifSlurp): screen, frames, extensions.
class TDecodedGif {
 public:
  explicit TDecodedGif(const QString& File) {
    int error = 0;
    Gif = DGifOpenFileName(File.toLocal8Bit().constData(), &error);
    if (Gif != nullptr && DGifSlurp(Gif) != GIF_OK) Close();
  }
  ~TDecodedGif() { Close(); }
  TDecodedGif(const TDecodedGif&) = delete;
  TDecodedGif& operator=(const TDecodedGif&) = delete;

  bool Valid() const { return Gif != nullptr; }
  int Width() const { return Gif->SWidth; }
  int Height() const { return Gif->SHeight; }
  int FrameCount() const { return Gif->ImageCount; }

  // Delay of frame k in centiseconds, -1 without a graphics control block.
  int Delay(int k) const {
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(Gif, k, &control) != GIF_OK) return -1;
    return control.DelayTime;
  }

  // The NETSCAPE2.0 block asking to loop forever (loop count 0).
  bool LoopsForever() const {
    const SavedImage& first = Gif->SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
      const ExtensionBlock& app = first.ExtensionBlocks[i];
      const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
      if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
          QByteArray(reinterpret_cast<const char*>(app.Bytes), 11) == "NETSCAPE2.0" &&
          data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0) {
        return true;
      }
    }
    return false;
  }

  // Frame k as RGB32 through the global palette (every frame covers the
  // whole screen).
  QImage Frame(int k) const {
    const SavedImage& frame = Gif->SavedImages[k];
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : Gif->SColorMap;
    QImage image(frame.ImageDesc.Width, frame.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const GifColorType c = map->Colors[frame.RasterBits[y * image.width() + x]];
        image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
    return image;
  }

  int PaletteSize() const { return Gif->SColorMap ? Gif->SColorMap->ColorCount : 0; }

 private:
  void Close() {
    if (Gif == nullptr) return;
    int error = 0;
    DGifCloseFile(Gif, &error);
    Gif = nullptr;
  }
  GifFileType* Gif = nullptr;
};

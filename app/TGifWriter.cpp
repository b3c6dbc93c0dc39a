// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGifWriter.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>

#include "TTickPacer.h"

namespace {

QRgb RgbOf(TRgb Colour) {
  return qRgb(Colour.R, Colour.G, Colour.B);
}

// Nominal frame period of the screen the window paces its ticks to, ms.
constexpr double ScreenFramePeriodMs = 1000.0 / 60.0;
// Shorter delays are raised to 10 cs by common viewers; 2 cs is kept.
constexpr int ShortestDelayCs = 2;

}  // namespace

std::array<QRgb, 8> TGifWriter::Palette(TColourScheme Scheme) {
  const TSchemeColours c = SchemeColours(Scheme);
  return {
      RgbOf(c.Background), RgbOf(c.FieldLine),   RgbOf(c.Wavefront), RgbOf(c.NodePoint),
      RgbOf(c.Trajectory), RgbOf(c.DiscPen),  // in both schemes also the marker's outline
      RgbOf(c.DiscBrush),  RgbOf(c.MarkerBrush),
  };
}

int TGifWriter::DelayCentiseconds(int IntervalMs) {
  const int periodMs = TTickPacer::NextDelayMs(IntervalMs, ScreenFramePeriodMs, 0.0);
  return std::max(ShortestDelayCs, static_cast<int>(std::lround(periodMs / 10.0)));
}

uint8_t TGifWriter::NearestIndex(QRgb Colour, TColourScheme Scheme) {
  const std::array<QRgb, 8> colours = Palette(Scheme);
  uint8_t best = 0;
  int bestDistance = 1 << 30;
  for (size_t i = 0; i < colours.size(); ++i) {
    const int dr = qRed(Colour) - qRed(colours[i]);
    const int dg = qGreen(Colour) - qGreen(colours[i]);
    const int db = qBlue(Colour) - qBlue(colours[i]);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<uint8_t>(i);
    }
  }
  return best;
}

TGifWriter::TGifWriter(QIODevice& Device, TColourScheme Scheme) : Device(Device), Scheme(Scheme) {}

TGifWriter::~TGifWriter() {
  if (Gif != nullptr) {
    int code = 0;
    EGifCloseFile(Gif, &code);
  }
}

int TGifWriter::Output(GifFileType* Gif, const GifByteType* Bytes, int Length) {
  auto* device = static_cast<QIODevice*>(Gif->UserData);
  return static_cast<int>(device->write(reinterpret_cast<const char*>(Bytes), Length));
}

bool TGifWriter::Fail(const QString& What, int Code) {
  Message = QString("%1: %2").arg(What, QString::fromUtf8(GifErrorString(Code)));
  return false;
}

bool TGifWriter::Begin(QSize Size, int DelayCs) {
  int code = 0;
  Gif = EGifOpen(&Device, &TGifWriter::Output, &code);
  if (Gif == nullptr) return Fail("Cannot start the GIF", code);
  Screen = Size;
  Delay = DelayCs;
  Line.resize(static_cast<size_t>(Size.width()));
  EGifSetGifVersion(Gif, true);  // GIF89a: frame delays and the loop extension

  const std::array<QRgb, 8> colours = Palette(Scheme);
  std::array<GifColorType, 8> entries{};
  for (size_t i = 0; i < colours.size(); ++i) {
    entries[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])),
                              static_cast<GifByteType>(qGreen(colours[i])),
                              static_cast<GifByteType>(qBlue(colours[i]))};
  }
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
  if (map == nullptr) return Fail("Cannot make the GIF palette", E_GIF_ERR_NOT_ENOUGH_MEM);
  const int written = EGifPutScreenDesc(Gif, Size.width(), Size.height(), 8, 0, map);
  GifFreeMapObject(map);
  if (written == GIF_ERROR) return Fail("Cannot write the GIF header", Gif->Error);

  // NETSCAPE2.0 application extension: loop count 0, forever.
  static const GifByteType Application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType Loop[] = {1, 0, 0};
  if (EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(Gif, sizeof(Application), Application) == GIF_ERROR ||
      EGifPutExtensionBlock(Gif, sizeof(Loop), Loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(Gif) == GIF_ERROR) {
    return Fail("Cannot write the GIF loop extension", Gif->Error);
  }
  return true;
}

bool TGifWriter::AddFrame(const QImage& Frame) {
  if (Gif == nullptr) {
    Message = "The GIF was not started";
    return false;
  }
  const QImage image = Frame.convertToFormat(QImage::Format_RGB32);
  if (image.size() != Screen) {
    Message = QString("A frame of %1 x %2 pixels does not fit the GIF's %3 x %4")
                  .arg(image.width())
                  .arg(image.height())
                  .arg(Screen.width())
                  .arg(Screen.height());
    return false;
  }
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = Delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
          GIF_ERROR ||
      EGifPutImageDesc(Gif, 0, 0, Screen.width(), Screen.height(), false, nullptr) == GIF_ERROR) {
    return Fail("Cannot write a GIF frame", Gif->Error);
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = pixels[x] & RGB_MASK;
      auto seen = NearestSeen.find(colour);
      if (seen == NearestSeen.end())
        seen = NearestSeen.emplace(colour, NearestIndex(colour, Scheme)).first;
      Line[static_cast<size_t>(x)] = seen->second;
    }
    if (EGifPutLine(Gif, Line.data(), image.width()) == GIF_ERROR) {
      return Fail("Cannot write a GIF frame", Gif->Error);
    }
  }
  ++Frames;
  return true;
}

bool TGifWriter::Finish() {
  if (Gif == nullptr) return true;
  int code = 0;
  const int closed = EGifCloseFile(Gif, &code);
  Gif = nullptr;  // closed and freed, even when the trailer failed
  if (closed == GIF_ERROR) return Fail("Cannot finish the GIF", code);
  return true;
}

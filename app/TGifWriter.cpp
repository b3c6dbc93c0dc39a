// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGifWriter.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>

#include "TTickPacer.h"
#include "VectorRegisters.h"

namespace {

// Nominal frame period of the screen the window paces its ticks to, ms.
constexpr double ScreenFramePeriodMs = 1000.0 / 60.0;
// Shorter delays are raised to 10 cs by common viewers; 2 cs is kept.
constexpr int ShortestDelayCs = 2;
// Cells of the lookup table: five bits of each of red, green and blue.
constexpr uint32_t CellCount = 1u << 15;

int Distance(QRgb A, QRgb B) {
  const int dr = qRed(A) - qRed(B);
  const int dg = qGreen(A) - qGreen(B);
  const int db = qBlue(A) - qBlue(B);
  return dr * dr + dg * dg + db * db;
}

// Ink over Background with Alpha in [0, 1], rounded to the nearest level.
QRgb Blend(QRgb Ink, QRgb Background, double Alpha) {
  const auto mix = [Alpha](int I, int B) {
    return static_cast<int>(std::lround(B + (I - B) * Alpha));
  };
  return qRgb(mix(qRed(Ink), qRed(Background)), mix(qGreen(Ink), qGreen(Background)),
              mix(qBlue(Ink), qBlue(Background)));
}

}  // namespace

int TGifWriter::DelayCentiseconds(int IntervalMs) {
  const int periodMs = TTickPacer::NextDelayMs(IntervalMs, ScreenFramePeriodMs, 0.0);
  return std::max(ShortestDelayCs, static_cast<int>(std::lround(periodMs / 10.0)));
}

int TGifWriter::DelayForRate(double FramesPerSecond) {
  return std::max(ShortestDelayCs, static_cast<int>(std::lround(100.0 / FramesPerSecond)));
}

TGifWriter::TGifWriter(QIODevice& Device, const std::vector<QRgb>& Colours) : Device(Device) {
  // The given colours, each once, opaque.
  for (const QRgb colour : Colours) {
    const QRgb rgb = colour | ~RGB_MASK;
    if (Entries.size() < MaxPaletteSize &&
        std::find(Entries.begin(), Entries.end(), rgb) == Entries.end()) {
      Entries.push_back(rgb);
    }
  }
  if (Entries.empty()) Entries.push_back(qRgb(0, 0, 0));
  const size_t given = Entries.size();
  const QRgb background = Entries[0];
  const size_t inks = given - 1;
  const int levels =
      inks == 0 ? 0 : std::min(MaxBlendLevels, static_cast<int>((MaxPaletteSize - given) / inks));
  for (size_t ink = 1; ink < given; ++ink) {
    for (int level = 1; level <= levels; ++level) {
      Entries.push_back(Blend(Entries[ink], background, level / (levels + 1.0)));
    }
  }
  size_t padded = 2;  // giflib's smallest colour map
  while (padded < Entries.size()) padded *= 2;
  Entries.resize(padded, background);

  // Every cell its entry nearest to the cell's middle...
  Table.resize(CellCount);
  for (uint32_t cell = 0; cell < CellCount; ++cell) {
    const QRgb middle = qRgb(static_cast<int>(((cell >> 10) & 31u) << 3 | 4u),
                             static_cast<int>(((cell >> 5) & 31u) << 3 | 4u),
                             static_cast<int>((cell & 31u) << 3 | 4u));
    Table[cell] = NearestIndex(middle);
  }
  // ...but a given colour's cell is that colour's, so that it maps to itself
  // exactly; a cell that two given colours share is searched pixel by pixel.
  std::vector<bool> claimed(CellCount, false);
  for (size_t i = 0; i < given; ++i) {
    const uint32_t cell = CellOf(Entries[i]);
    Table[cell] = claimed[cell] ? Shared : static_cast<uint16_t>(i);
    claimed[cell] = true;
  }
}

uint8_t TGifWriter::NearestIndex(QRgb Colour) const {
  uint8_t best = 0;
  int bestDistance = Distance(Colour, Entries[0]);
  for (size_t i = 1; i < Entries.size(); ++i) {
    const int distance = Distance(Colour, Entries[i]);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<uint8_t>(i);
    }
  }
  return best;
}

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

  std::vector<GifColorType> entries(Entries.size());
  for (size_t i = 0; i < Entries.size(); ++i) {
    entries[i] = GifColorType{static_cast<GifByteType>(qRed(Entries[i])),
                              static_cast<GifByteType>(qGreen(Entries[i])),
                              static_cast<GifByteType>(qBlue(Entries[i]))};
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
  // The frame was just painted by Qt's AVX2 code; giflib's LZW and the
  // lookup below are plain x86-64 code (VectorRegisters.h).
  ClearUpperVectorHalves();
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
    for (int x = 0; x < image.width(); ++x) Line[static_cast<size_t>(x)] = IndexOf(pixels[x]);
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

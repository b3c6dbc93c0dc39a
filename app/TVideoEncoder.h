// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

// The seekable file a video is written into (an MP4's index is written at the
// end and then moved to the front, where a player finds it before the
// frames). The program gives the encoder one; the encoder lives in the video
// module.
class TVideoTarget {
 public:
  virtual ~TVideoTarget() = default;
  // False when the bytes could not all be written.
  virtual bool Write(const char* Data, size_t Size) = 0;
  // Moves the write position to Offset bytes from the start.
  virtual bool Seek(uint64_t Offset) = 0;
  // Reads up to Size bytes at Offset: their count, 0 at the end, -1 on error.
  virtual int64_t ReadAt(uint64_t Offset, char* Data, size_t Size) = 0;
  // True once a write or seek has failed.
  virtual bool Failed() const = 0;
};

// A video encoder: MP4 with H.264 or WebM with VP9, 4:2:0 colour, BT.709 as
// slide programs and browsers expect. It lives in the video module, which
// alone links FFmpeg's libraries (TVideoModule loads it); what the program
// needs to know about videos without encoding one is here.
//
// 4:2:0 needs even sides: an odd width or height loses its last column or
// row (EncodedSize), one pixel at the plot's edge.
class TVideoEncoder {
 public:
  enum class TContainer { Mp4, WebM };

  // The container for File's extension (.mp4 or .webm, any case), none for
  // other names.
  static std::optional<TContainer> ContainerOf(const QString& File) {
    const QString suffix = QFileInfo(File).suffix().toLower();
    if (suffix == "mp4") return TContainer::Mp4;
    if (suffix == "webm") return TContainer::WebM;
    return std::nullopt;
  }
  // The frame size written for frames of Size: each side rounded down to
  // even.
  static QSize EncodedSize(QSize Size) { return QSize(Size.width() & ~1, Size.height() & ~1); }
  // Lowest and highest frame rate accepted, frames per second.
  static constexpr double MinFramesPerSecond = 1.0;
  static constexpr double MaxFramesPerSecond = 120.0;

  virtual ~TVideoEncoder() = default;

  // Opens the encoder and writes the header for frames of Size pixels at
  // FramesPerSecond. False with Error() saying why: no such encoder in this
  // FFmpeg, a size it refuses, a write error.
  virtual bool Begin(TContainer Container, QSize Size, double FramesPerSecond) = 0;
  // One frame of the size given to Begin.
  virtual bool AddFrame(const QImage& Frame) = 0;
  // Drains the encoder and writes the index. Without it the file is not a
  // video.
  virtual bool Finish() = 0;

  virtual QString Error() const = 0;
  virtual int FrameCount() const = 0;
};

// The video module's one entry point, looked up by this name. It returns a
// new encoder writing into Target (the caller deletes it), or nullptr when
// InterfaceVersion is not the module's own (a module of another release).
inline constexpr const char* EmitraxVideoEntry = "EmitraxNewVideoEncoder";
inline constexpr int EmitraxVideoInterfaceVersion = 1;
using TNewVideoEncoder = TVideoEncoder* (*)(int InterfaceVersion, TVideoTarget& Target);

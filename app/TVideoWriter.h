// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

class TAtomicFile;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// Writes a video with FFmpeg's libraries into a TAtomicFile (seekable, so
// that MP4's index can be written at the end and then moved to the front,
// where a player finds it before the frames): MP4 with H.264 (libx264) or
// WebM with VP9 (libvpx-vp9), 4:2:0 colour, BT.709 as slide programs and
// browsers expect.
//
// 4:2:0 needs even sides: an odd width or height loses its last column or
// row (EncodedSize), one pixel at the plot's edge.
class TVideoWriter {
 public:
  enum class TContainer { Mp4, WebM };

  // The container for File's extension (.mp4 or .webm, any case), none for
  // other names.
  static std::optional<TContainer> ContainerOf(const QString& File);
  // The frame size written for frames of Size: each side rounded down to
  // even.
  static QSize EncodedSize(QSize Size);
  // Lowest and highest frame rate accepted, frames per second.
  static constexpr double MinFramesPerSecond = 1.0;
  static constexpr double MaxFramesPerSecond = 120.0;

  explicit TVideoWriter(TAtomicFile& File);
  ~TVideoWriter();
  TVideoWriter(const TVideoWriter&) = delete;
  TVideoWriter& operator=(const TVideoWriter&) = delete;

  // Opens the encoder and writes the header for frames of Size pixels at
  // FramesPerSecond. False with Error() saying why: no such encoder in this
  // FFmpeg, a size it refuses, a write error.
  bool Begin(TContainer Container, QSize Size, double FramesPerSecond);
  // One frame of the size given to Begin.
  bool AddFrame(const QImage& Frame);
  // Drains the encoder and writes the index. Without it the file is not a
  // video.
  bool Finish();

  const QString& Error() const { return Message; }
  int FrameCount() const { return Frames; }

 private:
  bool Fail(const QString& What, int Code = 0);
  // Sends Frame (nullptr drains) and writes every packet the encoder has.
  bool Encode(AVFrame* Frame);
  void Close();

  static int WritePacket(void* Opaque, uint8_t* Data, int Size);
  static int64_t SeekTo(void* Opaque, int64_t Offset, int Whence);
  static int ReadPacket(void* Opaque, uint8_t* Data, int Size);
  static int OpenAgain(AVFormatContext* Format, AVIOContext** Io, const char* Url, int Flags,
                       AVDictionary** Options);
  static int CloseAgain(AVFormatContext* Format, AVIOContext* Io);
  static AVIOContext* NewIo(TVideoWriter& Writer, bool Writing);
  static void FreeIo(AVIOContext*& Io);

  TAtomicFile& File;
  AVFormatContext* Format = nullptr;
  AVCodecContext* Codec = nullptr;
  AVStream* Stream = nullptr;
  AVFrame* Picture = nullptr;
  AVPacket* Packet = nullptr;
  SwsContext* Scaler = nullptr;
  AVIOContext* Io = nullptr;
  QSize Source;              // size of the frames given
  int64_t Position = 0;      // where the next write goes, bytes
  int64_t End = 0;           // bytes written so far
  int64_t ReadPosition = 0;  // of the reading context of the second pass
  int Frames = 0;
  QString Message;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

#include "TVideoEncoder.h"

struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// The video encoder of the video module, with FFmpeg's libraries: libx264
// for MP4, libvpx-vp9 for WebM. The target is seekable, so that MP4's index
// can be written at the end and then moved to the front.
class TVideoWriter final : public TVideoEncoder {
 public:
  explicit TVideoWriter(TVideoTarget& File);
  ~TVideoWriter() override;
  TVideoWriter(const TVideoWriter&) = delete;
  TVideoWriter& operator=(const TVideoWriter&) = delete;

  bool Begin(TContainer Container, QSize Size, double FramesPerSecond) override;
  bool AddFrame(const QImage& Frame) override;
  bool Finish() override;

  QString Error() const override { return Message; }
  int FrameCount() const override { return Frames; }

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

  TVideoTarget& File;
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

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading MP4 and WebM files back with FFmpeg's own decoders, for the export
// tests: every frame as an RGB32 picture, the size, the frame rate.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <vector>

// Decodes a whole video file in the constructor and keeps the results in memory, so the accessors
// only read stored values. Decode opens the file and feeds the packets of its best video stream to
// Take, which turns the frames they yield into pictures with matching times. FindIndex then reads
// the file's bytes separately. Check Valid first: after a failure the other values may be defaults
// or cover only the frames decoded before it.
class TDecodedVideo {
 public:
  explicit TDecodedVideo(const QString& File) { Ok = Decode(File.toLocal8Bit().constData()); }

  bool Valid() const { return Ok; }
  // FFmpeg's name of the codec ("h264", "vp9") and of the container.
  const QString& Codec() const { return CodecName; }
  const QString& Container() const { return ContainerName; }
  // The size of the last decoded frame, as Take overwrites it for each one.
  int Width() const { return Size.width(); }
  int Height() const { return Size.height(); }
  int FrameCount() const { return static_cast<int>(Frames.size()); }
  // k must lie in 0 to FrameCount() - 1; it is not checked.
  const QImage& Frame(int k) const { return Frames[static_cast<size_t>(k)]; }
  // The frame rate the stream declares, frames per second.
  double DeclaredRate() const { return Declared; }
  // The presentation times of the frames, seconds.
  const std::vector<double>& Times() const { return Seconds; }
  // Where the index of an MP4 ("moov") starts, bytes; -1 when not found.
  qint64 IndexOffset() const { return Moov; }

 private:
  bool Decode(const char* Name) {
    AVFormatContext* format = nullptr;
    // A failed open leaves no context behind, so this early return has nothing to free; later
    // failures go through the clean-up below.
    if (avformat_open_input(&format, Name, nullptr, nullptr) < 0) return false;
    bool ok = avformat_find_stream_info(format, nullptr) >= 0;
    const int index = ok ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0) : -1;
    ok = ok && index >= 0;
    AVCodecContext* codec = nullptr;
    if (ok) {
      const AVStream* stream = format->streams[index];
      const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
      codec = decoder != nullptr ? avcodec_alloc_context3(decoder) : nullptr;
      ok = codec != nullptr && avcodec_parameters_to_context(codec, stream->codecpar) >= 0 &&
           avcodec_open2(codec, decoder, nullptr) >= 0;
      if (ok) {
        CodecName = QString::fromUtf8(decoder->name);
        ContainerName = QString::fromUtf8(format->iformat->name);
        // The average rate is 0/1 when unknown, hence the second choice.
        Declared =
            av_q2d(stream->avg_frame_rate.num != 0 ? stream->avg_frame_rate : stream->r_frame_rate);
        Base = av_q2d(stream->time_base);
      }
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (ok && av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == index) ok = Take(codec, packet, frame);
      av_packet_unref(packet);
    }
    // A decoder may hold frames back to put them in display order; without this null packet the
    // last ones would be lost.
    if (ok) ok = Take(codec, nullptr, frame);  // drains
    // Reached on failure too: these calls accept pointers that are still null.
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    sws_freeContext(Scaler);
    Scaler = nullptr;
    FindIndex(Name);
    return ok && !Frames.empty();
  }

  // One packet can yield no frame, one or several. Reading until the decoder asks for more input
  // (EAGAIN) or is drained (EOF) also leaves it ready to accept the next packet.
  bool Take(AVCodecContext* Codec, const AVPacket* Packet, AVFrame* Frame) {
    if (avcodec_send_packet(Codec, Packet) < 0) return false;
    for (;;) {
      const int code = avcodec_receive_frame(Codec, Frame);
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
      if (code < 0) return false;
      Size = QSize(Frame->width, Frame->height);
      QImage image(Size, QImage::Format_RGB32);
      image.fill(qRgb(255, 0, 255));  // a pixel left unconverted shows
      // RGB32 pixels are 32-bit integers 0xffRRGGBB, so their byte order in memory depends on the
      // machine: B, G, R, A on little-endian.
      constexpr AVPixelFormat Rgb32 =
          Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
      Scaler = sws_getCachedContext(
          Scaler, Frame->width, Frame->height, static_cast<AVPixelFormat>(Frame->format),
          Frame->width, Frame->height, Rgb32,
          // The exact path converts every pixel of
          // any width.
          SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
      // As the stream is tagged: BT.709, studio range.
      const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
      // Studio range in (0), full range out (1): luma 16 becomes black 0 and 235 becomes white
      // 255. Brightness 0 and the 16.16 fixed-point ones leave contrast and saturation unchanged.
      sws_setColorspaceDetails(Scaler, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
      uint8_t* rows[1] = {image.bits()};
      const int strides[1] = {static_cast<int>(image.bytesPerLine())};
      sws_scale(Scaler, Frame->data, Frame->linesize, 0, Frame->height, rows, strides);
      Frames.push_back(image);
      // Timestamps count units of the stream's time base: 3000 at 1/90000 is 0.033 s.
      Seconds.push_back(static_cast<double>(Frame->best_effort_timestamp) * Base);
      av_frame_unref(Frame);
    }
  }

  void FindIndex(const char* Name) {
    FILE* file = std::fopen(Name, "rb");
    if (file == nullptr) return;
    // Only the first 64 KiB are searched; an index further on leaves Moov at -1.
    std::vector<char> bytes(1 << 16);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    for (size_t i = 4; i + 4 <= n; ++i) {
      if (bytes[i] == 'm' && bytes[i + 1] == 'o' && bytes[i + 2] == 'o' && bytes[i + 3] == 'v') {
        // A box starts with its four-byte length, then its name: "moov" found at byte 36 means the
        // box starts at 32.
        Moov = static_cast<qint64>(i) - 4;
        return;
      }
    }
  }

  bool Ok = false;
  QString CodecName;
  QString ContainerName;
  QSize Size;
  double Declared = 0;
  double Base = 0;
  qint64 Moov = -1;
  SwsContext* Scaler = nullptr;
  std::vector<QImage> Frames;
  std::vector<double> Seconds;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QtGlobal>
#include <algorithm>

namespace {

// Bytes handed to the write callback at a time.
constexpr int IoBufferBytes = 1 << 16;

QString ErrorText(int Code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(Code, text, sizeof text);
  return QString::fromUtf8(text);
}

struct TCodecChoice {
  const char* Encoder;  // FFmpeg's name of the encoder
  const char* Muxer;    // and of the container
  const char* What;     // for messages
};

// Encoder and muxer are chosen as a pair, since the container must accept the codec.
TCodecChoice ChoiceFor(TVideoWriter::TContainer Container) {
  if (Container == TVideoWriter::TContainer::Mp4) {
    return {"libx264", "mp4", "MP4 video (H.264)"};
  }
  return {"libvpx-vp9", "webm", "WebM video (VP9)"};
}

}  // namespace

// Only a reference is kept, so the target must outlive the writer.
TVideoWriter::TVideoWriter(TVideoTarget& File) : File(File) {}

// Only releases memory: without an earlier Finish no trailer is written.
TVideoWriter::~TVideoWriter() {
  Close();
}

// Releases what Begin built, from a partial state too: the free functions accept null, and the
// pointers are null afterwards, so repeated calls do no harm. Stream belongs to Format and goes
// with it. AddFrame and Finish take a null Codec as "not started".
void TVideoWriter::Close() {
  sws_freeContext(Scaler);
  Scaler = nullptr;
  av_frame_free(&Picture);
  av_packet_free(&Packet);
  avcodec_free_context(&Codec);
  if (Format != nullptr) {
    Format->pb = nullptr;  // ours, freed below
    avformat_free_context(Format);
    Format = nullptr;
  }
  FreeIo(Io);
}

// Returns false so that a caller can record the message and leave in one statement. A Code of 0
// means that FFmpeg has no text to add.
bool TVideoWriter::Fail(const QString& What, int Code) {
  Message = Code != 0 ? QString("%1: %2").arg(What, ErrorText(Code)) : What;
  return false;
}

// Position follows the target's write position and End the furthest byte written, so rewriting an
// earlier part keeps End: with 1000 bytes written, a seek to 40 and 8 more bytes give Position 48
// and End 1000.
int TVideoWriter::WritePacket(void* Opaque, uint8_t* Data, int Size) {
  auto& writer = *static_cast<TVideoWriter*>(Opaque);
  if (!writer.File.Write(reinterpret_cast<const char*>(Data), static_cast<size_t>(Size))) {
    return AVERROR(EIO);
  }
  writer.Position += Size;
  writer.End = std::max(writer.End, writer.Position);
  return Size;
}

int64_t TVideoWriter::SeekTo(void* Opaque, int64_t Offset, int Whence) {
  auto& writer = *static_cast<TVideoWriter*>(Opaque);
  // AVSEEK_SIZE asks for the file's size and must not move the position.
  if ((Whence & AVSEEK_SIZE) != 0) return writer.End;
  int64_t target = Offset;
  // The target seeks only from the start, so the other origins are converted: -8 from position 48
  // becomes 40. AVSEEK_FORCE is masked off because it does not change where to go.
  switch (Whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      break;
    case SEEK_CUR:
      target += writer.Position;
      break;
    case SEEK_END:
      target += writer.End;
      break;
    default:
      return AVERROR(EINVAL);
  }
  // A negative target is refused before the cast would make it a huge offset. Position changes
  // only once the seek has worked.
  if (target < 0 || !writer.File.Seek(static_cast<uint64_t>(target))) return AVERROR(EIO);
  writer.Position = target;
  return target;
}

// ReadPosition is separate from Position because the muxer reads the file back while it also
// writes to it. The end must be reported as AVERROR_EOF, not as 0 bytes.
int TVideoWriter::ReadPacket(void* Opaque, uint8_t* Data, int Size) {
  auto& writer = *static_cast<TVideoWriter*>(Opaque);
  const int64_t n = writer.File.ReadAt(static_cast<uint64_t>(writer.ReadPosition),
                                       reinterpret_cast<char*>(Data), static_cast<size_t>(Size));
  if (n < 0) return AVERROR(EIO);
  if (n == 0) return AVERROR_EOF;
  writer.ReadPosition += n;
  return static_cast<int>(n);
}

AVIOContext* TVideoWriter::NewIo(TVideoWriter& Writer, bool Writing) {
  auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferBytes));
  if (buffer == nullptr) return nullptr;
  // A reading context has no seek of its own: the one pass that reads (the
  // MP4 muxer moving its index to the front) reads straight through.
  AVIOContext* io = avio_alloc_context(buffer, IoBufferBytes, Writing ? 1 : 0, &Writer,
                                       Writing ? nullptr : &TVideoWriter::ReadPacket,
                                       Writing ? &TVideoWriter::WritePacket : nullptr,
                                       Writing ? &TVideoWriter::SeekTo : nullptr);
  // The context takes over the buffer only if it was created.
  if (io == nullptr) av_free(buffer);
  return io;
}

// avio_context_free leaves the buffer alone, and FFmpeg may have replaced the one NewIo allocated,
// so the context's current buffer is freed first.
void TVideoWriter::FreeIo(AVIOContext*& Io) {
  if (Io == nullptr) return;
  av_freep(&Io->buffer);
  avio_context_free(&Io);
}

int TVideoWriter::OpenAgain(AVFormatContext* Format, AVIOContext** Io, const char* /*Url*/,
                            int Flags, AVDictionary** /*Options*/) {
  // The muxer reopens its output to read it back; it is the temporary file.
  auto& writer = *static_cast<TVideoWriter*>(Format->opaque);
  // Only reading back is served here; all output goes through the context in Format->pb.
  if ((Flags & AVIO_FLAG_WRITE) != 0) return AVERROR(EPERM);
  writer.ReadPosition = 0;
  *Io = NewIo(writer, false);
  return *Io != nullptr ? 0 : AVERROR(ENOMEM);
}

// Counterpart of OpenAgain: frees the reading context and leaves the target as it is.
int TVideoWriter::CloseAgain(AVFormatContext* /*Format*/, AVIOContext* Io) {
  FreeIo(Io);
  return 0;
}

// The steps depend on each other: container and its output, codec settings, opening the codec,
// copying its parameters to the stream, then the header. A failure returns at once and leaves the
// pieces to the next Close.
bool TVideoWriter::Begin(TContainer Container, QSize Size, double FramesPerSecond) {
  Close();
  Frames = 0;
  // The size before rounding, which AddFrame compares with: a 641 x 480 video takes frames of 641
  // x 480 and encodes 640 x 480.
  Source = Size;
  // Failures come back as messages; the libraries' own log would only
  // repeat them on the terminal, among encoder statistics.
  av_log_set_level(AV_LOG_QUIET);
  const TCodecChoice choice = ChoiceFor(Container);
  const QSize encoded = EncodedSize(Size);
  // Tested after rounding, so a side of 1 pixel, which becomes 0, is refused.
  if (encoded.width() < 2 || encoded.height() < 2) {
    return Fail(QString("A video needs frames of at least 2 x 2 pixels"));
  }
  // The negated range also refuses NaN, for which the comparisons are false.
  if (!(FramesPerSecond >= MinFramesPerSecond && FramesPerSecond <= MaxFramesPerSecond)) {
    return Fail(QString("A video's frame rate must be from %1 to %2 frames per second")
                    .arg(MinFramesPerSecond)
                    .arg(MaxFramesPerSecond));
  }
  const AVCodec* encoder = avcodec_find_encoder_by_name(choice.Encoder);
  if (encoder == nullptr) {
    return Fail(QString("Cannot write %1: the FFmpeg libraries of this system have no %2 "
                        "encoder; write a GIF, or install FFmpeg with %2")
                    .arg(choice.What, choice.Encoder));
  }
  int code = avformat_alloc_output_context2(&Format, nullptr, choice.Muxer, nullptr);
  if (code < 0) return Fail(QString("Cannot start the %1").arg(choice.What), code);
  Format->opaque = this;
  Format->io_open = &TVideoWriter::OpenAgain;
  Format->io_close2 = &TVideoWriter::CloseAgain;
  Io = NewIo(*this, true);
  if (Io == nullptr) return Fail(QString("Cannot start the %1").arg(choice.What), AVERROR(ENOMEM));
  Format->pb = Io;
  // Tells libavformat that pb is supplied by the caller and is not its own to close.
  Format->flags |= AVFMT_FLAG_CUSTOM_IO;

  Codec = avcodec_alloc_context3(encoder);
  Stream = avformat_new_stream(Format, nullptr);
  Picture = av_frame_alloc();
  Packet = av_packet_alloc();
  if (Codec == nullptr || Stream == nullptr || Picture == nullptr || Packet == nullptr) {
    return Fail(QString("Cannot start the %1").arg(choice.What), AVERROR(ENOMEM));
  }
  // Up to a thousandth of a frame per second: the window's rates 1000 / ms
  // are kept exactly.
  const AVRational rate = av_d2q(FramesPerSecond, 100'000);
  Codec->width = encoded.width();
  Codec->height = encoded.height();
  Codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick lasts one frame, so AddFrame can use the frame number as the time stamp: at 25 frames
  // per second, frame 50 stands at 2 s.
  Codec->time_base = av_inv_q(rate);
  Codec->framerate = rate;
  Codec->sample_aspect_ratio = AVRational{1, 1};
  Codec->color_range = AVCOL_RANGE_MPEG;
  Codec->colorspace = AVCOL_SPC_BT709;
  Codec->color_primaries = AVCOL_PRI_BT709;
  Codec->color_trc = AVCOL_TRC_BT709;
  // A keyframe at least every ten seconds, so that a player can jump.
  Codec->gop_size = std::max(1, static_cast<int>(FramesPerSecond * 10.0));
  // Such containers keep the codec's headers once, in the file's header. The encoder has to know
  // this before it is opened.
  if ((Format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
    Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (Container == TContainer::Mp4) {
    // Thin coloured lines on black: a low constant quality factor keeps
    // them sharp, and the "animation" tuning suits drawn pictures.
    av_opt_set(Codec->priv_data, "preset", "fast", 0);
    av_opt_set(Codec->priv_data, "tune", "animation", 0);
    av_opt_set(Codec->priv_data, "crf", "18", 0);
  } else {
    // Constant quality (no bit rate) at a speed setting that keeps an
    // export of a few hundred frames within seconds.
    Codec->bit_rate = 0;
    av_opt_set(Codec->priv_data, "crf", "24", 0);
    av_opt_set(Codec->priv_data, "deadline", "good", 0);
    av_opt_set(Codec->priv_data, "cpu-used", "5", 0);
    av_opt_set(Codec->priv_data, "row-mt", "1", 0);
  }
  code = avcodec_open2(Codec, encoder, nullptr);
  if (code < 0) return Fail(QString("Cannot open the %1 encoder").arg(choice.Encoder), code);
  // Copied after opening, when the encoder has filled in the header data the container needs.
  code = avcodec_parameters_from_context(Stream->codecpar, Codec);
  if (code < 0) return Fail(QString("Cannot start the %1").arg(choice.What), code);
  // This is only a proposal: avformat_write_header may choose another time base, hence the
  // rescaling in Encode.
  Stream->time_base = Codec->time_base;
  Stream->avg_frame_rate = rate;

  // av_frame_get_buffer sizes the planes from these three fields, so they are set first.
  Picture->format = Codec->pix_fmt;
  Picture->width = Codec->width;
  Picture->height = Codec->height;
  code = av_frame_get_buffer(Picture, 0);
  if (code < 0) return Fail(QString("Cannot start the %1").arg(choice.What), code);
  // RGB32 holds 0xffRRGGBB in each 32-bit word.
  constexpr AVPixelFormat Rgb32 =
      Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
  Scaler = sws_getContext(encoded.width(), encoded.height(), Rgb32, encoded.width(),
                          encoded.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND,
                          nullptr, nullptr, nullptr);
  if (Scaler == nullptr) return Fail(QString("Cannot convert frames for the %1").arg(choice.What));
  // BT.709 in studio range, as the stream says.
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  // The 1 marks the RGB source as full range, the 0 after the second table marks the output as
  // studio range. The last three values are neutral brightness, contrast and saturation, where 1
  // << 16 is 1.0 in fixed point.
  sws_setColorspaceDetails(Scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

  AVDictionary* options = nullptr;
  // With faststart the trailer moves the index to the front, which is the pass that needs
  // OpenAgain and ReadPacket.
  if (Container == TContainer::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
  code = avformat_write_header(Format, &options);
  // Options the muxer did not use remain in the dictionary; freeing it before the check covers the
  // failure path too.
  av_dict_free(&options);
  if (code < 0) return Fail(QString("Cannot write the %1 header").arg(choice.What), code);
  return true;
}

// Sends one frame, or null to start draining, then writes every packet that is ready. A frame may
// yield no packet or several, since encoders hold frames back. EAGAIN (more input wanted) and EOF
// (fully drained) both end the loop as success.
bool TVideoWriter::Encode(AVFrame* Frame) {
  int code = avcodec_send_frame(Codec, Frame);
  if (code < 0) return Fail("Cannot encode a video frame", code);
  for (;;) {
    code = avcodec_receive_packet(Codec, Packet);
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
    if (code < 0) return Fail("Cannot encode a video frame", code);
    // From codec ticks to the stream's: at 25 frames per second, frame 50 becomes 2000 in a stream
    // that counts milliseconds.
    av_packet_rescale_ts(Packet, Codec->time_base, Stream->time_base);
    Packet->stream_index = Stream->index;
    code = av_interleaved_write_frame(Format, Packet);  // takes the packet's data
    if (code < 0) return Fail("Cannot write a video frame", code);
  }
}

bool TVideoWriter::AddFrame(const QImage& Frame) {
  if (Codec == nullptr) return Fail("The video was not started");
  // Gives the pixel layout the scaler was set up for in Begin, whatever format the caller's image
  // has.
  const QImage image = Frame.convertToFormat(QImage::Format_RGB32);
  if (image.size() != Source) {
    return Fail(QString("A frame of %1 x %2 pixels does not fit the video's %3 x %4")
                    .arg(image.width())
                    .arg(image.height())
                    .arg(Source.width())
                    .arg(Source.height()));
  }
  // The encoder may still refer to the previous picture's buffer; this gives Picture one of its
  // own, so that queued frames are not overwritten.
  const int code = av_frame_make_writable(Picture);
  if (code < 0) return Fail("Cannot encode a video frame", code);
  // The scaler reads only the even part of an odd-sized frame.
  const uint8_t* rows[1] = {image.constBits()};
  const int strides[1] = {static_cast<int>(image.bytesPerLine())};
  sws_scale(Scaler, rows, strides, 0, Picture->height, Picture->data, Picture->linesize);
  // Frames is both the count and the next time stamp; it advances only after Encode succeeds, so
  // the stamps rise by one per frame.
  Picture->pts = Frames;
  if (!Encode(Picture)) return false;
  ++Frames;
  return true;
}

bool TVideoWriter::Finish() {
  if (Codec == nullptr) return Fail("The video was not started");
  // The null frame makes the encoder give up the frames it held back, which must be written before
  // the trailer.
  if (!Encode(nullptr)) return false;
  const int code = av_write_trailer(Format);
  if (code < 0) return Fail("Cannot finish the video", code);
  // Flushed before the check, so that an error in writing the last buffered bytes is noticed as
  // well.
  avio_flush(Io);
  if (File.Failed() || Io->error < 0) return Fail("Cannot finish the video", Io->error);
  Close();
  return true;
}

// The module's entry point (the one symbol it exports), found by TVideoModule.
extern "C" __attribute__((visibility("default"))) TVideoEncoder* EmitraxNewVideoEncoder(
    int InterfaceVersion, TVideoTarget& Target) {
  if (InterfaceVersion != EmitraxVideoInterfaceVersion) return nullptr;
  // The writer refers to Target until it is deleted.
  return new TVideoWriter(Target);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "TColourScheme.h"

class TAtomicDevice;
class TFieldChart;
class TGifWriter;
struct TProgramState;

// Pictures and animations of the main plot, drawn by a TFieldChart of their
// own (never shown) from the program state, exactly as the window's chart
// draws into pictures: in the state's colour scheme, each line one smoothed
// path of the state's export line width. Shared by the window's export
// commands and the command line.
//
// Every file is written to a temporary file beside its target (a symbolic
// link is written through) and renamed at the end, after every write was
// checked; a cancelled, interrupted or failed export leaves no file behind
// (and no frame) and keeps the file it would have replaced.
class TExporter {
 public:
  enum class TOutcome { Done, Cancelled, Failed };
  struct TResult {
    TOutcome Outcome = TOutcome::Done;
    QString Message;  // what failed, for Failed
    bool Ok() const { return Outcome == TOutcome::Done; }
  };

  // Runs one tick of the simulation (the caller's tick: the window's or the
  // driver's).
  using TTick = std::function<void()>;
  // Called after each frame with the frames done and their total; returning
  // false cancels the export.
  using TProgress = std::function<bool(int Done, int Total)>;

  // A plot of PlotSize pixels showing the state's view (ShowFullFrame).
  TExporter(const TProgramState& State, QSize PlotSize);
  ~TExporter();

  QSize PlotSize() const;
  TFieldChart& Chart() { return *Plot; }

  // The state's view of the main plot: at magnification 1 and the origin,
  // x from -1 to +1 across the width, y from -h/w to +h/w.
  void ShowFullFrame();
  // The view of Other (its zoom or pan included): its axis ranges for a plot
  // of the same size; for another size its x range, and a y range about the
  // same centre that keeps both scales equal.
  void CopyView(const TFieldChart& Other);

  // The plot now, the particle marker at the particle, Scale times the plot
  // size in pixels.
  QImage Render(int Scale = 1);

  // PNG (Scale 1 or 2), SVG or PDF by the file's extension (any case). SVG
  // and PDF are vector drawings of the plot size (one PDF page), refused
  // (see CheckVectorSize) when they would exceed VectorBytesMax.
  TResult SaveImage(const QString& File, int Scale = 1);

  // Largest SVG or PDF drawing written (estimated by VectorBytes). Qt's
  // writers hold the whole drawing in memory, about six times its size;
  // this keeps an export within VectorMemoryBound of resident memory (the
  // largest accepted models measured about 0.55 GB at their peak).
  static constexpr uint64_t VectorBytesMax = 100'000'000;
  static constexpr uint64_t VectorMemoryBound = 1'000'000'000;
  // Estimated size of an SVG or PDF of the plot now, bytes: the plot is
  // drawn once on a device that only counts.
  uint64_t VectorBytes();
  // Empty when an SVG or PDF of the plot now stays within VectorBytesMax,
  // else a message with the estimate for File.
  QString CheckVectorSize(const QString& File);

  // Frames ticks, each followed by a frame, as a looping GIF of
  // FramesPerSecond frames a second (in whole hundredths of a second per
  // frame, at least two).
  TResult SaveGif(const QString& File, int Frames, double FramesPerSecond, const TTick& Tick,
                  const TProgress& Progress = {});
  // The colours of a frame in Scheme, the background first: what a GIF's
  // palette is made of.
  static std::vector<QRgb> FrameColours(TColourScheme Scheme = TColourScheme::Dark);

  // Frames ticks, each followed by a frame, as an MP4 (H.264) or WebM (VP9)
  // video by File's extension (see TVideoEncoder), FramesPerSecond frames a
  // second.
  TResult SaveVideo(const QString& File, int Frames, double FramesPerSecond, const TTick& Tick,
                    const TProgress& Progress = {});
  // True for the names SaveVideo writes: .mp4 and .webm in any case.
  static bool IsVideoFile(const QString& File);
  // The frame rate at which a video plays as the window animates with a
  // tick of IntervalMs (never faster than a 60 Hz screen), frames a second.
  static double FramesPerSecond(int IntervalMs);

  // Frames ticks, each followed by a PNG frame frame_0001.png ... in Folder
  // (created when missing). At the end the frames replace those of an
  // earlier run: every file of the folder named like a frame (IsFrameFile)
  // and not written now is removed; other files stay.
  TResult SaveFrames(const QString& Folder, int Frames, int Scale, const TTick& Tick,
                     const TProgress& Progress = {});

  // "frame_0001.png" for frame 1 of Total: at least four digits, more when
  // Total needs them, so that the names sort in frame order.
  static QString FrameFileName(int Frame, int Total);
  // True for the names FrameFileName gives: frame_, four digits or more, .png.
  static bool IsFrameFile(const QString& Name);

 private:
  TResult SaveSvg(const QString& File);
  TResult SavePdf(const QString& File);
  TResult SavePng(const QString& File, int Scale);
  static TResult WritePng(TAtomicDevice& File, const QImage& Image);
  static QString GifProblem(TAtomicDevice& Device, const TGifWriter& Gif, const QString& File);

  const TProgramState& State;
  std::unique_ptr<TFieldChart> Plot;
};

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class TFieldChart;
struct TProgramState;

// Pictures and animations of the main plot, drawn by a TFieldChart of their
// own (never shown) from the program state, exactly as the window's chart
// draws. Shared by the window's export commands and the command line.
//
// Every file is written to a temporary file and renamed at the end; a
// cancelled or failed export leaves no file behind (and no frame).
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

  // A plot of PlotSize pixels showing the full frame: x from -1 to +1, y
  // keeping equal scales.
  TExporter(const TProgramState& State, QSize PlotSize);
  ~TExporter();

  QSize PlotSize() const;
  TFieldChart& Chart() { return *Plot; }

  // x from -1 to +1 across the width, y from -h/w to +h/w.
  void ShowFullFrame();
  // The axis ranges of Other (its zoom or pan included), for a plot of the
  // same size.
  void CopyView(const TFieldChart& Other);

  // The plot now, the particle marker at the particle, Scale times the plot
  // size in pixels.
  QImage Render(int Scale = 1);

  // PNG (Scale 1 or 2), SVG or PDF by the file's extension (any case). SVG
  // and PDF are vector drawings of the plot size (one PDF page).
  TResult SaveImage(const QString& File, int Scale = 1);

  // Frames ticks, each followed by a frame, as a looping GIF whose frames
  // last as long as a tick of IntervalMs does in the window.
  TResult SaveGif(const QString& File, int Frames, int IntervalMs, const TTick& Tick,
                  const TProgress& Progress = {});

  // Frames ticks, each followed by a PNG frame frame_0001.png ... in Folder
  // (created when missing; existing frames of the same name are replaced at
  // the end).
  TResult SaveFrames(const QString& Folder, int Frames, int Scale, const TTick& Tick,
                     const TProgress& Progress = {});

  // "frame_0001.png" for frame 1 of Total: at least four digits, more when
  // Total needs them, so that the names sort in frame order.
  static QString FrameFileName(int Frame, int Total);

 private:
  TResult SaveSvg(const QString& File);
  TResult SavePdf(const QString& File);
  TResult SavePng(const QString& File, int Scale);

  const TProgramState& State;
  std::unique_ptr<TFieldChart> Plot;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

#include "TExporter.h"

class QProgressDialog;
class TMainWindow;

// The window's "Export Image..." and "Export Animation..." commands: their
// dialogs, the progress of a long export and the run state around it. The
// pictures themselves are TExporter's, drawn like the window's chart.
//
// The menu handlers only ask (file dialogs, number of ticks); everything else
// is in ExportImage and ExportAnimation, which take file names and can be
// driven without dialogs.
class TExportController : public QObject {
  Q_OBJECT
 public:
  enum class TAnimationFormat {
    Gif,     // one looping animated GIF
    Video,   // an MP4 or WebM video, by the file's extension
    Frames,  // numbered PNG frames in a folder
  };

  explicit TExportController(TMainWindow& Form);

  // Menu "Export Image...": size and line width (TExportOptionsDlg), then
  // PNG (optionally at double size), SVG or PDF.
  void OnExportImage();
  // Menu "Export Animation...": how many ticks, GIF or frames, size and line
  // width, where.
  void OnExportAnimation();

  // The size of exported pictures: the one chosen in the export options, or
  // the chart's.
  QSize PictureSize() const;

  // The main plot as it stands (its current frame, zoom included) at
  // PictureSize(), Scale 2 doubling a PNG's pixels. The animation is paused
  // meanwhile and its run state restored.
  TExporter::TResult ExportImage(const QString& File, int Scale = 1);

  // The next Ticks ticks of the animation, one frame each, into the GIF or
  // video file or the frames folder Target, FramesPerSecond frames a second
  // (0: the window's pace, TExporter::FramesPerSecond). The ticks are real: afterwards the
  // simulation stands where the animation would have brought it. Paused
  // meanwhile and the run state restored; a progress dialog offers Cancel,
  // after which no file (and no frame) of this export remains.
  TExporter::TResult ExportAnimation(const QString& Target, TAnimationFormat Format, int Ticks,
                                     double FramesPerSecond = 0);

  // The ticks the animation export offers: one full period of the current
  // path, 200 in mouse mode.
  int DefaultTickCount() const;

  // The progress dialog of the running animation export, nullptr otherwise.
  QProgressDialog* Progress() const { return ProgressDialog; }

  // Called after every frame of an animation export with its number.
  std::function<void(int Frame)> FrameDone;

 private:
  // Shows a failed export's reason; a cancelled one needs no word.
  void Report(const TExporter::TResult& Result);
  // One tick of the window, kept paused even where the tick runs again.
  void Tick();

  TMainWindow& Form;
  QPointer<QProgressDialog> ProgressDialog;
  QString LastFolder;  // where the last export went; the dialogs open there
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExportController.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSpinBox>
#include <cmath>

#include "TDecimalSpinBox.h"
#include "TExportLength.h"
#include "TExportOptionsDlg.h"
#include "TGifWriter.h"
#include "TMainWindow.h"
#include "TVideoEncoder.h"

namespace {

// Pauses the animation for as long as it lives, then restores the run state
// it found: an export neither starts nor stops the animation.
class TPauseDuring {
 public:
  explicit TPauseDuring(TMainWindow& Form) : Form(Form), WasRunning(Form.TickPacer->IsEnabled()) {
    Form.OnPause();
  }
  ~TPauseDuring() {
    if (WasRunning) Form.OnRun();
  }
  TPauseDuring(const TPauseDuring&) = delete;
  TPauseDuring& operator=(const TPauseDuring&) = delete;

 private:
  TMainWindow& Form;
  bool WasRunning;
};

const char* const PngFilter = QT_TRANSLATE_NOOP("TExportController", "PNG image (*.png)");
const char* const Png2xFilter =
    QT_TRANSLATE_NOOP("TExportController", "PNG image, double size (*.png)");
const char* const SvgFilter = QT_TRANSLATE_NOOP("TExportController", "SVG drawing (*.svg)");
const char* const PdfFilter = QT_TRANSLATE_NOOP("TExportController", "PDF document (*.pdf)");

// Longest animation the dialog offers, ticks: the cap of the default, as on
// the command line.
constexpr int MaxAnimationTicks = TExportLength::MaxTicks;

// The file name with the filter's extension when it has none.
QString WithSuffix(const QString& File, const QString& Filter) {
  if (!QFileInfo(File).suffix().isEmpty()) return File;
  if (Filter == TExportController::tr(SvgFilter)) return File + ".svg";
  if (Filter == TExportController::tr(PdfFilter)) return File + ".pdf";
  return File + ".png";
}

}  // namespace

TExportController::TExportController(TMainWindow& Form)
    : QObject(&Form), Form(Form), LastFolder(QDir::homePath()) {}

int TExportController::DefaultTickCount() const {
  return TExportLength::AnimationTicks(Form.State);
}

void TExportController::Report(const TExporter::TResult& Result) {
  if (Result.Outcome == TExporter::TOutcome::Failed) Form.ShowError(Result.Message);
}

void TExportController::Tick() {
  // The window's own tick: the driver advances (restart included) and the
  // marker follows, so the recorded frames are what the window would show.
  Form.OnTick();
}

QSize TExportController::PictureSize() const {
  const TExportSettings& e = Form.State.Export;
  if (e.WidthPx > 0 && e.HeightPx > 0) return QSize(e.WidthPx, e.HeightPx);
  return Form.FieldChart->size();
}

TExporter::TResult TExportController::ExportImage(const QString& File, int Scale) {
  TPauseDuring paused(Form);
  TExporter exporter(Form.State, PictureSize());
  exporter.CopyView(*Form.FieldChart);
  return exporter.SaveImage(File, Scale);
}

TExporter::TResult TExportController::ExportAnimation(const QString& Target,
                                                      TAnimationFormat Format, int Ticks,
                                                      double FramesPerSecond) {
  TPauseDuring paused(Form);
  TExporter exporter(Form.State, PictureSize());
  exporter.CopyView(*Form.FieldChart);

  QProgressDialog progress(tr("Exporting %1 frames...").arg(Ticks), tr("Cancel"), 0, Ticks, &Form);
  progress.setWindowTitle(tr("Export Animation"));
  // Wide enough that the window manager shows the whole title: its font is
  // about the window's, plus the buttons of the title bar.
  progress.setMinimumWidth(progress.fontMetrics().horizontalAdvance(progress.windowTitle()) + 160);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);  // short exports finish before it shows
  progress.setAutoReset(false);
  progress.setValue(0);
  ProgressDialog = &progress;
  const auto onFrame = [this, &progress](int Done, int /*Total*/) {
    progress.setValue(Done);
    if (FrameDone) FrameDone(Done);
    return !progress.wasCanceled();
  };
  const auto tick = [this] { Tick(); };
  const double rate = FramesPerSecond > 0
                          ? FramesPerSecond
                          : TExporter::FramesPerSecond(Form.State.Run.TimerInterval);
  TExporter::TResult result;
  switch (Format) {
    case TAnimationFormat::Gif:
      result = exporter.SaveGif(Target, Ticks, rate, tick, onFrame);
      break;
    case TAnimationFormat::Video:
      result = exporter.SaveVideo(Target, Ticks, rate, tick, onFrame);
      break;
    case TAnimationFormat::Frames:
      result = exporter.SaveFrames(Target, Ticks, 1, tick, onFrame);
      break;
  }
  ProgressDialog = nullptr;
  return result;
}

void TExportController::OnExportImage() {
  // The picture is the plot as it was when the command was chosen.
  TPauseDuring paused(Form);
  TExportOptionsDlg options(Form.State, &Form);
  if (options.exec() != QDialog::Accepted) return;
  QString filter = tr(PngFilter);
  const QStringList filters{tr(PngFilter), tr(Png2xFilter), tr(SvgFilter), tr(PdfFilter)};
  QString file = QFileDialog::getSaveFileName(&Form, tr("Export Image"),
                                              QDir(LastFolder).filePath("emitrax.png"),
                                              filters.join(";;"), &filter);
  if (file.isEmpty()) return;
  file = WithSuffix(file, filter);
  LastFolder = QFileInfo(file).absolutePath();
  Report(ExportImage(file, filter == tr(Png2xFilter) ? 2 : 1));
}

void TExportController::OnExportAnimation() {
  TPauseDuring paused(Form);
  TExportOptionsDlg ask(Form.State, &Form);
  ask.setWindowTitle(tr("Export Animation"));
  auto* ticks = new QSpinBox(&ask);
  ticks->setRange(1, MaxAnimationTicks);
  ticks->setValue(std::min(DefaultTickCount(), MaxAnimationTicks));
  ticks->setSuffix(tr(" ticks"));
  auto* format = new QComboBox(&ask);
  format->setObjectName("animationFormat");
  format->addItems({tr("Animated GIF"), tr("Numbered PNG frames in a folder")});
  // The videos after the earlier choices, so that their indices stay.
  format->addItem(tr("MP4 video (H.264)"));
  format->addItem(tr("WebM video (VP9)"));
  auto* rate = new TDecimalSpinBox(&ask);
  rate->setObjectName("frameRate");
  rate->setRange(TVideoEncoder::MinFramesPerSecond, TVideoEncoder::MaxFramesPerSecond);
  rate->setDecimals(2);
  // A GIF plays at whole hundredths of a second per frame, so its box shows
  // the rate it will play at (50, not 58.82); a video plays the window's pace.
  const int interval = Form.State.Run.TimerInterval;
  const double videoRate = TExporter::FramesPerSecond(interval);
  const double gifRate = 100.0 / TGifWriter::DelayCentiseconds(interval);
  rate->setValue(gifRate);  // GIF is the first choice
  rate->setSuffix(tr(" frames/s"));
  rate->setToolTip(tr("GIF frames last whole hundredths of a second, at most 50 frames/s"));
  // Above the picture's size and line width, which the dialog stores.
  ask.AddRow(tr("Format:"), format);
  ask.AddRow(tr("Frames (one per tick):"), ticks);
  ask.AddRow(tr("Frame rate:"), rate);
  // PNG frames have no rate.
  const auto showRate = [rate, format, gifRate, videoRate] {
    rate->setEnabled(format->currentIndex() != 1);
    if (format->currentIndex() == 0) {
      rate->setValue(100.0 / TGifWriter::DelayForRate(rate->value()));
    } else if (std::abs(rate->value() - gifRate) < 0.005) {
      rate->setValue(videoRate);
    }
  };
  connect(format, &QComboBox::currentIndexChanged, &ask, showRate);
  connect(rate, &QAbstractSpinBox::editingFinished, &ask, [rate, format] {
    if (format->currentIndex() == 0)
      rate->setValue(100.0 / TGifWriter::DelayForRate(rate->value()));
  });
  showRate();
  if (ask.exec() != QDialog::Accepted) return;

  // The file types of the choices after the first two: suffix and filter.
  struct TVideoChoice {
    const char* Suffix;
    QString Filter;
  };
  const TVideoChoice videos[] = {{"mp4", tr("MP4 video (*.mp4)")},
                                 {"webm", tr("WebM video (*.webm)")}};
  const int choice = format->currentIndex();
  const bool gif = choice == 0;
  const bool video = choice >= 2;
  QString target;
  if (gif || video) {
    const QString suffix = gif ? QString("gif") : QString(videos[choice - 2].Suffix);
    target = QFileDialog::getSaveFileName(
        &Form, tr("Export Animation"), QDir(LastFolder).filePath("emitrax." + suffix),
        gif ? tr("Animated GIF (*.gif)") : videos[choice - 2].Filter);
    if (!target.isEmpty() && QFileInfo(target).suffix().isEmpty()) target += "." + suffix;
  } else {
    target = QFileDialog::getExistingDirectory(&Form, tr("Folder for the PNG frames"), LastFolder);
  }
  if (target.isEmpty()) return;
  LastFolder = gif || video ? QFileInfo(target).absolutePath() : target;
  // The name typed decides between GIF and video, as on the command line.
  const TAnimationFormat kind = !gif && !video                   ? TAnimationFormat::Frames
                                : TExporter::IsVideoFile(target) ? TAnimationFormat::Video
                                                                 : TAnimationFormat::Gif;
  // The box shows the window's rate rounded; unchanged, it is kept exact.
  const double shownDefault = gif ? gifRate : videoRate;
  const double chosen = std::abs(rate->value() - shownDefault) < 0.005 ? 0.0 : rate->value();
  Report(ExportAnimation(target, kind, ticks->value(), chosen));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExportController.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSpinBox>

#include "TExportLength.h"
#include "TExportOptionsDlg.h"
#include "TMainWindow.h"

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

const char* const PngFilter = "PNG image (*.png)";
const char* const Png2xFilter = "PNG image, double size (*.png)";
const char* const SvgFilter = "SVG drawing (*.svg)";
const char* const PdfFilter = "PDF document (*.pdf)";

// Longest animation the dialog offers, ticks: the cap of the default, as on
// the command line.
constexpr int MaxAnimationTicks = TExportLength::MaxTicks;

// The file name with the filter's extension when it has none.
QString WithSuffix(const QString& File, const QString& Filter) {
  if (!QFileInfo(File).suffix().isEmpty()) return File;
  if (Filter == SvgFilter) return File + ".svg";
  if (Filter == PdfFilter) return File + ".pdf";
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
                                                      TAnimationFormat Format, int Ticks) {
  TPauseDuring paused(Form);
  TExporter exporter(Form.State, PictureSize());
  exporter.CopyView(*Form.FieldChart);

  QProgressDialog progress(QString("Exporting %1 frames...").arg(Ticks), "Cancel", 0, Ticks, &Form);
  progress.setWindowTitle("Export Animation");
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
  const TExporter::TResult result =
      Format == TAnimationFormat::Gif
          ? exporter.SaveGif(Target, Ticks, Form.State.Run.TimerInterval, tick, onFrame)
          : exporter.SaveFrames(Target, Ticks, 1, tick, onFrame);
  ProgressDialog = nullptr;
  return result;
}

void TExportController::OnExportImage() {
  // The picture is the plot as it was when the command was chosen.
  TPauseDuring paused(Form);
  TExportOptionsDlg options(Form.State, &Form);
  if (options.exec() != QDialog::Accepted) return;
  QString filter = PngFilter;
  const QStringList filters{PngFilter, Png2xFilter, SvgFilter, PdfFilter};
  QString file = QFileDialog::getSaveFileName(
      &Form, "Export Image", QDir(LastFolder).filePath("emitrax.png"), filters.join(";;"), &filter);
  if (file.isEmpty()) return;
  file = WithSuffix(file, filter);
  LastFolder = QFileInfo(file).absolutePath();
  Report(ExportImage(file, filter == Png2xFilter ? 2 : 1));
}

void TExportController::OnExportAnimation() {
  TPauseDuring paused(Form);
  TExportOptionsDlg ask(Form.State, &Form);
  ask.setWindowTitle("Export Animation");
  auto* ticks = new QSpinBox(&ask);
  ticks->setRange(1, MaxAnimationTicks);
  ticks->setValue(std::min(DefaultTickCount(), MaxAnimationTicks));
  ticks->setSuffix(" ticks");
  auto* format = new QComboBox(&ask);
  format->addItems({"Animated GIF", "Numbered PNG frames in a folder"});
  // Above the picture's size and line width, which the dialog stores.
  ask.AddRow("Format:", format);
  ask.AddRow("Frames (one per tick):", ticks);
  if (ask.exec() != QDialog::Accepted) return;

  const bool gif = format->currentIndex() == 0;
  QString target;
  if (gif) {
    target = QFileDialog::getSaveFileName(&Form, "Export Animation",
                                          QDir(LastFolder).filePath("emitrax.gif"),
                                          "Animated GIF (*.gif)");
    if (!target.isEmpty() && QFileInfo(target).suffix().isEmpty()) target += ".gif";
  } else {
    target = QFileDialog::getExistingDirectory(&Form, "Folder for the PNG frames", LastFolder);
  }
  if (target.isEmpty()) return;
  LastFolder = gif ? QFileInfo(target).absolutePath() : target;
  Report(ExportAnimation(target, gif ? TAnimationFormat::Gif : TAnimationFormat::Frames,
                         ticks->value()));
}

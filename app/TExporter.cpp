#include "TExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "TFieldChart.h"
#include "TGifWriter.h"
#include "TPlotFrame.h"
#include "TProgramState.h"

namespace {

TExporter::TResult Failed(const QString& Message) {
  return TExporter::TResult{TExporter::TOutcome::Failed, Message};
}

TExporter::TResult Cancelled() {
  return TExporter::TResult{TExporter::TOutcome::Cancelled, {}};
}

// Opens a QSaveFile: everything goes to a temporary file that only commit()
// renames to the target.
bool OpenForWriting(QSaveFile& File, QString& Problem) {
  if (File.open(QIODevice::WriteOnly)) return true;
  Problem = QString("Cannot write %1: %2").arg(File.fileName(), File.errorString());
  return false;
}

TExporter::TResult Commit(QSaveFile& File) {
  if (File.commit()) return {};
  return Failed(QString("Cannot write %1: %2").arg(File.fileName(), File.errorString()));
}

}  // namespace

TExporter::TExporter(const TProgramState& State, QSize PlotSize)
    : State(State), Plot(std::make_unique<TFieldChart>(State)) {
  // Never shown: the exports draw it at this size through their own painters.
  Plot->setAttribute(Qt::WA_DontShowOnScreen);
  Plot->resize(PlotSize);
  ShowFullFrame();
}

TExporter::~TExporter() = default;

QSize TExporter::PlotSize() const {
  return Plot->size();
}

void TExporter::ShowFullFrame() {
  const QSize size = PlotSize();
  Plot->SetFrame(AspectRatio(size.width(), size.height()));
}

void TExporter::CopyView(const TFieldChart& Other) {
  Plot->xAxis->setRange(Other.xAxis->range());
  Plot->yAxis->setRange(Other.yAxis->range());
}

QImage TExporter::Render(int Scale) {
  Plot->SetMarker(State.Field.Pos);
  const QSize size = PlotSize();
  return Plot->toPixmap(size.width(), size.height(), Scale)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TExporter::TResult TExporter::SaveImage(const QString& File, int Scale) {
  const QString suffix = QFileInfo(File).suffix().toLower();
  if (suffix == "png") return SavePng(File, Scale);
  if (suffix == "svg") return SaveSvg(File);
  if (suffix == "pdf") return SavePdf(File);
  return Failed(QString("%1: unknown picture type; use .png, .svg or .pdf").arg(File));
}

TExporter::TResult TExporter::SavePng(const QString& File, int Scale) {
  QSaveFile file(File);
  QString problem;
  if (!OpenForWriting(file, problem)) return Failed(problem);
  if (!Render(Scale).save(&file, "PNG"))
    return Failed(QString("Cannot encode %1 as PNG").arg(File));
  return Commit(file);
}

TExporter::TResult TExporter::SaveSvg(const QString& File) {
  QSaveFile file(File);
  QString problem;
  if (!OpenForWriting(file, problem)) return Failed(problem);
  const QSize size = PlotSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The size is written in millimetres; at the 96 dots per inch of CSS a
  // browser shows the drawing at the plot's size in pixels.
  svg.setResolution(96);
  svg.setTitle("Emitrax");
  svg.setDescription("Electric field lines of a moving point charge");
  Plot->SetMarker(State.Field.Pos);
  QCPPainter painter;
  if (!painter.begin(&svg)) return Failed(QString("Cannot draw into %1").arg(File));
  painter.setMode(QCPPainter::pmVectorized);
  Plot->toPainter(&painter, size.width(), size.height());
  painter.end();
  return Commit(file);
}

TExporter::TResult TExporter::SavePdf(const QString& File) {
  QSaveFile file(File);
  QString problem;
  if (!OpenForWriting(file, problem)) return Failed(problem);
  const QSize size = PlotSize();
  QPdfWriter pdf(&file);
  pdf.setCreator("Emitrax");
  pdf.setTitle("Emitrax");
  // One page exactly the plot's size, one pixel of the plot per point.
  const QPageLayout::Orientation orientation =
      size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
  const QSizeF portrait(std::min(size.width(), size.height()),
                        std::max(size.width(), size.height()));
  QPageLayout layout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     orientation, QMarginsF(0, 0, 0, 0));
  layout.setMode(QPageLayout::FullPageMode);
  pdf.setPageLayout(layout);
  pdf.setResolution(72);
  Plot->SetMarker(State.Field.Pos);
  QCPPainter painter;
  if (!painter.begin(&pdf)) return Failed(QString("Cannot draw into %1").arg(File));
  painter.setMode(QCPPainter::pmVectorized);
  Plot->toPainter(&painter, size.width(), size.height());
  painter.end();
  return Commit(file);
}

TExporter::TResult TExporter::SaveGif(const QString& File, int Frames, int IntervalMs,
                                      const TTick& Tick, const TProgress& Progress) {
  if (Frames < 1) return Failed("An animation needs at least one frame");
  QSaveFile file(File);
  QString problem;
  if (!OpenForWriting(file, problem)) return Failed(problem);
  TGifWriter gif(file);
  if (!gif.Begin(PlotSize(), TGifWriter::DelayCentiseconds(IntervalMs))) {
    return Failed(QString("%1: %2").arg(File, gif.Error()));
  }
  for (int frame = 1; frame <= Frames; ++frame) {
    Tick();
    if (!gif.AddFrame(Render(1))) return Failed(QString("%1: %2").arg(File, gif.Error()));
    // Without a commit the save file throws its temporary file away.
    if (Progress && !Progress(frame, Frames)) return Cancelled();
  }
  if (!gif.Finish()) return Failed(QString("%1: %2").arg(File, gif.Error()));
  return Commit(file);
}

QString TExporter::FrameFileName(int Frame, int Total) {
  const int digits = std::max(4, static_cast<int>(QString::number(Total).size()));
  return QString("frame_%1.png").arg(Frame, digits, 10, QChar('0'));
}

TExporter::TResult TExporter::SaveFrames(const QString& Folder, int Frames, int Scale,
                                         const TTick& Tick, const TProgress& Progress) {
  if (Frames < 1) return Failed("An animation needs at least one frame");
  QDir folder(Folder);
  const bool created = !folder.exists();
  if (created && !QDir().mkpath(Folder)) return Failed(QString("Cannot create %1").arg(Folder));
  const auto giveUp = [&](TResult Result) {
    if (created) QDir().rmdir(Folder);  // empty again once the staging folder is gone
    return Result;
  };
  TResult result;
  {
    // The frames are staged in a hidden folder inside the target and moved
    // in only when all of them exist; the staging folder removes itself.
    QTemporaryDir staging(folder.filePath(".emitrax-frames-XXXXXX"));
    if (!staging.isValid()) return giveUp(Failed(QString("Cannot write into %1").arg(Folder)));
    for (int frame = 1; frame <= Frames; ++frame) {
      Tick();
      const QString name = FrameFileName(frame, Frames);
      if (!Render(Scale).save(staging.filePath(name), "PNG")) {
        result = Failed(QString("Cannot write %1").arg(folder.filePath(name)));
        break;
      }
      if (Progress && !Progress(frame, Frames)) {
        result = Cancelled();
        break;
      }
    }
    for (int frame = 1; frame <= Frames && result.Ok(); ++frame) {
      const QString name = FrameFileName(frame, Frames);
      const QString target = folder.filePath(name);
      if (QFile::exists(target)) QFile::remove(target);
      if (!QFile::rename(staging.filePath(name), target)) {
        result = Failed(QString("Cannot move a frame into %1").arg(target));
      }
    }
  }
  return result.Ok() ? result : giveUp(result);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FreedMemory.h"
#include "ShownText.h"
#include "TAtomicDevice.h"
#include "TAtomicFile.h"
#include "TExportBudget.h"
#include "TFieldChart.h"
#include "TFrameComposer.h"
#include "TGifWriter.h"
#include "TInterruption.h"
#include "TPlotFrame.h"
#include "TProgramState.h"
#include "TStaleTemporaries.h"
#include "TTickPacer.h"
#include "TVectorProbe.h"
#include "TVideoEncoder.h"
#include "TVideoModule.h"

namespace {

// Messages are translated when a translator is installed: the window
// installs one, the command line does not, so its errors stay English.
TExporter::TResult Failed(const QString& Message) {
  return TExporter::TResult{TExporter::TOutcome::Failed, Message};
}

TExporter::TResult Cancelled() {
  return TExporter::TResult{TExporter::TOutcome::Cancelled, {}};
}

TExporter::TResult Commit(TAtomicDevice& File) {
  if (File.Commit()) return {};
  return Failed(File.Problem());
}

// The temporary file of a video export, as the video module writes into it.
class TVideoFile final : public TVideoTarget {
 public:
  explicit TVideoFile(TAtomicFile& File) : File(File) {}
  bool Write(const char* Data, size_t Size) override { return File.Write(Data, Size); }
  bool Seek(uint64_t Offset) override { return File.Seek(Offset); }
  int64_t ReadAt(uint64_t Offset, char* Data, size_t Size) override {
    return File.ReadAt(Offset, Data, Size);
  }
  bool Failed() const override { return !File.Problem().empty(); }

 private:
  TAtomicFile& File;
};

// Bytes of SVG per point of an outline and per shape. A field line or a
// wavefront is one polyline of a few bytes per point; a shape costs the
// group and style the writer opens for it, most of all the node points'
// squares. On field plots of every layer the estimate comes out 10-30 %
// above the SVG written; a PDF is compressed to a twentieth of that, but its
// writer holds the page uncompressed until the end, so the same estimate
// bounds its memory.
constexpr double VectorBytesPerVertex = 8.5;
constexpr double VectorBytesPerShape = 210.0;

// "frame_0001.png", "frame_12345.png": the names SaveFrames writes.
bool IsFrameName(const QString& Name) {
  static const QRegularExpression Pattern("^frame_[0-9]{4,}\\.png$");
  return Pattern.match(Name).hasMatch();
}

}  // namespace

TExporter::TExporter(const TProgramState& State, QSize PlotSize)
    : State(State), Plot(std::make_unique<TFieldChart>(State)) {
  // Never shown: the exports draw it at this size through their own painters.
  Plot->setAttribute(Qt::WA_DontShowOnScreen);
  Plot->resize(PlotSize);
  ShowFullFrame();
}

TExporter::~TExporter() {
  Plot.reset();
  // The export's frames, encoder buffers and its threads' heaps are freed by now.
  ReturnFreedMemory();
}

QSize TExporter::PlotSize() const {
  return Plot->size();
}

void TExporter::ShowFullFrame() {
  const QSize size = PlotSize();
  Plot->SetFrame(AspectRatio(size.width(), size.height()));
  Plot->ShowView(State.View);
}

void TExporter::CopyView(const TFieldChart& Other) {
  Plot->xAxis->setRange(Other.xAxis->range());
  if (Other.size() == PlotSize()) {
    Plot->yAxis->setRange(Other.yAxis->range());
    return;
  }
  // Another shape: the same width of the model about the same centre, the
  // height following from the picture's proportions at equal scales.
  const QSize size = PlotSize();
  const double half = 0.5 * Other.xAxis->range().size() * AspectRatio(size.width(), size.height());
  const double centre = Other.yAxis->range().center();
  Plot->yAxis->setRange(centre - half, centre + half);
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
  if (suffix == "svg" || suffix == "pdf") {
    if (const QString refused = CheckVectorSize(File); !refused.isEmpty()) return Failed(refused);
  }
  if (suffix == "svg") return SaveSvg(File);
  if (suffix == "pdf") return SavePdf(File);
  return Failed(
      QCoreApplication::translate("TExporter", "%1: unknown picture type; use .png, .svg or .pdf")
          .arg(File));
}

TExporter::TResult TExporter::WritePng(TAtomicDevice& File, const QImage& Image) {
  if (!Image.save(&File, "PNG")) {
    // The device's own reason when a write failed, else the encoder's.
    const QString problem = File.WriteProblem();
    return Failed(problem.isEmpty()
                      ? QCoreApplication::translate("TExporter", "Cannot encode a PNG image")
                      : problem);
  }
  return Commit(File);
}

TExporter::TResult TExporter::SavePng(const QString& File, int Scale) {
  TAtomicDevice file(File);
  if (!file.Begin()) return Failed(file.Problem());
  return WritePng(file, Render(Scale));
}

uint64_t TExporter::VectorBytes() {
  const QSize size = PlotSize();
  TVectorProbe probe(size);
  Plot->SetMarker(State.Field.Pos);
  QCPPainter painter;
  if (!painter.begin(&probe)) return 0;
  painter.setMode(QCPPainter::pmVectorized);
  Plot->toPainter(&painter, size.width(), size.height());
  painter.end();
  return static_cast<uint64_t>(static_cast<double>(probe.Vertices()) * VectorBytesPerVertex +
                               static_cast<double>(probe.Shapes()) * VectorBytesPerShape);
}

QString TExporter::CheckVectorSize(const QString& File) {
  const uint64_t bytes = VectorBytes();
  if (bytes <= VectorBytesMax) return {};
  return QCoreApplication::translate(
             "TExporter",
             "%1 would be a drawing of about %2; SVG and PDF are limited to %3, which they "
             "write within about %4 of memory. Use a PNG, or a smaller model (--points, "
             "--lines) or fewer layers")
      .arg(QString::fromStdString(QuotedText(File.toStdString())),
           QString::fromStdString(TExportBudget::SizeText(bytes)),
           QString::fromStdString(TExportBudget::SizeText(VectorBytesMax)),
           QString::fromStdString(TExportBudget::SizeText(VectorMemoryBound)));
}

TExporter::TResult TExporter::SaveSvg(const QString& File) {
  TAtomicDevice file(File);
  if (!file.Begin()) return Failed(file.Problem());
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
  if (!painter.begin(&svg))
    return Failed(QCoreApplication::translate("TExporter", "Cannot draw into %1").arg(File));
  painter.setMode(QCPPainter::pmVectorized);
  Plot->toPainter(&painter, size.width(), size.height());
  painter.end();
  return Commit(file);
}

TExporter::TResult TExporter::SavePdf(const QString& File) {
  TAtomicDevice file(File);
  if (!file.Begin()) return Failed(file.Problem());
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
  if (!painter.begin(&pdf))
    return Failed(QCoreApplication::translate("TExporter", "Cannot draw into %1").arg(File));
  painter.setMode(QCPPainter::pmVectorized);
  Plot->toPainter(&painter, size.width(), size.height());
  painter.end();
  return Commit(file);
}

std::vector<QRgb> TExporter::FrameColours(TColourScheme Scheme) {
  const TSchemeColours c = SchemeColours(Scheme);
  const auto rgb = [](TRgb Colour) { return qRgb(Colour.R, Colour.G, Colour.B); };
  return {
      rgb(c.Background), rgb(c.FieldLine),   rgb(c.Wavefront), rgb(c.NodePoint), rgb(c.Trajectory),
      rgb(c.DiscPen),  // also the marker's outline
      rgb(c.DiscBrush),  rgb(c.MarkerBrush),
  };
}

TExporter::TResult TExporter::SaveGif(const QString& File, int Frames, double FramesPerSecond,
                                      const TTick& Tick, const TProgress& Progress) {
  if (Frames < 1)
    return Failed(
        QCoreApplication::translate("TExporter", "An animation needs at least one frame"));
  TAtomicDevice file(File);
  if (!file.Begin()) return Failed(file.Problem());
  TGifWriter gif(file, FrameColours(State.ColourScheme));
  // A stop asked for by Progress or by a signal: the temporary file goes.
  const auto stopped = [&](int Done) {
    return TInterruption::Requested() || (Progress && !Progress(Done, Frames));
  };
  if (!gif.Begin(PlotSize(), TGifWriter::DelayForRate(FramesPerSecond))) {
    return Failed(GifProblem(file, gif, File));
  }
  for (int frame = 1; frame <= Frames; ++frame) {
    Tick();
    if (!gif.AddFrame(Render(1)) || !file.WriteProblem().isEmpty()) {
      return Failed(GifProblem(file, gif, File));
    }
    // Without a commit the device throws its temporary file away.
    if (stopped(frame)) return Cancelled();
  }
  if (!gif.Finish()) return Failed(GifProblem(file, gif, File));
  return Commit(file);
}

bool TExporter::IsVideoFile(const QString& File) {
  return TVideoEncoder::ContainerOf(File).has_value();
}

double TExporter::FramesPerSecond(int IntervalMs) {
  // The window's pace: a tick of IntervalMs, but no faster than the screen.
  constexpr double ScreenFramePeriodMs = 1000.0 / 60.0;
  return 1000.0 / TTickPacer::NextDelayMs(IntervalMs, ScreenFramePeriodMs, 0.0);
}

TExporter::TResult TExporter::SaveVideo(const QString& File, int Frames, double FramesPerSecond,
                                        const TTick& Tick, const TProgress& Progress) {
  if (Frames < 1) return Failed("An animation needs at least one frame");
  const std::optional<TVideoEncoder::TContainer> container = TVideoEncoder::ContainerOf(File);
  if (!container) return Failed(QString("%1: unknown video type; use .mp4 or .webm").arg(File));
  // Seekable, unlike the device of the other exports: a video's index is
  // written last and moved to the front.
  TAtomicFile file;
  if (TStatus opened = file.Open(File.toStdString()); !opened) {
    return Failed(QString::fromStdString(opened.Message()));
  }
  TVideoFile target(file);
  QString missing;
  const std::unique_ptr<TVideoEncoder> video = TVideoModule::NewEncoder(target, missing);
  if (!video) return Failed(QString("Cannot write %1: %2").arg(File, missing));
  // A failed write of the file says more (the system's reason) than
  // FFmpeg's "I/O error".
  const auto problem = [&] {
    if (!file.Problem().empty()) return QString::fromStdString(file.Problem());
    return QString("%1: %2").arg(File, video->Error());
  };
  if (!video->Begin(*container, PlotSize(), FramesPerSecond)) return Failed(problem());
  for (int frame = 1; frame <= Frames; ++frame) {
    Tick();
    if (!video->AddFrame(Render(1))) return Failed(problem());
    // Without a commit the file throws its temporary file away.
    if (TInterruption::Requested() || (Progress && !Progress(frame, Frames))) return Cancelled();
  }
  if (!video->Finish()) return Failed(problem());
  if (TStatus committed = file.Commit(); !committed) {
    return Failed(QString::fromStdString(committed.Message()));
  }
  return {};
}

QString TExporter::FrameFileName(int Frame, int Total) {
  const int digits = std::max(4, static_cast<int>(QString::number(Total).size()));
  return QString("frame_%1.png").arg(Frame, digits, 10, QChar('0'));
}

QString TExporter::GifProblem(TAtomicDevice& Device, const TGifWriter& Gif, const QString& File) {
  // A failed write of the device says more (the system's reason) than
  // giflib's "failed to write to given file".
  if (const QString problem = Device.WriteProblem(); !problem.isEmpty()) return problem;
  return QString("%1: %2").arg(File, Gif.Error());
}

bool TExporter::IsFrameFile(const QString& Name) {
  return IsFrameName(Name);
}

TExporter::TResult TExporter::SaveFrames(const QString& Folder, int Frames, int Scale,
                                         const TTick& Tick, const TProgress& Progress) {
  if (Frames < 1)
    return Failed(
        QCoreApplication::translate("TExporter", "An animation needs at least one frame"));
  QDir folder(Folder);
  const bool created = !folder.exists();
  if (created && !QDir().mkpath(Folder)) {
    return Failed(QCoreApplication::translate("TExporter", "Cannot create the folder %1: %2")
                      .arg(Folder, QString::fromLocal8Bit(std::strerror(errno))));
  }
  const auto giveUp = [&](TResult Result) {
    if (created) QDir().rmdir(Folder);  // empty again once the staging folder is gone
    return Result;
  };
  TResult result;
  QStringList written;
  {
    // The frames are staged in a hidden folder inside the target and moved
    // in only when all of them exist; the staging folder removes itself.
    // Those of killed runs go first.
    TStaleTemporaries::RemoveIn(QFile::encodeName(Folder).toStdString());
    QTemporaryDir staging(
        folder.filePath(QString::fromStdString(TStaleTemporaries::StagingPattern())));
    if (!staging.isValid()) {
      return giveUp(Failed(QCoreApplication::translate("TExporter", "Cannot write into %1: %2")
                               .arg(Folder, staging.errorString())));
    }
    for (int frame = 1; frame <= Frames; ++frame) {
      Tick();
      const QString name = FrameFileName(frame, Frames);
      TAtomicDevice file(staging.filePath(name));
      result = file.Begin() ? WritePng(file, Render(Scale)) : Failed(file.Problem());
      if (!result.Ok()) {
        result.Message.replace(staging.filePath(name), folder.filePath(name));
        break;
      }
      if (TInterruption::Requested() || (Progress && !Progress(frame, Frames))) {
        result = Cancelled();
        break;
      }
    }
    for (int frame = 1; frame <= Frames && result.Ok(); ++frame) {
      const QString name = FrameFileName(frame, Frames);
      const QString target = folder.filePath(name);
      // rename() replaces an existing frame of the same name in one step.
      if (std::rename(QFile::encodeName(staging.filePath(name)).constData(),
                      QFile::encodeName(target).constData()) != 0) {
        result = Failed(QCoreApplication::translate("TExporter", "Cannot move a frame into %1: %2")
                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
      }
      written << name;
    }
  }
  if (!result.Ok()) return giveUp(result);
  // Frames of an earlier, longer run would be taken for frames of this one
  // by a video encoder or a slide package: they go. Only names of the
  // program's own form are touched.
  for (const QString& name : folder.entryList(QDir::Files | QDir::System)) {
    if (IsFrameName(name) && !written.contains(name)) folder.remove(name);
  }
  return result;
}

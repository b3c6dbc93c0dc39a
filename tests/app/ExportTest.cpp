// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window's export commands on a real main window, called with file names
// instead of dialogs, and the GIF writer on its own.
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSet>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "GifTestSupport.h"
#include "TColourScheme.h"
#include "TCommandLine.h"
#include "TCommandLineRun.h"
#include "TExportController.h"
#include "TExporter.h"
#include "TGifWriter.h"
#include "TImagePaintBuffer.h"
#include "TMainWindow.h"
#include "TPlotFrame.h"
#include "TVideoEncoder.h"
#include "TVideoModule.h"
#include "TWaveSpeedWindow.h"
#include "TestWindow.h"
#include "VectorRegisters.h"
#include "VideoTestSupport.h"
#include "headless/FileSizeLimit.h"

namespace {

using TFormat = TExportController::TAnimationFormat;

QImage Loaded(const QString& file) {
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Runs `check` on the next modal dialog that opens, then rejects it.
void WhenTheNextDialogOpens(std::function<void()> check) {
  QTimer::singleShot(0, [check] {
    check();
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

// Pixels of Reference whose 5 x 5 neighbourhood has one colour (so that
// neither 4:2:0 colour nor compression blurs them), as (pixel, colour).
QList<QPair<QPoint, QRgb>> FlatPixels(const QImage& Reference) {
  QList<QPair<QPoint, QRgb>> flat;
  for (int y = 2; y + 2 < Reference.height(); ++y) {
    for (int x = 2; x + 2 < Reference.width(); ++x) {
      const QRgb colour = Reference.pixel(x, y);
      bool same = true;
      for (int dy = -2; dy <= 2 && same; ++dy) {
        for (int dx = -2; dx <= 2 && same; ++dx) same = Reference.pixel(x + dx, y + dy) == colour;
      }
      if (same) flat.append({QPoint(x, y), colour});
    }
  }
  return flat;
}

// Largest difference of a channel between two colours.
int ChannelDistance(QRgb A, QRgb B) {
  return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                   std::abs(qBlue(A) - qBlue(B))});
}

// How far Decoded is from Reference on Reference's flat pixels, as the
// largest channel difference: the median, the 99th percentile and the worst.
// Thin lines leave ringing of up to about 30 levels a few pixels beside
// them after compression; a wrong colour range or matrix moves every pixel
// (black would come out 16 levels off), swapped channels the inks by 100
// and more.
struct TFlatError {
  int Median = 0;
  int Percentile99 = 0;
  int Worst = 0;
  int Pixels = 0;
  int Marker = 0;  // flat pixels of the marker's fill
  QString Text() const {
    return QString("median %1, 99th percentile %2, worst %3 over %4 pixels")
        .arg(Median)
        .arg(Percentile99)
        .arg(Worst)
        .arg(Pixels);
  }
};

TFlatError FlatError(const QImage& Decoded, const QImage& Reference) {
  std::vector<int> errors;
  TFlatError error;
  for (const auto& [pixel, colour] : FlatPixels(Reference)) {
    errors.push_back(ChannelDistance(Decoded.pixel(pixel), colour));
    error.Marker += colour == qRgb(255, 0, 128);
  }
  if (errors.empty()) return error;
  std::sort(errors.begin(), errors.end());
  error.Pixels = static_cast<int>(errors.size());
  error.Median = errors[errors.size() / 2];
  error.Percentile99 = errors[errors.size() * 99 / 100];
  error.Worst = errors.back();
  return error;
}

// The picture with every pixel replaced by its entry of the GIF palette of
// Scheme: what a GIF frame of it holds.
QImage InGifPalette(QImage Picture, TColourScheme Scheme = TColourScheme::Dark) {
  QBuffer unused;
  const TGifWriter writer(unused, TExporter::FrameColours(Scheme));
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      Picture.setPixel(x, y, writer.Palette()[writer.IndexOf(Picture.pixel(x, y))]);
    }
  }
  return Picture;
}

// Pixels whose colour is none of Pure: blends of a smoothed edge.
int BlendedPixels(const QImage& Picture, const QSet<QRgb>& Pure) {
  int blended = 0;
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      blended += Pure.contains(Picture.pixel(x, y) | 0xFF000000u) ? 0 : 1;
    }
  }
  return blended;
}

QRgb Rgb(TRgb Colour) {
  return qRgb(Colour.R, Colour.G, Colour.B);
}

// Every colour the window's plot draws in Scheme, unblended.
QSet<QRgb> SchemeInks(TColourScheme Scheme) {
  const TSchemeColours c = SchemeColours(Scheme);
  return {Rgb(c.Background), Rgb(c.FieldLine),  Rgb(c.Wavefront),
          Rgb(c.NodePoint),  Rgb(c.Trajectory), Rgb(c.DiscPen),
          Rgb(c.DiscBrush),  Rgb(c.MarkerPen),  Rgb(c.MarkerBrush)};
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

  TTestWindow Window;
  TProgramState* State = nullptr;
  TMainWindow* Form = nullptr;
  QTemporaryDir* Temp = nullptr;
  QStringList& Errors = Window.Errors;

  TExportController& Exporter() { return *Form->Exporter; }
  QString Path(const QString& name) const { return Temp->filePath(name); }

  // The window's chart as it draws itself into a picture.
  QImage WindowPicture() {
    return Form->FieldChart->toPixmap(Form->FieldChart->width(), Form->FieldChart->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  void SelectCircle() {
    QVERIFY(Form->Driver.SelectTrajectory(TTrajectoryKind::Circle));
    Form->OnReset();
  }

  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private slots:
  // The video module is built beside the program, not beside this test.
  void initTestCase() { TVideoModule::SearchFirst(EMITRAX_VIDEO_MODULE_FOLDER); }

  void init() {
    QVERIFY(Window.Open(QSize(420, 320)));
    State = Window.State.get();
    Form = Window.Form.get();
    Temp = new QTemporaryDir;
    QVERIFY(Temp->isValid());
    Errors.clear();
  }
  void cleanup() { delete Temp; }

  void theExportItemsAreBoundAndPauseWhileTheyAsk() {
    QVERIFY(Form->Exporter != nullptr);
    for (QAction* item : {Form->Menu->ExportImageAction, Form->Menu->ExportAnimationAction}) {
      QVERIFY(Form->TickPacer->IsEnabled());
      bool pausedWhileAsking = false;
      bool asked = false;
      WhenTheNextDialogOpens([&] {
        asked = QApplication::activeModalWidget() != nullptr;
        pausedWhileAsking = !Form->TickPacer->IsEnabled() && Form->PauseButton->isChecked();
      });
      item->trigger();
      QVERIFY2(asked, qPrintable(item->text()));
      QVERIFY(pausedWhileAsking);
      // Cancelled: nothing written, the animation runs again.
      QVERIFY(Form->TickPacer->IsEnabled());
      QVERIFY(Form->RunButton->isChecked());
      QVERIFY(Entries(Temp->path()).isEmpty());
    }
  }

  void anImageIsThePlotAsItStandsZoomIncluded() {
    SelectCircle();
    for (int k = 0; k < 30; ++k) Form->OnTick();
    // A zoom rectangle, kept at equal scales by the window's zoom handler.
    Form->FieldChart->xAxis->setRange(-0.6, 0.2);
    Form->FieldChart->yAxis->setRange(-0.3, 0.3);
    Form->OnChartZoomed();

    QVERIFY(Exporter().ExportImage(Path("plot.png")).Ok());
    const QImage exported = Loaded(Path("plot.png"));
    QCOMPARE(exported.size(), Form->FieldChart->size());
    QCOMPARE(exported, WindowPicture());

    QVERIFY(Exporter().ExportImage(Path("plot2x.png"), 2).Ok());
    QCOMPARE(Loaded(Path("plot2x.png")).size(), 2 * Form->FieldChart->size());
  }

  void svgAndPdfAreVectorDrawingsOfThePlot() {
    SelectCircle();
    for (int k = 0; k < 10; ++k) Form->OnTick();
    const QSize size = Form->FieldChart->size();

    QVERIFY(Exporter().ExportImage(Path("plot.svg")).Ok());
    QSvgRenderer svg(Path("plot.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
    // Drawn as lines in the field-line colour, not as an embedded picture.
    QFile svgFile(Path("plot.svg"));
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("#00c8ff"));
    QVERIFY(!svgText.contains("<image"));

    QVERIFY(Exporter().ExportImage(Path("plot.pdf")).Ok());
    QFile pdfFile(Path("plot.pdf"));
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdf = pdfFile.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.contains("trailer"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    QVERIFY(pdf.contains(QString("/MediaBox [0 0 %1.000000 %2.000000]")
                             .arg(size.width())
                             .arg(size.height())
                             .toLatin1()));
  }

  void aFailedImageExportSaysWhyAndWritesNothing() {
    const TExporter::TResult result = Exporter().ExportImage(Path("plot.jpg"));
    QCOMPARE(result.Outcome, TExporter::TOutcome::Failed);
    QVERIFY(result.Message.contains(".png, .svg or .pdf"));
    const TExporter::TResult missing = Exporter().ExportImage(Path("no/such/folder/plot.png"));
    QCOMPARE(missing.Outcome, TExporter::TOutcome::Failed);
    QVERIFY(Entries(Temp->path()).isEmpty());
    QVERIFY(Form->TickPacer->IsEnabled());
  }

  // Every kind of output on a device that fails after a few hundred bytes
  // (as a full disk does): the export fails with the system's reason, the
  // file it would have replaced keeps its content and nothing else is left.
  void anOutputThatFailsMidwayKeepsTheOldFile_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"png", "png2x", "svg", "pdf", "gif", "frames", "mp4", "webm"}) {
      QTest::newRow(kind) << QString(kind);
    }
  }
  void anOutputThatFailsMidwayKeepsTheOldFile() {
    QFETCH(QString, kind);
    SelectCircle();
    for (int k = 0; k < 20; ++k) Form->OnTick();
    const bool frames = kind == "frames";
    const QString target =
        frames ? Path("frames/frame_0001.png") : Path("old." + (kind == "png2x" ? "png" : kind));
    if (frames) QVERIFY(QDir().mkpath(Path("frames")));
    const QByteArray old = "the complete file of an earlier export";
    {
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    TExporter::TResult result;
    {
      const TFileSizeLimit limit(600);
      QVERIFY(limit.IsSet());
      if (kind == "gif") {
        result = Exporter().ExportAnimation(target, TFormat::Gif, 3);
      } else if (kind == "mp4" || kind == "webm") {
        result = Exporter().ExportAnimation(target, TFormat::Video, 3);
      } else if (frames) {
        result = Exporter().ExportAnimation(Path("frames"), TFormat::Frames, 3);
      } else {
        result = Exporter().ExportImage(target, kind == "png2x" ? 2 : 1);
      }
    }
    QCOMPARE(result.Outcome, TExporter::TOutcome::Failed);
    // The system's reason, in the language the program runs in.
    QVERIFY2(result.Message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result.Message));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    QCOMPARE(Entries(QFileInfo(target).path()), QStringList{QFileInfo(target).fileName()});
    if (frames) QCOMPARE(Entries(Temp->path()), QStringList{"frames"});
  }

  // A link is written through: the link stays and its file gets the picture.
  void aLinkedTargetIsWrittenThrough() {
    QFile::remove(Path("real.png"));
    {
      QFile file(Path("real.png"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    QVERIFY(QFile::link("real.png", Path("link.png")));
    QVERIFY(Exporter().ExportImage(Path("link.png")).Ok());
    QVERIFY(QFileInfo(Path("link.png")).isSymLink());
    QCOMPARE(Loaded(Path("real.png")), WindowPicture());
    QCOMPARE(Entries(Temp->path()), QStringList({"link.png", "real.png"}));
  }

  // Frames of an earlier, longer run are replaced; other files stay.
  void framesReplaceAnEarlierRunsFramesOnly() {
    SelectCircle();
    const QString folder = Path("frames");
    QVERIFY(Exporter().ExportAnimation(folder, TFormat::Frames, 5).Ok());
    QFile notes(QDir(folder).filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QVERIFY(Exporter().ExportAnimation(folder, TFormat::Frames, 3).Ok());
    QCOMPARE(Entries(folder),
             QStringList({"frame_0001.png", "frame_0002.png", "frame_0003.png", "notes.txt"}));
  }

  void anAnimationRunsRealTicksAndEndsOnTheWindowsPicture() {
    SelectCircle();
    const long ticksBefore = Form->TickCount;
    QVERIFY(Exporter().ExportAnimation(Path("circle.gif"), TFormat::Gif, 6).Ok());
    QCOMPARE(Form->TickCount, ticksBefore + 6);
    QCOMPARE(State->PathIndex, 6);
    QCOMPARE(State->Field.Pos.X, State->Trajectory.Path.Steps[6].X);

    const TDecodedGif gif(Path("circle.gif"));
    QVERIFY(gif.Valid());
    QCOMPARE(gif.FrameCount(), 6);
    QCOMPARE(QSize(gif.Width(), gif.Height()), Form->FieldChart->size());
    QCOMPARE(gif.Delay(0), 2);  // TimerInterval 1 ms, paced to the screen
    QVERIFY(gif.LoopsForever());
    // The last frame is the window's picture, each smoothed edge pixel in
    // its nearest palette colour.
    QCOMPARE(gif.Frame(5), InGifPalette(WindowPicture()));
    QVERIFY(gif.Frame(0) != gif.Frame(5));
    QVERIFY(Form->TickPacer->IsEnabled());
  }

  void theLightSchemeReachesPicturesAndAnimations() {
    SelectCircle();
    for (int k = 0; k < 40; ++k) Form->OnTick();
    Form->OnColourScheme(TColourScheme::Light);
    const TSchemeColours light = SchemeColours(TColourScheme::Light);
    QVERIFY(Exporter().ExportImage(Path("light.png")).Ok());
    const QImage picture = Loaded(Path("light.png"));
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
    int lineInk = 0;
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        lineInk += p == Rgb(light.FieldLine) ? 1 : 0;
        dark += qGray(p) < 40 ? 1 : 0;  // the disc's outline only, nothing like a background
      }
    }
    QVERIFY2(lineInk > 200, qPrintable(QString::number(lineInk)));
    QVERIFY2(dark < 100, qPrintable(QString::number(dark)));

    QVERIFY(Exporter().ExportAnimation(Path("light.gif"), TFormat::Gif, 2).Ok());
    const TDecodedGif gif(Path("light.gif"));
    QVERIFY(gif.Valid());
    QCOMPARE(gif.Frame(1).pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(gif.Frame(1), InGifPalette(WindowPicture(), TColourScheme::Light));

    // The window's own chart draws in the scheme too, and back.
    Form->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    QCOMPARE(Form->FieldChart->FrameBuffer()->Image().pixel(0, 0), qRgb(255, 255, 255));
    Form->OnColourScheme(TColourScheme::Dark);
    Form->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    QCOMPARE(Form->FieldChart->FrameBuffer()->Image().pixel(0, 0), qRgb(0, 0, 0));
  }

  void picturesAreSmoothedWhileTheScreenKeepsItsPixels() {
    SelectCircle();
    for (int k = 0; k < 40; ++k) Form->OnTick();
    State->Layers.ShowWavefront = true;
    const QSet<QRgb> inks = SchemeInks(TColourScheme::Dark);
    QVERIFY(Exporter().ExportImage(Path("smooth.png")).Ok());
    const int blended = BlendedPixels(Loaded(Path("smooth.png")), inks);
    QVERIFY2(blended > 500, qPrintable(QString::number(blended)));

    Form->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    const QImage screen =
        Form->FieldChart->FrameBuffer()->Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(BlendedPixels(screen, inks), 0);
  }

  void theLineWidthWidensEveryLineOfAPicture() {
    // At rest the field lines are straight spokes: a column of pixels a
    // quarter of the way across meets each line above and below the charge
    // once, and counts its width.
    const auto inkAcross = [this](double widthPx) {
      State->Export.LineWidthPx = widthPx;
      const QString file = Path(QString("width%1.png").arg(widthPx));
      if (!Exporter().ExportImage(file).Ok()) return -1;
      const QImage picture = Loaded(file);
      int ink = 0;
      for (int y = 0; y < picture.height(); ++y) {
        ink += qGray(picture.pixel(picture.width() / 4, y)) > 60 ? 1 : 0;
      }
      return ink;
    };
    const int thin = inkAcross(1.0);
    const int wide = inkAcross(4.0);
    QVERIFY2(thin > 4, qPrintable(QString::number(thin)));
    QVERIFY2(wide >= 3 * thin, qPrintable(QString("%1 %2").arg(thin).arg(wide)));
  }

  void anSvgHasOnePathPerFieldLineAndPerWavefront() {
    QVERIFY(Form->Driver.ChangeModelSize(60, 12, 10));
    Form->OnReset();
    State->Layers.ShowWavefront = true;
    // Zoomed out so that every wavefront (radius below 2) lies on the page.
    const double aspect = AspectRatio(Form->FieldChart->width(), Form->FieldChart->height());
    Form->FieldChart->xAxis->setRange(-2.5 / aspect, 2.5 / aspect);
    Form->FieldChart->yAxis->setRange(-2.5, 2.5);
    int wavefronts = 0;
    for (int32_t row = 1; row < State->PointsPerLine; ++row) {
      wavefronts += State->Field.IsNodePoint(row, 0) ? 1 : 0;
    }
    QVERIFY(wavefronts >= 4);
    QVERIFY(Exporter().ExportImage(Path("lines.svg")).Ok());
    QFile svg(Path("lines.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    QCOMPARE(static_cast<int>(text.count("<polyline")), State->LineCount + wavefronts);
  }

  void theVectorEstimateBoundsTheDrawingWritten() {
    // The estimate refuses drawings too large to write; it must not fall
    // short of the file, nor overshoot it so far that fitting drawings are
    // refused.
    SelectCircle();
    for (int k = 0; k < 120; ++k) Form->OnTick();
    for (const bool everything : {false, true}) {
      State->Layers.ShowWavefront = everything;
      State->Layers.ShowNodePoints = everything;
      TExporter exporter(*State, QSize(800, 600));
      exporter.CopyView(*Form->FieldChart);
      const auto estimate = static_cast<double>(exporter.VectorBytes());
      const QString file = Path(QString("estimate%1.svg").arg(everything));
      QVERIFY(exporter.SaveImage(file).Ok());
      const auto written = static_cast<double>(QFileInfo(file).size());
      QVERIFY2(estimate >= written && estimate <= 1.6 * written,
               qPrintable(QString("%1 for %2").arg(estimate).arg(written)));
    }
  }

  void framesGoIntoAFolderInOrder() {
    SelectCircle();
    const QString folder = Path("frames");
    QVERIFY(Exporter().ExportAnimation(folder, TFormat::Frames, 3).Ok());
    QCOMPARE(Entries(folder), QStringList({"frame_0001.png", "frame_0002.png", "frame_0003.png"}));
    QCOMPARE(Loaded(QDir(folder).filePath("frame_0003.png")), WindowPicture());
    QVERIFY(Loaded(QDir(folder).filePath("frame_0001.png")) !=
            Loaded(QDir(folder).filePath("frame_0003.png")));
  }

  void cancellingLeavesNoFileButKeepsTheTicksThatRan() {
    SelectCircle();
    QFile keep(Path("notes.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    Exporter().FrameDone = [this](int frame) {
      QVERIFY(Exporter().Progress() != nullptr);
      if (frame == 2) Exporter().Progress()->cancel();
    };

    const TExporter::TResult gif = Exporter().ExportAnimation(Path("circle.gif"), TFormat::Gif, 8);
    QCOMPARE(gif.Outcome, TExporter::TOutcome::Cancelled);
    QCOMPARE(Entries(Temp->path()), QStringList({"notes.txt"}));
    QCOMPARE(State->PathIndex, 2);

    const TExporter::TResult frames = Exporter().ExportAnimation(Temp->path(), TFormat::Frames, 8);
    QCOMPARE(frames.Outcome, TExporter::TOutcome::Cancelled);
    QCOMPARE(Entries(Temp->path()), QStringList({"notes.txt"}));
    const TExporter::TResult fresh = Exporter().ExportAnimation(Path("new"), TFormat::Frames, 8);
    QCOMPARE(fresh.Outcome, TExporter::TOutcome::Cancelled);
    QCOMPARE(Entries(Temp->path()), QStringList({"notes.txt"}));  // the new folder is gone too
    QVERIFY(Errors.isEmpty());
    QVERIFY(Exporter().Progress() == nullptr);
  }

  // --- Videos ------------------------------------------------------------------

  // Decoded again with FFmpeg: the frames, size and rate asked for, and every
  // flat region of the last frame (the background, the marker's fill) in
  // the window's colour, up to what compression changes.
  void aVideoIsTheAnimationFrameByFrame_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("container");
    QTest::newRow("mp4") << "mp4"
                         << "h264"
                         << "mov,mp4,m4a,3gp,3g2,mj2";
    QTest::newRow("webm") << "webm"
                          << "vp9"
                          << "matroska,webm";
  }
  void aVideoIsTheAnimationFrameByFrame() {
    QFETCH(QString, suffix);
    QFETCH(QString, codec);
    QFETCH(QString, container);
    SelectCircle();
    // Without the field lines, which cross it, the marker is a disc of one
    // colour: the thick feature whose colour is checked.
    State->Layers.ShowEFieldLines = false;
    TExporter exporter(*State, QSize(420, 244));
    const auto tick = [this] { Form->OnTick(); };
    const QString file = Path("circle." + suffix);
    QVERIFY(exporter.SaveVideo(file, 6, 25.0, tick).Ok());
    QCOMPARE(State->PathIndex, 6);
    const TDecodedVideo video(file);
    QVERIFY(video.Valid());
    QCOMPARE(video.Codec(), codec);
    QCOMPARE(video.Container(), container);
    QCOMPARE(video.FrameCount(), 6);
    QCOMPARE(QSize(video.Width(), video.Height()), QSize(420, 244));
    QVERIFY2(std::abs(video.DeclaredRate() - 25.0) < 0.01,
             qPrintable(QString::number(video.DeclaredRate())));
    for (int k = 1; k < video.FrameCount(); ++k) {
      const double step = video.Times()[k] - video.Times()[k - 1];
      QVERIFY2(std::abs(step - 0.04) < 0.0015, qPrintable(QString::number(step)));
    }
    if (suffix == "mp4") {
      // The index before the frames, where a player reading from the start
      // finds it at once.
      QVERIFY2(video.IndexOffset() >= 0 && video.IndexOffset() < 100,
               qPrintable(QString::number(video.IndexOffset())));
    }
    // The last frame is the plot as it stands after the sixth tick.
    const QImage reference = exporter.Render();
    const TFlatError error = FlatError(video.Frame(5), reference);
    QVERIFY2(error.Median <= 3 && error.Percentile99 <= 24 && error.Worst <= 48,
             qPrintable(error.Text()));
    QVERIFY(error.Pixels > reference.width() * reference.height() / 2);
    QVERIFY(error.Marker >= 4);  // the inside of the marker's 14-pixel circle
    QVERIFY(video.Frame(0) != video.Frame(5));
  }

  // 4:2:0 colour needs even sides: an odd plot loses its last column and row.
  void anOddSizedVideoDropsItsLastColumnAndRow() {
    SelectCircle();
    TExporter exporter(*State, QSize(161, 91));
    const auto tick = [this] { Form->OnTick(); };
    QVERIFY(exporter.SaveVideo(Path("odd.mp4"), 3, 1000.0 / 17.0, tick).Ok());
    const QImage reference = exporter.Render().copy(0, 0, 160, 90);
    const TDecodedVideo video(Path("odd.mp4"));
    QVERIFY(video.Valid());
    QCOMPARE(video.FrameCount(), 3);
    QCOMPARE(QSize(video.Width(), video.Height()), QSize(160, 90));
    QVERIFY(std::abs(video.DeclaredRate() - 1000.0 / 17.0) < 0.001);
    const TFlatError error = FlatError(video.Frame(2), reference);
    QVERIFY2(error.Median <= 3 && error.Percentile99 <= 24 && error.Worst <= 48,
             qPrintable(error.Text()));
    QVERIFY(error.Pixels > 160 * 90 / 10);
  }

  // The dialog offers the videos after GIF and frames, and a frame rate that
  // means nothing for PNG frames. A GIF plays at whole hundredths of a second
  // per frame: its box shows the rate it will play at, a video's box the
  // window's pace; a typed decimal comma counts as a point.
  void theAnimationDialogOffersVideosAndAFrameRate() {
    State->Run.TimerInterval = 17;  // 58.82 ticks a second
    bool seen = false;
    WhenTheNextDialogOpens([&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      auto* rate = dialog->findChild<QDoubleSpinBox*>("frameRate");
      auto* format = dialog->findChild<QComboBox*>("animationFormat");
      QVERIFY(rate != nullptr && format != nullptr);
      QCOMPARE(format->currentIndex(), 0);
      QCOMPARE(rate->value(), 50.0);
      QVERIFY2(rate->text().startsWith("50.00"), qPrintable(rate->text()));  // in every locale
      QCOMPARE(rate->minimum(), TVideoEncoder::MinFramesPerSecond);
      QCOMPARE(rate->maximum(), TVideoEncoder::MaxFramesPerSecond);
      QCOMPARE(format->count(), 4);
      QVERIFY(format->itemText(2).contains("MP4"));
      QVERIFY(format->itemText(3).contains("WebM"));
      format->setCurrentIndex(1);
      QVERIFY(!rate->isEnabled());
      format->setCurrentIndex(2);
      QVERIFY(rate->isEnabled());
      QVERIFY(std::abs(rate->value() - 1000.0 / 17.0) < 0.005);
      format->setCurrentIndex(0);
      QCOMPARE(rate->value(), 50.0);
      auto* edit = rate->findChild<QLineEdit*>();
      QVERIFY(edit != nullptr);
      edit->selectAll();
      QTest::keyClicks(edit, "33,3");
      // What leaving the box does (Return would also press the dialog's OK).
      rate->interpretText();
      emit rate->editingFinished();
      QVERIFY2(std::abs(rate->value() - 100.0 / 3.0) < 0.005, qPrintable(rate->text()));
      QVERIFY2(rate->text().startsWith("33.33"), qPrintable(rate->text()));
      seen = true;
    });
    Form->Menu->ExportAnimationAction->trigger();
    QVERIFY(seen);
    QVERIFY(Entries(Temp->path()).isEmpty());
  }

  // A write that fails while the index is written at the end (and moved to
  // the front), after every frame went well, is a failure too.
  void aVideoThatFailsAtItsEndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("mp4") << "mp4";
    QTest::newRow("webm") << "webm";
  }
  void aVideoThatFailsAtItsEndKeepsTheOldFile() {
    QFETCH(QString, suffix);
    SelectCircle();
    const QString target = Path("old." + suffix);
    // The same frames once without a limit, for the size they take.
    TExporter measuring(*State, QSize(200, 120));
    QVERIFY(measuring.SaveVideo(target, 4, 25.0, [] {}).Ok());
    const qint64 size = QFileInfo(target).size();
    QVERIFY(size > 0);
    {
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("old");
    }
    TExporter::TResult result;
    {
      const TFileSizeLimit limit(static_cast<size_t>(size - 1));
      QVERIFY(limit.IsSet());
      result = measuring.SaveVideo(target, 4, 25.0, [] {});
    }
    QCOMPARE(result.Outcome, TExporter::TOutcome::Failed);
    QVERIFY2(result.Message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result.Message));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(Entries(Temp->path()), QStringList{"old." + suffix});
  }

  void cancellingAVideoKeepsTheFileItWouldHaveReplaced() {
    SelectCircle();
    {
      QFile old(Path("circle.webm"));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    Exporter().FrameDone = [this](int frame) {
      if (frame == 3) Exporter().Progress()->cancel();
    };
    for (const QString name : {"circle.mp4", "circle.webm"}) {
      const TExporter::TResult result = Exporter().ExportAnimation(Path(name), TFormat::Video, 8);
      QCOMPARE(result.Outcome, TExporter::TOutcome::Cancelled);
    }
    QCOMPARE(Entries(Temp->path()), QStringList({"circle.webm"}));
    QFile kept(Path("circle.webm"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(State->PathIndex, 6);  // three ticks each
    QVERIFY(Errors.isEmpty());
  }

  void aVideoNeedsAKnownTypeAndASensibleRate() {
    TExporter exporter(*State, QSize(64, 48));
    const TExporter::TResult type = exporter.SaveVideo(Path("a.avi"), 2, 25.0, [] {});
    QCOMPARE(type.Outcome, TExporter::TOutcome::Failed);
    QVERIFY2(type.Message.contains(".mp4 or .webm"), qPrintable(type.Message));
    for (const double fps : {0.5, 121.0, std::nan("")}) {
      const TExporter::TResult rate = exporter.SaveVideo(Path("a.mp4"), 2, fps, [] {});
      QCOMPARE(rate.Outcome, TExporter::TOutcome::Failed);
      QVERIFY2(rate.Message.contains("from 1 to 120 frames per second"), qPrintable(rate.Message));
    }
    QVERIFY(Entries(Temp->path()).isEmpty());
    // The window's pace: a tick of the interval, never faster than 60 Hz.
    QCOMPARE(TExporter::FramesPerSecond(40), 25.0);
    QCOMPARE(TExporter::FramesPerSecond(1), 1000.0 / 17.0);
  }

  void theAnimationStaysPausedThroughARestartAndTheRunStateReturns() {
    // A small model makes the undulator path short enough to reach its end.
    Form->OnSmallModel();
    Form->OnPause();
    QVERIFY(Form->Driver.SelectTrajectory(TTrajectoryKind::Undulator));
    Form->OnReset();
    const int ticks = State->Trajectory.Path.StepCount + 1;  // through the restart
    QVector<int> runningFrames;
    Exporter().FrameDone = [&](int frame) {
      if (Form->TickPacer->IsEnabled()) runningFrames << frame;
    };

    QVERIFY(!Form->TickPacer->IsEnabled());
    QVERIFY(Exporter().ExportAnimation(Path("u.gif"), TFormat::Gif, ticks).Ok());
    QVERIFY(runningFrames.isEmpty());
    QVERIFY(!Form->TickPacer->IsEnabled());  // it was paused, it stays paused
    QVERIFY(Form->PauseButton->isChecked());
    QCOMPARE(State->PathIndex, 2);  // restarted, then two entries on

    Form->OnRun();
    QVERIFY(Exporter().ExportAnimation(Path("u2.gif"), TFormat::Gif, 3).Ok());
    QVERIFY(Form->TickPacer->IsEnabled());
    QVERIFY(Form->RunButton->isChecked());
  }

  void theDefaultLengthIsOnePeriodOrTwoHundredTicks() {
    QCOMPARE(Exporter().DefaultTickCount(), 200);
    SelectCircle();
    QCOMPARE(Exporter().DefaultTickCount(), State->Trajectory.Path.StepCount - 1);
  }

  void commandLineOptionsPutTheWindowInTheirState() {
    // As main does: the options go into the state before the window exists,
    // the start gate selects mouse mode, then the window takes them over.
    Window.Form.reset();
    Window.State = std::make_unique<TProgramState>();
    State = Window.State.get();
    const TCommandLine line = TCommandLine::Parse(
        {"--size", "small", "--trajectory", "circle", "--wavefronts", "--interval", "45"});
    QCOMPARE(line.Action(), TCommandLine::TAction::Window);
    TSimulationDriver driver(*State);
    QVERIFY(line.Apply(*State, driver));
    Window.Form = std::make_unique<TMainWindow>(*State);
    Form = Window.Form.get();
    Form->CreateRemainingDialogs();
    Form->OnByMouse();

    TCommandLineRun::ApplyToWindow(line, *Form);
    QVERIFY(State->TrajectoryKind == TTrajectoryKind::Circle);
    QVERIFY(Form->Menu->CircleAction->isChecked());
    QVERIFY(!Form->Menu->ByMouseAction->isChecked());
    QVERIFY(Form->Menu->SmallModelAction->isChecked());
    QCOMPARE(State->Field.GridPointsPerLine(), 100);
    QVERIFY(Form->Menu->WavefrontsAction->isChecked());
    // The wave-speed slider moved to the position nearest to 45 ms, 41 ms.
    QCOMPARE(State->Run.TimerInterval, 41);
    QCOMPARE(Form->WaveSpeedWindow->findChild<QSlider*>("WaveSpeed")->value(), 8);
    QCOMPARE(State->PathIndex, 0);
    QCOMPARE(State->Field.Pos.X, State->Trajectory.Path.Steps[0].X);
  }

  // --- The GIF writer on its own ----------------------------------------------

  void gifDelaysFollowTheWindowsPace() {
    const QList<QPair<int, int>> cases{{1, 2}, {17, 2}, {21, 2}, {41, 4}, {101, 10}, {181, 18}};
    for (const auto& [intervalMs, centiseconds] : cases) {
      QCOMPARE(TGifWriter::DelayCentiseconds(intervalMs), centiseconds);
    }
  }

  // The program's colours are palette entries and map to themselves
  // exactly; blends of an ink with the background find a blend entry.
  void gifPixelsBecomeTheirPaletteColour() {
    QBuffer sink;
    const std::vector<QRgb> colours = TExporter::FrameColours();
    const TGifWriter program(sink, colours);
    QCOMPARE(static_cast<int>(program.Palette().size()), 128);  // 8 + 7 x 15 blends, padded
    for (const QRgb colour : colours) {
      QCOMPARE(program.Palette()[program.IndexOf(colour)], colour);
    }
    // A colour in the 5-5-5 cell of a program colour is that colour.
    QCOMPARE(program.IndexOf(qRgb(4, 202, 252)), uint8_t{1});  // the field line's
    QCOMPARE(program.IndexOf(qRgb(3, 3, 3)), uint8_t{0});      // the background's
    QCOMPARE(program.IndexOf(qRgb(250, 4, 130)), uint8_t{7});  // the marker fill's
    // Half the field line over black is neither of them.
    const QRgb half = program.Palette()[program.IndexOf(qRgb(0, 100, 128))];
    QVERIFY2(ChannelDistance(half, qRgb(0, 100, 128)) <= 12, qPrintable(QString::number(half, 16)));

    // Two colours in one 5-5-5 cell, on a light background, each still
    // exactly itself; every colour lands near its nearest entry: within
    // twice the distance of a colour from its cell's middle (7 levels).
    const std::vector<QRgb> close{qRgb(255, 255, 255), qRgb(200, 0, 0), qRgb(201, 1, 1),
                                  qRgb(0, 0, 0)};
    const TGifWriter light(sink, close);
    for (const QRgb colour : close) QCOMPARE(light.Palette()[light.IndexOf(colour)], colour);
    QCOMPARE(light.Palette()[0], qRgb(255, 255, 255));
    const auto distance = [](QRgb A, QRgb B) {
      return std::hypot(qRed(A) - qRed(B), qGreen(A) - qGreen(B), qBlue(A) - qBlue(B));
    };
    for (int r = 0; r < 256; r += 17) {
      for (int g = 3; g < 256; g += 21) {
        for (int b = 5; b < 256; b += 25) {
          const QRgb colour = qRgb(r, g, b);
          const double table = distance(colour, light.Palette()[light.IndexOf(colour)]);
          const double nearest = distance(colour, light.Palette()[light.NearestIndex(colour)]);
          QVERIFY2(table <= nearest + 2 * std::sqrt(48.0) + 1e-9,
                   qPrintable(QString::number(colour, 16)));
        }
      }
    }

    // Two frames through a buffer and back through giflib's decoder.
    QImage first(24, 10, QImage::Format_RGB32);
    first.fill(Qt::black);
    for (int x = 0; x < 24; ++x) first.setPixel(x, 4, qRgb(0, 200, 255));
    first.setPixel(3, 3, qRgb(250, 62, 58));  // near the disc's red
    QImage second = first;
    second.setPixel(5, 5, qRgb(230, 230, 0));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    TGifWriter writer(buffer, TExporter::FrameColours());
    QVERIFY(writer.Begin(first.size(), 7));
    // A frame comes from Qt's painting, which leaves the upper vector halves
    // in use; the encoding runs with them cleared (where the processor says).
    FillUpperVectorHalves();
    QVERIFY(writer.AddFrame(first));
    QVERIFY(!UpperVectorHalvesInUse());
    QVERIFY(writer.AddFrame(second));
    QVERIFY(!writer.AddFrame(first.scaled(12, 5)));  // a frame must fill the screen
    QVERIFY(writer.Finish());
    buffer.close();

    QFile file(Path("two.gif"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(buffer.data());
    file.close();
    const TDecodedGif gif(Path("two.gif"));
    QVERIFY(gif.Valid());
    QCOMPARE(gif.FrameCount(), 2);
    QCOMPARE(gif.PaletteSize(), 128);
    QCOMPARE(gif.Delay(1), 7);
    QVERIFY(gif.LoopsForever());
    QImage expected = second;
    expected.setPixel(3, 3, qRgb(255, 60, 60));  // the disc's red, a colour of the palette
    QCOMPARE(gif.Frame(1), expected);
  }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"

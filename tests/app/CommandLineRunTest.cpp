// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built emitrax run as a user runs it from a shell without a display:
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed from its
// environment, so it has to choose Qt's offscreen platform by itself.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>

#include "EmitraxVersion.h"
#include "GifTestSupport.h"
#include "TRadiationPattern.h"
#include "TSimulationDriver.h"
#include "VideoTestSupport.h"

namespace {

// Starts the built program with real arguments and checks what a user would see: the exit status,
// both output streams and the files left in a folder. Most tests pass a list to RunEmitrax, which
// waits for the end and returns a TRun, whose ExitCode stays -1 when the program did not start,
// crashed or took too long. Tests that must act during the run, or need a terminal, drive a
// QProcess themselves. Each test and each data row gets its own temporary folder from init. The
// numbers in a table are compared with TReferenceRun, the same simulation computed inside the
// test.
struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs emitrax with Limit, when not 0, as the largest size a file of it may
// reach: its writes fail beyond (EFBIG), as on a full disk.
TRun RunEmitrax(const QStringList& args, rlim_t Limit = 0) {
  QProcess process;
  if (Limit != 0) {
    // This runs in the child between fork and exec, so the test itself keeps its limits. Passing
    // the limit normally ends a process with SIGXFSZ; ignored, which lasts through exec, it lets
    // the write fail with EFBIG. The limit holds for files and not for pipes, so the messages
    // still arrive.
    process.setChildProcessModifier([Limit] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      // The present limits are read first so that only the soft one changes and the hard one is
      // handed back as it was.
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = Limit;
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  process.setProcessEnvironment(env);
  process.start(EMITRAX_EXECUTABLE, args);
  TRun run;
  // The outputs stay empty in this case, so a test that prints run.Err on failure shows nothing. A
  // program still running after two minutes is killed when process goes out of scope.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.ExitCode = process.exitCode();
  run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

QStringList Entries(const QString& folder) {
  // Hidden names are included so that a forgotten temporary file with a leading dot shows. The
  // list comes sorted by name. Pipes and broken links are absent, as QDir gives those only with
  // QDir::System.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Searches a square of 2 * reach + 1 pixels a side, so 5 by 5 for a reach of 2, which allows for
// rounding and smoothed edges. Pixels outside the image are passed over, and the mask leaves the
// alpha byte out of the comparison.
bool NearColour(const QImage& image, QPoint centre, int reach, QRgb colour) {
  for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
    for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
      if (image.rect().contains(x, y) && (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) {
        return true;
      }
    }
  }
  return false;
}

// The run the command line of the first tests asks for, made here through
// the core and the driver: a small model, the circle, 30 ticks.
struct TReferenceRun {
  // State has to stand before Driver: members are built in the order of their declaration, and
  // Driver is given State.
  TProgramState State;
  TSimulationDriver Driver{State};
  TReferenceRun() {
    // A failed QVERIFY returns from this constructor only. The test is then marked as failed, but
    // its function goes on with a reference that has not been ticked.
    QVERIFY(Driver.ChangeModelSize(100, 20, 10).IsOk());
    QVERIFY(Driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
    Driver.Reset();
    for (int k = 0; k < 30; ++k) Driver.Tick();
  }
};

QByteArray Content(const QString& File) {
  // The marker keeps a file that is gone apart from one that is empty.
  QFile file(File);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void Put(const QString& File, const QByteArray& Text) {
  // The file is closed, and so fully written, when this function returns. As in the constructor
  // above, a failed QVERIFY leaves only this helper and not the test that called it.
  QFile file(File);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(Text);
}

// Size, trajectory and ticks must agree with TReferenceRun, or the comparison with the grid fails.
// Tests append their own options to this list.
const QStringList SmallCircle{"--size",  "small", "--trajectory", "circle",
                              "--ticks", "30",    "--plot-size",  "400x240"};

}  // namespace

class CommandLineRunTest : public QObject {
  Q_OBJECT

  QTemporaryDir* Temp = nullptr;
  QString Path(const QString& name) const { return Temp->filePath(name); }

 private slots:
  // Qt Test calls init and cleanup around each data row as well, so rows cannot see each other's
  // files. Deleting the object removes the folder with its contents, also after a failed test.
  void init() {
    Temp = new QTemporaryDir;
    QVERIFY(Temp->isValid());
  }
  void cleanup() { delete Temp; }

  void aPngShowsTheFieldAndTheGridMatchesTheSameRun() {
    const TRun run =
        RunEmitrax(SmallCircle + QStringList{"--image", Path("c.png"), "--grid", Path("g.csv"),
                                             "--pattern", Path("p.csv")});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    // Computed in this process with the same steps as the child's run, so the files can be held
    // against numbers that never went through text.
    const TReferenceRun reference;

    const QImage png = QImage(Path("c.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.size(), QSize(400, 240));
    int black = 0, fieldLine = 0;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        const QRgb p = png.pixel(x, y) & RGB_MASK;
        // Each comparison adds 1 or 0. Only pure colours count; pixels blended at the edge of a
        // line belong to neither sum.
        black += p == (qRgb(0, 0, 0) & RGB_MASK);
        fieldLine += p == (qRgb(0, 200, 255) & RGB_MASK);
      }
    }
    // 400 * 240 is 96000 pixels, so more than 72000 have to be black.
    QVERIFY2(black > png.width() * png.height() * 3 / 4, "mostly black background");
    QVERIFY2(fieldLine > 500, "field lines drawn");
    // The disc's red fill on the particle; x spans -1..+1, y keeps the scale.
    const TVector2D pos = reference.State.Field.Pos;
    // The width of 400 pixels covers 2 units, so 240 pixels cover 1.2 and half of that is 0.6. A
    // particle at (0.3, 0) falls on x = 1.3 / 2 * 400 = 260 and y = 0.6 / 1.2 * 240 = 120. Y is
    // subtracted because picture rows count downwards.
    const double halfHeight = 240.0 / 400.0;
    const QPoint particle(
        static_cast<int>(std::lround((pos.X + 1.0) / 2.0 * 400.0)),
        static_cast<int>(std::lround((halfHeight - pos.Y) / (2 * halfHeight) * 240.0)));
    QVERIFY(NearColour(png, particle, 2, qRgb(255, 60, 60)));
    // The mirrored place must not be red, which catches a picture flipped from left to right.
    QVERIFY(!NearColour(png, QPoint(400 - particle.x(), particle.y()), 2, qRgb(255, 60, 60)));

    QFile grid(Path("g.csv"));
    QVERIFY(grid.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(grid.readLine().trimmed(),
             QByteArray("row,column,X,Y,Angle,Radius,EmitX,EmitY,IsNodePoint"));
    const TFieldSimulation& sim = reference.State.Field;
    int lines = 0;
    while (!grid.atEnd()) {
      const QList<QByteArray> f = grid.readLine().trimmed().split(',');
      QCOMPARE(f.size(), 9);
      const int r = f[0].toInt();
      const int j = f[1].toInt();
      QCOMPARE(r, lines / 21);
      QCOMPARE(j, lines % 21);
      const TFieldNode n = sim.Node(r, j);
      // Exactly the same doubles, not merely close ones.
      const double expected[] = {n.X, n.Y, n.Angle, n.Radius, n.EmitX, n.EmitY};
      // The six doubles start at field 2, behind row and column. Comparing with == asks the file
      // for enough digits to give back the same double, 17 significant ones at most.
      for (int k = 0; k < 6; ++k) {
        QVERIFY2(f[k + 2].toDouble() == expected[k],
                 qPrintable(QString("row %1 column %2 field %3: %4")
                                .arg(r)
                                .arg(j)
                                .arg(k + 2)
                                .arg(QString::fromLatin1(f[k + 2]))));
      }
      QCOMPARE(f[8].toInt(), n.IsNodePoint ? 1 : 0);
      ++lines;
    }
    // The model has 101 rows of 21 nodes, so 2121 lines; a table cut short would pass the loop
    // above and fail here.
    QCOMPARE(lines, 101 * 21);

    QFile pattern(Path("p.csv"));
    QVERIFY(pattern.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> rows = pattern.readAll().split('\n');
    // The header is searched for because other lines come before it, and at least one is required.
    // If it stood at index 5 with 90 directions below it, split would give 97 pieces, and 97 - 5 -
    // 2 is 90.
    const int header = rows.indexOf("angle_deg,power,relative_power");
    QVERIFY(header > 0);
    // The number of directions depends on the speed, so it is taken from the reference at the same
    // tick, after 30 of them.
    const TVector2D v = reference.Driver.Velocity();
    QCOMPARE(rows.size() - header - 2,  // the header and the empty piece after the last '\n'
             TRadiationPattern::DirectionCount(std::hypot(v.X, v.Y)));
    QVERIFY(run.Out.contains("c.png") && run.Out.contains("g.csv") && run.Out.contains("p.csv"));
  }

  void svgAndPdfParse() {
    const TRun svg = RunEmitrax(SmallCircle + QStringList{"--image", Path("c.svg")});
    QVERIFY2(svg.ExitCode == 0, qPrintable(svg.Err));
    QSvgRenderer renderer(Path("c.svg"));
    QVERIFY(renderer.isValid());
    // The view box has to carry the plot size itself, so that one unit of the drawing is one pixel
    // of --plot-size.
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 400, 240));

    const TRun pdf = RunEmitrax(SmallCircle + QStringList{"--image", Path("c.pdf")});
    QVERIFY2(pdf.ExitCode == 0, qPrintable(pdf.Err));
    QFile file(Path("c.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-1."));
    // The trailer, startxref and the end mark are written last in a PDF, so finding them shows
    // that the file is complete.
    QVERIFY(bytes.contains("trailer"));
    QVERIFY(bytes.contains("startxref"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The character after Page matters: without it the search would also count "/Type /Pages", the
    // object that holds the page tree.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    QVERIFY(bytes.contains("/MediaBox [0 0 400.000000 240.000000]"));
  }

  void aGifHasItsFramesSizeAndPace() {
    const TRun run =
        RunEmitrax({"--size", "small", "--trajectory", "dipole", "--plot-size", "200x120",
                    "--frame-count", "7", "--interval", "101", "--animation", Path("d.gif")});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const TDecodedGif gif(Path("d.gif"));
    QVERIFY(gif.Valid());
    QCOMPARE(gif.FrameCount(), 7);
    QCOMPARE(gif.Width(), 200);
    QCOMPARE(gif.Height(), 120);
    // A GIF counts delays in hundredths of a second, so 101 ms become 10. The first and the last
    // frame are both looked at, in case one of them is treated apart.
    QCOMPARE(gif.Delay(0), 10);
    QCOMPARE(gif.Delay(6), 10);
    QVERIFY(gif.LoopsForever());
    QVERIFY(gif.Frame(0) != gif.Frame(6));  // the charge moved
  }

  // The extension chooses the video; the rate is --fps, or the window's
  // pace at the wave speed; an odd side loses a pixel.
  void aVideoHasItsFramesSizeAndRate_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rate");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<double>("fps");
    // Here the rate is stated outright. The row below derives it: an interval of 40 ms gives 1000
    // / 40 = 25 frames a second, and its extension in mixed case has to be recognised too.
    QTest::newRow("mp4 at --fps") << "d.mp4" << QStringList{"--fps", "12.5"} << "h264" << 12.5;
    QTest::newRow("webm at the wave speed")
        << "d.WebM" << QStringList{"--interval", "40"} << "vp9" << 25.0;
  }
  void aVideoHasItsFramesSizeAndRate() {
    QFETCH(QString, file);
    QFETCH(QStringList, rate);
    QFETCH(QString, codec);
    QFETCH(double, fps);
    const TRun run =
        RunEmitrax(QStringList{"--size", "small", "--trajectory", "dipole", "--plot-size", "161x91",
                               "--frame-count", "5", "--animation", Path(file)} +
                   rate);
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const TDecodedVideo video(Path(file));
    QVERIFY(video.Valid());
    QCOMPARE(video.Codec(), codec);
    QCOMPARE(video.FrameCount(), 5);
    QCOMPARE(QSize(video.Width(), video.Height()), QSize(160, 90));
    // The rate is compared with a small tolerance, as a container may store it as a fraction or a
    // rounded time step.
    QVERIFY2(std::abs(video.DeclaredRate() - fps) < 0.01,
             qPrintable(QString::number(video.DeclaredRate())));
    QVERIFY(video.Frame(0) != video.Frame(4));  // the charge moved
  }

  void framesAreNumberedPngs() {
    // --scale multiplies the pixels and not the plot: 100x60 at scale 2 gives files of 200x120.
    // With --ticks 0 the frames start at the beginning of the simulation.
    const TRun run = RunEmitrax({"--plot-size", "100x60", "--scale", "2", "--frame-count", "3",
                                 "--ticks", "0", "--frames", Path("frames")});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QCOMPARE(Entries(Path("frames")),
             QStringList({"frame_0001.png", "frame_0002.png", "frame_0003.png"}));
    QCOMPARE(QImage(Path("frames/frame_0002.png")).size(), QSize(200, 120));
  }

  void refusedCommandLinesSayWhyAndWriteNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("said");
    // OUT stands for the temporary folder. The rows are made before init has run for them, so its
    // path is not known yet; the test puts it in.
    const QString png = "OUT/a.png";
    QTest::newRow("unknown option")
        << QStringList{"--colour", "red", "--image", png} << QStringList{"--colour"};
    QTest::newRow("missing value")
        << QStringList{"--image", png, "--ticks"} << QStringList{"--ticks", "needs a value"};
    QTest::newRow("not a number") << QStringList{"--image", png, "--lines", "many"}
                                  << QStringList{"--lines", "not a whole number"};
    QTest::newRow("out of range") << QStringList{"--image", png, "--resolution", "101"}
                                  << QStringList{"--resolution", "from 10 to 100"};
    QTest::newRow("plot size") << QStringList{"--image", png, "--plot-size", "9000x100"}
                               << QStringList{"--plot-size", "16 to 8192"};
    QTest::newRow("extension") << QStringList{"--image", "OUT/a.bmp"}
                               << QStringList{"--image", ".png, .svg or .pdf"};
    QTest::newRow("unwritable") << QStringList{"--image", "/nonexistent-emitrax/a.png", "--grid",
                                               "OUT/g.csv"}
                                << QStringList{"--image", "cannot write"};
    QTest::newRow("contradiction") << QStringList{"--animation", "OUT/a.gif", "--frames", "OUT/f"}
                                   << QStringList{"--animation and --frames"};
    QTest::newRow("model size") << QStringList{"--image", png, "--points", "1"}
                                << QStringList{"--points", "at least 2"};
    QTest::newRow("path")
        << QStringList{"--image",    png, "--trajectory", "racetrack", "--racetrack-velocity",
                       "0.000000001"}
        << QStringList{"--trajectory racetrack", "1000000"};
    QTest::newRow("tiny radius") << QStringList{"--image",         png,
                                                "--trajectory",    "circle",
                                                "--circle-radius", "1e-300"}
                                 << QStringList{"--circle-radius", "at least 0.01"};
    QTest::newRow("tiny bending angle")
        << QStringList{"--image", png, "--trajectory", "bending", "--bending-angle", "1e-300"}
        << QStringList{"--bending-angle", "at least 0.01"};
    QTest::newRow("number too large")
        << QStringList{"--image", png, "--trajectory", "circle", "--circle-radius", "1e309"}
        << QStringList{"--circle-radius", "out of range"};
    QTest::newRow("did you mean") << QStringList{"--imag", png} << QStringList{"--image?"};
    QTest::newRow("missing folder")
        << QStringList{"--image", "OUT/none/a.png"} << QStringList{"--image", "does not exist"};
    QTest::newRow("device") << QStringList{"--frames", "/dev/full"}
                            << QStringList{"--frames", "not a folder"};
    // The picture has the name that the first of the two frames will get, so the run would
    // overwrite its own output.
    QTest::newRow("picture in the frames folder")
        << QStringList{"--image", "OUT/fr/frame_0001.png", "--frames",
                       "OUT/fr",  "--frame-count",         "2"}
        << QStringList{"--image and --frames", "frame"};
    QTest::newRow("frames folder is a file")
        << QStringList{"--image", "OUT/same.png", "--frames", "OUT/same.png"}
        << QStringList{"--image and --frames", "same.png"};
    // Neither x.csv nor the folder sub exists, so the program has to see that both names mean one
    // file without finding anything there.
    QTest::newRow("one file by two names")
        << QStringList{"--grid", "OUT/x.csv", "--pattern", "OUT/./sub/../x.csv"}
        << QStringList{"--grid and --pattern", "same file"};
    // One frame has 8192 * 8192, about 67 million pixels, and 100000 of them come to 6.7 million
    // million. The refusal has to come from an estimate, before a frame is drawn.
    QTest::newRow("animation too large")
        << QStringList{"--plot-size", "8192x8192",   "--frame-count",
                       "100000",      "--animation", "OUT/a.gif"}
        << QStringList{"--animation", "100000 frames", "GB"};
    QTest::newRow("video too large") << QStringList{"--plot-size", "8192x8192",   "--frame-count",
                                                    "100000",      "--animation", "OUT/a.mp4"}
                                     << QStringList{"--animation", "100000 frames", "GB"};
    QTest::newRow("frame rate") << QStringList{"--animation", "OUT/a.webm", "--fps", "0"}
                                << QStringList{"--fps", "from 1 to 120"};
    // No --frame-count is given, so the length follows from the path. A turn of radius 10 is about
    // 62.8 long, and 62.8 / 0.0063 begins with the digits 997 that the message has to show.
    QTest::newRow("default length capped")
        << QStringList{"--trajectory",      "circle",   "--circle-radius", "10",
                       "--circle-velocity", "0.0063",   "--plot-size",     "8192x8192",
                       "--animation",       "OUT/a.gif"}
        << QStringList{"997", "at most 100000", "--frame-count 100000", "--animation"};
    // Each line is one path, so only the node points (one square per node)
    // make the largest model too large a drawing.
    QTest::newRow("vector too large")
        << QStringList{"--points",        "1999", "--lines", "1999", "--node-points",
                       "--node-interval", "1",    "--ticks", "0",    "--image",
                       "OUT/a.svg"}
        << QStringList{"--image", "PNG", "MB"};
    // With no output option the program would open its window, so the message has to point to one
    // that works without a display.
    QTest::newRow("window without a display")
        << QStringList{"--wavefronts"} << QStringList{"no display", "--image"};
  }

  void refusedCommandLinesSayWhyAndWriteNothing() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, said);
    // QFETCH gives a copy of the row's list, so it can be changed here.
    args.replaceInStrings("OUT", Temp->path());
    const TRun run = RunEmitrax(args);
    QCOMPARE(run.ExitCode, 2);
    // Only parts of the message are required, which leaves its wording free as long as the option
    // and the reason are in it.
    for (const QString& part : said) QVERIFY2(run.Err.contains(part), qPrintable(run.Err));
    QVERIFY(run.Out.isEmpty());
    // The folder was empty at the start and has to be so again. In rows with a good output beside
    // the bad one, such as "unwritable", this shows that all of them are checked before the first
    // is written.
    QVERIFY(Entries(Temp->path()).isEmpty());
  }

  void helpAndVersion() {
    const TRun help = RunEmitrax({"--help"});
    QCOMPARE(help.ExitCode, 0);
    for (const char* option : {"--trajectory", "--undulator-k", "--image", "--animation",
                               "--frames", "--grid", "--pattern", "--plot-size", "--interval"}) {
      QVERIFY2(help.Out.contains(option), option);
    }
    const TRun version = RunEmitrax({"--version"});
    QCOMPARE(version.ExitCode, 0);
    const QStringList lines = version.Out.split('\n');
    // value(0) gives an empty string when there is no line, so a program that prints nothing fails
    // the comparison and does not stop the test.
    QCOMPARE(lines.value(0), QString("Emitrax ") + EmitraxVersion::Number);
    QVERIFY2(version.Out.contains("GNU GPL version 3 or later"), qPrintable(version.Out));
    QCOMPARE(RunEmitrax({"-h"}).Out, help.Out);
    QCOMPARE(RunEmitrax({"-V"}).Out, version.Out);
  }

  // What a refusal echoes is shortened: a value of 5,000 digits or an
  // option name of 100,000 letters gives a message of a line.
  void refusalsShortenWhatTheyEcho_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    // a.png is a relative name in the folder the test runs in; nothing is written there, because
    // the command line is refused.
    QTest::newRow("digits") << QStringList{"--lines", QString(5000, '7'), "--image", "a.png"}
                            << "--lines";
    QTest::newRow("option") << QStringList{"--" + QString(100000, 'x')} << "unknown option";
    QTest::newRow("file") << QStringList{"--image", QString(5000, 'f') + ".bmp"} << "--image";
  }
  void refusalsShortenWhatTheyEcho() {
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const TRun run = RunEmitrax(args);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(said), qPrintable(run.Err));
    // The bound is counted in characters of the whole message, far below the 5000 or 100000 that
    // were passed in. A failure prints no more than the first 1000.
    QVERIFY2(run.Err.size() < 400, qPrintable(run.Err.left(1000)));
  }

  // Every output kind on a device that fails after 600 bytes: exit 1 with
  // the system's reason, the file it would have replaced intact, nothing
  // else left behind.
  void outputsThatFailMidwayKeepTheOldFile_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("kept");
    QTest::newRow("png") << QStringList{"--image", "OUT/old.png"} << "old.png";
    QTest::newRow("svg") << QStringList{"--image", "OUT/old.svg"} << "old.svg";
    QTest::newRow("pdf") << QStringList{"--image", "OUT/old.pdf"} << "old.pdf";
    QTest::newRow("gif") << QStringList{"--animation", "OUT/old.gif", "--frame-count", "3"}
                         << "old.gif";
    // The folder already holds a frame with the first number, so the run has to keep it until the
    // new frames are complete, and it fails before that.
    QTest::newRow("frames") << QStringList{"--frames", "OUT/fr", "--frame-count", "3"}
                            << "fr/frame_0001.png";
    QTest::newRow("grid") << QStringList{"--grid", "OUT/old.csv"} << "old.csv";
    QTest::newRow("pattern") << QStringList{"--pattern", "OUT/old.csv"} << "old.csv";
  }
  void outputsThatFailMidwayKeepTheOldFile() {
    QFETCH(QStringList, args);
    QFETCH(QString, kept);
    // The folder is made for every row, not just for the frames, so the list of expected names has
    // one form.
    QVERIFY(QDir().mkpath(Path("fr")));
    Put(Path(kept), "the complete file of an earlier run");
    args.replaceInStrings("OUT", Temp->path());
    // The limit of 600 bytes counts for each file the child writes. The earlier file is put there
    // by the test itself, which has no such limit.
    const TRun run = RunEmitrax(SmallCircle + args, 600);
    QCOMPARE(run.ExitCode, 1);
    // The system's reason, in the language the program runs in.
    QVERIFY2(run.Err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(run.Err));
    // One line, the program's own: no image library's beside it.
    QVERIFY2(run.Err.count('\n') == 1 && run.Err.startsWith("emitrax: "), qPrintable(run.Err));
    QCOMPARE(Content(Path(kept)), QByteArray("the complete file of an earlier run"));
    // Both folders are joined into one list, which covers a leftover in either. For the picture
    // row that is fr and old.png, for the frames row fr and frame_0001.png. Both lists are sorted
    // the same way before they are compared.
    QStringList left = Entries(Temp->path()) + Entries(Path("fr"));
    left.sort();
    QStringList expected{"fr", QFileInfo(kept).fileName()};
    expected.sort();
    QCOMPARE(left, expected);
  }

  // The reported case: a large SVG on a 64 KiB disk, which used to be cut
  // and reported as written. Needs a small file system (root may mount one).
  void aFullDiskKeepsTheOldPicture() {
    const QString full = Path("full");
    QVERIFY(QDir().mkpath(full));
    if (::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, "size=64k") != 0) {
      QSKIP("no small file system can be mounted here");
    }
    Put(full + "/x.svg", "complete");
    const TRun run =
        RunEmitrax({"--size", "large", "--trajectory", "circle", "--image", full + "/x.svg"});
    // What the checks need is read first and the disk unmounted before any of them. A failed check
    // returns at once; with the disk still mounted the temporary folder could not be removed, and
    // after the unmount its files can no longer be read.
    const QByteArray kept = Content(full + "/x.svg");
    const QStringList left = Entries(full);
    ::umount(QFile::encodeName(full).constData());
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(run.Err));
    // A run that failed must not claim success on stdout as well.
    QVERIFY(!run.Out.contains("wrote"));
    QCOMPARE(kept, QByteArray("complete"));
    QCOMPARE(left, QStringList{"x.svg"});
  }

  // The link stays, its target gets the table; a name of 254 letters works.
  void linksAndLongNames() {
    Put(Path("target.csv"), "old");
    // The target is given without a folder, so the link is resolved from where it lies and not
    // from where the program runs.
    QVERIFY(QFile::link("target.csv", Path("link.csv")));
    // 250 letters and .png make 254 bytes, one below the limit of 255. A temporary name made by
    // adding to this one would be too long.
    const QString longName = Path(QString(250, 'n') + ".png");
    const TRun run =
        RunEmitrax(SmallCircle + QStringList{"--grid", Path("link.csv"), "--image", longName});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QVERIFY(QFileInfo(Path("link.csv")).isSymLink());
    QVERIFY(Content(Path("target.csv")).startsWith("row,column"));
    QVERIFY(QFileInfo(longName).size() > 0);
    // The table, the link and the picture: a temporary file left behind would make it four.
    QCOMPARE(Entries(Temp->path()).size(), 3);
  }

  // Five frames, then three into the same folder: the earlier run's frames
  // 4 and 5 go, other files stay.
  void framesReplaceAnEarlierRun() {
    // The list ends with --frame-count on purpose; each of the two runs adds its number.
    const QStringList args = SmallCircle + QStringList{"--frames", Path("fr"), "--frame-count"};
    QVERIFY(RunEmitrax(args + QStringList{"5"}).ExitCode == 0);
    // Put there between the runs, so the second one meets a file that is not a frame and has to
    // leave it alone.
    Put(Path("fr/notes.txt"), "mine");
    const TRun run = RunEmitrax(args + QStringList{"3"});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QCOMPARE(Entries(Path("fr")),
             QStringList({"frame_0001.png", "frame_0002.png", "frame_0003.png", "notes.txt"}));
  }

  // Ctrl+C or SIGTERM in the middle of the frames: exit 130 or 143, the
  // staging folder and its frames gone, the earlier frame intact, the
  // picture reported before (the line arrives at once) kept.
  void anInterruptedRunRemovesWhatItStarted_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    // A shell reports 128 plus the signal number for a program ended by a signal: SIGINT is 2 and
    // gives 130, SIGTERM is 15 and gives 143. The program is expected to return these numbers
    // itself.
    QTest::newRow("SIGINT") << int(SIGINT) << 130;
    QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
  }
  void anInterruptedRunRemovesWhatItStarted() {
    QFETCH(int, signal);
    QFETCH(int, exitCode);
#ifdef EMITRAX_SANITIZED
    // Under the sanitizers an interrupted run can end with the sanitizer
    // runtime's own exit status instead of ours; the release build checks it.
    QSKIP("exit status set by the sanitizer runtime");
#endif
    QVERIFY(QDir().mkpath(Path("fr")));
    // An earlier frame with the first number, to show that an interrupted run has replaced
    // nothing.
    Put(Path("fr/frame_0001.png"), "old frame");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    // 3000 frames take long enough for the signal to arrive in the middle. The picture is asked
    // for too, because its "wrote" line tells the test that the run has come to the frames.
    process.start(EMITRAX_EXECUTABLE, {"--size", "small", "--trajectory", "circle", "--ticks", "0",
                                       "--plot-size", "640x480", "--image", Path("pic.png"),
                                       "--frames", Path("fr"), "--frame-count", "3000"});
    QVERIFY(process.waitForStarted());
    // The "wrote" line comes while the run goes on: it is not held in a buffer.
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine() || process.waitForReadyRead(100), 60000);
    QVERIFY(QString(process.readLine()).startsWith("wrote " + Path("pic.png")));
    QTRY_VERIFY_WITH_TIMEOUT(Entries(Path("fr")).size() == 2, 60000);  // the staging folder
    // Gives the run time to put frames into the staging folder, so that there is something to
    // remove.
    QTest::qWait(300);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(60000));
    // The program has to catch the signal and leave by itself. Had the signal ended it, Qt would
    // report a crash here and the exit code would mean nothing.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    // One line, the program's own: no image library's beside it.
    QCOMPARE(QString(process.readAllStandardError()),
             QString("emitrax: interrupted; the output being written was removed\n"));
    QCOMPARE(Entries(Path("fr")), QStringList{"frame_0001.png"});
    QCOMPARE(Content(Path("fr/frame_0001.png")), QByteArray("old frame"));
    QCOMPARE(Entries(Temp->path()), QStringList({"fr", "pic.png"}));
  }

  // Inputs and outputs that are no file to read or write, found before any
  // work: exit 2, one line saying why, nothing written or replaced.
  void namesThatAreNoFileAreRefusedAtOnce_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("setup pipe") << QStringList{"--setup", "OUT/pipe", "--image", "OUT/a.png"}
                                << "option --setup: \"OUT/pipe\": is a pipe (FIFO), not a setup "
                                   "file";
    QTest::newRow("setup folder") << QStringList{"--setup", "OUT/dir"}
                                  << "option --setup: \"OUT/dir\": is a folder, not a setup file";
    QTest::newRow("link loop") << QStringList{"--image", "OUT/loop.png"}
                               << "option --image: cannot write \"OUT/loop.png\": it is a loop "
                                  "of symbolic links";
    // 252 letters and .gif make 256 bytes. With 2000 frames asked for, the refusal has to come
    // before the work and not when the file is given its name.
    QTest::newRow("long name") << QStringList{"--animation", "OUT/" + QString(252, 'n') + ".gif",
                                              "--frame-count", "2000"}
                               << "its name is 256 bytes long, more than the 255 bytes";
    QTest::newRow("pipe output") << QStringList{"--grid", "OUT/pipe.csv"}
                                 << "option --grid: cannot write \"OUT/pipe.csv\": it is not a "
                                    "regular file";
  }
  void namesThatAreNoFileAreRefusedAtOnce() {
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    // Opening a pipe for reading waits until somebody writes to it. Nobody does here, so a program
    // that opened it without looking at its kind would hang until RunEmitrax gives up.
    QVERIFY(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(Path("pipe.csv")).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(Path("dir")));
    // The link points to itself, so following it never reaches a file.
    QVERIFY(QFile::link("loop.png", Path("loop.png")));
    const QStringList before = Entries(Temp->path());
    args.replaceInStrings("OUT", Temp->path());
    // The expected text names the path as well, so it needs the same replacement as the arguments.
    said.replace("OUT", Temp->path());
    const TRun run = RunEmitrax(SmallCircle + args);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.startsWith("emitrax: ") && run.Err.count('\n') == 1, qPrintable(run.Err));
    QVERIFY2(run.Err.contains(said), qPrintable(run.Err));
    QCOMPARE(Entries(Temp->path()), before);
    // Asked for separately because Entries does not list a link without a reachable target.
    QVERIFY(QFileInfo(Path("loop.png")).isSymLink());
  }

  // A run killed outright (SIGKILL, a power cut) while it writes an
  // animation leaves no temporary file; frames staged by a killed run are
  // removed by the next run into that folder.
  void aKilledRunLeavesNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("gif") << QStringList{"--animation", "OUT/a.gif"};
    QTest::newRow("mp4") << QStringList{"--animation", "OUT/a.mp4"};
    QTest::newRow("frames") << QStringList{"--frames", "OUT/fr"};
  }
  void aKilledRunLeavesNothing() {
    QFETCH(QStringList, args);
    args.replaceInStrings("OUT", Temp->path());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    // The options common to all rows come first. As in the test of the interrupted run, the
    // picture serves as the sign that the long output is about to begin.
    process.start(
        EMITRAX_EXECUTABLE,
        QStringList{"--size", "small", "--trajectory", "circle", "--ticks", "0", "--plot-size",
                    "640x480", "--image", Path("pic.png"), "--frame-count", "3000"} +
            args);
    QVERIFY(process.waitForStarted());
    // The animation starts once the picture is reported.
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine() || process.waitForReadyRead(100), 60000);
    // Waits until the animation or the frames are under way, so that the kill falls into the
    // writing.
    QTest::qWait(500);
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    QVERIFY(process.waitForFinished(60000));
    // SIGKILL cannot be caught, so no clean-up code runs. The unfinished GIF or MP4 therefore must
    // not be listed in the folder even while it is being written.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    const bool frames = args.contains("--frames");
    // With --frames the folder fr is allowed to stay, and what it holds is looked at only after
    // the next run.
    QCOMPARE(Entries(Temp->path()),
             frames ? QStringList({"fr", "pic.png"}) : QStringList{"pic.png"});
    if (!frames) return;
    // This second run into the same folder has to clear what the killed one staged and then leave
    // just its own two frames.
    const TRun next =
        RunEmitrax(SmallCircle + QStringList{"--frames", Path("fr"), "--frame-count", "2"});
    QVERIFY2(next.ExitCode == 0, qPrintable(next.Err));
    QCOMPARE(Entries(Path("fr")), QStringList({"frame_0001.png", "frame_0002.png"}));
  }

  // On a terminal (made by script(1)) the frames are counted on one line,
  // which ends before the "wrote" line.
  void progressOnATerminal() {
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty()) QSKIP("script(1) is not installed");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    // script takes the command as one string and hands it to a shell, so both paths stand in
    // single quotes.
    const QString command = QString(
                                "'%1' --size small --trajectory circle --plot-size 64x48 "
                                "--frames '%2' --frame-count 3")
                                .arg(EMITRAX_EXECUTABLE, Path("fr"));
    // -q drops script's own messages, -e passes on the exit status of the command and -c names it;
    // the recording goes to /dev/null. The program's stdout and stderr both lead to the terminal,
    // so they arrive here as one stream.
    process.start(script, {"-qec", command, "/dev/null"});
    QVERIFY(process.waitForFinished(60000));
    const QString shown = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(shown.contains("frame 3 of 3, "), qPrintable(shown));
    // The line break before "wrote" is part of the check: without it the message would stand on
    // the line of the frame counter.
    QVERIFY2(shown.contains("\nwrote " + Path("fr")), qPrintable(shown));
  }

  // Progress is for a terminal: a pipe gets none.
  void noProgressIntoAPipe() {
    const TRun run =
        RunEmitrax(SmallCircle + QStringList{"--frames", Path("fr"), "--frame-count", "3"});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    // QProcess connects stderr to a pipe, so the plain run of RunEmitrax is already the case to
    // test.
    QVERIFY2(!run.Err.contains("frame "), qPrintable(run.Err));
  }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// makes for it has to be included below.
QTEST_MAIN(CommandLineRunTest)
#include "CommandLineRunTest.moc"

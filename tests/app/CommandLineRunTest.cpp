// The built emitrax run as a user runs it from a shell without a display:
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed from its
// environment, so it has to choose Qt's offscreen platform by itself.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "EmitraxVersion.h"
#include "GifTestSupport.h"
#include "TRadiationPattern.h"
#include "TSimulationDriver.h"

namespace {

struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

TRun RunEmitrax(const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  process.setProcessEnvironment(env);
  process.start(EMITRAX_EXECUTABLE, args);
  TRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.ExitCode = process.exitCode();
  run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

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
  TProgramState State;
  TSimulationDriver Driver{State};
  TReferenceRun() {
    QVERIFY(Driver.ChangeModelSize(100, 20, 10).IsOk());
    QVERIFY(Driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
    Driver.Reset();
    for (int k = 0; k < 30; ++k) Driver.Tick();
  }
};

const QStringList SmallCircle{"--size",  "small", "--trajectory", "circle",
                              "--ticks", "30",    "--plot-size",  "400x240"};

}  // namespace

class CommandLineRunTest : public QObject {
  Q_OBJECT

  QTemporaryDir* Temp = nullptr;
  QString Path(const QString& name) const { return Temp->filePath(name); }

 private slots:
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
    const TReferenceRun reference;

    const QImage png = QImage(Path("c.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.size(), QSize(400, 240));
    int black = 0, fieldLine = 0;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        const QRgb p = png.pixel(x, y) & RGB_MASK;
        black += p == (qRgb(0, 0, 0) & RGB_MASK);
        fieldLine += p == (qRgb(0, 200, 255) & RGB_MASK);
      }
    }
    QVERIFY2(black > png.width() * png.height() * 3 / 4, "mostly black background");
    QVERIFY2(fieldLine > 500, "field lines drawn");
    // The disc's blue fill on the particle; x spans -1..+1, y keeps the scale.
    const TVector2D pos = reference.State.Field.Pos;
    const double halfHeight = 240.0 / 400.0;
    const QPoint particle(
        static_cast<int>(std::lround((pos.X + 1.0) / 2.0 * 400.0)),
        static_cast<int>(std::lround((halfHeight - pos.Y) / (2 * halfHeight) * 240.0)));
    QVERIFY(NearColour(png, particle, 2, qRgb(0, 0, 255)));
    QVERIFY(!NearColour(png, QPoint(400 - particle.x(), particle.y()), 2, qRgb(0, 0, 255)));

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
    QCOMPARE(lines, 101 * 21);

    QFile pattern(Path("p.csv"));
    QVERIFY(pattern.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> rows = pattern.readAll().split('\n');
    const int header = rows.indexOf("angle_deg,power,relative_power");
    QVERIFY(header > 0);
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
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 400, 240));

    const TRun pdf = RunEmitrax(SmallCircle + QStringList{"--image", Path("c.pdf")});
    QVERIFY2(pdf.ExitCode == 0, qPrintable(pdf.Err));
    QFile file(Path("c.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-1."));
    QVERIFY(bytes.contains("trailer"));
    QVERIFY(bytes.contains("startxref"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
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
    QCOMPARE(gif.Delay(0), 10);
    QCOMPARE(gif.Delay(6), 10);
    QVERIFY(gif.LoopsForever());
    QVERIFY(gif.Frame(0) != gif.Frame(6));  // the charge moved
  }

  void framesAreNumberedPngs() {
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
    QTest::newRow("window without a display")
        << QStringList{"--wavefronts"} << QStringList{"no display", "--image"};
  }

  void refusedCommandLinesSayWhyAndWriteNothing() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, said);
    args.replaceInStrings("OUT", Temp->path());
    const TRun run = RunEmitrax(args);
    QCOMPARE(run.ExitCode, 2);
    for (const QString& part : said) QVERIFY2(run.Err.contains(part), qPrintable(run.Err));
    QVERIFY(run.Out.isEmpty());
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
    QCOMPARE(lines.value(0), QString("Emitrax ") + EmitraxVersion::Number);
    QVERIFY2(version.Out.contains("GNU GPL version 3 or later"), qPrintable(version.Out));
  }
};

QTEST_MAIN(CommandLineRunTest)
#include "CommandLineRunTest.moc"

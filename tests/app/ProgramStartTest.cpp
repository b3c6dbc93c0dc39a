// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a start of the built emitrax costs and says: FFmpeg's libraries are
// loaded by a video export alone (the video module), a program without the
// module still writes everything else and says why a video cannot be
// written, and a run without a desktop session prints nothing of Qt's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// The environment of a shell without a display or a desktop session (as
// root in CI, or over ssh), plus Extra.
QProcessEnvironment Headless(const QStringList& Extra = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                           "LD_DEBUG", "LD_DEBUG_OUTPUT"}) {
    env.remove(name);
  }
  for (const QString& pair : Extra) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  return env;
}

// Runs Program to its end, or for at most StopAfterMs when that is given
// (the window, which runs until closed).
TRun Run(const QString& Program, const QStringList& Args, const QProcessEnvironment& Env,
         int StopAfterMs = 0) {
  QProcess process;
  process.setProcessEnvironment(Env);
  process.start(Program, Args);
  TRun run;
  if (!process.waitForStarted()) return run;
  if (StopAfterMs > 0) {
    if (process.waitForFinished(StopAfterMs)) {
      run.ExitCode = process.exitCode();  // ended early: a failure to report
    } else {
      process.kill();
      process.waitForFinished();
      run.ExitCode = 0;
    }
  } else if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit) {
    run.ExitCode = process.exitCode();
  }
  run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The shared libraries the dynamic loader reported loading (LD_DEBUG=files
// writes a "file=<name> [0];  needed by" or "dynamically loaded by" line for
// each).
QStringList LoadedLibraries(const QString& LoaderLog) {
  QStringList names;
  static const QRegularExpression File(R"(file=(\S+)\s+\[\d+\];\s+(needed|dynamically))");
  for (auto match = File.globalMatch(LoaderLog); match.hasNext();) {
    names << QFileInfo(match.next().captured(1)).fileName();
  }
  names.removeDuplicates();
  return names;
}

QStringList FfmpegLibraries(const QStringList& Names) {
  QStringList found;
  for (const QString& name : Names) {
    if (name.startsWith("libavcodec") || name.startsWith("libavformat") ||
        name.startsWith("libavutil") || name.startsWith("libswscale") ||
        name.startsWith("libemitrax_video")) {
      found << name;
    }
  }
  return found;
}

bool IsPng(const QString& File) {
  QFile file(File);
  return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

const QStringList SmallPicture{"--size", "small",       "--trajectory",
                               "circle", "--plot-size", "200x120"};

}  // namespace

class ProgramStartTest : public QObject {
  Q_OBJECT

  QTemporaryDir* Temp = nullptr;
  QString Path(const QString& name) const { return Temp->filePath(name); }

 private slots:
  void init() {
    Temp = new QTemporaryDir;
    QVERIFY(Temp->isValid());
  }
  void cleanup() { delete Temp; }

  void onlyAVideoLoadsFfmpeg_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("video");
    QTest::newRow("--version") << QStringList{"--version"} << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << false << false;
    QTest::newRow("png") << (SmallPicture + QStringList{"--image", "x.png"}) << false << false;
    QTest::newRow("gif") << (SmallPicture +
                             QStringList{"--frame-count", "2", "--animation", "x.gif"})
                         << false << false;
    QTest::newRow("window") << QStringList{} << true << false;
    QTest::newRow("mp4") << (SmallPicture +
                             QStringList{"--frame-count", "2", "--animation", "x.mp4"})
                         << false << true;
  }
  void onlyAVideoLoadsFfmpeg() {
    QFETCH(QStringList, args);
    QFETCH(bool, window);
    QFETCH(bool, video);
    for (QString& arg : args) {
      if (arg.startsWith("x.")) arg = Path(arg);
    }
    QStringList extra{"LD_DEBUG=files"};
    if (window) extra << "QT_QPA_PLATFORM=offscreen";
    // The window runs until closed: it is stopped once it had the time to
    // start and show its start box.
    const TRun run = Run(EMITRAX_EXECUTABLE, args, Headless(extra), window ? 4000 : 0);
    QCOMPARE(run.ExitCode, 0);
    const QStringList loaded = LoadedLibraries(run.Err);
    // Qt's libraries at least: the log was read.
    QVERIFY2(loaded.filter("libQt6Core").size() == 1, qPrintable(loaded.join(' ')));
    const QStringList ffmpeg = FfmpegLibraries(loaded);
    if (video) {
      QVERIFY2(ffmpeg.filter("libemitrax_video").size() == 1, qPrintable(ffmpeg.join(' ')));
      QVERIFY2(ffmpeg.filter("libavcodec").size() == 1, qPrintable(ffmpeg.join(' ')));
    } else {
      QVERIFY2(ffmpeg.isEmpty(), qPrintable(ffmpeg.join(' ')));
    }
  }

  void withoutTheVideoModuleAVideoSaysWhyAndTheRestWorks_data() {
    QTest::addColumn<QByteArray>("module");  // beside the program; none when empty
    QTest::addColumn<QString>("reason");
    QTest::newRow("no module") << QByteArray() << "libemitrax_video.so is not installed";
    QTest::newRow("a module that does not load")
        << QByteArray("not a library") << "Cannot load library";
  }
  void withoutTheVideoModuleAVideoSaysWhyAndTheRestWorks() {
    QFETCH(QByteArray, module);
    QFETCH(QString, reason);
    // A copy of the program in a folder of its own, where it finds no module
    // (or a broken one), as when FFmpeg's libraries were not installed.
    QVERIFY(QDir().mkpath(Path("bin")));
    const QString program = Path("bin/emitrax");
    QVERIFY(QFile::copy(EMITRAX_EXECUTABLE, program));
    if (!module.isEmpty()) {
      QFile file(Path("bin/libemitrax_video.so"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(module);
    }
    const TRun video = Run(
        program, SmallPicture + QStringList{"--frame-count", "2", "--animation", Path("a.webm")},
        Headless());
    QCOMPARE(video.ExitCode, 1);
    QVERIFY2(video.Err.contains("Cannot write " + Path("a.webm") + ": MP4 and WebM need"),
             qPrintable(video.Err));
    QVERIFY2(video.Err.contains(reason), qPrintable(video.Err));
    QVERIFY2(video.Err.contains("PNG, SVG, PDF and GIF work without them"), qPrintable(video.Err));
    QVERIFY(!QFile::exists(Path("a.webm")));

    const TRun picture =
        Run(program, SmallPicture + QStringList{"--image", Path("a.png")}, Headless());
    QVERIFY2(picture.ExitCode == 0, qPrintable(picture.Err));
    QVERIFY(IsPng(Path("a.png")));
  }

  void aRunWithoutADesktopSessionPrintsNothingOfQts() {
    const TRun run =
        Run(EMITRAX_EXECUTABLE, SmallPicture + QStringList{"--image", Path("a.png")}, Headless());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QString());
    QVERIFY(IsPng(Path("a.png")));
  }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"

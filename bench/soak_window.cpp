// SPDX-License-Identifier: GPL-3.0-or-later
//
// Soak: runs the window's tick and repaint for a while and watches the
// resident memory, which must not grow once the first frames have allocated
// what a frame needs.
//
//   soak_window [seconds=600] [default|largest] [exports|sizes]
//
// "default" is the 200 x 40 model with the start-up layers; "largest" the
// 2000 x 200 model with every layer on and the zoomed view and pattern window
// shown. Prints the resident memory every 10 seconds; exits 1 when it ends
// more than 2 MiB above what it was after the first tenth of the run.
// With "exports", the window's Export Animation writes a 1920 x 1080 WebM of
// 150 frames at a third and at two thirds of the run; exits 1 when the
// private memory after an export stays more than 20 % above what it was
// before, or ends more than 20 % above the tenth of the run. Private, since
// the first video export maps FFmpeg's libraries for good (about 20 MiB of
// their code, counted as resident but shared and dropped by the system at
// need); what the program itself keeps is its private memory. With "sizes", a teacher
// switches models: every sixth of the run alternates between the 2000 x 200
// model and the scene's own; exits 1 when the memory back at the scene's own
// model stays more than 10 % above what it was before the first switch.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.h"
#include "ResidentMemory.h"
#include "TExportController.h"
#include "TMainWindow.h"
#include "TPatternWindow.h"
#include "TScene.h"
#include "TVideoModule.h"
#include "TZoomView.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TVideoModule::SearchFirst(EMITRAX_VIDEO_MODULE_FOLDER);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
  const bool largest = argc > 2 && std::strcmp(argv[2], "largest") == 0;
  const bool exports = argc > 3 && std::strcmp(argv[3], "exports") == 0;
  const bool sizes = argc > 3 && std::strcmp(argv[3], "sizes") == 0;
  QTemporaryDir exportFolder;

  TProgramState program;
  TMainWindow form(program);
  form.CreateRemainingDialogs();
  form.resize(1920, 1080 + 34 + form.menuBar()->sizeHint().height());
  form.show();
  form.OnPause();  // ticks are driven here, as fast as they go
  // The shared scenes: the default circle, or the largest model with every
  // layer on.
  const TScene* scene = FindScene(largest ? "largest" : "circle");
  if (scene == nullptr) Require(TStatus::Error("the soak's scene is missing"));
  Require(ApplyScene(*scene, program, form.Driver));
  form.OnReset();
  if (largest) {
    form.ZoomView->show();
    form.OnShowPowerPattern();
    QCoreApplication::processEvents();
    form.ZoomView->resize(960, 360);
  }
  const long before = ResidentKiB();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  double nextReport = 0.0;
  long settled = -1;
  long settledPrivate = -1;
  long peak = 0;
  long ticks = 0;
  int exportsDone = 0;
  bool exportKept = false;
  bool exportFailed = false;
  int sizeSwitches = 0;
  long beforeSwitches = 0;
  long backAtOwnSize = 0;
  const TModelSize ownSize{program.Field.GridPointsPerLine(), program.Field.GridLineCount(),
                           program.NodeInterval};
  for (;;) {
    form.OnTick();
    QCoreApplication::processEvents();
    ++ticks;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const long now = ResidentKiB();
    peak = std::max(peak, now);
    if (settled < 0 && elapsed >= seconds / 10.0) {
      settled = now;
      settledPrivate = ResidentAnonymousKiB();
    }
    if (elapsed >= nextReport) {
      std::printf("%7.1f s  %8ld ticks  resident %8.1f MiB\n", elapsed, ticks, now / 1024.0);
      std::fflush(stdout);
      nextReport += 10.0;
    }
    if (elapsed >= seconds) break;
    if (sizes && elapsed >= seconds * (sizeSwitches + 1) / 6.0) {
      ++sizeSwitches;
      const bool toLargest = sizeSwitches % 2 == 1;
      if (sizeSwitches == 1) beforeSwitches = now;
      const TModelSize size = toLargest ? TModelSize{2000, 200, 100} : ownSize;
      if (!form.ApplyModelSize(size)) return 2;
      for (int k = 0; k < 20; ++k) {
        form.OnTick();
        QCoreApplication::processEvents();
      }
      const long after = ResidentKiB();
      if (!toLargest) backAtOwnSize = std::max(backAtOwnSize, after);
      std::printf("switch %d to the %s model: resident %.1f MiB\n", sizeSwitches,
                  toLargest ? "2000 x 200" : "scene's own", after / 1024.0);
      std::fflush(stdout);
    }
    if (exports && exportsDone < 2 && elapsed >= seconds * (exportsDone + 1) / 3.0) {
      ++exportsDone;
      program.Export.WidthPx = 1920;
      program.Export.HeightPx = 1080;
      const long beforeExport = ResidentKiB();
      const long beforePrivate = ResidentAnonymousKiB();
      std::printf("before export %d: %.1f MiB private, %.1f MiB of mapped files\n", exportsDone,
                  ResidentAnonymousKiB() / 1024.0, ResidentFileKiB() / 1024.0);
      const TExporter::TResult result =
          form.Exporter->ExportAnimation(exportFolder.filePath("lecture.webm"),
                                         TExportController::TAnimationFormat::Video, 150, 0.0);
      QCoreApplication::processEvents();
      const long afterExport = ResidentKiB();
      peak = std::max(peak, afterExport);
      std::printf(
          "export %d (%s): resident %.1f MiB before, %.1f MiB after (%.1f MiB of it private, "
          "%.1f MiB of mapped files)\n",
          exportsDone, result.Ok() ? "written" : qPrintable(result.Message), beforeExport / 1024.0,
          afterExport / 1024.0, ResidentAnonymousKiB() / 1024.0, ResidentFileKiB() / 1024.0);
      std::fflush(stdout);
      exportFailed |= !result.Ok();
      exportKept |= ResidentAnonymousKiB() > beforePrivate * 1.2;
      program.Export.WidthPx = 0;
      program.Export.HeightPx = 0;
    }
  }
  const long end = ResidentKiB();
  if (settled < 0) settled = end;
  if (settledPrivate < 0) settledPrivate = ResidentAnonymousKiB();
  std::printf(
      "%s model: resident %.1f MiB before the first tick, %.1f MiB after a tenth of the run, "
      "%.1f MiB at the end (peak %.1f MiB), %ld ticks\n",
      largest ? "2000 x 200" : "default", before / 1024.0, settled / 1024.0, end / 1024.0,
      peak / 1024.0, ticks);
  // An export's encoder keeps a few MiB of tables for good: with exports
  // the bound is the 10 % a lecture can afford.
  const bool grew = exports ? ResidentAnonymousKiB() > settledPrivate * 1.2 : end - settled > 2048;
  std::printf("%s\n", grew ? "GROWS" : "steady");
  const bool sizeKept = sizes && backAtOwnSize > beforeSwitches * 1.1;
  if (sizeKept) std::printf("THE LARGER MODEL'S MEMORY STAYED\n");
  if (exportFailed) std::printf("AN EXPORT FAILED\n");
  if (exportKept) std::printf("AN EXPORT KEPT ITS MEMORY\n");
  return grew || exportKept || exportFailed || sizeKept ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TCommandLineRun.h"

#include <unistd.h>

#include <QSize>
#include <QString>
#include <chrono>
#include <ostream>
#include <sstream>

#include "TAtomicFile.h"
#include "TCommandLine.h"
#include "TExportBudget.h"
#include "TExportLength.h"
#include "TExporter.h"
#include "TGridCsv.h"
#include "TInterruption.h"
#include "TMainWindow.h"
#include "TPatternCsv.h"
#include "TPlotFrame.h"
#include "TProbeCsv.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TToolWindowTable.h"
#include "TUndulatorSetupDlg.h"
#include "TWaveSpeedWindow.h"
#include "TZoomView.h"

namespace {

// Exit code of a run refused before anything was written.
constexpr int RefusedExit = 2;

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

// "frame 12 of 211, 3 s" on one line of a terminal, redrawn at most a few
// times a second; nothing when stderr is a file or a pipe.
class TTerminalProgress {
 public:
  explicit TTerminalProgress(std::ostream& Err) : Err(Err), Shown(::isatty(STDERR_FILENO) == 1) {}
  ~TTerminalProgress() {
    if (Drawn) Err << "\n" << std::flush;
  }
  TTerminalProgress(const TTerminalProgress&) = delete;
  TTerminalProgress& operator=(const TTerminalProgress&) = delete;

  void Frame(int Done, int Total) {
    if (!Shown) return;
    const auto now = std::chrono::steady_clock::now();
    if (Done < Total && now - Last < std::chrono::milliseconds(200)) return;
    Last = now;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - Start).count();
    Err << "\rframe " << Done << " of " << Total << ", " << seconds << " s" << std::flush;
    Drawn = true;
  }

 private:
  std::ostream& Err;
  bool Shown;
  bool Drawn = false;
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point Last{};
};

}  // namespace

int TCommandLineRun::Export(const TCommandLine& Line, TProgramState& State,
                            TSimulationDriver& Driver, std::ostream& Out, std::ostream& Err) {
  const QSize plotSize(Line.PlotWidth(), Line.PlotHeight());
  State.AspectRatio = AspectRatio(plotSize.width(), plotSize.height());
  const bool animating = !Line.AnimationFile().empty() || !Line.FramesFolder().empty();

  // The defaults are one period of the path, capped as in the window; a
  // capped default is said, so that nobody waits for a period that is not
  // recorded.
  const int64_t period = TExportLength::PeriodTicks(State);
  const int32_t ticks = Line.Ticks().value_or(TExportLength::PictureTicks(State));
  const int32_t frames = Line.FrameCount().value_or(TExportLength::AnimationTicks(State));
  if (period > TExportLength::MaxTicks && (!Line.Ticks() || (animating && !Line.FrameCount()))) {
    Err << "emitrax: one period of this path is " << period << " ticks; without --ticks and "
        << "--frame-count the run uses at most " << TExportLength::MaxTicks << " ("
        << (Line.Ticks() ? "" : "--ticks " + std::to_string(ticks))
        << (!Line.Ticks() && animating && !Line.FrameCount() ? ", " : "")
        << (animating && !Line.FrameCount() ? "--frame-count " + std::to_string(frames) : "") << ")"
        << std::endl;
  }

  // Outputs that cannot fit are refused before the first tick.
  const auto refuse = [&Err](const TStatus& Status) {
    Err << "emitrax: " << Status.Message() << std::endl;
    return RefusedExit;
  };
  if (animating) {
    const bool gif = !Line.AnimationFile().empty();
    const int scale = gif ? 1 : Line.Scale();
    const uint64_t bytes =
        Line.AnimationIsVideo()
            ? TExportBudget::VideoBytes(frames, plotSize.width(), plotSize.height())
            : TExportBudget::AnimationBytes(frames, plotSize.width(), plotSize.height(), scale);
    const std::string what = std::to_string(frames) + " frames of " +
                             std::to_string(plotSize.width() * scale) + "x" +
                             std::to_string(plotSize.height() * scale) + " pixels";
    const TStatus fits =
        gif ? TExportBudget::Check("--animation", what, Line.AnimationFile(), false, bytes)
            : TExportBudget::Check("--frames", what, Line.FramesFolder(), true, bytes);
    if (!fits) return refuse(fits);
  }
  if (!Line.GridFile().empty()) {
    const TStatus fits = TExportBudget::Check(
        "--grid", "the grid table", Line.GridFile(), false,
        TExportBudget::GridBytes(State.Field.GridPointsPerLine(), State.Field.GridLineCount()));
    if (!fits) return refuse(fits);
  }

  TExporter exporter(State, plotSize);
  const auto tick = [&Driver] { Driver.Tick(); };
  const auto interrupted = [&Err] {
    Err << "emitrax: interrupted; the output being written was removed" << std::endl;
    return TInterruption::ExitCode();
  };
  // What the probes receive, tick by tick; written with the other tables.
  std::ostringstream probeRows;
  const bool probing = !Line.ProbeFile().empty();
  if (probing) TProbeCsv::WriteHeader(probeRows, State.Probes);
  for (int32_t k = 0; k < ticks; ++k) {
    if (TInterruption::Requested()) return interrupted();
    tick();
    if (probing) TProbeCsv::WriteRow(probeRows, State.ElapsedTicks, State.Field, State.Probes);
  }

  // A vector picture too large to write is refused before any output.
  const TCommandLine::TImageFormat format = Line.ImageFormat();
  if (format == TCommandLine::TImageFormat::Svg || format == TCommandLine::TImageFormat::Pdf) {
    if (const QString refused = exporter.CheckVectorSize(Q(Line.ImageFile())); !refused.isEmpty()) {
      return refuse(TStatus::Error("option --image: " + refused.toStdString()));
    }
  }

  bool ok = true;
  // Each line is flushed at once: a pipe reading it sees what was written
  // even when the run is stopped afterwards.
  const auto report = [&](const std::string& File, const TExporter::TResult& Result) {
    if (TInterruption::Requested()) return false;
    if (Result.Ok()) {
      Out << "wrote " << File << std::endl;
    } else {
      Err << "emitrax: " << Result.Message.toStdString() << std::endl;
      ok = false;
    }
    return true;
  };
  const auto reportStatus = [&](const std::string& File, const TStatus& Status) {
    return report(File, Status
                            ? TExporter::TResult{}
                            : TExporter::TResult{TExporter::TOutcome::Failed, Q(Status.Message())});
  };

  if (!Line.ImageFile().empty() &&
      !report(Line.ImageFile(), exporter.SaveImage(Q(Line.ImageFile()), Line.Scale()))) {
    return interrupted();
  }
  if (!Line.GridFile().empty() &&
      !reportStatus(Line.GridFile(),
                    TAtomicFile::Write(Line.GridFile(), [&State](std::ostream& File) {
                      TGridCsv::Write(File, State.Field);
                    }))) {
    return interrupted();
  }
  if (probing &&
      !reportStatus(Line.ProbeFile(),
                    TAtomicFile::Write(Line.ProbeFile(), [&probeRows](std::ostream& File) {
                      File << probeRows.str();
                    }))) {
    return interrupted();
  }
  if (!Line.PatternFile().empty() &&
      !reportStatus(Line.PatternFile(),
                    TAtomicFile::Write(Line.PatternFile(), [&Driver](std::ostream& File) {
                      TPatternCsv::Write(File, Driver.Velocity(), Driver.Acceleration());
                    }))) {
    return interrupted();
  }
  if (animating) {
    TExporter::TResult result;
    {
      // The progress line ends before the result is reported.
      TTerminalProgress progress(Err);
      const auto onFrame = [&progress](int Done, int Total) {
        progress.Frame(Done, Total);
        return !TInterruption::Requested();
      };
      const double rate =
          Line.FramesPerSecond().value_or(TExporter::FramesPerSecond(State.Run.TimerInterval));
      const QString file = Q(Line.AnimationFile());
      if (Line.AnimationFile().empty()) {
        result = exporter.SaveFrames(Q(Line.FramesFolder()), frames, Line.Scale(), tick, onFrame);
      } else if (Line.AnimationIsVideo()) {
        result = exporter.SaveVideo(file, frames, rate, tick, onFrame);
      } else {
        result = exporter.SaveGif(file, frames, rate, tick, onFrame);
      }
    }
    const std::string name =
        !Line.AnimationFile().empty() ? Line.AnimationFile() : Line.FramesFolder();
    if (!report(name, result)) return interrupted();
  }
  return ok ? 0 : 1;
}
void TCommandLineRun::ApplyToWindow(const TCommandLine& Line, TMainWindow& Form) {
  TMainMenu& menu = *Form.Menu;
  // The views the options (or a setup) ask for, on the frame the window
  // has just been given.
  Form.FieldChart->ShowView(Form.State.View);
  Form.ZoomView->ShowZoomFactor();
  Form.SchemeGroup->Check(menu.SchemeItem(Form.State.ColourScheme));
  const std::string preset = Line.SizePreset();
  if (Line.SizeOverridden()) {
    Form.ModelSizeGroup->Check(menu.CustomModelAction);
  } else if (preset == "small") {
    Form.ModelSizeGroup->Check(menu.SmallModelAction);
  } else if (preset == "large") {
    Form.ModelSizeGroup->Check(menu.LargeModelAction);
  }
  if (const std::optional<int32_t> interval = Line.Interval()) {
    // Through the wave-speed slider, so that it shows the speed in force.
    Form.WaveSpeedWindow->ShowInterval(*interval);
  }
  // The undulator calculator shows the parameters the options set.
  Form.UndulatorSetupDlg->ShowParameters();
  // The auxiliary windows --window names, the zoomed view already open.
  Form.ToolWindows->Apply(Form.State.ToolWindows);
  const TTrajectoryKind kind = Line.TrajectoryKind();
  if (IsPresetKind(kind)) {
    if (TStatus built = Form.Driver.SelectTrajectory(kind); !built) {
      Form.ShowError(QString::fromStdString(built.Message()));
      return;
    }
    Form.TrajectoryGroup->Check(menu.TrajectoryItem(kind));
    Form.OnReset();
  }
}

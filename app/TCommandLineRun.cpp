#include "TCommandLineRun.h"

#include <QSize>
#include <QString>
#include <ostream>

#include "TAtomicFile.h"
#include "TCommandLine.h"
#include "TExportLength.h"
#include "TExporter.h"
#include "TGridCsv.h"
#include "TMainWindow.h"
#include "TPatternCsv.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TUndulatorSetupDlg.h"
#include "TWaveSpeedWindow.h"

namespace {

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

}  // namespace

int TCommandLineRun::Export(const TCommandLine& Line, TProgramState& State,
                            TSimulationDriver& Driver, std::ostream& Out, std::ostream& Err) {
  const QSize plotSize(Line.PlotWidth(), Line.PlotHeight());
  State.AspectRatio =
      static_cast<double>(plotSize.height()) / static_cast<double>(plotSize.width());
  TExporter exporter(State, plotSize);
  const auto tick = [&Driver] { Driver.Tick(); };
  bool ok = true;
  const auto report = [&](const std::string& File, const TExporter::TResult& Result) {
    if (Result.Ok()) {
      Out << "wrote " << File << "\n";
    } else {
      Err << "emitrax: " << Result.Message.toStdString() << "\n";
      ok = false;
    }
  };
  const auto reportStatus = [&](const std::string& File, const TStatus& Status) {
    report(File, Status ? TExporter::TResult{}
                        : TExporter::TResult{TExporter::TOutcome::Failed, Q(Status.Message())});
  };

  const int32_t ticks = Line.Ticks().value_or(TExportLength::PictureTicks(State));
  for (int32_t k = 0; k < ticks; ++k) tick();

  if (!Line.ImageFile().empty()) {
    report(Line.ImageFile(), exporter.SaveImage(Q(Line.ImageFile()), Line.Scale()));
  }
  if (!Line.GridFile().empty()) {
    reportStatus(Line.GridFile(), TAtomicFile::Write(Line.GridFile(), [&State](std::ostream& File) {
                   TGridCsv::Write(File, State.Field);
                 }));
  }
  if (!Line.PatternFile().empty()) {
    reportStatus(Line.PatternFile(),
                 TAtomicFile::Write(Line.PatternFile(), [&Driver](std::ostream& File) {
                   TPatternCsv::Write(File, Driver.Velocity(), Driver.Acceleration());
                 }));
  }
  const int32_t frames = Line.FrameCount().value_or(TExportLength::AnimationTicks(State));
  if (!Line.AnimationFile().empty()) {
    report(Line.AnimationFile(),
           exporter.SaveGif(Q(Line.AnimationFile()), frames, State.Run.TimerInterval, tick));
  } else if (!Line.FramesFolder().empty()) {
    report(Line.FramesFolder(),
           exporter.SaveFrames(Q(Line.FramesFolder()), frames, Line.Scale(), tick));
  }
  return ok ? 0 : 1;
}

void TCommandLineRun::ApplyToWindow(const TCommandLine& Line, TMainWindow& Form) {
  TMainMenu& menu = *Form.Menu;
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

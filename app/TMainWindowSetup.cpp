// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saving and opening set-ups: the whole set-up of a lecture's picture in a
// small text file of command-line options (TSetupFile).
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include "ShownText.h"
#include "TCommandLine.h"
#include "TFieldChart.h"
#include "TLecturePlayer.h"
#include "TMainMenu.h"
#include "TMainWindow.h"
#include "TMenuRadioGroup.h"
#include "TSetupFile.h"
#include "TStatusReadouts.h"
#include "TToolWindowTable.h"
#include "TUndulatorSetupDlg.h"
#include "TWaveSpeedWindow.h"
#include "TZoomView.h"

namespace {

QString SetupFilter() {
  return QCoreApplication::translate("TMainWindow", "Emitrax setups (*%1);;All files (*)")
      .arg(TSetupFile::Extension);
}

}  // namespace

void TMainWindow::OnSaveSetup() {
  // The dialog proposes a name with the set-up files' extension, which a
  // file manager needs to open the file with this program again.
  const QString proposed =
      tr("setup", "proposed name of a saved set-up file") + TSetupFile::Extension;
  QString file = QFileDialog::getSaveFileName(this, tr("Save Setup"), proposed, SetupFilter());
  if (file.isEmpty()) return;
  if (QFileInfo(file).suffix().isEmpty()) file += TSetupFile::Extension;
  SaveSetup(file);
}

void TMainWindow::OnOpenSetup() {
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Open Setup"), QString(), SetupFilter());
  if (!file.isEmpty()) OpenSetup(file);
}

void TMainWindow::OnOpenLecture() {
  // One dialog for both kinds: a set-up file opens its folder's lecture at
  // that file, any other file is read as a list of set-ups.
  const QString file = QFileDialog::getOpenFileName(
      this, tr("Open Lecture"), QString(),
      tr("Set-ups of a lecture's folder, or a list of set-ups (*%1 *.txt);;All files (*)")
          .arg(TSetupFile::Extension));
  if (!file.isEmpty()) OpenLecture(file);
}

bool TMainWindow::OpenLecture(const QString& Path) {
  if (Lecture == nullptr) {
    auto* indicator = new QLabel(this);
    indicator->setObjectName("LectureIndicator");
    statusBar()->addPermanentWidget(indicator);
    Lecture = new TLecturePlayer([this](const QString& File) { return OpenSetup(File); },
                                 Menu->NextSetupAction, Menu->PreviousSetupAction, indicator, this);
  }
  if (TStatus opened = Lecture->Open(Path); !opened) {
    ShowError(QString::fromStdString(opened.Message()));
    return false;
  }
  return true;
}

bool TMainWindow::SaveSetup(const QString& File) {
  State.View = FieldChart->View();
  State.ToolWindows = ToolWindows->Read();
  if (TStatus written = TSetupFile::Write(File.toStdString(), State); !written) {
    ShowError(QString::fromStdString(written.Message()));
    return false;
  }
  return true;
}

bool TMainWindow::OpenSetup(const QString& File) {
  const TSetupFile::TParsed setup = TSetupFile::Read(File.toStdString());
  if (!setup.Status) {
    ShowError(QString::fromStdString(setup.Status.Message()));
    return false;
  }
  TCommandLine line = TCommandLine::Parse(setup.Args);
  // A refusal names the file and the lines it concerns.
  line.NoteSetup(QuotedText(File.toStdString()), setup.LineOf);
  if (TStatus applied = TSetupFile::Apply(line, State, Driver); !applied) {
    ShowError(QString::fromStdString(applied.Message()));
    return false;
  }
  ShowSetup();
  // The windows it names open, move or close; the others stay as they are.
  ToolWindows->Apply(State.ToolWindows);
  return true;
}

void TMainWindow::ShowSetup() {
  // The model-size item that names the grid: a preset, the start-up size
  // (which the design files under "Medium"), or Custom.
  const TModelSize size{State.PointsPerLine, State.LineCount, State.NodeInterval};
  const TProgramState start;
  if (size == SmallModel) {
    ModelSizeGroup->Check(Menu->SmallModelAction);
  } else if (size == LargeModel) {
    ModelSizeGroup->Check(Menu->LargeModelAction);
  } else if (size == MediumModel ||
             size == TModelSize{start.PointsPerLine, start.LineCount, start.NodeInterval}) {
    ModelSizeGroup->Check(Menu->MediumModelAction);
  } else {
    ModelSizeGroup->Check(Menu->CustomModelAction);
  }
  TrajectoryGroup->Check(Menu->TrajectoryItem(State.TrajectoryKind));
  SchemeGroup->Check(Menu->SchemeItem(State.ColourScheme));
  FieldStrengthGroup->Check(Menu->FieldStrengthItem(State.Layers.FieldStrength));
  Menu->FieldLinesAction->setChecked(State.Layers.ShowEFieldLines);
  Menu->WavefrontsAction->setChecked(State.Layers.ShowWavefront);
  Menu->NodePointsAction->setChecked(State.Layers.ShowNodePoints);
  Menu->PresentationAction->setChecked(State.Presentation);
  Menu->MotionArrowsAction->setChecked(State.Layers.ShowMotionArrows);
  Menu->ScaleBarAction->setChecked(State.Layers.ShowScaleBar);
  Readouts->SetLarge(State.Presentation);
  WaveSpeedWindow->ShowInterval(State.Run.TimerInterval);
  UndulatorSetupDlg->ShowParameters();
  ZoomView->ShowZoomFactor();
  FieldChart->ShowView(State.View);
  OnReset();
}

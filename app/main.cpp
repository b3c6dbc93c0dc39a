// SPDX-License-Identifier: GPL-3.0-or-later
//
// Emitrax: the electric field lines of a moving point charge and the
// radiation that its acceleration sends out.
//
// Without arguments it starts the window; with a set-up file alone (as a file
// manager passes it) the window opens with that set-up. Options set the
// program state as the dialogs do; output options (--image, --animation,
// --frames, --grid, --pattern) write files and end without a window. See
// --help.
#include <QApplication>
#include <QLocale>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "EmitraxVersion.h"
#include "TCommandLine.h"
#include "TCommandLineRun.h"
#include "TDesktopIdentity.h"
#include "TInterruption.h"
#include "TMainWindow.h"
#include "TOptionTable.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TUiLanguage.h"
#include "TVolatileSettings.h"

namespace {

// Exit code of a refused command line; nothing has been written then.
constexpr int RefusedExit = 2;

// Qt's own notes during a run without a window ("XDG_RUNTIME_DIR not set",
// a font not found) say nothing about the outputs: every line the run
// prints is the program's. Qt's errors still reach the user, as ours.
void ExportMessage(QtMsgType Type, const QMessageLogContext& /*Context*/, const QString& Text) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg) {
    std::cerr << "emitrax: " << Text.toLocal8Bit().constData() << std::endl;
  }
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Qt's messages, less the one it prints on every start without a session
// (as root, over ssh, in CI): that XDG_RUNTIME_DIR is not set and a folder in
// /tmp serves instead. That fallback is all the program needs.
QtMessageHandler QtHandler = nullptr;
void WithoutRuntimeFolderNotice(QtMsgType Type, const QMessageLogContext& Context,
                                const QString& Text) {
  if (Type == QtWarningMsg && Text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  QtHandler(Type, Context, Text);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Ctrl+C is seen from the first input read on (a set-up file on a slow
  // disk): the run stops with 128 + the signal instead of dying mid-way.
  TInterruption::Install();
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<std::string> document = TCommandLine::DocumentOf(args);
  if (document) args.clear();
  const TCommandLine line = TCommandLine::ParseWithSetup(args);
  if (TInterruption::Requested()) return TInterruption::ExitCode();
  switch (line.Action()) {
    case TCommandLine::TAction::Help:
      std::cout << TOptionTable::HelpText();
      return 0;
    case TCommandLine::TAction::Version:
      std::cout << "Emitrax " << EmitraxVersion::Number << "\n" << EmitraxVersion::LicenceText;
      return 0;
    case TCommandLine::TAction::Error:
      std::cerr << "emitrax: " << line.ErrorText() << "\n";
      return RefusedExit;
    case TCommandLine::TAction::Window:
    case TCommandLine::TAction::Export:
      break;
  }
  const bool exporting = line.Action() == TCommandLine::TAction::Export;
  // A stopped run removes the files it was writing; the window ends the
  // default way.
  if (!exporting) TInterruption::Uninstall();

  // Every start begins from the built-in defaults; the state exists before
  // any window. The options are checked and applied before anything runs.
  TProgramState state;
  TSimulationDriver driver(state);
  if (line.HasOptions()) {
    if (TStatus outputs = line.CheckOutputs(); !outputs) {
      std::cerr << "emitrax: " << outputs.Message() << "\n";
      return RefusedExit;
    }
    if (TStatus applied = line.Apply(state, driver); !applied) {
      std::cerr << "emitrax: " << applied.Message() << "\n";
      return RefusedExit;
    }
  }

  // The window needs a screen; say so instead of letting Qt abort.
  if (!exporting && !HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::cerr << "emitrax: there is no display for the window (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); an output option such as --image FILE.png writes "
                 "files without one (see --help)\n";
    return RefusedExit;
  }

  // Exports need no screen: without a display, Qt's offscreen platform (an
  // explicit QT_QPA_PLATFORM is respected).
  if (exporting && !HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // A run without a window prints only its own lines; the window passes
  // Qt's messages on, less the runtime-folder notice.
  if (exporting) {
    qInstallMessageHandler(ExportMessage);
  } else {
    QtHandler = qInstallMessageHandler(WithoutRuntimeFolderNotice);
  }
  // Qt sees no argument of ours: they are all parsed above.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("Emitrax");
  TDesktopIdentity::Install();
  if (exporting) {
    const int code = TCommandLineRun::Export(line, state, driver, std::cout, std::cerr);
    return TInterruption::Requested() ? TInterruption::ExitCode() : code;
  }

  // The file dialogs' history lives as long as the program.
  const TVolatileSettings settings;
  // The window speaks the system's language (LANGUAGE, LC_ALL, LC_MESSAGES,
  // LANG); the command line above and the exports stay in English.
  TUiLanguage::Install(QLocale::system().uiLanguages());
  auto* form = new TMainWindow(state);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->showMaximized();
  if (!form->LoadFromState()) return 0;
  form->CreateRemainingDialogs();
  if (line.HasOptions()) TCommandLineRun::ApplyToWindow(line, *form);
  // A file it cannot use is shown, and the window keeps the default set-up.
  if (document) form->OpenSetup(QString::fromLocal8Bit(document->c_str()));
  if (const std::string lecture = line.LectureFolder(); !lecture.empty()) {
    form->OpenLecture(QString::fromLocal8Bit(lecture.c_str()));
  }
  return QApplication::exec();
}

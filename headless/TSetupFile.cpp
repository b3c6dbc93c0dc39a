// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSetupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#include "ShownText.h"
#include "TAtomicFile.h"
#include "TCommandLine.h"
#include "TOptionTable.h"
#include "ValueText.h"

namespace {

using TKind = TOptionTable::TKind;

// The options of a set-up that are not trajectory parameters, in the order
// a saved file lists them. Outputs, run lengths, sizes of pictures and
// --setup itself are no part of a set-up.
constexpr const char* SetupOptions[] = {
    "--size",
    "--points",
    "--lines",
    "--node-interval",
    "--trajectory",
    "--no-aberration",
    "--no-thomas-precession",
    "--no-track-emission",
    "--start",
    "--no-field-lines",
    "--wavefronts",
    "--node-points",
    "--field-strength",
    "--presentation",
    "--resolution",
    "--plot-zoom",
    "--plot-x",
    "--plot-y",
    "--zoom-factor",
    "--zoom-tracking",
    "--scheme",
    "--scale-unit",
    "--interval",
    "--probe",
    "--window",
};

}  // namespace

bool TSetupFile::IsSetupOption(const std::string& Name) {
  const TOptionTable::TOption* option = TOptionTable::Find(Name);
  if (option == nullptr) return false;
  if (option->Owner) return true;  // a trajectory's parameter
  return std::find(std::begin(SetupOptions), std::end(SetupOptions), Name) !=
         std::end(SetupOptions);
}

std::string TSetupFile::Text(const TProgramState& State) {
  std::ostringstream out;
  out << "# Emitrax setup: command-line options, one per line (emitrax --help explains them).\n"
         "# Open it with File > Open Setup... or start with: emitrax --setup FILE\n";
  out << "--points " << State.PointsPerLine << "\n--lines " << State.LineCount
      << "\n--node-interval " << State.NodeInterval << "\n";
  const TTrajectoryKind kind = State.TrajectoryKind;
  out << "--trajectory " << TOptionTable::TrajectoryWord(kind) << "\n";
  // Every parameter of the chosen trajectory, through the fields its rows
  // name. The undulator's K is derived from the amplitude on reading, so the
  // amplitude row stands for both.
  for (const TOptionTable::TOption& option : TOptionTable::Options()) {
    if (!option.Owner || *option.Owner != kind) continue;
    if (option.RealValue != nullptr)
      out << option.Name << " " << ExactValueText(option.RealValue(State)) << "\n";
    if (option.IntValue != nullptr) out << option.Name << " " << option.IntValue(State) << "\n";
  }
  // A switch is written when it is off (or, for the layers off at start,
  // on): loading starts from the start-up switches.
  const TProgramState start;
  const std::pair<bool, const char*> switches[] = {
      {State.LightAberration != start.LightAberration, "--no-aberration"},
      {State.ThomasPrecession != start.ThomasPrecession, "--no-thomas-precession"},
      {State.TrackEmissionPoint != start.TrackEmissionPoint, "--no-track-emission"},
      {State.Layers.ShowEFieldLines != start.Layers.ShowEFieldLines, "--no-field-lines"},
      {State.Layers.ShowWavefront != start.Layers.ShowWavefront, "--wavefronts"},
      {State.Layers.ShowNodePoints != start.Layers.ShowNodePoints, "--node-points"},
      {State.Presentation != start.Presentation, "--presentation"},
  };
  for (const auto& [differs, name] : switches) {
    if (differs) out << name << "\n";
  }
  if (State.Layers.FieldStrength != TFieldStrength::Off) {
    out << "--field-strength " << TOptionTable::FieldStrengthWord(State.Layers.FieldStrength)
        << "\n";
  }
  out << "--start " << TOptionTable::StartWord(State.StartOnPath) << "\n";
  // The views within the bounds a setup accepts, so that every saved file
  // opens again.
  const auto zoom = [](double Value) {
    return ExactValueText(
        std::clamp(Value, TProgramState::ViewZoomMin, TProgramState::ViewZoomMax));
  };
  const auto centre = [](double Value) {
    return ExactValueText(
        std::clamp(Value, -TProgramState::ViewCentreMax, TProgramState::ViewCentreMax));
  };
  out << "--resolution " << State.MaxPiecePx << "\n--plot-zoom " << zoom(State.View.Zoom)
      << "\n--plot-x " << centre(State.View.CentreX) << "\n--plot-y " << centre(State.View.CentreY)
      << "\n--zoom-factor " << zoom(State.ZoomFactor) << "\n--zoom-tracking "
      << TOptionTable::TrackingWord(State.ZoomTracking) << "\n--scheme "
      << TOptionTable::SchemeWord(State.ColourScheme) << "\n--scale-unit "
      << TScaleUnit::ExactText(State.ScaleUnit.MetresPerUnit) << "\n--interval "
      << State.Run.TimerInterval << "\n";
  for (const TVector2D p : State.Probes)
    out << "--probe " << ExactValueText(p.X) << "," << ExactValueText(p.Y) << "\n";
  for (const TToolWindowEntry& window : State.ToolWindows)
    out << "--window " << TToolWindows::Text(window) << "\n";
  return out.str();
}

TSetupFile::TParsed TSetupFile::Parse(const std::string& Text) {
  TParsed parsed;
  const auto refuse = [&parsed](size_t Line, const std::string& Why) {
    parsed.Status = TStatus::Error("line " + std::to_string(Line) + ": " + Why);
    parsed.Args.clear();
    return parsed;
  };
  std::map<std::string, size_t>& seen = parsed.LineOf;
  // Editors on Windows start a UTF-8 file with a byte-order mark; it is no
  // part of the first line. CR of CRLF line ends goes with the blanks.
  const std::string bom = "\xEF\xBB\xBF";
  std::istringstream lines(Text.rfind(bom, 0) == 0 ? Text.substr(bom.size()) : Text);
  size_t number = 0;
  std::vector<size_t> argLines;  // the line of each argument
  for (std::string raw; std::getline(lines, raw);) {
    ++number;
    const std::string line = TrimmedText(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("--", 0) != 0) {
      return refuse(number, QuotedText(line) +
                                " is not an option; a setup has one option per line, such as "
                                "--circle-radius 0.5");
    }
    // "--name value" or "--name=value"
    const size_t end = line.find_first_of(" \t=");
    const std::string name = line.substr(0, end);
    const std::string value =
        end == std::string::npos ? std::string() : TrimmedText(line.substr(end + 1));
    if (TOptionTable::Find(name) != nullptr && !IsSetupOption(name)) {
      return refuse(number,
                    "option " + name +
                        " is not part of a setup: a setup holds the trajectory, model, "
                        "switches, layers, views, colour scheme and wave speed, not outputs");
    }
    if (std::string problem = TCommandLine::ProblemWith(name, value); !problem.empty()) {
      return refuse(number, problem);
    }
    const TOptionTable::TOption* option = TOptionTable::Find(name);
    const bool repeatable =
        option != nullptr && (option->Kind == TKind::Point || option->Kind == TKind::Window);
    if (const auto first = seen.find(name); first != seen.end() && !repeatable) {
      return refuse(number, "option " + name + " is given twice (first on line " +
                                std::to_string(first->second) + ")");
    }
    if (seen.count(name) == 0) seen[name] = number;
    parsed.Args.push_back(value.empty() ? name : name + "=" + value);
    argLines.push_back(number);
  }
  // The combination, as the command line judges it. The line blamed is the
  // first whose option makes the lines before it contradict.
  const TCommandLine combined = TCommandLine::Parse(parsed.Args);
  if (combined.Action() == TCommandLine::TAction::Error) {
    std::vector<std::string> first;
    for (const std::string& arg : parsed.Args) {
      first.push_back(arg);
      if (TCommandLine::Parse(first).Action() == TCommandLine::TAction::Error) break;
    }
    return refuse(argLines[first.size() - 1], combined.ErrorText());
  }
  return parsed;
}

TSetupFile::TParsed TSetupFile::Read(const std::string& Path) {
  const std::string head = QuotedText(Path) + ": ";
  TParsed failed;
  // Without waiting: opening a pipe (FIFO) would otherwise block until a
  // writer comes, which may be never. Only a regular file is read.
  const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    failed.Status = TStatus::Error(head + "cannot be opened (" + std::strerror(errno) + ")");
    return failed;
  }
  struct stat info {};
  std::string kind;
  if (::fstat(fd, &info) != 0) {
    kind = std::string("cannot be read (") + std::strerror(errno) + ")";
  } else if (S_ISDIR(info.st_mode)) {
    kind = "is a folder, not a setup file";
  } else if (S_ISFIFO(info.st_mode)) {
    kind = "is a pipe (FIFO), not a setup file";
  } else if (!S_ISREG(info.st_mode)) {
    kind = "is a device or socket, not a setup file";
  }
  std::string text(MaxBytes + 1, '\0');
  size_t size = 0;
  while (kind.empty() && size < text.size()) {
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) kind = std::string("cannot be read (") + std::strerror(errno) + ")";
    if (n > 0) size += static_cast<size_t>(n);
  }
  ::close(fd);
  if (kind.empty() && size > MaxBytes) {
    kind = "is too large for a setup (more than " + std::to_string(MaxBytes / 1024) + " KiB)";
  }
  if (!kind.empty()) {
    failed.Status = TStatus::Error(head + kind);
    return failed;
  }
  text.resize(size);
  TParsed parsed = Parse(text);
  if (!parsed.Status) parsed.Status = TStatus::Error(head + parsed.Status.Message());
  return parsed;
}

namespace {

// The set-up's values of State back at the start-up's: the physical and
// layer switches, the views, and the parameters of the trajectory Kind.
// The trajectory itself becomes the mouse for the moment, so that a model
// size applied before the new path is built is not judged by the old path.
void StartFromDefaults(TProgramState& State, TTrajectoryKind Kind) {
  const TProgramState start;
  State.LightAberration = start.LightAberration;
  State.ThomasPrecession = start.ThomasPrecession;
  State.TrackEmissionPoint = start.TrackEmissionPoint;
  State.StartOnPath = start.StartOnPath;
  State.Layers = start.Layers;
  State.Presentation = start.Presentation;
  State.MaxPiecePx = start.MaxPiecePx;
  State.View = start.View;
  State.ZoomFactor = start.ZoomFactor;
  State.ZoomTracking = start.ZoomTracking;
  State.ColourScheme = start.ColourScheme;
  State.ScaleUnit = start.ScaleUnit;
  // A set-up that names no window leaves the windows as they are.
  State.ToolWindows.clear();
  for (const TOptionTable::TOption& option : TOptionTable::Options()) {
    if (!option.Owner || *option.Owner != Kind) continue;
    if (option.RealParam != nullptr) *option.RealParam(State) = option.RealValue(start);
    if (option.IntParam != nullptr) *option.IntParam(State) = option.IntValue(start);
  }
  if (Kind == TTrajectoryKind::Undulator) State.Presets.Undulator = start.Presets.Undulator;
  State.TrajectoryKind = TTrajectoryKind::Mouse;
}

}  // namespace

TStatus TSetupFile::Apply(const TCommandLine& Line, TProgramState& State,
                          TSimulationDriver& Driver) {
  const TTrajectoryKind kind = Line.TrajectoryKind();
  {
    TProgramState scratch;
    scratch.Presets = State.Presets;
    scratch.PointsPerLine = State.PointsPerLine;
    scratch.LineCount = State.LineCount;
    scratch.NodeInterval = State.NodeInterval;
    TSimulationDriver scratchDriver(scratch);
    StartFromDefaults(scratch, kind);
    if (TStatus tried = Line.Apply(scratch, scratchDriver); !tried) return tried;
  }
  StartFromDefaults(State, kind);
  return Line.Apply(State, Driver);
}

TStatus TSetupFile::Write(const std::string& Path, const TProgramState& State) {
  const std::string text = Text(State);
  return TAtomicFile::Write(Path, [&text](std::ostream& out) { out << text; });
}

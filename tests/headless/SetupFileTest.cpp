// SPDX-License-Identifier: GPL-3.0-or-later
//
// Setup files: a saved set-up opens to the same state, a bad file is refused
// with its line and changes nothing, and --setup combines a file with the
// command line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "FileText.h"
#include "ShownText.h"
#include "TCommandLine.h"
#include "TOptionTable.h"
#include "TSetupFile.h"

namespace {

// What a setup holds, field by field, so that a field the file forgets
// shows as a difference.
struct TSetupFields {
  int32_t Points, Lines, Interval;
  TTrajectoryKind Kind;
  TTrajectoryParams Presets;
  bool Aberration, Precession, Track, StartOnPath, FieldLines, Wavefronts, NodePoints;
  int32_t Resolution, TimerInterval;
  TPlotView View;
  double ZoomFactor;
  TZoomTracking Tracking;
  TColourScheme Scheme;
  TFieldStrength Strength;
  double ScaleM;
  int32_t GridRows, GridColumns;
  std::vector<TToolWindowEntry> Windows;
};

TSetupFields Fields(const TProgramState& s) {
  return {s.PointsPerLine,
          s.LineCount,
          s.NodeInterval,
          s.TrajectoryKind,
          s.Presets,
          s.LightAberration,
          s.ThomasPrecession,
          s.TrackEmissionPoint,
          s.StartOnPath,
          s.Layers.ShowEFieldLines,
          s.Layers.ShowWavefront,
          s.Layers.ShowNodePoints,
          s.MaxPiecePx,
          s.Run.TimerInterval,
          s.View,
          s.ZoomFactor,
          s.ZoomTracking,
          s.ColourScheme,
          s.Layers.FieldStrength,
          s.ScaleUnit.MetresPerUnit,
          s.Field.GridPointsPerLine(),
          s.Field.GridLineCount(),
          s.ToolWindows};
}

void ExpectSame(const TSetupFields& a, const TSetupFields& b) {
  EXPECT_EQ(a.Points, b.Points);
  EXPECT_EQ(a.Lines, b.Lines);
  EXPECT_EQ(a.Interval, b.Interval);
  EXPECT_EQ(a.Kind, b.Kind);
  // Every parameter row of the trajectory, read through the row; the other
  // trajectories' parameters are no part of the set-up.
  for (const TOptionTable::TOption& option : TOptionTable::Options()) {
    if (!option.Owner || *option.Owner != a.Kind) continue;
    TProgramState sa, sb;
    sa.Presets = a.Presets;
    sb.Presets = b.Presets;
    if (option.RealValue != nullptr) {
      EXPECT_EQ(option.RealValue(sa), option.RealValue(sb)) << option.Name;
    } else if (option.IntValue != nullptr) {
      EXPECT_EQ(option.IntValue(sa), option.IntValue(sb)) << option.Name;
    }
  }
  // K is derived again from the stored wiggle, to the last bits.
  EXPECT_NEAR(a.Presets.Undulator.K, b.Presets.Undulator.K, 1e-12 * a.Presets.Undulator.K);
  EXPECT_EQ(a.Aberration, b.Aberration);
  EXPECT_EQ(a.Precession, b.Precession);
  EXPECT_EQ(a.Track, b.Track);
  EXPECT_EQ(a.StartOnPath, b.StartOnPath);
  EXPECT_EQ(a.FieldLines, b.FieldLines);
  EXPECT_EQ(a.Wavefronts, b.Wavefronts);
  EXPECT_EQ(a.NodePoints, b.NodePoints);
  EXPECT_EQ(a.Resolution, b.Resolution);
  EXPECT_EQ(a.TimerInterval, b.TimerInterval);
  EXPECT_TRUE(a.View == b.View);
  EXPECT_EQ(a.ZoomFactor, b.ZoomFactor);
  EXPECT_EQ(a.Tracking, b.Tracking);
  EXPECT_EQ(a.Scheme, b.Scheme);
  EXPECT_EQ(a.Strength, b.Strength);
  EXPECT_EQ(a.ScaleM, b.ScaleM);
  // The calculator's field follows the scale: the same metres again.
  EXPECT_NEAR(a.Presets.Undulator.PeakField, b.Presets.Undulator.PeakField,
              1e-12 * a.Presets.Undulator.PeakField);
  EXPECT_EQ(a.GridRows, b.GridRows);
  EXPECT_EQ(a.GridColumns, b.GridColumns);
  EXPECT_TRUE(a.Windows == b.Windows);
}

// A program state with a driver, as the window has them.
struct TProgram {
  TProgramState State;
  TSimulationDriver Driver{State};
  TProgram() {
    EXPECT_TRUE(Driver.ChangeModelSize(State.PointsPerLine, State.LineCount, State.NodeInterval));
    Driver.Reset();
  }
  TStatus Open(const std::string& Text) {
    const TSetupFile::TParsed parsed = TSetupFile::Parse(Text);
    if (!parsed.Status) return parsed.Status;
    return TSetupFile::Apply(TCommandLine::Parse(parsed.Args), State, Driver);
  }
};

// A file of its own under the system's temporary folder, removed at the end.
struct TempFile {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("emitrax-setup-" + std::to_string(::getpid()) + ".emitrax");
  ~TempFile() { std::filesystem::remove(path); }
};

TEST(SetupFile, OpensToTheStateItWasSavedFrom) {
  // Every trajectory with parameters away from the start-up values (reals
  // that need all their digits), with every switch and view changed.
  const std::vector<std::string> scenes[] = {
      {"--trajectory", "circle", "--circle-velocity", "0.7123456789", "--circle-radius", "0.31"},
      {"--trajectory", "line", "--line-velocity", "0.55", "--line-start", "-0.8", "--line-stop",
       "0.6"},
      {"--trajectory", "dipole", "--dipole-velocity", "0.3", "--dipole-amplitude", "0.07"},
      {"--trajectory", "racetrack", "--racetrack-velocity", "0.8", "--racetrack-radius", "0.2",
       "--racetrack-straight", "0.4"},
      {"--trajectory", "bending", "--bending-velocity", "0.95", "--bending-radius", "0.6",
       "--bending-angle", "45"},
      {"--trajectory", "undulator", "--undulator-beta", "0.97", "--undulator-periods", "4",
       "--undulator-k", "0.8"},
      {"--trajectory", "mouse"},
  };
  for (const auto& scene : scenes) {
    SCOPED_TRACE(scene[1]);
    TProgram saved;
    std::vector<std::string> args = scene;
    for (const char* more : {"--points",
                             "150",
                             "--lines",
                             "24",
                             "--node-interval",
                             "7",
                             "--no-aberration",
                             "--no-track-emission",
                             "--start",
                             "steady",
                             "--no-field-lines",
                             "--wavefronts",
                             "--node-points",
                             "--resolution",
                             "23",
                             "--interval",
                             "40",
                             "--plot-zoom",
                             "2.5",
                             "--plot-x",
                             "0.125",
                             "--plot-y",
                             "-0.3",
                             "--zoom-factor",
                             "3.75",
                             "--zoom-tracking",
                             "velocity",
                             "--scheme",
                             "light",
                             "--field-strength",
                             "radiation",
                             "--scale-unit",
                             "2.5cm",
                             "--window",
                             "pattern@-8,40,310x290",
                             "--window",
                             "zoom@closed"}) {
      args.push_back(more);
    }
    const TCommandLine line = TCommandLine::Parse(args);
    ASSERT_EQ(line.Action(), TCommandLine::TAction::Window) << line.ErrorText();
    ASSERT_TRUE(line.Apply(saved.State, saved.Driver));
    saved.State.ThomasPrecession = false;  // only its switch in the file says so

    TempFile file;
    ASSERT_TRUE(TSetupFile::Write(file.path.string(), saved.State));
    const TSetupFile::TParsed read = TSetupFile::Read(file.path.string());
    ASSERT_TRUE(read.Status) << read.Status.Message();

    // Opened by a program on other values entirely.
    TProgram opened;
    ASSERT_TRUE(TCommandLine::Parse({"--trajectory", "circle", "--circle-radius", "0.9",
                                     "--wavefronts", "--zoom-factor", "50", "--size", "large"})
                    .Apply(opened.State, opened.Driver));
    ASSERT_TRUE(TSetupFile::Apply(TCommandLine::Parse(read.Args), opened.State, opened.Driver));
    ExpectSame(Fields(opened.State), Fields(saved.State));
  }
}

TEST(SetupFile, LeftOutMeansTheStartUpValueExceptTheModelSize) {
  TProgram program;
  ASSERT_TRUE(
      program.Open("--points 120\n--lines 10\n--wavefronts\n--no-aberration\n"
                   "--trajectory circle\n--circle-radius 0.2\n--zoom-factor 4\n--start steady\n"
                   "--scale-unit 3mm\n"));
  EXPECT_EQ(program.State.ScaleUnit.MetresPerUnit, 0.003);
  // A file that says only the trajectory: every switch and view back at
  // the start-up's, the circle's other parameter too; the grid stays.
  ASSERT_TRUE(program.Open("# a comment\n\n  --trajectory=circle  \n--circle-velocity 0.5\n"));
  const TProgramState start;
  EXPECT_EQ(program.State.PointsPerLine, 120);
  EXPECT_EQ(program.State.LineCount, 10);
  EXPECT_EQ(program.State.Layers.ShowWavefront, start.Layers.ShowWavefront);
  EXPECT_EQ(program.State.LightAberration, start.LightAberration);
  EXPECT_EQ(program.State.StartOnPath, start.StartOnPath);
  EXPECT_EQ(program.State.ZoomFactor, start.ZoomFactor);
  EXPECT_EQ(program.State.ScaleUnit.MetresPerUnit, start.ScaleUnit.MetresPerUnit);
  EXPECT_EQ(program.State.Presets.Circle.Radius, start.Presets.Circle.Radius);
  EXPECT_EQ(program.State.Presets.Circle.Velocity, 0.5);
  EXPECT_EQ(program.State.TrajectoryKind, TTrajectoryKind::Circle);
}

// Speeds up to the limit of the speed rule open as they stand.
TEST(SetupFile, TakesSpeedsUpToTheLimit) {
  for (const char* text : {"--trajectory circle\n--circle-velocity 0.99989\n",
                           "--trajectory circle\n--circle-velocity 0.9999\n",
                           "--trajectory undulator\n--undulator-beta 0.9999\n"}) {
    SCOPED_TRACE(text);
    TProgram program;
    ASSERT_TRUE(program.Open(text));
    const double speed = std::stod(std::string(text).substr(std::string(text).rfind(' ') + 1));
    EXPECT_EQ(program.State.Trajectory.Path.Steps[0].Speed, speed);
  }
}

TEST(SetupFile, RefusesABadFileByLineAndChangesNothing) {
  struct Case {
    const char* text;
    const char* message;  // part of the refusal
  };
  const Case cases[] = {
      {"--trajectory circle\n--circle-radius\n", "line 2: option --circle-radius needs a value"},
      {"--trajectory circle\n\n--circle-radious 0.3\n",
       "line 3: unknown option --circle-radious; did you mean --circle-radius?"},
      {"--circle-velocity 1.5\n",
       "line 1: option --circle-velocity: the speed must lie between 0 and 0.9999 of the wave "
       "speed (got 1.5)"},
      {"--trajectory circle\n--circle-velocity 0.99991\n",
       "line 2: option --circle-velocity: the speed must lie between 0 and 0.9999 of the wave "
       "speed (got 0.99991)"},
      {"--trajectory undulator\n--undulator-beta 0.99995\n",
       "line 2: option --undulator-beta: the speed must lie between 0 and 0.9999 of the wave "
       "speed (got 0.99995)"},
      {"--zoom-tracking sideways\n", "line 1: option --zoom-tracking: \"sideways\" is not known"},
      {"--wavefronts yes\n", "line 1: option --wavefronts takes no value"},
      {"--image out.png\n", "line 1: option --image is not part of a setup"},
      {"--setup other.emitrax\n", "line 1: option --setup is not part of a setup"},
      {"circle radius 0.3\n", "line 1: \"circle radius 0.3\" is not an option"},
      {"--lines 10\n--lines 12\n", "line 2: option --lines is given twice (first on line 1)"},
      {"--circle-radius 0.3\n", "belongs to the circle trajectory"},
      {"--wavefronts\n--window lens@10,10,200x100\n",
       "line 2: option --window: there is no window \"lens\"; expected NAME, NAME@X,Y,WxH "
       "(pixels) or NAME@closed, NAME zoom (the zoomed view)"},
      {"--window zoom@10,10\n", "line 1: option --window: \"zoom@10,10\" is not a window's place"},
      {"--window zoom@10,10,200x\n", "line 1: option --window: \"zoom@10,10,200x\" is not"},
      {"--window pattern@opened\n", "line 1: option --window: \"pattern@opened\" is not"},
      {"--window zoom@10,10,0x100\n", "line 1: option --window: zoom@10,10,0x100 is out of range"},
      {"--window zoom@-100001,0,200x100\n",
       "line 1: option --window: zoom@-100001,0,200x100 is out"},
      {"--window zoom@1,2,3x4\n--wavefronts\n--window zoom@closed\n",
       "line 3: option --window: the window zoom is given twice"},
      // Each line is fine; the model is refused only when it is built.
      {"--points 4000000\n--lines 400\n", "4000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TProgram program;
    ASSERT_TRUE(
        program.Open("--trajectory racetrack\n--racetrack-radius 0.25\n--wavefronts\n"
                     "--zoom-factor 8\n--points 150\n"));
    const TSetupFields before = Fields(program.State);
    const TPath pathBefore = program.State.Trajectory.Path;
    const TStatus refused = program.Open(c.text);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find(c.message), std::string::npos) << refused.Message();
    ExpectSame(Fields(program.State), before);
    EXPECT_EQ(program.State.Trajectory.Path.StepCount, pathBefore.StepCount);
  }
}

// The auxiliary windows' entries come back from a saved set-up as they were
// written, in their order; a set-up that names no window names none, so the
// windows are left as they are.
TEST(SetupFile, KeepsTheAuxiliaryWindowsEntries) {
  using TPlace = TWindowPlace;
  const std::vector<TToolWindowEntry> cases[] = {
      {},
      {{"zoom", true, std::nullopt}},
      {{"pattern", false, std::nullopt}, {"zoom", true, TPlace{12, -30, 400, 250}}},
      {{"zoom", true, TPlace{-100000, 100000, 1, 100000}},
       {"pattern", true, TPlace{0, 0, 300, 300}}},
  };
  for (const auto& windows : cases) {
    SCOPED_TRACE(windows.size());
    TProgram saved;
    saved.State.ToolWindows = windows;
    const std::string text = TSetupFile::Text(saved.State);
    TProgram opened;
    ASSERT_TRUE(opened.Open("--window zoom@5,5,100x100\n"));
    ASSERT_EQ(opened.State.ToolWindows.size(), 1u);
    ASSERT_TRUE(opened.Open(text)) << text;
    EXPECT_TRUE(opened.State.ToolWindows == windows) << text;
  }
  // The lines as written, readable by a person and by the command line.
  TProgram saved;
  saved.State.ToolWindows = {{"zoom", true, TWindowPlace{12, -30, 400, 250}},
                             {"pattern", false, std::nullopt}};
  const std::string text = TSetupFile::Text(saved.State);
  EXPECT_NE(text.find("\n--window zoom@12,-30,400x250\n--window pattern@closed\n"),
            std::string::npos)
      << text;
  const TCommandLine line =
      TCommandLine::Parse({"--window", "pattern", "--window=zoom@12,-30,400x250"});
  ASSERT_EQ(line.Action(), TCommandLine::TAction::Window) << line.ErrorText();
  EXPECT_TRUE(line.ToolWindows() ==
              (std::vector<TToolWindowEntry>{{"pattern", true, std::nullopt},
                                             {"zoom", true, TWindowPlace{12, -30, 400, 250}}}));
}

TEST(SetupFile, ReadRefusesFilesThatAreNoSetup) {
  TempFile file;
  EXPECT_NE(TSetupFile::Read(file.path.string()).Status.Message().find("cannot be opened"),
            std::string::npos);
  Put(file.path, std::string(TSetupFile::MaxBytes + 1, '#'));
  EXPECT_NE(TSetupFile::Read(file.path.string()).Status.Message().find("too large"),
            std::string::npos);
  Put(file.path, "--points many\n");
  const TSetupFile::TParsed bad = TSetupFile::Read(file.path.string());
  EXPECT_NE(bad.Status.Message().find(file.path.string()), std::string::npos);
  EXPECT_NE(bad.Status.Message().find("line 1: option --points"), std::string::npos)
      << bad.Status.Message();
}

TEST(SetupFile, CommandLineOptionsReplaceTheFiles) {
  TempFile file;
  Put(file.path,
      "--trajectory circle\n--circle-radius 0.3\n--circle-velocity 0.6\n--lines 12\n"
      "--wavefronts\n");
  const std::string setup = file.path.string();
  struct Case {
    std::vector<std::string> args;
    TTrajectoryKind kind;
    double radius;  // of the circle
    int32_t lines;
  };
  const Case cases[] = {
      {{"--setup", setup}, TTrajectoryKind::Circle, 0.3, 12},
      {{"--setup", setup, "--circle-radius", "0.4"}, TTrajectoryKind::Circle, 0.4, 12},
      // The file's circle parameters give way to the line chosen here.
      {{"--setup", setup, "--trajectory", "line"}, TTrajectoryKind::Line, 0.2, 12},
      // --size replaces the file's single sizes.
      {{"--setup", setup, "--size", "small"}, TTrajectoryKind::Circle, 0.3, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    const TCommandLine line = TCommandLine::ParseWithSetup(c.args);
    ASSERT_EQ(line.Action(), TCommandLine::TAction::Window) << line.ErrorText();
    TProgram program;
    ASSERT_TRUE(line.Apply(program.State, program.Driver));
    EXPECT_EQ(program.State.TrajectoryKind, c.kind);
    EXPECT_EQ(program.State.Presets.Circle.Radius, c.radius);
    EXPECT_EQ(program.State.LineCount, c.lines);
    EXPECT_TRUE(program.State.Layers.ShowWavefront);
  }
  // A bad file refuses the whole command line, naming the file and line.
  Put(file.path, "--trajectory circle\n--circle-radius -\n");
  const TCommandLine refused = TCommandLine::ParseWithSetup({"--setup", setup, "--wavefronts"});
  ASSERT_EQ(refused.Action(), TCommandLine::TAction::Error);
  EXPECT_NE(refused.ErrorText().find("option --setup: \"" + setup + "\": line 2"),
            std::string::npos)
      << refused.ErrorText();
  // So does a missing one.
  EXPECT_EQ(TCommandLine::ParseWithSetup({"--setup", setup + ".missing"}).Action(),
            TCommandLine::TAction::Error);
}

// Files saved by editors on Windows: a byte-order mark, CRLF line ends.
TEST(SetupFile, AByteOrderMarkAndCrlfLineEndsAreRead) {
  const std::string texts[] = {
      "\xEF\xBB\xBF--trajectory circle\n--circle-radius 0.3\n",
      "--trajectory circle\r\n--circle-radius 0.3\r\n",
      "\xEF\xBB\xBF# saved on Windows\r\n\r\n--trajectory circle\r\n--circle-radius=0.3\r\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TProgram program;
    const TStatus opened = program.Open(text);
    ASSERT_TRUE(opened) << opened.Message();
    EXPECT_EQ(program.State.TrajectoryKind, TTrajectoryKind::Circle);
    EXPECT_EQ(program.State.Presets.Circle.Radius, 0.3);
  }
  // Only at the very start is the mark taken for one.
  const TStatus inside = TSetupFile::Parse("--trajectory circle\n\xEF\xBB\xBF--lines 3\n").Status;
  ASSERT_FALSE(inside);
  EXPECT_NE(inside.Message().find("line 2:"), std::string::npos) << inside.Message();
}

// A pipe would block the read until a writer comes, which may be never.
TEST(SetupFile, ReadRefusesPipesDevicesAndFoldersWithoutWaiting) {
  TempFile fifo;
  ASSERT_EQ(::mkfifo(fifo.path.c_str(), 0600), 0);
  const std::filesystem::path folder = fifo.path.string() + ".d";
  std::filesystem::create_directory(folder);
  // Should a read wait on the pipe, a writer comes after a while and goes
  // at once: the read then ends with an empty set-up instead of a refusal.
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int k = 0; k < 100 && !done; ++k) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (k < 20) continue;
      const int fd = ::open(fifo.path.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  });
  struct TCase {
    std::string path;
    const char* said;
  };
  const TCase cases[] = {
      {fifo.path.string(), "is a pipe (FIFO), not a setup file"},
      {"/dev/null", "is a device or socket, not a setup file"},
      {folder.string(), "is a folder, not a setup file"},
      {fifo.path.string() + ".missing", "cannot be opened (No such file or directory)"},
  };
  for (const TCase& c : cases) {
    const TSetupFile::TParsed read = TSetupFile::Read(c.path);
    ASSERT_FALSE(read.Status) << c.path;
    EXPECT_EQ(read.Status.Message(), QuotedText(c.path) + ": " + c.said);
  }
  done = true;
  writer.join();
  std::filesystem::remove(folder);
}

// Values that are each fine but are refused only when the model or the path
// is built still name the file and the lines that gave them, whether the
// file is opened in the window or given to --setup.
TEST(SetupFile, RefusalsFoundWhenApplyingNameTheFileAndTheLines) {
  struct TCase {
    const char* text;
    const char* where;  // the lines, as the message names them
    const char* what;   // part of the reason
  };
  const TCase cases[] = {
      {"--trajectory circle\n--points 4000000\n--lines 400\n", "lines 2 and 3", "model size"},
      {"--points 0\n", "line 1", "at least 2"},
      {"--lines -1\n", "line 1", "at least 1"},
      {"--wavefronts\n--points 10\n--node-interval 20\n", "lines 2 and 3", "model size"},
      {"--trajectory line\n# from and to the same place\n--line-start 0.3\n--line-stop 0.3\n",
       "lines 1, 3 and 4", "--trajectory line"},
      {"--trajectory line\n--circle-radius 0.3\n", "line 2",
       "option --circle-radius belongs to the circle trajectory"},
  };
  TempFile file;
  const std::string quoted = QuotedText(file.path.string());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    Put(file.path, c.text);
    const std::string expected = std::string(c.where) + ": ";
    // The window's way: read, then applied to a running program.
    std::string window;
    const TSetupFile::TParsed read = TSetupFile::Read(file.path.string());
    if (!read.Status) {
      window = read.Status.Message();
    } else {
      TCommandLine line = TCommandLine::Parse(read.Args);
      line.NoteSetup(quoted, read.LineOf);
      TProgram program;
      window = TSetupFile::Apply(line, program.State, program.Driver).Message();
    }
    EXPECT_EQ(window.rfind(quoted + ": " + expected, 0), 0u) << window;
    EXPECT_NE(window.find(c.what), std::string::npos) << window;
    // The command line's way.
    const TCommandLine line = TCommandLine::ParseWithSetup({"--setup", file.path.string()});
    std::string refused = line.ErrorText();
    if (line.Action() != TCommandLine::TAction::Error) {
      TProgram program;
      refused = line.Apply(program.State, program.Driver).Message();
    }
    EXPECT_EQ(refused.rfind("option --setup: " + quoted + ": " + expected, 0), 0u) << refused;
    EXPECT_NE(refused.find(c.what), std::string::npos) << refused;
  }
  // A value of the command line is no line of the file: with the file's
  // lines it is the file's line that is named, alone it is not.
  Put(file.path, "--lines 400\n--wavefronts\n");
  TProgram program;
  const TStatus mixed =
      TCommandLine::ParseWithSetup({"--setup", file.path.string(), "--points", "4000000"})
          .Apply(program.State, program.Driver);
  EXPECT_EQ(mixed.Message().rfind("option --setup: " + quoted + ": line 1: model size", 0), 0u)
      << mixed.Message();
  Put(file.path, "--wavefronts\n");
  const TStatus own = TCommandLine::ParseWithSetup(
                          {"--setup", file.path.string(), "--points", "4000000", "--lines", "400"})
                          .Apply(program.State, program.Driver);
  EXPECT_EQ(own.Message().rfind("model size", 0), 0u) << own.Message();
}

}  // namespace

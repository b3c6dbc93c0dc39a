// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line: what it accepts, what it refuses and why, and the state
// it leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>

#include "TCommandLine.h"
#include "TOptionTable.h"
#include "TPresetPath.h"
#include "TSetupFile.h"
#include "UndulatorRelations.h"
#include "ValueText.h"

namespace {

using TAction = TCommandLine::TAction;

// Takes the vector by value so that a braced list of words at the call builds it. The words are
// the arguments alone, with no program name in front: an empty list stands for a start without
// options.
TCommandLine Parse(std::vector<std::string> args) {
  return TCommandLine::Parse(args);
}

// Takes a command line through both of its stages, reading and applying, and keeps what came out.
// The member order matters: driver is built from state, so state must be declared, and therefore
// constructed, before it.
struct Applied {
  TProgramState state;
  TSimulationDriver driver{state};
  TStatus status;

  explicit Applied(std::vector<std::string> args) {
    const TCommandLine line = Parse(std::move(args));
    // A constructor cannot use the ASSERT macros, which return from the function, so a command
    // line that does not parse is only reported here and the code runs on. Tests of refusals by
    // the parser call Parse directly instead.
    EXPECT_TRUE(line.Action() == TAction::Window || line.Action() == TAction::Export)
        << line.ErrorText();
    // A refusal at this stage is no failure of the helper: it is kept in status, and the test
    // decides whether it expected one.
    status = line.Apply(state, driver);
  }
};

// A folder of its own under the system's temporary folder, removed at the end.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    // The process number keeps test programs running at the same time apart, and the test's name
    // keeps the tests of one process apart. current_test_info() is null outside a running test, so
    // a TempFolder has to be made inside a test body, and one per test, since a second would get
    // the same path.
    path = std::filesystem::temp_directory_path() /
           ("emitrax-cli-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers are used again, so a folder left by an earlier run that was cut short could
    // have this very name; the test must start from an empty one.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the links to a device and
  // the links that loop, made by tests below, go without their targets being touched.
  ~TempFolder() { std::filesystem::remove_all(path); }
  // Gives a string rather than a path so that the result can stand directly in a braced list of
  // arguments. The name may hold slashes and need not exist.
  std::string operator/(const std::string& name) const { return (path / name).string(); }
  bool Empty() const { return std::filesystem::is_empty(path); }
};

TEST(CommandLine, DecidesBetweenWindowExportHelpAndVersion) {
  struct Case {
    std::vector<std::string> args;
    TAction action;
  };
  // An output option turns the run into an export, and settings alone leave it a window. Asking
  // for help or the version wins over both, and even over an unknown option: --bogus with
  // --version answers with the version instead of an error. Values may follow as the next word or
  // after an equals sign.
  const Case cases[] = {
      {{}, TAction::Window},
      {{"--trajectory", "circle", "--wavefronts"}, TAction::Window},
      {{"--interval=41"}, TAction::Window},
      {{"--image", "a.png"}, TAction::Export},
      {{"--grid=g.csv"}, TAction::Export},
      {{"--frames", "out"}, TAction::Export},
      {{"--points", "50", "--help"}, TAction::Help},
      {{"-h"}, TAction::Help},
      {{"--image", "a.png", "-V"}, TAction::Version},
      {{"--bogus", "--version"}, TAction::Version},
  };
  for (const Case& c : cases) {
    const TCommandLine line = Parse(c.args);
    EXPECT_EQ(line.Action(), c.action) << ::testing::PrintToString(c.args) << line.ErrorText();
  }
}

TEST(CommandLine, AFileNameAloneIsASetupToOpenInTheWindow) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> document;
  };
  // A document is exactly one word that is neither empty nor an option. Two names, or a name
  // beside an option, give nullopt, as does a file named through --setup. The name comes back as
  // typed, with its spaces and capitals.
  const Case cases[] = {
      {{"lecture.emitrax"}, "lecture.emitrax"},
      {{"/home/a b/Ring Lecture.EMITRAX"}, "/home/a b/Ring Lecture.EMITRAX"},
      {{"notes"}, "notes"},  // any name: the window says when it is no set-up
      {{}, std::nullopt},
      {{"--setup", "lecture.emitrax"}, std::nullopt},
      {{"lecture.emitrax", "--wavefronts"}, std::nullopt},
      {{"a.emitrax", "b.emitrax"}, std::nullopt},
      {{"-h"}, std::nullopt},
      {{""}, std::nullopt},
  };
  for (const Case& c : cases) {
    // DocumentOf works on the raw words, apart from Parse, which refuses a bare file name even
    // when it stands alone (image.png in the next test). A caller therefore has to ask DocumentOf
    // before it takes that refusal as final.
    EXPECT_EQ(TCommandLine::DocumentOf(c.args), c.document) << ::testing::PrintToString(c.args);
  }
  // Beside options a file name is still refused, with the way to combine them.
  const TCommandLine mixed = Parse({"lecture.emitrax", "--wavefronts"});
  EXPECT_EQ(mixed.Action(), TAction::Error);
  EXPECT_NE(mixed.ErrorText().find("unexpected argument \"lecture.emitrax\""), std::string::npos)
      << mixed.ErrorText();
  EXPECT_NE(mixed.ErrorText().find("--setup FILE"), std::string::npos) << mixed.ErrorText();
}

TEST(CommandLine, RefusesBadOptionsNamingTheOptionAndWhatItAccepts) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> said;  // all of these appear in the message
  };
  // Numbers too large for their type are called out of range, not malformed: 1e309 is beyond the
  // largest double, about 1.8e308, and 99999999999 is beyond 32 bits. Lengths are judged after
  // conversion to metres: 2e9km is 2e12 m, above the limit of 1e12 m. Only the last extension
  // counts, so a.mp4.txt is no video.
  const Case cases[] = {
      {{"--colour", "red"}, {"unknown option --colour"}},
      {{"image.png"}, {"unexpected argument", "image.png"}},
      {{"--points"}, {"--points needs a value", "whole number"}},
      {{"--points", "--lines", "10"}, {"--points needs a value"}},
      {{"--points", "ten"}, {"--points", "\"ten\" is not a whole number"}},
      {{"--circle-radius", "0,3", "--trajectory", "circle"}, {"--circle-radius", "not a number"}},
      {{"--resolution", "5"}, {"--resolution", "out of range", "from 10 to 100 (pixels)"}},
      {{"--interval", "182"}, {"--interval", "from 1 to 181 (ms)"}},
      {{"--trajectory", "line", "--line-velocity", "1"},
       {"--line-velocity", "the speed must lie between 0 and 0.9999 of the wave speed (got 1)"}},
      {{"--trajectory", "line", "--line-velocity", "0"},
       {"--line-velocity", "greater than 0 and at most 0.9999"}},
      {{"--size", "huge"}, {"--size", "small, medium or large"}},
      {{"--trajectory", "spiral"}, {"--trajectory", "mouse, line, dipole"}},
      {{"--image", "a.png", "--plot-size", "8x600"}, {"--plot-size", "16 to 8192"}},
      {{"--image", "a.png", "--plot-size", "800by600"}, {"--plot-size", "not a size"}},
      {{"--image", "a.jpg"}, {"--image", "unknown extension", ".png, .svg or .pdf"}},
      {{"--animation", "a.png"}, {"--animation", ".gif, .mp4 or .webm"}},
      {{"--animation", "a.mp4.txt"}, {"--animation", "unknown extension"}},
      {{"--grid", "g.txt"}, {"--grid", ".csv"}},
      {{"--animation", "a.gif", "--frames", "out"}, {"--animation and --frames contradict"}},
      {{"--grid", "x.csv", "--pattern", "./x.csv"}, {"--grid and --pattern", "same file"}},
      {{"--ticks", "10"}, {"--ticks needs an output option"}},
      {{"--image", "a.png", "--frame-count", "10"}, {"--frame-count needs --animation"}},
      {{"--image", "a.svg", "--scale", "2"}, {"--scale 2 needs a PNG output"}},
      {{"--circle-radius", "0.3"}, {"--circle-radius belongs to the circle trajectory", "mouse"}},
      {{"--trajectory", "undulator", "--undulator-k", "1", "--undulator-amplitude", "0.01"},
       {"--undulator-k and --undulator-amplitude contradict"}},
      {{"--wavefronts", "--wavefronts"}, {"--wavefronts is given twice"}},
      {{"--wavefronts=yes"}, {"--wavefronts takes no value"}},
      {{"--imag", "a.png"}, {"unknown option --imag; did you mean --image?"}},
      {{"-image", "a.png"}, {"unexpected argument", "did you mean --image?"}},
      {{"--trajectory", "circle", "--circle-velocty", "0.5"}, {"did you mean --circle-velocity?"}},
      {{"--circle-radius", "1e309", "--trajectory", "circle"},
       {"--circle-radius", "\"1e309\" is out of range", "from -10 to 10"}},
      {{"--lines", "99999999999"}, {"--lines", "out of range"}},
      {{"--trajectory", "circle", "--circle-radius", "1e-300"},
       {"--circle-radius", "at least 0.01 away from 0"}},
      {{"--trajectory", "bending", "--bending-angle", "1e-300"},
       {"--bending-angle", "at least 0.01"}},
      {{"--scale-unit", "2,5cm"},
       {"--scale-unit", "\"2,5cm\" is not a length with a known unit", "e.g. 2.5cm"}},
      {{"--scale-unit", "3 inch"}, {"--scale-unit", "not a length", "km, m, cm, mm, um"}},
      {{"--scale-unit", "0m"}, {"--scale-unit", "out of range", "from 1e-15m to 1e+12m"}},
      {{"--scale-unit", "-1cm"}, {"--scale-unit", "out of range"}},
      {{"--scale-unit", "2e9km"}, {"--scale-unit", "out of range"}},
      {{"--scale-unit"}, {"--scale-unit needs a value", "with a unit"}},
  };
  for (const Case& c : cases) {
    const TCommandLine line = Parse(c.args);
    // Fatal, because the message of a line that was accepted has nothing to compare. The parts
    // below are checked with EXPECT, so one run lists every part that is absent from a message.
    ASSERT_EQ(line.Action(), TAction::Error) << ::testing::PrintToString(c.args);
    for (const std::string& part : c.said) {
      // Looks for fragments rather than the whole text, so the wording around them can change as
      // long as the option, the reason and the accepted values are still named.
      EXPECT_NE(line.ErrorText().find(part), std::string::npos)
          << "\"" << line.ErrorText() << "\" should say \"" << part << "\"";
    }
  }
}

// The frame rate of an animation: a number of frames per second within its
// bounds, only for --animation (PNG frames have none), with the point as the
// decimal separator in every locale.
TEST(CommandLine, FrameRateIsANumberForAnAnimation) {
  struct Case {
    std::vector<std::string> args;
    std::optional<double> fps;      // the rate read, when accepted
    std::vector<std::string> said;  // parts of the refusal otherwise
  };
  // Both ends of the range are accepted, 1 and 120, and the values just outside, 0.99 and 121, are
  // refused. An animation without --fps is accepted too and leaves the rate empty, which is not
  // the same as a rate of some default.
  const Case cases[] = {
      {{"--animation", "a.mp4", "--fps", "25"}, 25.0, {}},
      {{"--animation", "a.WEBM", "--fps=12.5"}, 12.5, {}},
      {{"--animation", "a.gif", "--fps", "1"}, 1.0, {}},
      {{"--animation", "a.mp4", "--fps", "120"}, 120.0, {}},
      {{"--animation", "a.mp4"}, std::nullopt, {}},
      {{"--animation", "a.mp4", "--fps", "0.99"}, {}, {"--fps", "out of range", "from 1 to 120"}},
      {{"--animation", "a.mp4", "--fps", "121"},
       {},
       {"--fps", "out of range", "frames per second"}},
      {{"--animation", "a.mp4", "--fps", "-25"}, {}, {"--fps", "out of range"}},
      {{"--animation", "a.mp4", "--fps", "29,97"}, {}, {"--fps", "\"29,97\" is not a number"}},
      {{"--animation", "a.mp4", "--fps", "fast"}, {}, {"--fps", "not a number"}},
      {{"--animation", "a.mp4", "--fps", "nan"}, {}, {"--fps"}},
      {{"--animation", "a.mp4", "--fps", "1e400"}, {}, {"--fps", "out of range"}},
      {{"--animation", "a.mp4", "--fps"}, {}, {"--fps needs a value"}},
      {{"--frames", "out", "--fps", "25"}, {}, {"--fps needs --animation", "no frame rate"}},
      {{"--image", "a.png", "--fps", "25"}, {}, {"--fps needs --animation"}},
      {{"--fps", "25"}, {}, {"--fps needs an output option"}},
  };
  for (const Case& c : cases) {
    const TCommandLine line = Parse(c.args);
    // Decided by the expected message and not by fps: an empty fps also occurs in an accepted
    // case, the animation for which no rate was given.
    const bool accepted = c.said.empty();
    ASSERT_EQ(line.Action(), accepted ? TAction::Export : TAction::Error)
        << ::testing::PrintToString(c.args) << " " << line.ErrorText();
    if (accepted) {
      EXPECT_EQ(line.FramesPerSecond(), c.fps) << ::testing::PrintToString(c.args);
      // Among the accepted cases only a.gif is not a video. That a.WEBM counts as one shows that
      // the extension is compared without regard to case, while the file name keeps its capitals.
      EXPECT_TRUE(line.AnimationIsVideo() == (line.AnimationFile() != "a.gif"));
    }
    for (const std::string& part : c.said) {
      EXPECT_NE(line.ErrorText().find(part), std::string::npos)
          << "\"" << line.ErrorText() << "\" should say \"" << part << "\"";
    }
  }
}

TEST(CommandLine, NegativeValuesAreValuesNotOptions) {
  // The value -0.5 begins with a dash just as an option does. Were it taken for one, --line-stop
  // would be refused for lack of a value, as --points is when --lines follows it.
  Applied a({"--trajectory", "line", "--line-start", "0.5", "--line-stop", "-0.5"});
  ASSERT_TRUE(a.status) << a.status.Message();
  EXPECT_EQ(a.state.Presets.Line.StopX, -0.5);
  EXPECT_GT(a.state.Trajectory.Path.Steps[0].X, 0.4);  // travels towards -x
}

TEST(CommandLine, WithoutOptionsTheStateKeepsItsDefaultsAndTheGridIsReady) {
  Applied a({});
  ASSERT_TRUE(a.status);
  // The expected values come from a newly built state and not from numbers written here, so a
  // changed default needs no change in this test. What is checked is that Apply leaves them alone
  // when nothing was asked for.
  const TProgramState fresh;
  EXPECT_EQ(a.state.PointsPerLine, fresh.PointsPerLine);
  EXPECT_EQ(a.state.LineCount, fresh.LineCount);
  EXPECT_EQ(a.state.NodeInterval, fresh.NodeInterval);
  EXPECT_EQ(a.state.TrajectoryKind, TTrajectoryKind::Mouse);
  // Applying an empty command line still has work to do: the field's grid must have been set up to
  // the size that the state names, so that the window or an export can start at once.
  EXPECT_EQ(a.state.Field.GridPointsPerLine(), fresh.PointsPerLine);
  EXPECT_EQ(a.state.Presets.Circle.Radius, fresh.Presets.Circle.Radius);
  EXPECT_TRUE(a.state.LightAberration);
  EXPECT_TRUE(a.state.Layers.ShowEFieldLines);
  EXPECT_FALSE(a.state.Layers.ShowWavefront);
  EXPECT_EQ(a.state.Run.TimerInterval, TRunState::StartInterval);
  // The reset field of a charge at rest at the origin.
  EXPECT_EQ(a.state.Field.Node(0, 0).EmitX, 0.0);
  EXPECT_EQ(a.state.PathIndex, 0);
}

TEST(CommandLine, SizePresetsAndTheirOverrides) {
  struct Case {
    std::vector<std::string> args;
    int32_t PointsPerLine, LineCount, NodeInterval;
  };
  // --size fills in three numbers and an option for one of them overrides just that one: small
  // with --points 150 keeps 20 lines and an interval of 10. Without --size the numbers not given
  // stay at their defaults, hence the 200 points of the last case.
  const Case cases[] = {
      {{"--size", "small"}, 100, 20, 10},
      {{"--size", "medium"}, 200, 40, 10},
      {{"--size", "large"}, 400, 40, 20},
      {{"--size", "small", "--points", "150"}, 150, 20, 10},
      {{"--lines", "8", "--node-interval", "3"}, 200, 8, 3},
  };
  for (const Case& c : cases) {
    Applied a(c.args);
    ASSERT_TRUE(a.status) << a.status.Message();
    EXPECT_EQ(a.state.PointsPerLine, c.PointsPerLine) << ::testing::PrintToString(c.args);
    EXPECT_EQ(a.state.LineCount, c.LineCount);
    EXPECT_EQ(a.state.NodeInterval, c.NodeInterval);
    // The grid holds its own size, so it is compared separately from the state: a number that was
    // stored without the grid being rebuilt would pass the checks above and fail here.
    EXPECT_EQ(a.state.Field.GridPointsPerLine(), c.PointsPerLine);
    EXPECT_EQ(a.state.Field.GridLineCount(), c.LineCount);
  }
}

TEST(CommandLine, RefusedModelSizesAndPathsGiveTheirReasonWithTheOptions) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> said;
  };
  // These lines pass Parse and are refused only by Apply. Some depend on several values together:
  // an interval of 101 is one more than the 100 points of --size small, and 4000 points on 4000
  // lines make 16 million, so that message speaks of field nodes.
  const Case cases[] = {
      {{"--points", "1"}, {"--points", "points per field line must be at least 2"}},
      {{"--lines", "0"}, {"--lines", "number of field lines must be at least 1"}},
      {{"--size", "small", "--node-interval", "101"}, {"--node-interval", "node interval"}},
      {{"--points", "4000", "--lines", "4000"}, {"field nodes"}},
      {{"--trajectory", "line", "--line-start", "0.3", "--line-stop", "0.3"},
       {"--trajectory line", "must differ from its start"}},
      {{"--trajectory", "circle", "--circle-radius", "10", "--circle-velocity", "0.000001"},
       {"--trajectory circle", "1000000", "--circle-radius", "--circle-velocity"}},
  };
  for (const Case& c : cases) {
    // Applied itself expects the line to parse, so a case that Parse began to refuse would be
    // reported there, before its message is looked at.
    Applied a(c.args);
    ASSERT_FALSE(a.status) << ::testing::PrintToString(c.args);
    for (const std::string& part : c.said) {
      EXPECT_NE(a.status.Message().find(part), std::string::npos)
          << "\"" << a.status.Message() << "\" should say \"" << part << "\"";
    }
  }
}

TEST(CommandLine, TrajectoryParametersReachTheStateAndThePath) {
  Applied a({"--trajectory", "circle", "--circle-radius", "0.3", "--circle-velocity", "0.5"});
  ASSERT_TRUE(a.status) << a.status.Message();
  // The presets hold the parameters as they were read, so they are compared exactly. The path is
  // computed from them and gets a tolerance where rounding or the shape of the curve comes in.
  const TTrajectoryParams& sim = a.state.Presets;
  EXPECT_EQ(a.state.TrajectoryKind, TTrajectoryKind::Circle);
  EXPECT_EQ(sim.Circle.Radius, 0.3);
  EXPECT_EQ(sim.Circle.Velocity, 0.5);
  // The allowance on the radius below is 3e-4 of 0.3, which is 9e-5. A cubic Bezier quarter strays
  // from its circle by about 2.7e-4 of the radius at most, so this leaves little room beyond that
  // error.
  const TPath& path = a.state.Trajectory.Path;
  // Within what four Bezier quarters make of a circle.
  EXPECT_NEAR(std::hypot(path.Steps[0].X, path.Steps[0].Y), 0.3, 3e-4 * 0.3);
  // The speed belongs to the path's entries and is compared to within a few units in the last
  // place, since it may have gone through arithmetic on its way from the preset.
  EXPECT_DOUBLE_EQ(path.Steps[1].Speed, 0.5);
  // The reset put the particle on the first entry.
  EXPECT_EQ(a.state.Field.Pos.X, path.Steps[0].X);

  Applied b({"--trajectory=bending", "--bending-angle=90", "--bending-radius=0.4",
             "--bending-velocity=0.7"});
  ASSERT_TRUE(b.status) << b.status.Message();
  EXPECT_EQ(b.state.Presets.Bending.Angle, 90.0);
  EXPECT_EQ(b.state.Presets.Bending.Radius, 0.4);
  EXPECT_EQ(b.state.Field.Beta, 0.7);  // the start velocity of a bending reset
}

// The orbit's largest angle is K / gamma: the height of the wiggle, crest to
// trough, is lambda_u / pi asinh(tan(K / gamma)), about K lambda_u / (pi gamma).
TEST(CommandLine, UndulatorKGivesTheCalculatorsAmplitude) {
  // K, speed and period are given and the amplitude is left out, since giving it together with K
  // is refused as a contradiction. The amplitude and the other quantities must then be derived by
  // Apply.
  Applied a({"--trajectory", "undulator", "--undulator-k", "1.5", "--undulator-beta", "0.9",
             "--undulator-period", "0.1", "--undulator-periods", "3"});
  ASSERT_TRUE(a.status) << a.status.Message();
  const TTrajectoryParams& sim = a.state.Presets;
  // For a speed of 0.9 gamma is 1 / sqrt(0.19), about 2.294. The largest angle is then 1.5 /
  // 2.294, about 0.654, and the amplitude 0.1 / pi * asinh(tan(0.654)), about 0.0225. The
  // small-angle formula would give about 0.0208, far outside the tolerance, so the exact relation
  // is what is tested.
  const double gamma = 1.0 / std::sqrt(1.0 - 0.9 * 0.9);
  EXPECT_NEAR(sim.Undulator.Gamma, gamma, 1e-12);
  EXPECT_NEAR(sim.Undulator.Amplitude, 0.1 / std::numbers::pi * std::asinh(std::tan(1.5 / gamma)),
              1e-15);
  EXPECT_NEAR(sim.Undulator.MaxAngle, 1.5 / gamma, 1e-15);
  // K is the product of KFieldConstant, the peak field and the period in metres. Solved for the
  // field this divides by the period of 0.1, which is in metres here because the scale unit is
  // left at one metre.
  EXPECT_NEAR(sim.Undulator.PeakField, 1.5 / KFieldConstant / 0.1, 1e-12);
  // This is the kinetic energy: the rest energy is taken off by the gamma - 1, so a charge at rest
  // would have none. The tolerance is wider than for the other values.
  EXPECT_NEAR(sim.Undulator.Energy, (gamma - 1.0) * ElectronRestEnergy, 1e-6);
  EXPECT_EQ(sim.Undulator.PeriodCount, 3);

  // Without K the amplitude stays as given (or as the program starts), and K
  // and the other derived quantities follow from it at the speed given.
  Applied b({"--trajectory", "undulator", "--undulator-beta", "0.5"});
  ASSERT_TRUE(b.status);
  const TUndulatorParams& u = b.state.Presets.Undulator;
  // Compared with a default-constructed parameter set: changing the speed must move K and not the
  // shape of the path.
  EXPECT_EQ(u.Amplitude, TUndulatorParams().Amplitude);
  const double slow = 1.0 / std::sqrt(1.0 - 0.5 * 0.5);
  EXPECT_NEAR(u.Gamma, slow, 1e-15);
  // The inverse of the relation used for case a: from amplitude = period / pi * asinh(tan(K /
  // gamma)) follows K = gamma * atan(sinh(pi * amplitude / period)). The 0.2 is the period the
  // program starts with, since none is given on this line; a new default period would have to be
  // changed here as well.
  EXPECT_NEAR(u.K, slow * std::atan(std::sinh(std::numbers::pi * u.Amplitude / 0.2)), 1e-15);
  EXPECT_NEAR(u.MaxAngle, u.K / slow, 1e-15);
  EXPECT_NEAR(u.PeakField, u.K / KFieldConstant / 0.2, 1e-15);

  Applied c({"--trajectory", "undulator", "--undulator-amplitude", "0.02"});
  ASSERT_TRUE(c.status);
  EXPECT_EQ(c.state.Presets.Undulator.Amplitude, 0.02);
  // Here the speed is not given either, so gamma is read back from the state instead of being
  // worked out. With pi * 0.02 / 0.2, about 0.314, K comes to about 0.309 times gamma.
  EXPECT_NEAR(c.state.Presets.Undulator.K,
              c.state.Presets.Undulator.Gamma * std::atan(std::sinh(std::numbers::pi * 0.02 / 0.2)),
              1e-15);
}

// The scale unit reaches the state and the undulator calculator, which reads
// the same wiggle in its metres: K stays, the field for it grows as the
// period in metres shrinks.
TEST(CommandLine, ScaleUnitSetsTheLengthOfAModelUnit) {
  Applied plain({"--trajectory", "undulator"});
  ASSERT_TRUE(plain.status);
  // Without the option a model unit is one metre. This run is also the reference for the K values
  // in the loop.
  EXPECT_EQ(plain.state.ScaleUnit.MetresPerUnit, 1.0);
  // A blank between number and unit is allowed within the one word, as in "4 mm", and a number
  // without a unit counts as metres.
  for (const auto& [text, metres] : {std::pair{"2.5cm", 0.025}, std::pair{"4 mm", 0.004},
                                     std::pair{"1e-6m", 1e-6}, std::pair{"0.5", 0.5}}) {
    Applied a({"--trajectory", "undulator", "--scale-unit", text});
    ASSERT_TRUE(a.status) << a.status.Message();
    // Compared without a tolerance: 2.5cm must come out as the very double that 0.025 is, so that
    // a length does not depend on the unit it was written in.
    EXPECT_EQ(a.state.ScaleUnit.MetresPerUnit, metres) << text;
    const TUndulatorParams& u = a.state.Presets.Undulator;
    EXPECT_DOUBLE_EQ(u.K, plain.state.Presets.Undulator.K) << text;
    // The period in model units times the metres per unit is the real period, so this product has
    // to give K again. For 2.5cm the period shrinks to 0.025 of the plain one and the field must
    // be 40 times as strong.
    EXPECT_NEAR(u.PeakField * u.PeriodLength * metres * KFieldConstant, u.K, 1e-12) << text;
  }
}

// The speed rule: every option that sets a speed takes speeds up to 0.9999
// of the wave speed, the fastest the emission represents, and refuses the
// faster ones by name and range, with nothing applied.
TEST(CommandLine, SpeedOptionsFollowTheSpeedRule) {
  const std::pair<const char*, const char*> options[] = {
      {"line", "--line-velocity"},       {"dipole", "--dipole-velocity"},
      {"circle", "--circle-velocity"},   {"racetrack", "--racetrack-velocity"},
      {"bending", "--bending-velocity"}, {"undulator", "--undulator-beta"}};
  for (const auto& [trajectory, option] : options) {
    // The limit itself is still allowed and the speed just above it, 0.99990001, is not, so a
    // comparison that left out the limit or rounded the value to four decimals would be found out.
    for (const char* speed : {"0.99989", "0.9999", "0.99990001", "0.99995"}) {
      SCOPED_TRACE(std::string(option) + " " + speed);
      // std::stod turns the text 0.9999 into the same double as the literal, so the case at the
      // limit compares as equal and counts as within.
      const bool within = std::stod(speed) <= 0.9999;
      const std::vector<std::string> args{"--trajectory", trajectory, option, speed};
      // Read separately from Applied, which would report a refused line as a failure of its own.
      const TCommandLine line = Parse(args);
      if (!within) {
        ASSERT_EQ(line.Action(), TAction::Error);
        // The whole message is compared here, with the speed echoed as it was typed, so 0.99990001
        // must not be shortened to the limit that it exceeds.
        EXPECT_EQ(line.ErrorText(), std::string("option ") + option +
                                        ": the speed must lie between 0 and 0.9999 of the wave "
                                        "speed (got " +
                                        speed + ")");
        continue;
      }
      Applied a(args);
      ASSERT_TRUE(a.status) << a.status.Message();
      // PresetSpeed picks the speed that belongs to the chosen trajectory, so one comparison
      // serves the six options.
      EXPECT_EQ(PresetSpeed(a.state.TrajectoryKind, a.state.Presets), std::stod(speed));
      // The dipole plays the y component of its speed.
      if (std::string(trajectory) != "dipole") {
        EXPECT_EQ(a.state.Trajectory.Path.Steps[1].Speed, std::stod(speed));
      }
    }
  }
  // The help names the range.
  for (const auto& [trajectory, option] : options) {
    // The first 44 characters end with the opening bracket; what the brackets hold may differ from
    // option to option. Find gives a pointer that is used at once, so each option listed above has
    // to be in the table.
    EXPECT_EQ(TOptionTable::AcceptedText(*TOptionTable::Find(option)).substr(0, 44),
              "a number greater than 0 and at most 0.9999 (");
  }
}

TEST(CommandLine, PhysicalModelLayersResolutionAndWaveSpeed) {
  // Checked first, as the run below turns it off: without this, --no-thomas-precession could pass
  // by having nothing to switch.
  EXPECT_TRUE(Applied({}).state.ThomasPrecession);
  // The switches are given together to show that they do not exclude each other and that none
  // resets what another has set.
  Applied a({"--no-aberration", "--no-thomas-precession", "--no-track-emission", "--no-field-lines",
             "--wavefronts", "--node-points", "--resolution", "25", "--interval", "61"});
  ASSERT_TRUE(a.status);
  EXPECT_FALSE(a.state.LightAberration);
  EXPECT_FALSE(a.state.ThomasPrecession);
  EXPECT_FALSE(a.state.TrackEmissionPoint);
  EXPECT_FALSE(a.state.Layers.ShowEFieldLines);
  EXPECT_TRUE(a.state.Layers.ShowWavefront);
  EXPECT_TRUE(a.state.Layers.ShowNodePoints);
  EXPECT_EQ(a.state.MaxPiecePx, 25);
  EXPECT_EQ(a.state.Run.TimerInterval, 61);
}

TEST(CommandLine, SchemeAndLineWidthReachTheStateOrAreRefusedWithWhatIsAccepted) {
  struct Case {
    std::vector<std::string> args;
    std::optional<TColourScheme> scheme;  // none: refused
    double lineWidthPx;
    std::string said;  // in the refusal
  };
  // A case that sets only one of the two options also checks that the other keeps its default,
  // dark or 1 pixel. Both limits of the width, 0.5 and 16, are accepted. Scheme names must match
  // in case, unlike file extensions, so Light is refused.
  const Case cases[] = {
      {{}, TColourScheme::Dark, 1.0, ""},
      {{"--scheme", "dark"}, TColourScheme::Dark, 1.0, ""},
      {{"--scheme=light", "--image", "a.png"}, TColourScheme::Light, 1.0, ""},
      {{"--line-width", "2.5", "--animation", "a.gif"}, TColourScheme::Dark, 2.5, ""},
      {{"--line-width", "0.5", "--scheme", "light"}, TColourScheme::Light, 0.5, ""},
      {{"--line-width", "16"}, TColourScheme::Dark, 16.0, ""},
      {{"--scheme", "Light"},
       std::nullopt,
       0,
       "--scheme: \"Light\" is not known; expected dark or light"},
      {{"--scheme", "blue"}, std::nullopt, 0, "expected dark or light"},
      {{"--scheme"}, std::nullopt, 0, "--scheme needs a value: dark or light"},
      {{"--line-width", "0.4"},
       std::nullopt,
       0,
       "--line-width: 0.4 is out of range; expected a number from 0.5 to 16 (pixels)"},
      {{"--line-width", "17"}, std::nullopt, 0, "out of range"},
      {{"--line-width", "0"}, std::nullopt, 0, "out of range"},
      {{"--line-width", "1,5"}, std::nullopt, 0, "--line-width: \"1,5\" is not a number"},
      {{"--line-width", "wide"}, std::nullopt, 0, "is not a number"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    const TCommandLine line = Parse(c.args);
    if (!c.scheme) {
      // Fatal, since a line that was accepted has no message to search and the checks after the
      // continue are for accepted cases only.
      ASSERT_EQ(line.Action(), TAction::Error) << shown;
      EXPECT_NE(line.ErrorText().find(c.said), std::string::npos) << shown << line.ErrorText();
      continue;
    }
    Applied a(c.args);
    ASSERT_TRUE(a.status) << shown;
    EXPECT_EQ(a.state.ColourScheme, *c.scheme) << shown;
    EXPECT_EQ(a.state.Export.LineWidthPx, c.lineWidthPx) << shown;
  }
}

// --field-strength names the layer under the lines; a word it does not
// know, or no word, is refused with the two it knows.
TEST(CommandLine, FieldStrengthReachesTheLayersOrIsRefusedWithWhatIsAccepted) {
  struct Case {
    std::vector<std::string> args;
    std::optional<TFieldStrength> strength;  // none: refused
    std::string said;                        // in the refusal
  };
  // Off is what the state has when the option is absent, and it cannot be asked for by name.
  // Repeating the option is refused even though each of its two values would be accepted alone.
  const Case cases[] = {
      {{}, TFieldStrength::Off, ""},
      {{"--field-strength", "total"}, TFieldStrength::Total, ""},
      {{"--field-strength=radiation", "--image", "a.png"}, TFieldStrength::Radiation, ""},
      {{"--field-strength", "Total"},
       std::nullopt,
       "--field-strength: \"Total\" is not known; expected total or radiation"},
      {{"--field-strength", "off"}, std::nullopt, "expected total or radiation"},
      {{"--field-strength"}, std::nullopt, "--field-strength needs a value: total or radiation"},
      {{"--field-strength", "total", "--field-strength", "radiation"},
       std::nullopt,
       "--field-strength is given twice"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    const TCommandLine line = Parse(c.args);
    if (!c.strength) {
      ASSERT_EQ(line.Action(), TAction::Error) << shown;
      EXPECT_NE(line.ErrorText().find(c.said), std::string::npos) << shown << line.ErrorText();
      continue;
    }
    // Applied reads the same words once more, so the action checked above and the state checked
    // below come from two separate readings of one list.
    Applied a(c.args);
    ASSERT_TRUE(a.status) << shown;
    EXPECT_EQ(a.state.Layers.FieldStrength, *c.strength) << shown;
  }
}

// --start steady puts the circling charge on its path at once (it is
// accelerated from the first frame); uniform, or no --start, as before.
TEST(CommandLine, StartReachesTheResetOrIsRefusedWithWhatIsAccepted) {
  struct Case {
    std::vector<std::string> args;
    bool onPath;
    bool accelerated;
  };
  // onPath is what was asked for and accelerated is what came of it. They differ for the line: the
  // request is stored, yet the charge starts without acceleration because its path does not
  // repeat.
  const Case cases[] = {
      {{"--trajectory", "circle"}, false, false},
      {{"--trajectory", "circle", "--start", "uniform"}, false, false},
      {{"--trajectory", "circle", "--start=steady"}, true, true},
      {{"--trajectory", "dipole", "--start", "steady"}, true, true},
      // The undulator's charge starts on its first period, past the lead-in.
      {{"--trajectory", "undulator", "--start", "steady"}, true, true},
      // A path that does not repeat starts from uniform motion whatever is asked.
      {{"--trajectory", "line", "--start", "steady"}, true, false},
  };
  for (const Case& c : cases) {
    // The trace takes the second and the last word, so each case has to begin with --trajectory
    // and its name.
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    Applied a(c.args);
    ASSERT_TRUE(a.status);
    EXPECT_EQ(a.state.StartOnPath, c.onPath);
    // Read straight after Apply, before a single tick has run: a charge in uniform motion has no
    // acceleration yet, one that was put on its path has.
    EXPECT_EQ(VecLength(a.driver.Acceleration()) > 0.0, c.accelerated);
    const bool onPeriods = c.accelerated && a.state.TrajectoryKind == TTrajectoryKind::Undulator;
    // Only the undulator has a stretch to skip before its first period, so its index must be above
    // 0 on a steady start. The circle and the dipole begin at entry 0 whether the start is steady
    // or not.
    EXPECT_EQ(a.state.PathIndex > 0, onPeriods);
  }
  const TCommandLine bad = Parse({"--start", "always"});
  ASSERT_EQ(bad.Action(), TAction::Error);
  EXPECT_EQ(bad.ErrorText(), "option --start: \"always\" is not known; expected uniform or steady");
}

TEST(CommandLine, OutputSettingsAndTheirDefaults) {
  // The extension in capitals is recognised as well. Parse alone is used, so no picture is
  // written.
  const TCommandLine plain = Parse({"--image", "A.PNG"});
  EXPECT_EQ(plain.ImageFormat(), TCommandLine::TImageFormat::Png);
  EXPECT_EQ(plain.PlotWidth(), TCommandLine::DefaultPlotWidth);
  EXPECT_EQ(plain.PlotHeight(), TCommandLine::DefaultPlotHeight);
  EXPECT_EQ(plain.Scale(), 1);
  // An empty value means that no length was given, which has to stay distinct from a length of 0,
  // a legal request in the second half of this test.
  EXPECT_FALSE(plain.Ticks().has_value());
  EXPECT_FALSE(plain.FrameCount().has_value());

  // --scale 2 is accepted beside a PDF because --frames writes PNG files in the same run; with an
  // SVG as the only output it is refused. The size may be written with a capital X.
  const TCommandLine set = Parse({"--image", "p.pdf", "--frames", "out", "--plot-size", "320X200",
                                  "--scale", "2", "--ticks", "0", "--frame-count", "7"});
  ASSERT_EQ(set.Action(), TAction::Export) << set.ErrorText();
  EXPECT_EQ(set.ImageFormat(), TCommandLine::TImageFormat::Pdf);
  EXPECT_EQ(set.PlotWidth(), 320);
  EXPECT_EQ(set.PlotHeight(), 200);
  EXPECT_EQ(set.Scale(), 2);
  EXPECT_EQ(set.Ticks(), 0);
  EXPECT_EQ(set.FrameCount(), 7);
}

TEST(CommandLine, HelpShowsTheDefaultsOfTheStartedProgram) {
  const std::string help = TOptionTable::HelpText();
  const TProgramState fresh;
  const TTrajectoryParams& sim = fresh.Presets;
  struct Case {
    const char* option;
    std::string shown;
  };
  // Numbers go through ValueText so that they are spelled as the help spells them. The scheme and
  // the line width are written out here and must follow by hand if those defaults change.
  const Case cases[] = {
      {"--points", std::to_string(fresh.PointsPerLine)},
      {"--node-interval", std::to_string(fresh.NodeInterval)},
      {"--line-start", ValueText(sim.Line.StartX)},
      {"--dipole-amplitude", ValueText(sim.Dipole.Amplitude)},
      {"--circle-radius", ValueText(sim.Circle.Radius)},
      {"--racetrack-straight", ValueText(sim.Racetrack.Straight)},
      {"--bending-angle", ValueText(sim.Bending.Angle)},
      {"--undulator-period", ValueText(sim.Undulator.PeriodLength)},
      {"--undulator-amplitude", ValueText(sim.Undulator.Amplitude)},
      {"--resolution", std::to_string(fresh.MaxPiecePx)},
      {"--scheme", "dark"},
      {"--line-width", "1"},
  };
  for (const Case& c : cases) {
    // The option's entry runs from its name to the next option.
    const size_t at = help.find(std::string("  ") + c.option + " ");
    // Fatal, because substr throws when it is given npos as its start.
    ASSERT_NE(at, std::string::npos) << c.option;
    // The count runs up to and including the newline before the next option. For the last option
    // find gives npos; adding 1 makes that 0, and subtracting at wraps round to a huge count,
    // which substr cuts down to the end of the text.
    const std::string entry = help.substr(at, help.find("\n  --", at + 1) + 1 - at);
    // The newline after the value makes the match exact at its end: a default of 1 must not be
    // satisfied by an entry that ends in 16.
    EXPECT_NE(entry.find("default " + c.shown + "\n"), std::string::npos)
        << c.option << " should show default " << c.shown << " in:\n"
        << entry;
  }
}

TEST(CommandLine, OutputPathsAreCheckedWithoutWritingAnything) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "sub");
  std::filesystem::create_directories(temp / "sub.gif");  // a folder named like a file
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before the checks run.
  std::ofstream(temp / "file.txt") << "x";
  // The target is relative to the folder of the link and does not exist. The case with --pattern
  // therefore needs the link to be followed by name, as there is no file whose identity could be
  // compared.
  std::filesystem::create_symlink("file.csv", temp / "link.csv");
  std::filesystem::create_symlink("/dev/full", temp / "device.png");
  struct Case {
    std::vector<std::string> args;
    std::string said;  // empty: accepted
  };
  // An output folder may be new if its parent exists, but a missing chain of folders is refused.
  // With --frames, a picture in the same folder clashes only if it has a name that the frames use:
  // frame_0002.png does, cover.png does not.
  const Case cases[] = {
      {{"--image", temp / "a.png", "--grid", temp / "g.csv", "--frames", temp / "new"}, ""},
      {{"--frames", temp / "sub"}, ""},
      {{"--image", temp / "missing/a.png"}, "option --image: cannot write"},
      {{"--pattern", "/nonexistent-emitrax/p.csv"}, "option --pattern: cannot write"},
      {{"--animation", temp / "sub.gif"}, "it is a folder"},
      {{"--frames", temp / "file.txt"}, "not a folder"},
      {{"--frames", temp / "missing/deeper"}, "parent folder does not exist"},
      {{"--image", temp / "missing/a.png"}, "missing\" does not exist"},
      {{"--image", temp / "device.png"}, "not a regular file"},
      {{"--image", temp / "sub/frame_0002.png", "--frames", temp / "sub"},
       "--image and --frames clash"},
      {{"--image", temp / "sub/cover.png", "--frames", temp / "sub"}, ""},
      {{"--image", temp / "same.png", "--frames", temp / "same.png"}, "--image and --frames clash"},
      {{"--grid", temp / "link.csv", "--pattern", temp / "file.csv"},
       "--grid and --pattern name the same file"},
  };
  for (const Case& c : cases) {
    const TCommandLine line = Parse(c.args);
    // Parse accepts all of these, the hopeless ones included; the state of the disk is looked at
    // only by CheckOutputs.
    ASSERT_EQ(line.Action(), TAction::Export) << line.ErrorText();
    const TStatus checked = line.CheckOutputs();
    if (c.said.empty()) {
      EXPECT_TRUE(checked) << checked.Message();
    } else {
      ASSERT_FALSE(checked) << ::testing::PrintToString(c.args);
      EXPECT_NE(checked.Message().find(c.said), std::string::npos) << checked.Message();
    }
  }
  // Only what the test made itself is there.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp.path)) ++entries;
  // The accepted cases count as much as the refused ones here: a check that tried a path by
  // creating a.png, g.csv or the folder new would raise this number.
  EXPECT_EQ(entries, 5u);  // sub, sub.gif, file.txt, link.csv, device.png
}

// One file under two names, existing or not yet: a bare relative name, its
// absolute form, a way round through "..", a link. Refused before anything
// is written, whichever the file is.
TEST(CommandLine, OneFileUnderTwoNamesIsRefused) {
  TempFolder temp;
  // The folder has a known name so that a case can leave it and come back: from inside it,
  // ../t/a.csv is the same file as a.csv.
  const std::filesystem::path here = temp.path / "t";
  std::filesystem::create_directories(here / "sub");
  // b.csv is never created, so the link and its target have to be recognised as one file from
  // their names alone.
  std::filesystem::create_symlink("b.csv", here / "link.csv");
  const std::string abs = here.string();
  struct Case {
    std::vector<std::string> args;
    std::string said;  // empty: accepted
  };
  // The pairs cover several ways of writing one path: a leading ./, a doubled slash, a detour
  // through sub/.. and a link. For --frames the clash may be with the folder's own name or with a
  // frame inside it. The last case has three different files and must pass, so the check cannot
  // simply refuse relative names.
  const Case cases[] = {
      {{"--grid", "a.csv", "--pattern", abs + "/a.csv"}, "--grid and --pattern name the same file"},
      {{"--grid", "../t/a.csv", "--pattern", "a.csv"}, "--grid and --pattern name the same file"},
      {{"--grid", "sub/../a.csv", "--pattern", "./a.csv"}, "name the same file"},
      {{"--grid", "a.csv", "--pattern", abs + "//./a.csv"}, "name the same file"},
      {{"--grid", "link.csv", "--pattern", abs + "/b.csv"}, "name the same file"},
      {{"--frames", "a.png", "--image", abs + "/a.png"}, "--image and --frames clash"},
      {{"--frames", "fr", "--image", abs + "/fr/frame_0001.png"}, "--image and --frames clash"},
      {{"--frames", abs + "/../t/fr", "--image", "fr/frame_0002.png"},
       "--image and --frames clash"},
      {{"--grid", "a.csv", "--pattern", "b.csv", "--image", "sub/a.png"}, ""},
  };
  const std::filesystem::path before = std::filesystem::current_path();
  // The relative names in the cases are resolved against the current folder, which is shared by
  // the whole process, so it is moved for the loop and the earlier one is remembered.
  std::filesystem::current_path(here);
  for (const Case& c : cases) {
    // Names that are one by their letters alone are refused by Parse.
    const TCommandLine line = Parse(c.args);
    // The refusal may come from either stage, and the test does not mind which: an error of Parse
    // is turned into a status so that both are judged alike.
    const TStatus checked =
        line.Action() == TAction::Error ? TStatus::Error(line.ErrorText()) : line.CheckOutputs();
    if (c.said.empty()) {
      EXPECT_TRUE(checked) << ::testing::PrintToString(c.args) << checked.Message();
    } else {
      ASSERT_FALSE(checked) << ::testing::PrintToString(c.args);
      EXPECT_NE(checked.Message().find(c.said), std::string::npos) << checked.Message();
    }
  }
  std::filesystem::current_path(before);
}

// Names the system refuses, found before any work with the reason: too
// long, a loop of links, a pipe.
TEST(CommandLine, NamesThatCannotBeWrittenAreRefusedUpFront) {
  TempFolder temp;
  // Creating a link does not look at its target, so a link to its own name can be made. Following
  // it never ends, and the system gives up with an error.
  std::filesystem::create_symlink("loop.png", temp / "loop.png");
  std::filesystem::create_symlink("loop", temp / "loop");
  // Opening a pipe for writing waits until somebody reads from it, so a check that found out by
  // opening the file would hang here instead of refusing it.
  ASSERT_EQ(::mkfifo((temp / "pipe.csv").c_str(), 0600), 0);
  // With the four characters of .gif or nnnn this makes 256 bytes, one more than the 255 that a
  // folder entry can hold.
  const std::string longName(252, 'n');
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  // Some command lines appear twice, once for the start of the message and once for its reason. Of
  // the long name only the first 20 letters are expected, which leaves the message free to shorten
  // the rest.
  const Case cases[] = {
      {{"--animation", temp / (longName + ".gif")},
       "option --animation: cannot write \"" + temp / longName.substr(0, 20)},
      {{"--animation", temp / (longName + ".gif")}, "its name is 256 bytes long"},
      {{"--frames", temp / (longName + "nnnn")}, "option --frames: cannot write frames into"},
      {{"--frames", temp / (longName + "nnnn")}, "its name is 256 bytes long"},
      {{"--grid", temp / (longName + "nnnn") + "/g.csv"}, "the folder name"},
      {{"--image", temp / "loop.png"}, "option --image: cannot write"},
      {{"--image", temp / "loop.png"}, "loop of symbolic links"},
      {{"--image", temp / "loop/a.png"}, "Too many levels of symbolic links"},
      {{"--frames", temp / "loop"}, "loop of symbolic links"},
      {{"--pattern", temp / "pipe.csv"}, "not a regular file"},
  };
  for (const Case& c : cases) {
    const TCommandLine line = Parse(c.args);
    ASSERT_EQ(line.Action(), TAction::Export) << line.ErrorText();
    const TStatus checked = line.CheckOutputs();
    ASSERT_FALSE(checked) << ::testing::PrintToString(c.args);
    EXPECT_NE(checked.Message().find(c.said), std::string::npos) << checked.Message();
  }
  // The check must leave the link as it found it, neither replaced by a file nor removed.
  EXPECT_TRUE(std::filesystem::is_symlink(temp.path / "loop.png"));
}

// --lecture opens the window on a lecture; it writes no output and takes
// none, and a set-up file cannot name one.
TEST(CommandLine, ALectureIsForTheWindowOnly) {
  const TCommandLine window = Parse({"--lecture", "slides"});
  ASSERT_EQ(window.Action(), TAction::Window) << window.ErrorText();
  EXPECT_EQ(window.LectureFolder(), "slides");
  // An empty string is how the absence of a lecture is reported.
  EXPECT_EQ(Parse({}).LectureFolder(), "");
  const TCommandLine both = Parse({"--lecture", "slides", "--image", "a.png"});
  ASSERT_EQ(both.Action(), TAction::Error);
  EXPECT_NE(both.ErrorText().find("--lecture"), std::string::npos) << both.ErrorText();
  // An empty folder name is refused, as it could not be told from no lecture at all.
  EXPECT_EQ(Parse({"--lecture", ""}).Action(), TAction::Error);
  // Asked of the set-up file's own rule, since that reader decides for itself which option names
  // it takes.
  EXPECT_FALSE(TSetupFile::IsSetupOption("--lecture"));
}

}  // namespace

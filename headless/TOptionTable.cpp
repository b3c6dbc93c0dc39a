// SPDX-License-Identifier: GPL-3.0-or-later

#include "TOptionTable.h"

#include <array>
#include <sstream>
#include <type_traits>
#include <utility>

#include "Constants.h"
#include "NumberText.h"
#include "TCommandLine.h"
#include "TScene.h"
#include "TToolWindows.h"
#include "TTrajectoryKind.h"
#include "ValueText.h"

namespace {

using TKind = TOptionTable::TKind;
using TRange = TOptionTable::TRange;
// Describes the command line's options as one table of rows, and answers questions about them:
// finding a row by name, wording the values it accepts, and printing the help. Name, range, unit
// and default stand together in a row, and HelpText walks the rows in order. Rows for trajectory
// parameters come from ParamRow, which ties a row to one field of the program state. The functions
// after AcceptedText translate between enum values and command-line words, and the reverse lookups
// compare against the same words that the forward ones return.
constexpr double Inf = TOptionTable::Unbounded;

// Ranges used by several options.
constexpr TRange NoRange{};
// Not at rest, and no faster than the emission represents (SpeedLimit.h).
constexpr TRange Speed{0.0, BetaCap, true, false, 0.0, true};
constexpr TRange Position{-10.0, 10.0};  // the plot spans -1..+1
// Shapes smaller than this (a hundredth of the plot's half width) are
// below a pixel and too small to be stepped along reliably.
constexpr double SmallestLength = 0.01;
// Open at 0, closed at 10, with a smallest magnitude on top. AcceptedText words it as "a number
// greater than 0 and at most 10, at least 0.01 (model units)".
constexpr TRange Length{0.0, 10.0, true, false, SmallestLength};  // model units
// Either sign, but not close to 0: "a number from -10 to 10, at least 0.01 away from 0 (model
// units)".
constexpr TRange Signed{-10.0, 10.0, false, false, SmallestLength};
// An undulator's wiggle, crest to trough: at most the plot's half height.
constexpr TRange Wiggle{-1.0, 1.0};
// 0 is excluded both by the open minimum and by the smallest magnitude; 360, the full turn,
// belongs to the range.
constexpr TRange Angle{0.0, 360.0, true, false, 0.01};  // degrees
// The upper limit equals TExportLength::MaxTicks, the most frames an animation may have. It is a
// literal here, so a change to one has to be made in the other.
constexpr TRange Count{1.0, 100'000.0};                 // frames
// Starts at 0, unlike Count, so that the reset field itself can be asked for without a tick being
// run.
constexpr TRange AnyCount{0.0, 1'000'000.0};            // ticks

const char* const SpeedUnit = "fraction of the wave speed";
const char* const ModelUnit = "model units";

// Goes through ValueText, as the limits in AcceptedText do, so that the default and the range of
// one help entry show numbers in the same style.
std::string Real(double Value) {
  return ValueText(Value);
}

// For rows that belong to no single trajectory; the rows of trajectory parameters name their kind
// instead.
constexpr std::optional<TTrajectoryKind> NoOwner = std::nullopt;

// A row for a trajectory parameter: the member pointers name the one field
// that parsing sets and the help reads its default from, a real or a whole
// number by the field's type.
template <auto Group, auto Member>
TOptionTable::TOption ParamRow(const char* Name, TKind Kind, const char* Value, TRange Range,
                               const char* Unit, TTrajectoryKind Owner, const char* Help) {
  // Default starts empty and is filled in below together with the two accessors of the field's
  // type. The accessors of the other type keep what TOption initialises them to.
  TOptionTable::TOption row{Name, Kind, Value, Range, Unit, Owner, Help, nullptr};
  using TField = std::remove_cvref_t<decltype(std::declval<TTrajectoryParams&>().*Group.*Member)>;
  // Decided at compile time: the branch not taken is discarded, so lambdas that hand out a pointer
  // of the wrong type never have to compile.
  if constexpr (std::is_same_v<TField, double>) {
    row.Default = [](const TProgramState& s) { return Real((s.Presets.*Group).*Member); };
    // Group and Member are template arguments, so the lambda needs no capture. The pointer it
    // returns leads into the state passed in and is valid only as long as that state lives.
    row.RealParam = [](TProgramState& s) { return &((s.Presets.*Group).*Member); };
    row.RealValue = [](const TProgramState& s) { return (s.Presets.*Group).*Member; };
  } else {
    // A parameter field of a third type stops the build here, since neither pair of accessors
    // would fit it.
    static_assert(std::is_same_v<TField, int32_t>, "parameters are reals or whole numbers");
    row.Default = [](const TProgramState& s) { return std::to_string((s.Presets.*Group).*Member); };
    row.IntParam = [](TProgramState& s) { return &((s.Presets.*Group).*Member); };
    row.IntValue = [](const TProgramState& s) { return (s.Presets.*Group).*Member; };
  }
  return row;
}

// The words of --trajectory, by kind value (1 to 7).
constexpr std::array<const char*, 8> TrajectoryWords{"",       "mouse",     "line",      "dipole",
                                                     "circle", "racetrack", "undulator", "bending"};

}  // namespace

// The table is a local static, built on the first call and kept until the program ends, so
// pointers to its rows stay valid. Row order is the order of the help, and a heading covers the
// rows up to the next heading. The fields of a plain row are name, kind, value text, range, unit,
// owner, help and default. A nullptr default means that the help names none by itself; where it
// depends on the run, the help text explains it.
const std::vector<TOptionTable::TOption>& TOptionTable::Options() {
  // Defaults are read from the state the program starts with, so the help
  // always shows what a run without the option uses.
  static const std::vector<TOption> Table{
      {"Set-up", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--setup", TKind::File, "FILE", NoRange, "", NoOwner,
       "start from a set-up saved with File > Save Setup... (one of these options per line); "
       "an option given on the command line as well replaces the file's",
       nullptr},
      {"--lecture", TKind::Folder, "FOLDER", NoRange, "", NoOwner,
       "open the window on a lecture: the set-up files of FOLDER in the order of their names "
       "(or those of a list file, one per line), the first shown at once; Page Down and Page "
       "Up step through them",
       nullptr},

      {"Model size", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--size", TKind::Word, "small|medium|large", NoRange, "", NoOwner,
       "preset model: small 100 points x 20 lines, node interval 10; medium 200 x 40, 10; "
       "large 400 x 40, 20. --points, --lines and --node-interval override its values",
       nullptr},
      {"--points", TKind::Integer, "N", NoRange, "", NoOwner,
       "points per field line (ticks a node lives)",
       [](const TProgramState& s) { return std::to_string(s.PointsPerLine); }},
      {"--lines", TKind::Integer, "N", NoRange, "", NoOwner, "field lines",
       [](const TProgramState& s) { return std::to_string(s.LineCount); }},
      {"--node-interval", TKind::Integer, "N", NoRange, "ticks", NoOwner,
       "ticks between two node points (and wavefronts)",
       [](const TProgramState& s) { return std::to_string(s.NodeInterval); }},

      {"Trajectory", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--trajectory", TKind::Word, "mouse|line|dipole|circle|racetrack|undulator|bending", NoRange,
       "", NoOwner,
       "how the charge moves; mouse leaves it at rest at the origin. The options below "
       "belong to one trajectory each and need it chosen",
       [](const TProgramState& s) {
         // Taking the default from the word function prints it in the spelling that the option
         // itself accepts.
         return std::string(TOptionTable::TrajectoryWord(s.TrajectoryKind));
       }},
      ParamRow<&TTrajectoryParams::Line, &TLineParams::Velocity>(
          "--line-velocity", TKind::Real, "V", Speed, SpeedUnit, TTrajectoryKind::Line,
          "speed along the line"),
      ParamRow<&TTrajectoryParams::Line, &TLineParams::StartX>(
          "--line-start", TKind::Real, "X", Position, ModelUnit, TTrajectoryKind::Line,
          "x where the line starts"),
      ParamRow<&TTrajectoryParams::Line, &TLineParams::StopX>(
          "--line-stop", TKind::Real, "X", Position, ModelUnit, TTrajectoryKind::Line,
          "x where the charge stops"),
      ParamRow<&TTrajectoryParams::Dipole, &TDipoleParams::Velocity>(
          "--dipole-velocity", TKind::Real, "V", Speed, SpeedUnit, TTrajectoryKind::Dipole,
          "speed at the centre of the swing"),
      ParamRow<&TTrajectoryParams::Dipole, &TDipoleParams::Amplitude>(
          "--dipole-amplitude", TKind::Real, "A", Signed, ModelUnit, TTrajectoryKind::Dipole,
          "half the swing (the swing spans 2A)"),
      ParamRow<&TTrajectoryParams::Circle, &TCircleParams::Velocity>(
          "--circle-velocity", TKind::Real, "V", Speed, SpeedUnit, TTrajectoryKind::Circle,
          "speed on the circle"),
      ParamRow<&TTrajectoryParams::Circle, &TCircleParams::Radius>(
          "--circle-radius", TKind::Real, "R", Signed, ModelUnit, TTrajectoryKind::Circle,
          "radius of the circle"),
      ParamRow<&TTrajectoryParams::Racetrack, &TRacetrackParams::Velocity>(
          "--racetrack-velocity", TKind::Real, "V", Speed, SpeedUnit, TTrajectoryKind::Racetrack,
          "speed on the racetrack"),
      ParamRow<&TTrajectoryParams::Racetrack, &TRacetrackParams::Radius>(
          "--racetrack-radius", TKind::Real, "R", Length, ModelUnit, TTrajectoryKind::Racetrack,
          "radius of the two bends"),
      ParamRow<&TTrajectoryParams::Racetrack, &TRacetrackParams::Straight>(
          "--racetrack-straight", TKind::Real, "L", Length, ModelUnit, TTrajectoryKind::Racetrack,
          "length of the straight sections"),
      ParamRow<&TTrajectoryParams::Bending, &TBendingParams::Velocity>(
          "--bending-velocity", TKind::Real, "V", Speed, SpeedUnit, TTrajectoryKind::Bending,
          "speed through the bending magnet"),
      ParamRow<&TTrajectoryParams::Bending, &TBendingParams::Radius>(
          "--bending-radius", TKind::Real, "R", Length, ModelUnit, TTrajectoryKind::Bending,
          "bending radius"),
      ParamRow<&TTrajectoryParams::Bending, &TBendingParams::Angle>(
          "--bending-angle", TKind::Real, "DEG", Angle, "degrees", TTrajectoryKind::Bending,
          "bending angle"),
      ParamRow<&TTrajectoryParams::Undulator, &TUndulatorParams::Beta>(
          "--undulator-beta", TKind::Real, "B", Speed, "fraction of the speed of light",
          TTrajectoryKind::Undulator, "electron speed"),
      ParamRow<&TTrajectoryParams::Undulator, &TUndulatorParams::PeriodLength>(
          "--undulator-period", TKind::Real, "M", Length, ModelUnit, TTrajectoryKind::Undulator,
          "undulator period (the calculator reads it in metres through --scale-unit)"),
      ParamRow<&TTrajectoryParams::Undulator, &TUndulatorParams::PeriodCount>(
          "--undulator-periods", TKind::Integer, "N", {1.0, 100'000.0}, "",
          TTrajectoryKind::Undulator, "number of periods"),
      {"--undulator-k",
       TKind::Real,
       "K",
       {0.0, 100.0},
       "",
       TTrajectoryKind::Undulator,
       "K parameter: the orbit's largest angle becomes K / gamma and the height of the "
       "wiggle period / pi x asinh(tan(K / gamma)), about K x period / (pi gamma), gamma from "
       "the speed, as the undulator calculator derives them (no default: without it K follows "
       "from --undulator-amplitude)",
       nullptr},
      ParamRow<&TTrajectoryParams::Undulator, &TUndulatorParams::Amplitude>(
          "--undulator-amplitude", TKind::Real, "M", Wiggle, ModelUnit, TTrajectoryKind::Undulator,
          "height of the wiggle from crest to trough, instead of --undulator-k; K = gamma x "
          "atan(sinh(pi x height / period)) follows from it"),

      {"Physical model", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--no-aberration", TKind::Switch, "", NoRange, "", NoOwner,
       "emit in the rest-frame directions, without the aberration of a moving charge", nullptr},
      {"--no-thomas-precession", TKind::Switch, "", NoRange, "", NoOwner,
       "keep every line's rest-frame direction fixed instead of turning it with the Thomas "
       "precession: exact only while the charge is accelerated along its motion (no effect "
       "with --no-aberration)",
       nullptr},
      {"--no-track-emission", TKind::Switch, "", NoRange, "", NoOwner,
       "emit every node at the origin instead of at the charge", nullptr},
      {"--start", TKind::Word, "uniform|steady", NoRange, "", NoOwner,
       "the field a reset starts from: that of uniform motion, which the charge then leaves, "
       "or, on a path that repeats (circle, racetrack, dipole, the undulator's periods), the "
       "steady field of a charge that has always been on it (the undulator's charge then "
       "starts on its first period, its orbit continued back in time)",
       [](const TProgramState& s) { return std::string(TOptionTable::StartWord(s.StartOnPath)); }},

      {"Layers", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--no-field-lines", TKind::Switch, "", NoRange, "", NoOwner,
       "hide the field lines and the charge disc", nullptr},
      {"--wavefronts", TKind::Switch, "", NoRange, "", NoOwner, "draw the wavefronts", nullptr},
      {"--node-points", TKind::Switch, "", NoRange, "", NoOwner, "draw the node points", nullptr},
      {"--field-strength", TKind::Word, "total|radiation", NoRange, "", NoOwner,
       "colour the plot under the lines by the field's strength, with a colour bar: the "
       "total field |E| on a logarithmic scale, or the radiation field's signed component "
       "across the direction from the retarded position (crests red, troughs blue); "
       "where the field was sent before the oldest emission kept it stays uncoloured",
       nullptr},
      {"--presentation", TKind::Switch, "", NoRange, "", NoOwner,
       "the window's presentation mode for a projector: lines of 2 pixels (3 on a plot 1600 "
       "pixels wide or more), a larger charge and larger status text, in the main plot and "
       "the zoomed view; pictures keep --line-width",
       nullptr},
      {"--resolution",
       TKind::Integer,
       "PX",
       {TProgramState::MaxPiecePxMin, TProgramState::MaxPiecePxMax},
       "pixels",
       NoOwner,
       "longest straight piece of a drawn curve",
       [](const TProgramState& s) { return std::to_string(s.MaxPiecePx); }},
      {"--scheme", TKind::Word, "dark|light", NoRange, "", NoOwner,
       "colours of the window, the pictures and the animations: dark on black as on "
       "screen, or light, dark lines on white for projectors and paper",
       [](const TProgramState& s) {
         // The copy into a std::string is needed because SchemeWord returns a C string, while the
         // other defaults build their text.
         return std::string(TOptionTable::SchemeWord(s.ColourScheme));
       }},

      {"Views", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--plot-zoom",
       TKind::Real,
       "F",
       {TProgramState::ViewZoomMin, TProgramState::ViewZoomMax},
       "",
       NoOwner,
       "magnification of the main plot: 1 shows x from -1 to +1",
       [](const TProgramState& s) { return Real(s.View.Zoom); }},
      {"--plot-x",
       TKind::Real,
       "X",
       {-TProgramState::ViewCentreMax, TProgramState::ViewCentreMax},
       ModelUnit,
       NoOwner,
       "x at the centre of the main plot",
       [](const TProgramState& s) { return Real(s.View.CentreX); }},
      {"--plot-y",
       TKind::Real,
       "Y",
       {-TProgramState::ViewCentreMax, TProgramState::ViewCentreMax},
       ModelUnit,
       NoOwner,
       "y at the centre of the main plot",
       [](const TProgramState& s) { return Real(s.View.CentreY); }},
      {"--zoom-factor",
       TKind::Real,
       "F",
       {TProgramState::ViewZoomMin, TProgramState::ViewZoomMax},
       "",
       NoOwner,
       "magnification of the zoomed view",
       [](const TProgramState& s) { return Real(s.ZoomFactor); }},
      {"--scale-unit", TKind::Length, "LENGTH", NoRange, "", NoOwner,
       "the length of one model unit, for the SI values of the status bar and the undulator "
       "calculator's metres: a number with a point and a unit, km, m, cm, mm, um (or µm), nm, "
       "pm or fm, such as 2.5cm or 1e-6m; a number alone is metres",
       [](const TProgramState& s) { return TScaleUnit::ExactText(s.ScaleUnit.MetresPerUnit); }},
      {"--zoom-tracking", TKind::Word, "particle|velocity|off", NoRange, "", NoOwner,
       "what the zoomed view follows: the charge, a point moving on with the charge's start "
       "velocity, or nothing (a fixed frame around the origin)",
       [](const TProgramState& s) {
         return std::string(TOptionTable::TrackingWord(s.ZoomTracking));
       }},
      {"--window", TKind::Window, "NAME[@X,Y,WxH|@closed]", NoRange, "", NoOwner,
       "open an auxiliary window, with its frame's top left corner at X,Y of the desktop and "
       "a client area of W x H pixels (moved onto the screen where it would not fit), or "
       "where it places itself; @closed closes it. Once per window; a window no --window "
       "names is left as it is (the zoomed view opens at start). A set-up saved by the "
       "window names every one",
       nullptr},

      {"Run", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--interval",
       TKind::Integer,
       "MS",
       {1.0, 181.0},
       "ms",
       NoOwner,
       "wave speed: time between two ticks (the window never ticks faster than the screen, "
       "about 17 ms); sets the GIF frame delay",
       [](const TProgramState& s) { return std::to_string(s.Run.TimerInterval); }},
      {"--ticks", TKind::Integer, "N", AnyCount, "", NoOwner,
       "ticks run before the picture, grid and pattern are written; an animation records "
       "the ticks after them. Default: one full period of the path (for an undulator or "
       "bending magnet up to its last point, since one more tick restarts the field), at "
       "most 100000, 200 with the mouse",
       nullptr},
      {"--frame-count", TKind::Integer, "N", Count, "", NoOwner,
       "frames of an animation, one per tick. Default: one full period of the path, at "
       "most 100000 (the run says when it cut the period), 200 with the mouse. A run whose "
       "estimated size exceeds the free space of its folder or 4 GiB is refused",
       nullptr},

      {"Output (any of them runs without a window)", TKind::Heading, "", NoRange, "", NoOwner, "",
       nullptr},
      {"--image", TKind::File, "FILE", NoRange, "", NoOwner,
       "the plot as a picture: PNG, SVG or PDF by the extension", nullptr},
      {"--animation", TKind::File, "FILE", NoRange, "", NoOwner,
       "the animation by the extension: .gif an animated GIF, looping; .mp4 an MP4 video "
       "(H.264); .webm a WebM video (VP9). A video of odd width or height drops its last "
       "column or row of pixels",
       nullptr},
      {"--fps",
       TKind::Real,
       "RATE",
       {1.0, 120.0},
       "frames per second",
       NoOwner,
       "frame rate of the animation; a GIF rounds each frame to whole hundredths of a "
       "second, at most 50 frames a second. Default: the pace of the window at the wave "
       "speed (--interval), at most 60",
       nullptr},
      {"--frames", TKind::Folder, "DIR", NoRange, "", NoOwner,
       "numbered PNG frames frame_0001.png ... in DIR (created if missing). They replace "
       "an earlier run's frames: every file of DIR named like a frame (frame_, four or more "
       "digits, .png) that this run does not write is removed; other files stay",
       nullptr},
      {"--grid", TKind::File, "FILE.csv", NoRange, "", NoOwner,
       "the node grid: row, column, X, Y, Angle, Radius, EmitX, EmitY, IsNodePoint", nullptr},
      {"--pattern", TKind::File, "FILE.csv", NoRange, "", NoOwner,
       "the radiated power pattern of the charge's velocity and acceleration", nullptr},
      {"--probe", TKind::Point, "X,Y", NoRange, "model units", NoOwner,
       "a probe of the field at X,Y inside the plot (x from -1 to 1, y within the plot's "
       "height); give it up to 4 times",
       nullptr},
      {"--probe-csv", TKind::File, "FILE.csv", NoRange, "", NoOwner,
       "what the probes receive, one row per tick: tick, time (model units), and per probe "
       "Ex, Ey, the radiation part's Ex, Ey (unit charge) and the tick it was sent; empty "
       "where it was sent before the start of the history",
       nullptr},
      {"--plot-size", TKind::PlotSize, "WxH", NoRange, "pixels", NoOwner,
       "size of pictures and frames, 16 to 8192 per side",
       [](const TProgramState&) {
         // Read from TCommandLine's constants, so the help follows a change there. The state is
         // ignored, because this default is not taken from it.
         return std::to_string(TCommandLine::DefaultPlotWidth) + "x" +
                std::to_string(TCommandLine::DefaultPlotHeight);
       }},
      {"--scale",
       TKind::Integer,
       "1|2",
       {1.0, 2.0},
       "",
       NoOwner,
       "2 doubles the pixels of PNG pictures and frames",
       [](const TProgramState&) { return std::string("1"); }},
      {"--line-width",
       TKind::Real,
       "PX",
       {TExportSettings::LineWidthMinPx, TExportSettings::LineWidthMaxPx},
       "pixels",
       NoOwner,
       "width of the smoothed lines of pictures, animations and frames (and of the window's "
       "exports); the window's own plot keeps its one-pixel lines",
       [](const TProgramState& s) { return Real(s.Export.LineWidthPx); }},

      {"Information", TKind::Heading, "", NoRange, "", NoOwner, "", nullptr},
      {"--help", TKind::Switch, "", NoRange, "", NoOwner, "this text (also -h)", nullptr},
      {"--version", TKind::Switch, "", NoRange, "", NoOwner, "the program's version (also -V)",
       nullptr},
  };
  return Table;
}

// Returns a pointer into the static table, or nullptr when no row has exactly this name. Case
// counts and nothing is abbreviated. The short forms -h and -V are mentioned in help texts but are
// no rows, so they are not found here.
const TOptionTable::TOption* TOptionTable::Find(const std::string& Name) {
  for (const TOption& option : Options()) {
    // Headings share the table with the options; without this test a word such as "Run" or "Views"
    // would be found as an option.
    if (option.Kind != TKind::Heading && Name == option.Name) return &option;
  }
  return nullptr;
}

// Words what an option takes as a phrase that can stand inside a sentence. The phrase comes from
// the value text for word options, from the range and unit for numbers, and from fixed text or the
// class concerned for the other kinds. Switches and headings take no value and give an empty
// string. A change of wording shows up in the help for whole and real numbers, since HelpText
// appends the phrase there.
std::string TOptionTable::AcceptedText(const TOption& Option) {
  std::ostringstream out;
  switch (Option.Kind) {
    case TKind::Word: {
      // "a|b|c" reads "a, b or c".
      std::istringstream in(Option.Value);
      std::vector<std::string> words;
      for (std::string word; std::getline(in, word, '|');) words.push_back(word);
      for (size_t i = 0; i < words.size(); ++i) {
        // The last word is joined by "or", the ones before it by commas: "small|medium|large"
        // becomes "small, medium or large", and "dark|light" becomes "dark or light".
        if (i > 0) out << (i + 1 == words.size() ? " or " : ", ");
        out << words[i];
      }
      return out.str();
    }
    case TKind::Integer:
    case TKind::Real: {
      const TRange& r = Option.Range;
      const bool whole = Option.Kind == TKind::Integer;
      // Ranges hold doubles for whole numbers too. The cast makes 100000 print as "100000", where
      // std::to_string of the double would add six decimals. It is called only for limits that are
      // set, which keeps Unbounded out of the cast.
      const auto bound = [whole](double Value) {
        return whole ? std::to_string(static_cast<long long>(Value)) : ValueText(Value);
      };
      out << (whole ? "a whole number" : "a number");
      // A side without a limit holds plus or minus Unbounded and is left out of the phrase; with
      // neither side limited, "a whole number" or "a number" is all that is said of the range.
      const bool hasMin = r.Min != -Inf;
      const bool hasMax = r.Max != Inf;
      // "From ... to" reads as including both ends, so it is kept for ranges closed on both sides:
      // --interval gives "a whole number from 1 to 181 (ms)".
      if (hasMin && hasMax && !r.MinOpen && !r.MaxOpen) {
        out << " from " << bound(r.Min) << " to " << bound(r.Max);
      } else {
        // An open limit or a missing one needs each side worded by itself. "And" joins them only
        // when both are there, so a lone limit reads "a number at least ..." or "a number at most
        // ...".
        if (hasMin) out << (r.MinOpen ? " greater than " : " at least ") << bound(r.Min);
        if (hasMin && hasMax) out << " and";
        if (hasMax) out << (r.MaxOpen ? " less than " : " at most ") << bound(r.Max);
      }
      if (r.MinMagnitude > 0.0) {
        // "Away from 0" is added only when the range reaches below 0. There a plain "at least
        // 0.01" would wrongly shut out the negative values.
        out << ", at least " << bound(r.MinMagnitude) << (r.Min >= 0.0 ? "" : " away from 0");
      }
      // An empty unit adds no brackets. The pointer is read without a test, so a row has to give
      // "" for no unit and not nullptr.
      if (*Option.Unit) out << " (" << Option.Unit << ")";
      return out.str();
    }
    case TKind::PlotSize:
      // The limits are plain text, here and again in the help of --plot-size, so a change to them
      // has to reach both places.
      return "width x height in pixels, e.g. 1280x720, each from 16 to 8192";
    case TKind::Length:
      // The two limits follow TScaleUnit, but the list of units is written out here and in the
      // help of --scale-unit, and has to be kept in step by hand.
      return "a length from " + TScaleUnit::ExactText(TScaleUnit::MinM) + " to " +
             TScaleUnit::ExactText(TScaleUnit::MaxM) +
             " with a unit (km, m, cm, mm, um, nm, pm or fm), e.g. 2.5cm";
    case TKind::Point:
      return "two numbers X,Y (model units) inside the plot, e.g. 0.5,-0.25";
    case TKind::Window:
      // Left to TToolWindows, so the phrase does not repeat knowledge of the windows here.
      return TToolWindows::AcceptedText();
    case TKind::File:
      return "a file name";
    case TKind::Folder:
      return "a folder name";
    case TKind::Switch:
    case TKind::Heading:
      // Both kinds fall out to the empty string below. The switch has no default label, so a
      // compiler that checks enum switches can point out a kind added later.
      break;
  }
  return "";
}

// Particle leaves the switch for the last return, which also serves a value outside the enum, so
// the result is never null.
const char* TOptionTable::TrackingWord(TZoomTracking Tracking) {
  switch (Tracking) {
    case TZoomTracking::Off:
      return "off";
    case TZoomTracking::InitialVelocity:
      return "velocity";
    case TZoomTracking::Particle:
      break;
  }
  return "particle";
}

// The inverse of TrackingWord, found by trying it on the kinds listed. A new kind has to be added
// to this list too, or its word is not recognised. Other text, including a word in capitals, gives
// nullopt.
std::optional<TZoomTracking> TOptionTable::TrackingOf(const std::string& Word) {
  for (TZoomTracking t :
       {TZoomTracking::Off, TZoomTracking::Particle, TZoomTracking::InitialVelocity}) {
    if (Word == TrackingWord(t)) return t;
  }
  return std::nullopt;
}

// The kind's number is the index, unchecked, so it has to be from 0 to 7, and the order of
// TrajectoryWords has to follow the enum. Index 0 gives an empty string.
const char* TOptionTable::TrajectoryWord(TTrajectoryKind Kind) {
  return TrajectoryWords[static_cast<size_t>(Kind)];
}

// The same two words are written out in the value text of --start, so renaming one here means
// changing it there as well.
const char* TOptionTable::StartWord(bool OnPath) {
  return OnPath ? "steady" : "uniform";
}

// Reads "X,Y" with exactly one comma: "0.5,-0.25" is cut at index 3 into "0.5" and "-0.25". No
// comma, a second one, or a half that TextToFloat turns down gives nullopt. Whether the point lies
// inside the plot is not tested here, so a caller that needs this has to test it.
std::optional<TVector2D> TOptionTable::PointOf(const std::string& Text) {
  const size_t comma = Text.find(',');
  if (comma == std::string::npos || Text.find(',', comma + 1) != std::string::npos) {
    return std::nullopt;
  }
  const std::optional<double> x = TextToFloat(Text.substr(0, comma));
  // When the comma is the last character, the start equals the text's size, which substr allows;
  // it then yields an empty string and does not throw.
  const std::optional<double> y = TextToFloat(Text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return TVector2D{*x, *y};
}

// Everything but Light reads as dark, so a scheme added later would need its own case here and an
// entry in SchemeOf.
const char* TOptionTable::SchemeWord(TColourScheme Scheme) {
  return Scheme == TColourScheme::Light ? "light" : "dark";
}

// Tries SchemeWord on both schemes, so the accepted words are by construction those that the
// default is printed with. The match is exact, and other text gives nullopt.
std::optional<TColourScheme> TOptionTable::SchemeOf(const std::string& Word) {
  for (const TColourScheme scheme : {TColourScheme::Dark, TColourScheme::Light}) {
    if (Word == SchemeWord(scheme)) return scheme;
  }
  return std::nullopt;
}

// Off has no word on the command line and gives an empty string, as does a value outside the enum.
// A caller that writes the option out has to treat the empty string as no option.
const char* TOptionTable::FieldStrengthWord(TFieldStrength Kind) {
  switch (Kind) {
    case TFieldStrength::Total:
      return "total";
    case TFieldStrength::Radiation:
      return "radiation";
    case TFieldStrength::Off:
      break;
  }
  return "";
}

// Off is left out of the list, so empty text gives nullopt instead of matching the empty word that
// FieldStrengthWord returns for Off.
std::optional<TFieldStrength> TOptionTable::FieldStrengthOf(const std::string& Word) {
  for (const TFieldStrength kind : {TFieldStrength::Total, TFieldStrength::Radiation}) {
    if (Word == FieldStrengthWord(kind)) return kind;
  }
  return std::nullopt;
}

std::optional<TTrajectoryKind> TOptionTable::TrajectoryOf(const std::string& Word) {
  // Starts at 1, so that empty text does not match the empty entry 0. The index found is the
  // kind's number: "circle" stands at 4 and becomes the kind with value 4.
  for (size_t k = 1; k < TrajectoryWords.size(); ++k) {
    if (Word == TrajectoryWords[k]) return static_cast<TTrajectoryKind>(k);
  }
  return std::nullopt;
}

namespace {

// Text wrapped to lines of at most Width characters, each line after Indent
// spaces.
std::string Wrapped(const std::string& Text, size_t Indent, size_t Width) {
  // Reading word by word treats a run of blanks or line breaks as a single gap, so the layout of
  // the text passed in does not matter.
  std::istringstream words(Text);
  std::string word;
  std::string out;
  std::string line;
  while (words >> word) {
    // Counts the indent, the line so far, one space and the new word; with an indent of 8 and a
    // width of 90, 82 characters are left for text. The test for an empty line lets a word that is
    // too long stand alone and run over the width, where otherwise a blank line would come out
    // before it.
    if (!line.empty() && Indent + line.size() + 1 + word.size() > Width) {
      out += std::string(Indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The loop writes a line only when the next word does not fit, so the last one is still pending
  // here. Text without words gives an empty string.
  if (!line.empty()) out += std::string(Indent, ' ') + line + "\n";
  return out;
}

}  // namespace

// Puts the help together from a fixed introduction, the option table, the scenes as example
// commands and a fixed ending. An option takes one line for its name and value text, followed by
// an indented paragraph with its help, its range if it is a number, and its default if the row has
// one. The introduction and the ending are literals, so facts repeated there, such as the list of
// output options, do not follow the table.
std::string TOptionTable::HelpText() {
  // A freshly constructed state: the default functions of the rows read their values from it.
  const TProgramState defaults;
  std::string out =
      "Usage: emitrax [OPTION]...\n"
      "  or:  emitrax FILE.emitrax\n"
      "Animates the electric field lines of a moving point charge and the radiation that its\n"
      "acceleration sends out. Lengths are in model units (the plot spans x from -1 to +1),\n"
      "speeds are fractions of the wave speed, time runs in ticks.\n"
      "\n"
      "With an output option (--image, --animation, --frames, --grid, --pattern) it writes\n"
      "them and ends, without a window (on Qt's offscreen platform when there is no display).\n"
      "Otherwise it starts the window with the options applied. The run starts from the\n"
      "reset field; --ticks ticks run, then the picture, grid and pattern are written, then\n"
      "an animation records the next --frame-count ticks. Options take their value as\n"
      "\"--name value\" or \"--name=value\".\n"
      "\n"
      "Given a set-up file alone (as a file manager passes it), it opens the window with that\n"
      "set-up; a file it cannot use is reported there, and the window starts as without it.\n";
  for (const TOption& option : Options()) {
    // A heading has no value, range or default to print; the line break before it sets its section
    // apart from the one above.
    if (option.Kind == TKind::Heading) {
      out += std::string("\n") + option.Name + ":\n";
      continue;
    }
    out += std::string("  ") + option.Name;
    // Switches have an empty value text, and the test keeps a trailing space off their line.
    if (*option.Value) out += std::string(" ") + option.Value;
    out += "\n";
    std::string text = option.Help;
    const std::string accepted = AcceptedText(option);
    // Only numbers get the phrase appended. The choices of a word option already stand beside its
    // name, and for the other kinds the help text describes the form. The entry of --interval thus
    // ends with "; a whole number from 1 to 181 (ms); default " and the number.
    if (option.Kind == TKind::Integer || option.Kind == TKind::Real) text += "; " + accepted;
    if (option.Default != nullptr) text += "; default " + option.Default(defaults);
    out += Wrapped(text, 8, 90);
  }
  out += "\nExamples:\n";
  // The scenes the tests and benchmarks use, as pictures; a dragged charge
  // needs the window.
  for (const TScene& scene : Scenes()) {
    if (scene.Cursor != nullptr) continue;
    // Rebuilt from the scene's own options, so the example follows any change to the scene. The
    // options are joined by spaces without quoting, so one that contains a space would not survive
    // being pasted into a shell.
    std::string command = "emitrax";
    for (const std::string& option : scene.Options) command += " " + option;
    out += Wrapped(std::string(scene.Summary) + ":", 2, 90);
    out += Wrapped(command + " --image " + scene.Name + ".png", 4, 90);
  }
  out +=
      "  the same circle as a GIF of one turn, in a small model:\n"
      "    emitrax --size small --trajectory circle --animation circle.gif\n"
      "  the same turn as an MP4 video for a slide program, 30 frames a second:\n"
      "    emitrax --size small --trajectory circle --fps 30 --animation circle.mp4\n"
      "  the node grid and the radiated power pattern of a dipole oscillation:\n"
      "    emitrax --trajectory dipole --ticks 100 --grid dipole.csv --pattern dipole-pattern.csv\n"
      "\nExit status: 0 done, 1 an output could not be written, 2 the command line was "
      "refused\n(nothing is written then).\n";
  return out;
}

/*
 * Holds one static table that describes the command-line options, and derives the other answers
 * from it: the lookup of an option by name, the wording of the values it accepts and the whole
 * help text. A row carries its name, kind, value placeholder, range, unit, trajectory, help and a
 * function that reads the default out of a program state. HelpText walks the rows in table order,
 * asks AcceptedText for the limits and wraps the result, so a new row shows up in the help without
 * further code. Trajectory words and mode numbers are converted through a second small array that
 * is indexed by the mode.
 */
#include "TOptionTable.h"

#include <array>
#include <sstream>

#include "TCommandLine.h"
#include "TTrajectoryMode.h"
#include "ValueText.h"

namespace {

using TKind = TOptionTable::TKind;
using TRange = TOptionTable::TRange;
// Marks a bound that does not exist: AcceptedText takes a Min of -Inf or a Max of Inf as no limit
// on that side and leaves it out of the text.
constexpr double Inf = TOptionTable::Unbounded;

// Ranges used by several options.
constexpr TRange NoRange{};
constexpr TRange Speed{0.0, 1.0, true, true};     // slower than the waves, not at rest
constexpr TRange Position{-10.0, 10.0};           // the plot spans -1..+1
// The two flags open the lower and the upper end in that order, so 0 itself is outside this range
// while 10 is still inside.
constexpr TRange Length{0.0, 10.0, true, false};  // model units
constexpr TRange Signed{-10.0, 10.0};             // the builder refuses 0 itself
// As with Length, 0 is excluded and the upper end, a full turn of 360, is included.
constexpr TRange Angle{0.0, 360.0, true, false};  // degrees
constexpr TRange Count{1.0, 100'000.0};           // frames
// Starts at 0, unlike Count: a run of no ticks is a valid request, an animation of no frames is
// not.
constexpr TRange AnyCount{0.0, 1'000'000.0};      // ticks

const char* const SpeedUnit = "fraction of the wave speed";
const char* const ModelUnit = "model units";

// Defaults go through the same formatter as the bounds of real options in AcceptedText, so both
// look alike in one help entry.
std::string Real(double Value) {
  return ValueText(Value);
}

// The position is the mode number, so the order must follow the tm constants, and a new mode needs
// a new word here and a larger array size. The same words are written out again in the value text
// of --trajectory, which has to be kept in step.
constexpr std::array<const char*, 8> TrajectoryWords{"",       "mouse",     "line",      "dipole",
                                                     "circle", "racetrack", "undulator", "bending"};

}  // namespace

// Built once, on the first call, and kept until the program ends, so references and pointers into
// it stay good. Rows are filled by position, and their order is the order of the help. A
// trajectory of 0 ties the option to no single path; a null default reader makes the help leave
// out the "default" part, as for switches or for values that depend on the run.
const std::vector<TOptionTable::TOption>& TOptionTable::Options() {
  // Defaults are read from the state the program starts with, so the help
  // always shows what a run without the option uses.
  static const std::vector<TOption> Table{
      {"Model size", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--size", TKind::Word, "small|medium|large", NoRange, "", 0,
       "preset model: small 100 points x 20 lines, node interval 10; medium 200 x 40, 10; "
       "large 400 x 40, 20. --points, --lines and --node-interval override its values",
       nullptr},
      {"--points", TKind::Integer, "N", NoRange, "", 0,
       "points per field line (ticks a node lives)",
       [](const TProgramState& s) { return std::to_string(s.Isize); }},
      {"--lines", TKind::Integer, "N", NoRange, "", 0, "field lines",
       [](const TProgramState& s) { return std::to_string(s.Jsize); }},
      {"--node-interval", TKind::Integer, "N", NoRange, "ticks", 0,
       "ticks between two node points (and wavefronts)",
       [](const TProgramState& s) { return std::to_string(s.PlotControl.NodeInterval); }},

      {"Trajectory", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--trajectory", TKind::Word, "mouse|line|dipole|circle|racetrack|undulator|bending", NoRange,
       "", 0,
       "how the charge moves; mouse leaves it at rest at the origin. The options below "
       "belong to one trajectory each and need it chosen",
       [](const TProgramState& s) {
         // Turned into the word a user would type, since the state stores only the mode number.
         return std::string(TOptionTable::TrajectoryWord(s.SimControl.TrajectoryMode));
       }},
      {"--line-velocity", TKind::Real, "V", Speed, SpeedUnit, tmLine, "speed along the line",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.LineVelocity); }},
      {"--line-start", TKind::Real, "X", Position, ModelUnit, tmLine, "x where the line starts",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.LineStart); }},
      {"--line-stop", TKind::Real, "X", Position, ModelUnit, tmLine, "x where the charge stops",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.LineStop); }},
      {"--dipole-velocity", TKind::Real, "V", Speed, SpeedUnit, tmDipole,
       "speed at the centre of the swing",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.DipoleVelocity); }},
      {"--dipole-amplitude", TKind::Real, "A", Signed, ModelUnit, tmDipole,
       "half the swing (the swing spans 2A)",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.DipoleAmplitude); }},
      {"--circle-velocity", TKind::Real, "V", Speed, SpeedUnit, tmCircle, "speed on the circle",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.CircleVelocity); }},
      {"--circle-radius", TKind::Real, "R", Signed, ModelUnit, tmCircle, "radius of the circle",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.CircleRadius); }},
      {"--racetrack-velocity", TKind::Real, "V", Speed, SpeedUnit, tmRacetrack,
       "speed on the racetrack",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.RacetrackVelocity); }},
      {"--racetrack-radius", TKind::Real, "R", Length, ModelUnit, tmRacetrack,
       "radius of the two bends",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.RacetrackRadius); }},
      {"--racetrack-straight", TKind::Real, "L", Length, ModelUnit, tmRacetrack,
       "length of the straight sections",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.RacetrackStraight); }},
      {"--bending-velocity", TKind::Real, "V", Speed, SpeedUnit, tmBending,
       "speed through the bending magnet",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.BendingVelocity); }},
      {"--bending-radius", TKind::Real, "R", Length, ModelUnit, tmBending, "bending radius",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.BendingRadius); }},
      {"--bending-angle", TKind::Real, "DEG", Angle, "degrees", tmBending, "bending angle",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.BendingAngle); }},
      {"--undulator-beta", TKind::Real, "B", Speed, "fraction of the speed of light", tmUndulator,
       "electron speed",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.UndulatorBeta); }},
      {"--undulator-period", TKind::Real, "M", Length, "m", tmUndulator,
       "undulator period (the plot is read in metres)",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.UndulatorPeriodLength); }},
      {"--undulator-periods",
       TKind::Integer,
       "N",
       {1.0, 100'000.0},
       "",
       tmUndulator,
       "number of periods",
       [](const TProgramState& s) {
         return std::to_string(s.FieldSimulation1.UndulatorPeriodCount);
       }},
      {"--undulator-k",
       TKind::Real,
       "K",
       {0.0, 100.0},
       "",
       tmUndulator,
       "K parameter: the amplitude becomes a = K x period / (2 pi gamma), gamma from the "
       "speed, as the undulator calculator derives it (no default: without it the amplitude "
       "is --undulator-amplitude)",
       nullptr},
      {"--undulator-amplitude", TKind::Real, "M", Signed, "m", tmUndulator,
       "height of the wiggle, instead of --undulator-k",
       [](const TProgramState& s) { return Real(s.FieldSimulation1.UndulatorAmplitude); }},

      {"Physical model", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--no-aberration", TKind::Switch, "", NoRange, "", 0,
       "emit in the rest-frame directions, without the aberration of a moving charge", nullptr},
      {"--no-track-emission", TKind::Switch, "", NoRange, "", 0,
       "emit every node at the origin instead of at the charge", nullptr},

      {"Layers", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--no-field-lines", TKind::Switch, "", NoRange, "", 0,
       "hide the field lines and the charge disc", nullptr},
      {"--wavefronts", TKind::Switch, "", NoRange, "", 0, "draw the wavefronts", nullptr},
      {"--node-points", TKind::Switch, "", NoRange, "", 0, "draw the node points", nullptr},
      {"--resolution",
       TKind::Integer,
       "PX",
       {TProgramState::PlotResolutionMin, TProgramState::PlotResolutionMax},
       "pixels",
       0,
       "longest straight piece of a drawn curve",
       [](const TProgramState& s) { return std::to_string(s.PlotResolution); }},

      {"Run", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--interval",
       TKind::Integer,
       "MS",
       {1.0, 181.0},
       "ms",
       0,
       "wave speed: time between two ticks (the window never ticks faster than the screen, "
       "about 17 ms); sets the GIF frame delay",
       [](const TProgramState&) { return std::to_string(TCommandLine::DefaultInterval); }},
      {"--ticks", TKind::Integer, "N", AnyCount, "", 0,
       "ticks run before the picture, grid and pattern are written; an animation records "
       "the ticks after them. Default: one full period of the path (for an undulator or "
       "bending magnet up to its last point, since one more tick restarts the field), "
       "200 with the mouse",
       nullptr},
      {"--frame-count", TKind::Integer, "N", Count, "", 0,
       "frames of an animation, one per tick. Default: one full period of the path, 200 "
       "with the mouse",
       nullptr},

      {"Output (any of them runs without a window)", TKind::Heading, "", NoRange, "", 0, "",
       nullptr},
      {"--image", TKind::File, "FILE", NoRange, "", 0,
       "the plot as a picture: PNG, SVG or PDF by the extension", nullptr},
      {"--animation", TKind::File, "FILE.gif", NoRange, "", 0, "an animated GIF, looping", nullptr},
      {"--frames", TKind::Folder, "DIR", NoRange, "", 0,
       "numbered PNG frames frame_0001.png ... in DIR (created if missing)", nullptr},
      {"--grid", TKind::File, "FILE.csv", NoRange, "", 0,
       "the node grid: row, column, X, Y, Angle, Radius, EmitX, EmitY, IsNodePoint", nullptr},
      {"--pattern", TKind::File, "FILE.csv", NoRange, "", 0,
       "the radiated power pattern of the charge's velocity and acceleration", nullptr},
      {"--plot-size", TKind::PlotSize, "WxH", NoRange, "pixels", 0,
       "size of pictures and frames, 16 to 8192 per side",
       [](const TProgramState&) {
         // Joined with "x" so that the default is shown in the same WxH form the option takes.
         return std::to_string(TCommandLine::DefaultPlotWidth) + "x" +
                std::to_string(TCommandLine::DefaultPlotHeight);
       }},
      {"--scale",
       TKind::Integer,
       "1|2",
       {1.0, 2.0},
       "",
       0,
       "2 doubles the pixels of PNG pictures and frames",
       [](const TProgramState&) { return std::string("1"); }},

      {"Information", TKind::Heading, "", NoRange, "", 0, "", nullptr},
      {"--help", TKind::Switch, "", NoRange, "", 0, "this text", nullptr},
      {"--version", TKind::Switch, "", NoRange, "", 0, "the program's version", nullptr},
  };
  return Table;
}

// Names are compared whole, case and leading dashes included: "--points" is found, "points" is
// not. The result points into the static table, so the caller must not delete it, and it is null
// for an unknown name.
const TOptionTable::TOption* TOptionTable::Find(const std::string& Name) {
  for (const TOption& option : Options()) {
    // Headings share the table with the options, so they are skipped here; otherwise the word
    // "Layers" would be found as if it were an option.
    if (option.Kind != TKind::Heading && Name == option.Name) return &option;
  }
  return nullptr;
}

// Words the accepted values from the row itself, so a changed range or word list changes the text
// too. The result is a phrase without a full stop, ready to be put inside a longer sentence.
std::string TOptionTable::AcceptedText(const TOption& Option) {
  std::ostringstream out;
  switch (Option.Kind) {
    case TKind::Word: {
      // "a|b|c" reads "a, b or c".
      std::istringstream in(Option.Value);
      std::vector<std::string> words;
      // Splits at the bars; an empty value text gives no words and so an empty result.
      for (std::string word; std::getline(in, word, '|');) words.push_back(word);
      for (size_t i = 0; i < words.size(); ++i) {
        // Only the last word is joined with "or". For "small|medium|large" the second word gets a
        // comma and the third " or ", which reads "small, medium or large"; a single word gets no
        // joiner.
        if (i > 0) out << (i + 1 == words.size() ? " or " : ", ");
        out << words[i];
      }
      return out.str();
    }
    case TKind::Integer:
    case TKind::Real: {
      const TRange& r = Option.Range;
      const bool whole = Option.Kind == TKind::Integer;
      // Whole bounds are printed without decimals, 100'000.0 as "100000". It is called only for a
      // bound that exists, so the cast to an integer never meets the Unbounded marker.
      const auto bound = [whole](double Value) {
        return whole ? std::to_string(static_cast<long long>(Value)) : ValueText(Value);
      };
      out << (whole ? "a whole number" : "a number");
      const bool hasMin = r.Min != -Inf;
      const bool hasMax = r.Max != Inf;
      // "From ... to" reads as including both ends, so it is kept for ranges closed on both sides.
      // Count becomes "a whole number from 1 to 100000".
      if (hasMin && hasMax && !r.MinOpen && !r.MaxOpen) {
        out << " from " << bound(r.Min) << " to " << bound(r.Max);
      } else {
        // Each end is worded by its own flag: Length, open at 0 and closed at 10, reads "greater
        // than" its lower bound "and at most" its upper one. With one bound only that half is
        // written, and with none the text stays "a number".
        if (hasMin) out << (r.MinOpen ? " greater than " : " at least ") << bound(r.Min);
        if (hasMin && hasMax) out << " and";
        if (hasMax) out << (r.MaxOpen ? " less than " : " at most ") << bound(r.Max);
      }
      // Unit must be a valid string, empty for none, because its first character is read. For
      // --interval the whole phrase is "a whole number from 1 to 181 (ms)".
      if (*Option.Unit) out << " (" << Option.Unit << ")";
      return out.str();
    }
    case TKind::PlotSize:
      // The limits are plain text here and again in the help of --plot-size, so a change of them
      // has to touch both.
      return "width x height in pixels, e.g. 1280x720, each from 16 to 8192";
    case TKind::File:
      return "a file name";
    case TKind::Folder:
      return "a folder name";
    case TKind::Switch:
    case TKind::Heading:
      // Switches and headings take no value and end in the empty string below.
      break;
  }
  return "";
}

const char* TOptionTable::TrajectoryWord(int32_t Mode) {
  // Tested before the array is read: a negative mode cast to size_t would become a huge index. The
  // test relies on tmByMouse and tmBending being the first and the last mode.
  if (Mode < tmByMouse || Mode > tmBending) return "";
  return TrajectoryWords[static_cast<size_t>(Mode)];
}

// The reverse of TrajectoryWord, over the same array and the same span of modes. The match is
// exact, so "Circle" is not "circle".
int32_t TOptionTable::TrajectoryOf(const std::string& Word) {
  for (int32_t mode = tmByMouse; mode <= tmBending; ++mode) {
    if (Word == TrajectoryWords[static_cast<size_t>(mode)]) return mode;
  }
  // No word matched. The option table uses the same 0 for options that belong to no trajectory.
  return 0;
}

namespace {

// Text wrapped to lines of at most Width characters, each line after Indent
// spaces.
std::string Wrapped(const std::string& Text, size_t Indent, size_t Width) {
  // Reading word by word folds any run of blanks or line breaks in the text into one space.
  std::istringstream words(Text);
  std::string word;
  std::string out;
  std::string line;
  while (words >> word) {
    // The 1 is the space before the new word. With Indent 8 and Width 90, a line of 70 characters
    // still takes a word of 11 (8 + 70 + 1 + 11 = 90), while one of 12 starts a new line. The test
    // for an empty line puts a word that is too long on a line of its own and avoids writing a
    // blank line first.
    if (!line.empty() && Indent + line.size() + 1 + word.size() > Width) {
      out += std::string(Indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The loop writes a line only when the next word does not fit, so the last one is still pending
  // here.
  if (!line.empty()) out += std::string(Indent, ' ') + line + "\n";
  return out;
}

}  // namespace

std::string TOptionTable::HelpText() {
  // A fresh state, not the running one, so the defaults shown do not depend on options already
  // applied.
  const TProgramState defaults;
  std::string out =
      "Usage: emitrax [OPTION]...\n"
      "Animates the electric field lines of a moving point charge and the radiation that its\n"
      "acceleration sends out. Lengths are in model units (the plot spans x from -1 to +1),\n"
      "speeds are fractions of the wave speed, time runs in ticks.\n"
      "\n"
      "With an output option (--image, --animation, --frames, --grid, --pattern) it writes\n"
      "them and ends, without a window (on Qt's offscreen platform when there is no display).\n"
      "Otherwise it starts the window with the options applied. The run starts from the\n"
      "reset field; --ticks ticks run, then the picture, grid and pattern are written, then\n"
      "an animation records the next --frame-count ticks. Options take their value as\n"
      "\"--name value\" or \"--name=value\".\n";
  for (const TOption& option : Options()) {
    if (option.Kind == TKind::Heading) {
      out += std::string("\n") + option.Name + ":\n";
      continue;
    }
    out += std::string("  ") + option.Name;
    // Switches have an empty placeholder and print their name alone; others read like "--interval
    // MS".
    if (*option.Value) out += std::string(" ") + option.Value;
    out += "\n";
    std::string text = option.Help;
    const std::string accepted = AcceptedText(option);
    // Only numbers get the accepted phrase, because the other kinds already explain their values
    // in the placeholder or the help. For --resolution the limits and the default add "; a whole
    // number from 10 to 100 (pixels); default 10".
    if (option.Kind == TKind::Integer || option.Kind == TKind::Real) text += "; " + accepted;
    if (option.Default != nullptr) text += "; default " + option.Default(defaults);
    out += Wrapped(text, 8, 90);
  }
  // The examples are fixed text, not built from the table, so renaming an option means changing
  // them by hand.
  out +=
      "\nExamples:\n"
      "  emitrax --trajectory circle --wavefronts\n"
      "  emitrax --size small --trajectory circle --image circle.png --animation circle.gif\n"
      "  emitrax --trajectory undulator --undulator-k 4 --undulator-beta 0.9 --wavefronts\n"
      "          --ticks 150 --image undulator.svg\n"
      "  emitrax --trajectory dipole --ticks 100 --grid dipole.csv --pattern dipole-pattern.csv\n"
      "\nExit status: 0 done, 1 an output could not be written, 2 the command line was "
      "refused\n(nothing is written then).\n";
  return out;
}

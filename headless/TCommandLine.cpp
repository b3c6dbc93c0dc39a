// SPDX-License-Identifier: GPL-3.0-or-later

#include "TCommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <utility>

#include "FloatChars.h"
#include "NumberText.h"
#include "ShownText.h"
#include "SpeedLimit.h"
#include "TOptionTable.h"
#include "TOutputCheck.h"
#include "TSetupFile.h"
#include "TToolWindows.h"
#include "TUndulatorChange.h"
#include "ValueText.h"

namespace {

using TKind = TOptionTable::TKind;
using TOption = TOptionTable::TOption;

// The outputs; any of them makes the run a batch run without a window.
constexpr const char* OutputOptions[] = {"--image", "--animation", "--frames",
                                         "--grid",  "--pattern",   "--probe-csv"};
// The same names as in OutputOptions, spelt out for a message. The two lists are kept in step by
// hand.
constexpr const char* OutputList =
    "--image, --animation, --frames, --grid, --pattern or --probe-csv";

// rfind with position 0 can match only at the start, so the rest of a long text is not searched.
// An empty Prefix matches any text.
bool StartsWith(const std::string& Text, const std::string& Prefix) {
  return Text.rfind(Prefix, 0) == 0;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of a UTF-8 name can have where char is signed.
std::string Lower(std::string Text) {
  for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Text;
}

// Only Text is lowered, so Suffix must be passed in lower case: "PLOT.PNG" ends with ".png", but
// nothing ends with ".PNG".
bool EndsWith(const std::string& Text, const std::string& Suffix) {
  const std::string lower = Lower(Text);
  return lower.size() >= Suffix.size() &&
         lower.compare(lower.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

std::string Quoted(const std::string& Text) {
  return QuotedText(Text);
}

// True when Text is a number in form whose value a double or a 64-bit
// integer cannot hold ("1e309", "-1e309", "99999999999").
bool IsOutOfRangeNumber(const std::string& Text, bool Whole) {
  // CheckValue asks this only after TextToInt or TextToFloat gave no value, to tell a number that
  // is too large from a text that is no number. Blanks and a leading '+' are skipped because
  // from_chars accepts neither.
  const size_t first = Text.find_first_not_of(" \t");
  const size_t last = Text.find_last_not_of(" \t");
  if (first == std::string::npos) return false;
  const char* begin = Text.data() + first + (Text[first] == '+' ? 1 : 0);
  const char* end = Text.data() + last + 1;
  // Parsed in 64 bits so that both kinds of overflow show: 3000000000 is read but exceeds
  // INT32_MAX, while a number of thirty digits fails with result_out_of_range. In both cases ptr
  // must have reached the end, so "3000000000x" is not taken for a number.
  if (Whole) {
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr != end) return false;
    return ec == std::errc::result_out_of_range ||
           (ec == std::errc() && (value > INT32_MAX || value < INT32_MIN));
  }
  double value = 0;
  const auto [ptr, ec] = FloatFromChars(begin, end, value);
  return ptr == end && ec == std::errc::result_out_of_range;
}

// Edit distance between two short words, for "did you mean".
size_t Distance(const std::string& A, const std::string& B) {
  // One row of the usual edit distance table is enough: before step i, row[j] is the distance from
  // the first i - 1 letters of A to the first j letters of B. The diagonal variable keeps the old
  // row[j - 1], which the loop has already overwritten. "--imge" against "--image" gives 1, for
  // the one letter missing.
  std::vector<size_t> row(B.size() + 1);
  for (size_t j = 0; j <= B.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= A.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= B.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (A[i - 1] == B[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[B.size()];
}

// "; did you mean --image?" for a mistyped option, empty when nothing is near.
std::string Suggestion(const std::string& Typed) {
  // The work grows with the product of both lengths, so a long stray text gets no suggestion
  // instead of a slow one.
  constexpr size_t LongestCompared = 40;
  if (Typed.size() > LongestCompared) return "";
  // "-image" and "image" are near "--image" too.
  std::string word = Typed;
  while (!word.empty() && word[0] == '-') word.erase(0, 1);
  // The typed word is compared with its dashes normalised, so "-Image" becomes "--image" and
  // matches at distance 0.
  const std::string name = "--" + Lower(word);
  const TOption* best = nullptr;
  // The comparison below is strict, so 3 itself never qualifies, and of several equally near
  // options the first in the table wins.
  size_t bestDistance = 3;  // at most two letters wrong, missing or extra
  for (const TOption& option : TOptionTable::Options()) {
    if (option.Kind == TKind::Heading) continue;
    const std::string candidate = option.Name;
    // From three letters after the dashes on, a beginning counts as one mistake however much is
    // missing: "--ani" suggests "--animation", although six letters lack and the plain distance
    // would be too large.
    const bool prefix = name.size() >= 5 && candidate.rfind(name, 0) == 0;
    const size_t d = prefix ? 1 : Distance(name, candidate);
    if (d < bestDistance) {
      bestDistance = d;
      best = &option;
    }
  }
  return best == nullptr ? "" : std::string("; did you mean ") + best->Name + "?";
}

// MinMagnitude cuts a gap around zero out of the range: with bounds -1 and 1 and a MinMagnitude of
// 0.1, the value 0.05 lies between the bounds and is still refused. An open bound excludes the
// bound itself.
bool InRange(double Value, const TOptionTable::TRange& R) {
  const bool aboveMin = R.MinOpen ? Value > R.Min : Value >= R.Min;
  const bool belowMax = R.MaxOpen ? Value < R.Max : Value <= R.Max;
  return aboveMin && belowMax && std::abs(Value) >= R.MinMagnitude;
}

// Why Value is not acceptable for Option; empty when it is.
std::string CheckValue(const TOption& Option, const std::string& Value) {
  // The texts begin with the option's name and most end with what would be accepted, so that
  // callers can show them as they are. Only the value by itself is judged here; conflicts between
  // options are left to CheckCombination.
  const std::string name = std::string("option ") + Option.Name;
  const std::string expected = "; expected " + TOptionTable::AcceptedText(Option);
  switch (Option.Kind) {
    case TKind::Integer: {
      const std::optional<int32_t> v = TextToInt(Value);
      // Asked before the "not a whole number" answer, so that 99999999999 is called out of range
      // and only a text such as "12a" is called no number.
      if (!v && IsOutOfRangeNumber(Value, true)) {
        return name + ": " + Quoted(Value) + " is out of range" + expected;
      }
      if (!v) return name + ": " + Quoted(Value) + " is not a whole number" + expected;
      if (!InRange(*v, Option.Range)) {
        return name + ": " + ShownText(Value) + " is out of range" + expected;
      }
      return "";
    }
    case TKind::Real: {
      const std::optional<double> v = TextToFloat(Value);
      if (!v && IsOutOfRangeNumber(Value, false)) {
        return name + ": " + Quoted(Value) + " is out of range" + expected;
      }
      if (!v) return name + ": " + Quoted(Value) + " is not a number" + expected;
      // Only a speed above the maximum gets the special wording; one that is too low falls through
      // to the general range check below.
      if (Option.Range.IsSpeed && *v > Option.Range.Max) {
        // "option --circle-velocity: the speed must lie between ..."
        std::string rule = SpeedRefusal(ShownText(Value));
        // The refusal is a sentence of its own. Its first letter is lowered and its last character
        // dropped so that it can follow the option's name after a colon.
        rule[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rule[0])));
        rule.pop_back();
        return name + ": " + rule;
      }
      if (!InRange(*v, Option.Range)) {
        return name + ": " + ShownText(Value) + " is out of range" + expected;
      }
      return "";
    }
    case TKind::Word: {
      // For this kind the table's Value lists the accepted words separated by '|'. The comparison
      // is exact, so a word in another case is refused.
      std::istringstream words(Option.Value);
      std::string word;
      while (std::getline(words, word, '|')) {
        if (word == Value) return "";
      }
      return name + ": " + Quoted(Value) + " is not known" + expected;
    }
    case TKind::PlotSize: {
      const auto size = TCommandLine::PlotSizeOf(Value);
      // Two steps with two messages: "800by600" is not a size at all, while a well-formed size
      // with a side beyond the limits is out of range.
      if (!size) return name + ": " + Quoted(Value) + " is not a size" + expected;
      if (!TCommandLine::PlotSizeFits(size->first, size->second)) {
        return name + ": " + ShownText(Value) + " is out of range" + expected;
      }
      return "";
    }
    case TKind::Length: {
      const std::optional<double> metres = TScaleUnit::Parse(Value);
      if (!metres) {
        return name + ": " + Quoted(Value) + " is not a length with a known unit" + expected;
      }
      if (!TScaleUnit::Accepts(*metres)) {
        return name + ": " + ShownText(Value) + " is out of range" + expected;
      }
      return "";
    }
    case TKind::Point: {
      const std::optional<TVector2D> p = TOptionTable::PointOf(Value);
      if (!p) return name + ": " + Quoted(Value) + " is not a point" + expected;
      // The plot spans x from -1 to 1 whatever its shape; its height is
      // checked against the plot size with the other options.
      if (!(std::fabs(p->X) <= 1.0) || !(std::fabs(p->Y) <= 1.0)) {
        // The condition is written as a negated <=, which also refuses a NaN, since every
        // comparison with a NaN is false.
        return name + ": " + ShownText(Value) + " lies outside the plot" + expected;
      }
      return "";
    }
    case TKind::Window: {
      std::string problem;
      // EntryOf fills in the problem itself, so its text is passed on without the list of accepted
      // values.
      if (!TToolWindows::EntryOf(Value, problem)) return name + ": " + problem;
      return "";
    }
    case TKind::File:
    case TKind::Folder:
      // Only the empty name is caught here. Extensions are judged in CheckCombination and the
      // outputs in CheckOutputs.
      if (Value.empty()) return name + ": the name is empty" + expected;
      return "";
    case TKind::Switch:
    case TKind::Heading:
      break;
  }
  return "";
}

}  // namespace

// Runs in two stages: ParseOptions checks each argument by itself, then CheckCombination looks at
// the options together. The second stage runs only while Act is still Window, that is, when no
// help, version or error has already decided the result.
TCommandLine TCommandLine::Parse(const std::vector<std::string>& Args) {
  TCommandLine line = ParseOptions(Args);
  if (line.Act != TAction::Window) return line;
  if (std::string problem = line.CheckCombination(); !problem.empty()) {
    line.Act = TAction::Error;
    line.Error = std::move(problem);
    // An error carries no options, so a caller cannot act on half of a refused command line.
    line.Given.clear();
    return line;
  }
  const bool exporting = std::any_of(std::begin(OutputOptions), std::end(OutputOptions),
                                     [&line](const char* o) { return line.Has(o); });
  line.Act = exporting ? TAction::Export : TAction::Window;
  return line;
}

// Fills Given with options that are valid one by one, and stops at the first problem.
// ParseWithSetup calls it directly because it needs the value of --setup before the file's options
// are merged in and the combination can be judged.
TCommandLine TCommandLine::ParseOptions(const std::vector<std::string>& Args) {
  TCommandLine line;
  // --help and --version answer whatever else is on the line.
  for (const std::string& arg : Args) {
    if (arg == "--help" || arg == "-h") {
      line.Act = TAction::Help;
      return line;
    }
    if (arg == "--version" || arg == "-V") {
      line.Act = TAction::Version;
      return line;
    }
  }
  // Returns a copy of the line turned into an error, so that each check below can refuse and leave
  // in one statement. What was collected so far is cleared.
  const auto refuse = [&line](std::string Text) {
    line.Act = TAction::Error;
    line.Error = std::move(Text);
    line.Given.clear();
    return line;
  };
  for (size_t i = 0; i < Args.size(); ++i) {
    const std::string& arg = Args[i];
    // Values are consumed further down together with their option, so an argument met here without
    // two dashes belongs to nothing. A bare "--" is refused in the same way.
    if (!StartsWith(arg, "--") || arg.size() == 2) {
      // A set-up file is a document only on its own; beside options it is
      // the value of --setup.
      const std::string extension = TSetupFile::Extension;
      // The argument must be longer than the extension, so that the extension alone is not taken
      // for a file. Its case does not matter.
      const bool setupFile = arg.size() > extension.size() &&
                             Lower(arg.substr(arg.size() - extension.size())) == extension;
      return refuse(
          "unexpected argument " + Quoted(arg) + ": options start with --" +
          (setupFile ? "; beside options a set-up file goes with --setup FILE" : Suggestion(arg)) +
          " (see --help)");
    }
    std::string name = arg;
    std::string value;
    // Only the first '=' separates name and value, so "--image=a=b.png" names the file "a=b.png".
    const size_t equals = arg.find('=');
    const bool inlineValue = equals != std::string::npos;
    if (inlineValue) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    const TOption* option = TOptionTable::Find(name);
    if (option == nullptr) {
      return refuse("unknown option " + ShownText(name) + Suggestion(name) + " (see --help)");
    }
    const bool repeated = line.Given.count(name) != 0;
    // Points and windows may come several times; their values are joined with ';' under one name
    // in Given. Probes, ToolWindows and ParseWithSetup split them again at the same character.
    const bool repeatable = option->Kind == TKind::Point || option->Kind == TKind::Window;
    if (repeated && !repeatable) {
      return refuse("option " + name + " is given twice");
    }
    if (option->Kind == TKind::Switch) {
      if (inlineValue) return refuse("option " + name + " takes no value");
    } else if (!inlineValue) {
      // A negative number starts with a single dash, an option with two.
      if (i + 1 >= Args.size() || StartsWith(Args[i + 1], "--")) {
        // A value that itself begins with two dashes can still be given in the inline form, as in
        // "--image=--a.png".
        return refuse("option " + name + " needs a value: " + TOptionTable::AcceptedText(*option));
      }
      // Advancing i consumes the value, which would otherwise be read as a stray argument in the
      // next round.
      value = Args[++i];
    }
    // Nothing enters Given unchecked. The later readers depend on this where they dereference a
    // parsed value without testing it.
    if (std::string problem = CheckValue(*option, value); !problem.empty()) return refuse(problem);
    if (repeated && option->Kind == TKind::Window) {
      // Once per window: two places for one window contradict.
      std::string& entries = line.Given[name];
      std::string ignored;
      // Both results of EntryOf are dereferenced untested: this value has just passed CheckValue,
      // and the stored entries passed it before they were added.
      const std::string window = TToolWindows::EntryOf(value, ignored)->Name;
      std::istringstream given(entries);
      for (std::string entry; std::getline(given, entry, ';');) {
        if (TToolWindows::EntryOf(entry, ignored)->Name == window) {
          return refuse("option " + name + ": the window " + window + " is given twice");
        }
      }
      entries += ";" + value;
    } else if (repeated) {
      // The points of a repeated option are kept in order, separated by ';'.
      std::string& points = line.Given[name];
      // The number of separators plus one is the number of points stored: "0,0;0.5,0" has one ';'
      // and two points. The test comes before appending, so with MaxProbes points already stored
      // the next one is refused.
      if (std::count(points.begin(), points.end(), ';') + 1 >= TOptionTable::MaxProbes) {
        return refuse("option " + name + " is given more than " +
                      std::to_string(TOptionTable::MaxProbes) + " times; at most " +
                      std::to_string(TOptionTable::MaxProbes) + " probes");
      }
      points += ";" + value;
    } else {
      line.Given[name] = value;
    }
  }
  return line;
}

// Splits the joined text back into one entry for each window. Without the option the text is
// empty, getline yields nothing and the list stays empty.
std::vector<TToolWindowEntry> TCommandLine::ToolWindows() const {
  std::vector<TToolWindowEntry> windows;
  std::istringstream entries(Text("--window"));
  std::string problem;
  for (std::string entry; std::getline(entries, entry, ';');) {
    if (std::optional<TToolWindowEntry> e = TToolWindows::EntryOf(entry, problem)) {
      windows.push_back(std::move(*e));
    }
  }
  return windows;
}

// The points come back in the order they were typed, because ParseOptions appended them in that
// order.
std::vector<TVector2D> TCommandLine::Probes() const {
  std::vector<TVector2D> probes;
  std::istringstream points(Text("--probe"));
  std::string point;
  while (std::getline(points, point, ';')) {
    if (const std::optional<TVector2D> p = TOptionTable::PointOf(point)) probes.push_back(*p);
  }
  return probes;
}

bool TCommandLine::AnimationIsVideo() const {
  const std::string file = AnimationFile();
  return EndsWith(file, ".mp4") || EndsWith(file, ".webm");
}

// Returns the first conflict found, or an empty text. Each option has passed its own check before,
// so only relations between options matter here, together with file extensions, which depend on
// what the option writes. The order of the tests decides which message a line with several
// conflicts gets.
std::string TCommandLine::CheckCombination() const {
  const std::string image = ImageFile();
  if (!image.empty() && FormatOf(image) == TImageFormat::None) {
    return "option --image: " + Quoted(image) +
           " has an unknown extension; expected a file ending in .png, .svg or .pdf";
  }
  const std::string animation = AnimationFile();
  if (!animation.empty() && !EndsWith(animation, ".gif") && !AnimationIsVideo()) {
    return "option --animation: " + Quoted(animation) +
           " has an unknown extension; expected a file ending in .gif, .mp4 or .webm";
  }
  const std::pair<const char*, const char*> suffixes[] = {
      {"--grid", ".csv"}, {"--pattern", ".csv"}, {"--probe-csv", ".csv"}};
  for (const auto& [option, suffix] : suffixes) {
    const std::string file = Text(option);
    if (!file.empty() && !EndsWith(file, suffix)) {
      return std::string("option ") + option + ": " + Quoted(file) +
             " has an unknown extension; expected a file ending in " + suffix;
    }
  }
  // The CSV file takes its rows from the probes, so without any it would have nothing to hold.
  if (Has("--probe-csv") && !Has("--probe")) {
    return "option --probe-csv needs at least one --probe X,Y: the points whose field it "
           "writes";
  }
  if (std::any_of(std::begin(OutputOptions), std::end(OutputOptions),
                  [this](const char* o) { return Has(o); })) {
    // The picture is as high as its shape makes it: y within height / width.
    // (The window's plot has its own shape; a set-up keeps its probes.)
    const double halfHeight = static_cast<double>(PlotHeight()) / static_cast<double>(PlotWidth());
    // A plot of 800 x 400 gives a half height of 0.5. The probe 0.3,0.6 passed CheckValue, which
    // allows y up to 1, but lies above this picture and is refused here.
    for (const TVector2D p : Probes()) {
      if (std::fabs(p.Y) > halfHeight) {
        return "option --probe: " + ShownText(Text("--probe")) +
               " lies outside the plot; at this plot size y lies within +-" +
               FormatFixed(halfHeight, 6, 4);
      }
    }
  }
  if (Has("--animation") && Has("--frames")) {
    return "options --animation and --frames contradict: write an animation or PNG frames, "
           "not both";
  }
  // Each pair is compared once, since b starts after a. The paths are normalised as text only, so
  // "out/./a.csv" equals "out/a.csv", while two names that meet through a symbolic link are not
  // recognised. --frames is left out because it names a folder.
  const char* files[] = {"--image", "--animation", "--grid", "--pattern", "--probe-csv"};
  for (size_t a = 0; a < std::size(files); ++a) {
    for (size_t b = a + 1; b < std::size(files); ++b) {
      if (Has(files[a]) && Has(files[b]) &&
          std::filesystem::path(Text(files[a])).lexically_normal() ==
              std::filesystem::path(Text(files[b])).lexically_normal()) {
        return std::string("options ") + files[a] + " and " + files[b] + " name the same file " +
               Quoted(Text(files[a]));
      }
    }
  }
  const bool exporting = std::any_of(std::begin(OutputOptions), std::end(OutputOptions),
                                     [this](const char* o) { return Has(o); });
  // These options only shape an output, so in a window run they would be ignored without a word;
  // refusing them tells the user.
  for (const char* option : {"--ticks", "--frame-count", "--fps", "--plot-size", "--scale"}) {
    if (Has(option) && !exporting) {
      return std::string("option ") + option + " needs an output option: " + OutputList;
    }
  }
  if (Has("--lecture") && exporting) {
    return "option --lecture shows its set-ups in the window; it cannot be combined with an "
           "output option";
  }
  if (Has("--frame-count") && !Has("--animation") && !Has("--frames")) {
    return "option --frame-count needs --animation or --frames";
  }
  if (Has("--fps") && !Has("--animation")) {
    return Has("--frames") ? "option --fps needs --animation: PNG frames have no frame rate"
                           : "option --fps needs --animation";
  }
  // With --frames present the scale is accepted whatever the format of --image, because the frames
  // are PNG files.
  if (Scale() == 2 && ImageFormat() != TImageFormat::Png && !Has("--frames")) {
    return "option --scale 2 needs a PNG output: --image FILE.png or --frames DIR";
  }
  const TTrajectoryKind kind = TrajectoryKind();
  // Options without an Owner fit every trajectory. When --trajectory is left out the kind is
  // Mouse, so an option owned by another trajectory is refused even on its own, and the message
  // names the word to add.
  for (const auto& [name, value] : Given) {
    // Find cannot fail here: ParseOptions stores a name only after finding it in the table.
    const TOption* option = TOptionTable::Find(name);
    if (option->Owner && *option->Owner != kind) {
      const std::string word = TOptionTable::TrajectoryWord(*option->Owner);
      return "option " + name + " belongs to the " + word + " trajectory, but the trajectory is " +
             TOptionTable::TrajectoryWord(kind) + "; add --trajectory " + word;
    }
  }
  if (Has("--undulator-k") && Has("--undulator-amplitude")) {
    return "options --undulator-k and --undulator-amplitude contradict: the amplitude is "
           "derived from K; give one of them";
  }
  return "";
}

// The frames folder is handed over apart from the files, since it is a folder to be filled and not
// one file to be written.
TStatus TCommandLine::CheckOutputs() const {
  std::vector<TOutputCheck::TOutput> files;
  for (const char* option : {"--image", "--animation", "--grid", "--pattern", "--probe-csv"}) {
    if (Has(option)) files.push_back({option, Text(option)});
  }
  return TOutputCheck::Check(files, FramesFolder());
}

// Applies the rules of the command line to a single option, without looking at any other. An empty
// value is refused for every kind but a switch, and a switch accepts nothing else.
std::string TCommandLine::ProblemWith(const std::string& Name, const std::string& Value) {
  const TOption* option = TOptionTable::Find(Name);
  if (option == nullptr) return "unknown option " + ShownText(Name) + Suggestion(Name);
  if (option->Kind == TKind::Switch) {
    return Value.empty() ? "" : "option " + Name + " takes no value";
  }
  if (Value.empty())
    return "option " + Name + " needs a value: " + TOptionTable::AcceptedText(*option);
  return CheckValue(*option, Value);
}

// Reads the command line alone, then the set-up file, merges both into one argument list and
// parses that list from the start. The merged options therefore pass the same single and combined
// checks as typed ones, and the command line wins wherever both speak of the same thing.
TCommandLine TCommandLine::ParseWithSetup(const std::vector<std::string>& Args) {
  TCommandLine line = ParseOptions(Args);
  // Parse repeats the work from Args here, so help, version and errors come out the same as
  // without set-ups, and a line without --setup still gets its combination checked.
  if (line.Act != TAction::Window || !line.Has("--setup")) return Parse(Args);
  const std::string file = line.Text("--setup");
  TSetupFile::TParsed setup = TSetupFile::Read(file);
  if (!setup.Status) {
    line.Act = TAction::Error;
    line.Error = "option --setup: " + setup.Status.Message();
    line.Given.clear();
    return line;
  }
  // The file's options first, each one left out where the command line
  // speaks of the same thing: its own option, another trajectory's
  // parameters when it chooses the trajectory, the model size when it gives
  // --size, the undulator's amplitude when it gives K.
  const TTrajectoryKind kind = line.TrajectoryKind();
  std::vector<std::string> merged;
  for (const std::string& arg : setup.Args) {
    // A switch has no '='; find then gives npos and substr returns the whole argument.
    const std::string name = arg.substr(0, arg.find('='));
    const TOption* option = TOptionTable::Find(name);
    // Keeping a replaced option would do harm: the same name twice is refused by ParseOptions, K
    // beside the amplitude by CheckCombination, and a --points from the file would override the
    // --size just typed, because ModelSizeFor applies it after the preset. A repeated option is
    // replaced as a whole: one --probe on the command line drops all of the file's probes.
    const bool replaced =
        line.Has(name) || (line.TrajectoryGiven() && option->Owner && *option->Owner != kind) ||
        (line.Has("--size") &&
         (name == "--points" || name == "--lines" || name == "--node-interval")) ||
        (line.Has("--undulator-k") && name == "--undulator-amplitude");
    if (!replaced) merged.push_back(arg);
  }
  for (const auto& [name, value] : line.Given) {
    // The file has been read by now, so --setup is not passed on and the combined line does not
    // contain it.
    if (name == "--setup") continue;
    const TOption* option = TOptionTable::Find(name);
    if (option->Kind == TKind::Point || option->Kind == TKind::Window) {
      // Each value of a repeated option on its own.
      std::istringstream points(value);
      // "0.1,0.2;0.3,0.4" becomes two --probe arguments again, because CheckValue accepts one
      // point at a time and ParseOptions does the joining and counting.
      for (std::string point; std::getline(points, point, ';');) {
        merged.push_back(name + "=" + point);
      }
      continue;
    }
    // The inline form keeps name and value in one argument, so a value that begins with two dashes
    // is not mistaken for an option.
    merged.push_back(option->Kind == TKind::Switch ? name : name + "=" + value);
  }
  TCommandLine combined = Parse(merged);
  if (combined.Act == TAction::Error) {
    // The conflict may lie between the file and the command line, so the message mentions both
    // sides.
    combined.Error =
        "option --setup " + Quoted(file) + " with the other options: " + combined.Error;
    return combined;
  }
  // The file's options that the command line did not replace.
  std::map<std::string, size_t> fromFile;
  // Two conditions select the lines worth citing: the command line did not give the option itself,
  // and the option survived the merge. A --points in the file that gave way to --size fails the
  // second, so no later message points to its line.
  for (const auto& [name, number] : setup.LineOf) {
    if (!line.Has(name) && combined.Has(name)) fromFile[name] = number;
  }
  combined.NoteSetup("option --setup: " + Quoted(file), fromFile);
  return combined;
}

// A single argument that does not start with a dash is taken as a document to open. As soon as a
// second argument stands beside it, there is no document and the other parsers judge the line.
std::optional<std::string> TCommandLine::DocumentOf(const std::vector<std::string>& Args) {
  if (Args.size() != 1 || Args[0].empty() || Args[0][0] == '-') return std::nullopt;
  return Args[0];
}

bool TCommandLine::IsFrameName(const std::string& Name) {
  // Built once, as compiling a regular expression is slow compared with matching. The whole name
  // must match: "frame_0001.png" and "frame_12345.png" do, "frame_001.png" and
  // "frame_0001.png.bak" do not.
  static const std::regex Pattern("frame_[0-9]{4,}\\.png");
  return std::regex_match(Name, Pattern);
}

// Three layers, the later winning: the size in the state, then the preset, then the single
// numbers. "--size small --points 300" takes lines and node interval from SmallModel and 300
// points instead of its own. Nothing is changed in the state.
TModelSize TCommandLine::ModelSizeFor(const TProgramState& State) const {
  TModelSize size{State.PointsPerLine, State.LineCount, State.NodeInterval};
  const std::string preset = SizePreset();
  if (preset == "small") size = SmallModel;
  if (preset == "medium") size = MediumModel;
  if (preset == "large") size = LargeModel;
  size.PointsPerLine = Integer("--points").value_or(size.PointsPerLine);
  size.LineCount = Integer("--lines").value_or(size.LineCount);
  size.NodeInterval = Integer("--node-interval").value_or(size.NodeInterval);
  return size;
}

bool TCommandLine::SizeOverridden() const {
  return Has("--points") || Has("--lines") || Has("--node-interval");
}

// Copies the options into the state. A field whose option is missing keeps its value, except the
// timer interval at the end. Needs a line that passed Parse, since a bad value would just be
// treated as missing.
void TCommandLine::ApplyParameters(TProgramState& State) const {
  // The trajectory parameters, through the fields their rows name.
  for (const TOption& option : TOptionTable::Options()) {
    // RealParam and IntParam return a pointer to the field inside the given state, so a new row in
    // the table needs no code here.
    if (option.RealParam != nullptr) {
      if (const std::optional<double> v = Real(option.Name)) *option.RealParam(State) = *v;
    }
    if (option.IntParam != nullptr) {
      if (const std::optional<int32_t> n = Integer(option.Name)) *option.IntParam(State) = *n;
    }
  }
  if (Has("--no-aberration")) State.LightAberration = false;
  if (Has("--no-thomas-precession")) State.ThomasPrecession = false;
  if (Has("--no-track-emission")) State.TrackEmissionPoint = false;
  // CheckValue lets only known words through, so any word other than the one for starting on the
  // path means the opposite.
  if (Has("--start")) State.StartOnPath = Text("--start") == TOptionTable::StartWord(true);
  if (Has("--no-field-lines")) State.Layers.ShowEFieldLines = false;
  if (Has("--wavefronts")) State.Layers.ShowWavefront = true;
  if (Has("--node-points")) State.Layers.ShowNodePoints = true;
  State.Layers.FieldStrength =
      TOptionTable::FieldStrengthOf(Text("--field-strength")).value_or(State.Layers.FieldStrength);
  if (Has("--presentation")) State.Presentation = true;
  State.MaxPiecePx = Integer("--resolution").value_or(State.MaxPiecePx);
  State.View.Zoom = Real("--plot-zoom").value_or(State.View.Zoom);
  State.View.CentreX = Real("--plot-x").value_or(State.View.CentreX);
  State.View.CentreY = Real("--plot-y").value_or(State.View.CentreY);
  State.ZoomFactor = Real("--zoom-factor").value_or(State.ZoomFactor);
  State.ZoomTracking =
      TOptionTable::TrackingOf(Text("--zoom-tracking")).value_or(State.ZoomTracking);
  State.ColourScheme = TOptionTable::SchemeOf(Text("--scheme")).value_or(State.ColourScheme);
  if (Has("--scale-unit")) {
    // Dereferenced without a test: the text was already accepted as a length when the line was
    // parsed.
    State.ScaleUnit.MetresPerUnit = *TScaleUnit::Parse(Text("--scale-unit"));
  }
  State.Export.LineWidthPx = Real("--line-width").value_or(State.Export.LineWidthPx);
  // Unlike the settings above, the interval does not keep its present value when none is given but
  // goes back to StartInterval.
  State.Run.TimerInterval = Interval().value_or(TRunState::StartInterval);
}

TStatus TCommandLine::ApplyUndulatorK(TUndulatorParams& Und, double MetresPerUnit) const {
  // The calculator's way: gamma and the energy from the speed, then the field
  // from K at this period, then the orbit (radiation wavelength, largest
  // angle, amplitude), each stored as it is computed.
  Und.K = *Real("--undulator-k");
  // The speed step comes first because the field is computed from K with the quantities it stores.
  // When it fails, the K step is not tried and its status is returned as the reason.
  const TUndulatorChange fromSpeed = UndulatorBetaChanged(Und, MetresPerUnit);
  if (!fromSpeed.Status) return fromSpeed.Status;
  return UndulatorKChanged(Und, MetresPerUnit).Status;
}

// Remembers the file's name and the line of each option still in force from it. Only Located reads
// them; while the name is empty, it passes refusals on unchanged.
void TCommandLine::NoteSetup(const std::string& Shown,
                             const std::map<std::string, size_t>& LineOf) {
  SetupShown = Shown;
  SetupLine = LineOf;
}

// Puts the set-up file and the lines of the concerned options in front of a refusal. A success
// passes through untouched, so callers may wrap a result without testing it first.
TStatus TCommandLine::Located(const TStatus& Refusal,
                              const std::vector<std::string>& Options) const {
  if (Refusal || SetupShown.empty()) return Refusal;
  std::vector<size_t> lines;
  for (const std::string& option : Options) {
    if (const auto found = SetupLine.find(option); found != SetupLine.end()) {
      lines.push_back(found->second);
    }
  }
  // unique removes only neighbours, so the sort must come first. Options that share a line are
  // then cited once, and the lines appear in the order of the file.
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  // Only options of the command line concerned: the file is no part of it,
  // unless every option came from the file (a set-up opened in the window).
  const bool wholeSetup = std::all_of(Given.begin(), Given.end(), [this](const auto& Entry) {
    return SetupLine.count(Entry.first) != 0;
  });
  // With no line to cite there are two cases: if every given option came from the file, the file
  // is named without a line; otherwise the cause lies on the command line and the refusal stays as
  // it is.
  if (lines.empty()) {
    return wholeSetup ? TStatus::Error(SetupShown + ": " + Refusal.Message()) : Refusal;
  }
  std::string where = lines.size() == 1 ? "line " : "lines ";
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) where += k + 1 == lines.size() ? " and " : ", ";
    where += std::to_string(lines[k]);
  }
  return TStatus::Error(SetupShown + ": " + where + ": " + Refusal.Message());
}

// The order matters: the model size first, since it can be refused before this method has changed
// any parameter; then the parameters, the undulator quantities derived from them, the trajectory,
// and last the reset. A refusal after the first step leaves the parameters already set in the
// state, so the caller must not go on as if nothing had happened.
TStatus TCommandLine::Apply(TProgramState& State, TSimulationDriver& Driver) const {
  const TModelSize size = ModelSizeFor(State);
  // Names all three numbers in force, because those the user did not type come from the preset or
  // the state. The four options let Located find the lines of a set-up that contributed.
  const auto sizeRefused = [this, &size](const TStatus& Refusal) {
    return Located(
        TStatus::Error("model size " + std::to_string(size.PointsPerLine) + " points x " +
                       std::to_string(size.LineCount) + " lines, node interval " +
                       std::to_string(size.NodeInterval) +
                       " (--size, --points, --lines, --node-interval): " + Refusal.Message()),
        {"--size", "--points", "--lines", "--node-interval"});
  };
  // Checked with TFieldSimulation::CheckModelSize before anything is allocated.
  if (TStatus sized = Driver.ChangeModelSize(size.PointsPerLine, size.LineCount, size.NodeInterval);
      !sized) {
    return sizeRefused(sized);
  }
  ApplyParameters(State);
  // Read after ApplyParameters, which may just have stored a new --scale-unit; an earlier copy
  // would derive the undulator with the old scale.
  const double metresPerUnit = State.ScaleUnit.MetresPerUnit;
  State.Probes = Probes();
  State.ToolWindows = ToolWindows();
  if (Has("--undulator-k")) {
    if (TStatus derived = ApplyUndulatorK(State.Presets.Undulator, metresPerUnit); !derived) {
      // Speed and period are cited beside K because the derivation uses them too, so any of the
      // three can be the cause.
      return Located(TStatus::Error("option --undulator-k: " + derived.Message()),
                     {"--undulator-k", "--undulator-beta", "--undulator-period"});
    }
  } else if (Has("--undulator-beta") || Has("--undulator-period") || Has("--undulator-amplitude") ||
             Has("--scale-unit")) {
    // The wiggle as given (or as at start-up): K and the calculator's other
    // quantities follow from it, as the dialog will show them. A new scale
    // changes the metres of the same wiggle, so the field and wavelength too.
    if (TStatus derived = UndulatorAmplitudeGiven(State.Presets.Undulator, metresPerUnit).Status;
        !derived) {
      return Located(TStatus::Error("options --undulator-beta, --undulator-period, "
                                    "--undulator-amplitude: " +
                                    derived.Message()),
                     {"--undulator-beta", "--undulator-period", "--undulator-amplitude"});
    }
  }
  const TTrajectoryKind kind = TrajectoryKind();
  // Only preset kinds have a path that must be built and can fail. For the others the kind is
  // simply set to Mouse.
  if (IsPresetKind(kind)) {
    if (TStatus built = Driver.SelectTrajectory(kind); !built) return PathRefused(kind, built);
  } else {
    State.TrajectoryKind = TTrajectoryKind::Mouse;
  }
  Driver.Reset();
  return TStatus::Ok();
}

// Turns a failed path into advice: the options of this trajectory with their accepted values,
// after either the given reason or a plain sentence in place of technical wording. The searched
// text "ontrol point" lacks its first letter so that it matches with a capital or a small c.
TStatus TCommandLine::PathRefused(TTrajectoryKind Kind, const TStatus& Refusal) const {
  // The options of this trajectory with the values in force, so that the
  // message names what to change rather than how the path is stepped.
  std::string options;
  for (const TOption& option : TOptionTable::Options()) {
    if (!option.Owner || *option.Owner != Kind) continue;
    if (!options.empty()) options += ", ";
    options += std::string(option.Name) + " (" + TOptionTable::AcceptedText(option) + ")";
  }
  // Trailing points and blanks are removed because "; change ..." follows: "Too many steps. "
  // becomes "Too many steps; change ...".
  std::string why = Refusal.Message();
  while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
  // The sampler's own words about segments, derivatives and control points
  // mean nothing to a user; its other refusals (too many steps, a path
  // shorter than a step) do.
  const bool internal = why.find("derivative") != std::string::npos ||
                        why.find("ontrol point") != std::string::npos ||
                        why.find("Segment") != std::string::npos;
  // --trajectory is concerned as well, since a set-up may have chosen the kind without giving any
  // of its parameters.
  std::vector<std::string> concerned{"--trajectory"};
  for (const TOption& option : TOptionTable::Options()) {
    if (option.Owner && *option.Owner == Kind) concerned.emplace_back(option.Name);
  }
  return Located(
      TStatus::Error(std::string("--trajectory ") + TOptionTable::TrajectoryWord(Kind) + ": " +
                     (internal
                          ? "these values give a path too small or too sharply bent to be followed"
                          : why) +
                     "; change " + options),
      concerned);
}

// Judges the form only; the limits are checked by PlotSizeFits. Lowering keeps every position, so
// the index found also fits the original text. "800X600" gives 800 and 600, and so does "800 x
// 600", as TextToInt skips blanks, while "800x600x2" fails because "600x2" is no integer.
std::optional<std::pair<int32_t, int32_t>> TCommandLine::PlotSizeOf(const std::string& Text) {
  const size_t x = Lower(Text).find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<int32_t> w = TextToInt(Text.substr(0, x));
  const std::optional<int32_t> h = TextToInt(Text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::make_pair(*w, *h);
}

// Both limits are allowed values, and width and height are tested separately against the same
// pair.
bool TCommandLine::PlotSizeFits(int32_t WidthPx, int32_t HeightPx) {
  const auto inside = [](int32_t side) { return side >= PlotSideMin && side <= PlotSideMax; };
  return inside(WidthPx) && inside(HeightPx);
}

TTrajectoryKind TCommandLine::TrajectoryKind() const {
  return TOptionTable::TrajectoryOf(Text("--trajectory")).value_or(TTrajectoryKind::Mouse);
}

// Without --plot-size the text is empty, PlotSizeOf finds no 'x' and the default applies. A given
// size was already checked against the limits by CheckValue.
int32_t TCommandLine::PlotWidth() const {
  const auto size = PlotSizeOf(Text("--plot-size"));
  return size ? size->first : DefaultPlotWidth;
}

int32_t TCommandLine::PlotHeight() const {
  const auto size = PlotSizeOf(Text("--plot-size"));
  return size ? size->second : DefaultPlotHeight;
}

// The extension alone decides, in any case of letters; None stands for an unknown extension as
// well as for an empty name.
TCommandLine::TImageFormat TCommandLine::FormatOf(const std::string& File) {
  if (EndsWith(File, ".png")) return TImageFormat::Png;
  if (EndsWith(File, ".svg")) return TImageFormat::Svg;
  if (EndsWith(File, ".pdf")) return TImageFormat::Pdf;
  return TImageFormat::None;
}

// A missing option and an empty value look the same here. find is used because operator[] would
// add an entry and is not available on a const map.
std::string TCommandLine::Text(const std::string& Name) const {
  const auto found = Given.find(Name);
  return found == Given.end() ? std::string() : found->second;
}

// Options are kept as text and converted at each call. No value means that the option is missing,
// which the callers turn into a default with value_or; a given integer has already passed the same
// conversion in CheckValue.
std::optional<int32_t> TCommandLine::Integer(const std::string& Name) const {
  const auto found = Given.find(Name);
  if (found == Given.end()) return std::nullopt;
  return TextToInt(found->second);
}

// Uses TextToFloat as CheckValue does, so whatever was accepted there converts here to the same
// number. A decimal comma is not accepted in either place.
std::optional<double> TCommandLine::Real(const std::string& Name) const {
  const auto found = Given.find(Name);
  if (found == Given.end()) return std::nullopt;
  return TextToFloat(found->second);
}

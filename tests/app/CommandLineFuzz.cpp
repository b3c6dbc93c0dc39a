// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line under generated argument lists: valid and invalid options
// mixed with awkward values and awkward outputs (folders, missing folders,
// read-only files, a device, pipes, links and loops of links, names too
// long, a full disk, two outputs on one file under one name or two, relative
// and absolute) and set-up files (a byte-order mark with CRLF, values refused
// only when applied, a pipe, a folder).
// The real program runs as a child process for each list. A case fails on
// a crash or a sanitizer report, a hang, an exit status other than 0, 1 or
// 2, a refusal (2) that changed a file, a refusal whose message names no
// option, a temporary file left behind, or memory above a bound.
//
// Seeded and reproducible: EMITRAX_FUZZ_SEED picks the seed (printed at the
// start and with a failure), EMITRAX_FUZZ_SECONDS the time spent (60 by
// default), EMITRAX_FUZZ_CASE_SECONDS the longest a case may take (60),
// EMITRAX_FUZZ_MAX_RSS_MB the memory bound of a case (1500).
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include <string>
#include <thread>
#include <vector>
#include "headless/FileText.h"

// Throws seeded random option lists at the emitrax executable and judges each run from outside: by
// its exit status, its stderr, its memory and what became of the files. main loops until the time
// is up: MakeFixture rebuilds the case folder, TGenerator draws the arguments, Snapshot records
// the folders, Run starts the child and waits for it, and a chain of checks turns the result into
// at most one fault. The order matters: the arguments name files that the fixture makes, and the
// first snapshot belongs between the fixture and the run. One random engine feeds the draws, so a
// seed repeats its sequence of cases.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// An unset or empty variable gives Default. Text that does not begin with a number gives 0, as
// strtol does, so EMITRAX_FUZZ_SECONDS=abc means that no case runs and main returns 0.
long EnvNumber(const char* Name, long Default) {
  const char* text = std::getenv(Name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : Default;
}

// Everything under a folder: kind, size, content and link target, by path.
std::map<std::string, std::string> Snapshot(const fs::path& Root) {
  // main compares two of these maps with ==, so an entry that was added, removed, changed in
  // content or turned into another kind shows up. Times and permissions are not recorded: a file
  // rewritten with the same bytes counts as unchanged.
  std::map<std::string, std::string> seen;
  std::error_code ec;
  if (!fs::exists(Root, ec)) return seen;
  for (auto it = fs::recursive_directory_iterator(Root, ec); it != fs::end(it); it.increment(ec)) {
    const fs::path p = it->path();
    std::string what;
    // Links are tested first because the tests below follow them: a link to a folder would count
    // as a folder, and a link that points to itself cannot be resolved at all.
    if (fs::is_symlink(p, ec)) {
      what = "link " + fs::read_symlink(p, ec).string();
    } else if (fs::is_fifo(p, ec)) {
      what = "pipe";  // reading it would wait for a writer
    } else if (fs::is_directory(p, ec)) {
      what = "folder";
    } else {
      const std::string content = ReadFile(p);
      what = "file " + std::to_string(content.size()) + " " +
             std::to_string(std::hash<std::string>{}(content));
    }
    seen[p.string()] = what;
  }
  return seen;
}

// Keeps a failure report readable. An argument of more than 80 bytes is cut to its first 60 and
// its length, so a value of 5000 sevens prints as 60 of them and "...(5000 bytes)".
std::string Shown(const std::string& Arg) {
  std::string out =
      Arg.size() > 80 ? Arg.substr(0, 60) + "...(" + std::to_string(Arg.size()) + " bytes)" : Arg;
  return "'" + out + "'";
}

// Code stays -1 unless the child exited by itself, and Signal stays 0 unless a signal ended it.
// Run kills a child that hangs, so such a result has both Hung and Signalled set, and the caller
// has to ask for Hung first.
struct TResult {
  bool Hung = false;
  bool Signalled = false;
  int Code = -1;
  int Signal = 0;
  long MaxRssKb = 0;
  std::string Err;
};

// Runs Program with Args without a display in the folder Cwd (relative
// output names are there); out and err go to files.
TResult Run(const std::string& Program, const std::vector<std::string>& Args, const fs::path& Work,
            const fs::path& Cwd, std::chrono::seconds Timeout) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // rfind with position 0 tests only the start of the entry. The "=" belongs to the comparison,
    // so that a variable whose name merely begins with DISPLAY is passed on.
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("QT_QPA_PLATFORM=", 0) == 0) {
      continue;
    }
    env.push_back(entry);
  }
  std::vector<char*> argv{const_cast<char*>(Program.c_str())};
  for (const std::string& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The pointers are taken only now that env is complete. A later push_back could move the
  // strings, and a short string keeps its text inside the object, so pointers taken earlier would
  // dangle.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The logs lie in Work, outside the case folder, so they never show in its snapshots. They are
  // files and not pipes because nobody reads while the child runs: a full pipe would block it and
  // look like a hang.
  const std::string out = (Work / "stdout").string();
  const std::string err = (Work / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This makes relative outputs such as a.png or ../case/a.png land in the case folder. main
  // passes an absolute Work, so the two log files above do not depend on the change of folder.
  posix_spawn_file_actions_addchdir_np(&actions, Cwd.c_str());
  pid_t pid = 0;
  TResult result;
  const int spawned =
      posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself and does not report through errno. The result
  // keeps Code -1, which main then reports as exit status -1 together with this text.
  if (spawned != 0) {
    result.Err = std::string("cannot start: ") + std::strerror(spawned);
    return result;
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  rusage usage{};
  // WNOHANG makes the wait return at once, so the time limit can be checked every 5 ms. wait4 is
  // used because it gives the memory of this one child; getrusage for children would give the
  // largest of all the cases so far.
  for (;;) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() - start > Timeout) {
      result.Hung = true;
      kill(pid, SIGKILL);
      // This second wait blocks until the killed child is gone. Without it the child would stay as
      // a zombie, and status and usage would not describe it.
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Linux counts ru_maxrss in kilobytes, the unit that main converts its bound to.
  result.MaxRssKb = usage.ru_maxrss;
  if (WIFEXITED(status)) result.Code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    result.Signalled = true;
    result.Signal = WTERMSIG(status);
  }
  result.Err = ReadFile(err);
  return result;
}

// Holds the random engine and the output names of the current case. Each draw moves the engine on,
// so a draw added, dropped or moved, or a longer list to choose from, changes the cases that
// follow for the same seed.
class TGenerator {
 public:
  TGenerator(uint64_t Seed, fs::path Case, fs::path Full, bool HasFull)
      : Random(Seed), Case(std::move(Case)), Full(std::move(Full)), HasFull(HasFull) {}

  std::vector<std::string> Next() {
    // Outputs belongs to one case: Output looks into it to aim a second option at a file already
    // chosen, and names of an earlier case must not take part.
    Outputs.clear();
    std::vector<std::string> args;
    const int items = Pick(1, 4);
    bool plotSize = false, frameCount = false, ticks = false, animation = false;
    for (int k = 0; k < items; ++k) {
      const std::string name = OptionName();
      plotSize |= name == "--plot-size";
      frameCount |= name == "--frame-count";
      ticks |= name == "--ticks";
      animation |= name == "--animation" || name == "--frames";
      const bool inlineValue = Chance(0.15);
      const std::string value = Value(name);
      // Nine times in ten a switch stands alone. In the tenth it goes on to the branches for
      // options with a value, which gives lists such as --wavefronts=0.5 or --help followed by a
      // stray argument.
      if (IsSwitch(name) && !Chance(0.1)) {
        args.push_back(name);
      } else if (inlineValue) {
        args.push_back(name + "=" + value);
      } else {
        args.push_back(name);
        // When the value is left out, the program finds the next option in its place, or one of
        // the defaults appended below, or the end of the list.
        if (!Chance(0.05)) args.push_back(value);  // sometimes the value is missing
      }
    }
    // Valid runs stay short: small pictures, few ticks and frames, unless
    // the case itself chose these options.
    if (!plotSize) args.insert(args.end(), {"--plot-size", "48x32"});
    if (!ticks) args.insert(args.end(), {"--ticks", "5"});
    if (animation && !frameCount) args.insert(args.end(), {"--frame-count", "3"});
    return args;
  }

 private:
  // Both bounds can be drawn, and Low must not be above High. OneOf therefore needs a list that is
  // not empty, as it draws from 0 to the size minus one.
  int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  bool Chance(double P) { return std::bernoulli_distribution(P)(Random); }
  template <typename T>
  const T& OneOf(const std::vector<T>& Items) {
    // The result refers into Items. A caller that passes a temporary list has to copy the string
    // within the same statement, as Value and Output do.
    return Items[static_cast<size_t>(Pick(0, static_cast<int>(Items.size()) - 1))];
  }

  static bool IsSwitch(const std::string& Name) {
    for (const char* s : {"--no-aberration", "--no-track-emission", "--no-field-lines",
                          "--wavefronts", "--node-points", "--help", "--version"}) {
      if (Name == s) return true;
    }
    return false;
  }

  std::string OptionName() {
    static const std::vector<std::string> outputs{"--image", "--animation", "--frames", "--grid",
                                                  "--pattern"};
    static const std::vector<std::string> known{"--size",
                                                "--points",
                                                "--lines",
                                                "--node-interval",
                                                "--trajectory",
                                                "--line-velocity",
                                                "--line-start",
                                                "--line-stop",
                                                "--dipole-velocity",
                                                "--dipole-amplitude",
                                                "--circle-velocity",
                                                "--circle-radius",
                                                "--racetrack-velocity",
                                                "--racetrack-radius",
                                                "--racetrack-straight",
                                                "--bending-velocity",
                                                "--bending-radius",
                                                "--bending-angle",
                                                "--undulator-beta",
                                                "--undulator-period",
                                                "--undulator-periods",
                                                "--undulator-k",
                                                "--undulator-amplitude",
                                                "--no-aberration",
                                                "--no-track-emission",
                                                "--no-field-lines",
                                                "--wavefronts",
                                                "--node-points",
                                                "--resolution",
                                                "--interval",
                                                "--ticks",
                                                "--frame-count",
                                                "--plot-size",
                                                "--scale",
                                                "--setup"};
    // The empty argument and the bare dashes are passed on as they stand. The last entry has
    // 100000 letters, which stays below the 128 KiB that Linux allows for a single argument, so
    // the child still starts.
    static const std::vector<std::string> unknown{"--colour",
                                                  "--imag",
                                                  "-image",
                                                  "image",
                                                  "--",
                                                  "-",
                                                  "",
                                                  "--IMAGE",
                                                  "--bild\xC3\xA9",
                                                  "--\xE6\x97\xA5\xE6\x9C\xAC",
                                                  "--help=1",
                                                  "-x",
                                                  std::string(100000, 'x')};
    // 40% of the options name an output, 55% are other known ones and 5% are unknown. A case with
    // four options is thus free of unknown ones with a chance of 0.95 to the fourth power, about
    // 81%.
    const double r = std::uniform_real_distribution<double>(0, 1)(Random);
    if (r < 0.4) return OneOf(outputs);
    if (r < 0.95) return OneOf(known);
    return OneOf(unknown);
  }

  std::string Value(const std::string& Name) {
    // Many of these sit at the edges of number parsing: 1e309 is above the largest double, about
    // 1.8e308, 2147483648 is one more than a 32-bit int holds, and 99999999999999999999 needs more
    // than 64 bits. Others carry trailing letters, a decimal comma or spaces, or look like an
    // option.
    static const std::vector<std::string> nasty{"",
                                                "0",
                                                "-0",
                                                "1",
                                                "-1",
                                                "1e308",
                                                "1e309",
                                                "-1e309",
                                                "1e-300",
                                                "nan",
                                                "inf",
                                                "-inf",
                                                "0x10",
                                                "12abc",
                                                "1,5",
                                                " 3 ",
                                                "2147483648",
                                                "99999999999999999999",
                                                "\xC3\xA9",
                                                "\xE6\x97\xA5\xE6\x9C\xAC",
                                                std::string(5000, '7'),
                                                std::string(300, 'a'),
                                                "16x16",
                                                "0x0",
                                                "8192x8192",
                                                "100000x1",
                                                "-16x16",
                                                "48X32",
                                                "--image"};
    // Outputs and set-ups leave before the draw from nasty, because their own lists already hold
    // the awkward names.
    if (Name == "--image" || Name == "--animation" || Name == "--grid" || Name == "--pattern" ||
        Name == "--frames") {
      return Output(Name);
    }
    if (Name == "--setup") {
      const std::string c = Case.string() + "/";
      return OneOf(std::vector<std::string>{c + "bom.emitrax", c + "late.emitrax",
                                            c + "pipe.emitrax", "bom.emitrax", c + "sub",
                                            c + "loop.emitrax"});
    }
    if (Chance(0.3)) return OneOf(nasty);
    // An option without an entry here takes one of the plain numbers below, and so do switches and
    // unknown names. The lists reach past some limits as well: 100001 frames is one more than the
    // 100000 that the program gives as the most.
    static const std::map<std::string, std::vector<std::string>> valid{
        {"--size", {"small", "medium", "large", "Small"}},
        {"--points", {"2", "50", "200", "1999"}},
        {"--lines", {"1", "20", "40", "1999"}},
        {"--node-interval", {"1", "10", "20"}},
        {"--trajectory",
         {"mouse", "line", "dipole", "circle", "racetrack", "undulator", "bending"}},
        {"--resolution", {"10", "50", "100"}},
        {"--interval", {"1", "50", "181"}},
        {"--ticks", {"0", "1", "30"}},
        {"--frame-count", {"1", "3", "100001"}},
        {"--plot-size", {"16x16", "64x48", "200x100"}},
        {"--scale", {"1", "2"}},
        {"--bending-angle", {"0.01", "90", "360"}},
        {"--undulator-periods", {"1", "3"}},
        {"--undulator-k", {"0", "1", "4", "100"}},
    };
    const auto found = valid.find(Name);
    if (found != valid.end()) return OneOf(found->second);
    static const std::vector<std::string> numbers{"0.001", "0.1", "0.5",  "0.9", "0.999",
                                                  "1",     "10",  "-0.5", "-10", "0.0063"};
    return OneOf(numbers);
  }

  // From the second output of a case on, one in five goes to a file chosen before, perhaps spelled
  // differently. Otherwise a list is built whose order matters: its first entry is a plain new
  // name, and its last lies on the full disk when there is one. The final draw relies on both.
  std::string Output(const std::string& Name) {
    const std::string c = Case.string() + "/";
    const std::string f = Full.string() + "/";
    // Two outputs on one file, under one name or two.
    if (!Outputs.empty() && Chance(0.2)) return OtherName(OneOf(Outputs));
    std::vector<std::string> names;
    if (Name == "--frames") {
      names = {c + "fr",
               c + "newfr",
               c + "sub",
               c + "old.png",
               c + "missing/fr",
               c + "link.csv",
               "/dev/full",
               c + "ro.csv",
               "",
               "newfr",
               "../case/fr",
               c + "loop.png",
               c + std::string(256, 'd')};
      if (HasFull) names.push_back(f + "fr");
    } else {
      const std::string ext =
          Name == "--image"
              ? OneOf(std::vector<std::string>{".png", ".svg", ".pdf", ".PNG", ".bmp"})
          : Name == "--animation" ? ".gif"
                                  : ".csv";
      // A file name may have 255 bytes. With .png, 250 letters give 254 bytes and fit, while 252
      // give 256 and do not; a folder name of 256 letters is too long by itself.
      names = {c + "a" + ext,
               c + "old" + ext,
               c + "sub",
               c + "missing/a" + ext,
               c + "ro.csv",
               c + "link.csv",
               c + "link" + ext,
               c + "dangling" + ext,
               "/dev/full",
               c + "fr/frame_0001.png",
               c + "./sub/../a" + ext,
               c + std::string(250, 'n') + ext,
               c + std::string(300, 'n') + ext,
               c + std::string(252, 'n') + ext,  // one byte more than a name may have
               c + std::string(256, 'd') + "/a" + ext,
               c + "pipe" + ext,
               c + "loop" + ext,
               c + "chain" + ext,  // 41 links, one more than the system follows
               "a" + ext,
               "./sub/../a" + ext,
               "../case/a" + ext,
               ""};
      if (HasFull) names.push_back(f + "x" + ext);
    }
    // Half of the outputs are plain new files, so that many runs write.
    const double r = std::uniform_real_distribution<double>(0, 1)(Random);
    // Below 0.4 the plain new name is taken, and from 0.4 to 0.6 the one on the full disk. The
    // rest draws from the whole list, these two included. Without a full disk the last entry is
    // nothing special, so that middle range goes to the whole list too.
    const std::string chosen = r < 0.4              ? names.front()
                               : HasFull && r < 0.6 ? names.back()  // on the full disk
                                                    : OneOf(names);
    Outputs.push_back(chosen);
    return chosen;
  }

  // Name, or another name of the same file: relative to the case folder
  // (where the program runs), absolute, or round through "..".
  std::string OtherName(const std::string& Name) {
    // The name is first brought to its form relative to the case folder and then spelled anew.
    // With the case folder /tmp/r/case, the name /tmp/r/case/./sub/../a.csv becomes a.csv, and the
    // result is a.csv, /tmp/r/case/a.csv, ../case/a.csv or the name as it came.
    const std::string c = Case.string() + "/";
    std::string relative = Name.rfind(c, 0) == 0 ? Name.substr(c.size()) : Name;
    if (relative.rfind("./sub/../", 0) == 0) relative = relative.substr(9);
    // This spelling, like the one made below, holds only as long as main calls the folder "case".
    if (relative.rfind("../case/", 0) == 0) relative = relative.substr(8);
    // An empty name and one that is still absolute, such as /dev/full or a file on the full disk,
    // lie outside the case folder's spellings and are used again unchanged.
    if (relative.empty() || relative[0] == '/') return Name;
    switch (Pick(0, 3)) {
      case 0:
        return relative;
      case 1:
        return c + relative;
      case 2:
        return "../case/" + relative;
      default:
        return Name;
    }
  }

  std::mt19937_64 Random;
  fs::path Case;
  fs::path Full;
  bool HasFull;
  std::vector<std::string> Outputs;
};

// The files every case starts with.
void MakeFixture(const fs::path& Case, const fs::path& Full, bool HasFull) {
  // Each case starts from an empty folder, since the run before may have written anywhere in it.
  // Most calls below have no error code and throw, so a folder or link that cannot be made ends
  // the program instead of giving a case with half its files.
  std::error_code ec;
  fs::remove_all(Case, ec);
  fs::create_directories(Case / "sub");
  fs::create_directories(Case / "fr");
  for (const char* name : {"old.png", "old.svg", "old.pdf", "old.gif", "old.csv", "old.PNG",
                           "old.bmp", "target.csv", "ro.csv"}) {
    Put(Case / name, std::string("earlier content of ") + name);
  }
  Put(Case / "fr" / "frame_0001.png", "earlier frame");
  Put(Case / "fr" / "notes.txt", "not a frame");
  // Nobody but root may write to this file now. It can still be cleared for the next case, because
  // removing a file needs rights on its folder and not on the file.
  fs::permissions(Case / "ro.csv", fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("target.csv", Case / "link.csv");
  // .csv is missing from this list because link.csv exists already, and creating it a second time
  // would throw. The folder nowhere is never made here, so the dangling links have no target.
  for (const char* ext : {".png", ".svg", ".pdf", ".gif", ".PNG", ".bmp"}) {
    fs::create_symlink(std::string("old") + ext, Case / (std::string("link") + ext));
    fs::create_symlink(std::string("nowhere/x") + ext, Case / (std::string("dangling") + ext));
  }
  for (const char* ext : {".png", ".svg", ".pdf", ".gif", ".PNG", ".bmp", ".csv"}) {
    const std::string e = ext;
    ::mkfifo((Case / ("pipe" + e)).c_str(), 0600);
    fs::create_symlink("loop" + e, Case / ("loop" + e));
    // For .png this gives chain.png to chain2.png, chain2.png to chain3.png and so on up to
    // chain41.png, which points to the real old.png. Linux gives up after 40 links, so the file at
    // the end is there but cannot be reached through chain.png.
    for (int k = 1; k <= 41; ++k) {
      fs::create_symlink(k < 41 ? "chain" + std::to_string(k + 1) + e : "old" + e,
                         Case / ("chain" + (k > 1 ? std::to_string(k) : std::string()) + e));
    }
  }
  // Set-ups: saved on Windows (a byte-order mark, CRLF); each line fine but
  // the model refused when built; a pipe; a loop of links.
  Put(Case / "bom.emitrax",
      "\xEF\xBB\xBF# lecture 3\r\n--trajectory circle\r\n--circle-radius 0.3\r\n");
  Put(Case / "late.emitrax", "--trajectory line\n--line-start 0.2\n--line-stop 0.2\n--points 0\n");
  ::mkfifo((Case / "pipe.emitrax").c_str(), 0600);
  fs::create_symlink("loop.emitrax", Case / "loop.emitrax");
  if (HasFull) {
    // Only the contents are removed: Full is the mount point that main set up once for all cases.
    for (const auto& entry : fs::directory_iterator(Full)) fs::remove_all(entry.path(), ec);
    Put(Full / "x.svg", "complete");
    // Fill the small disk to two pages of free space.
    Put(Full / "filler", std::string(120 * 1024, 'f'));
  }
}

// Looks for names that begin with ".emitrax-" at any depth, so sub and fr are covered, and a
// folder counts as much as a file.
bool HasTemporaryLeft(const fs::path& Root) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(Root, ec); it != fs::end(it); it.increment(ec)) {
    if (it->path().filename().string().rfind(".emitrax-", 0) == 0) return true;
  }
  return false;
}

bool NamesAnOption(const std::string& Err) {
  // Adding 2 to i, and not taking 2 from the size, keeps the test right for messages of fewer than
  // two characters, where an unsigned difference would wrap round. "option --grid: ..." matches at
  // "--g", while a lone "--" does not.
  for (size_t i = 0; i + 2 < Err.size(); ++i) {
    if (Err[i] == '-' && Err[i + 1] == '-' && std::isalpha(static_cast<unsigned char>(Err[i + 2])))
      return true;
  }
  return false;
}

}  // namespace

int main() {
  const uint64_t seed = static_cast<uint64_t>(EnvNumber(
      "EMITRAX_FUZZ_SEED",
      static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007)));
  const long seconds = EnvNumber("EMITRAX_FUZZ_SECONDS", 60);
  const auto caseTimeout = std::chrono::seconds(EnvNumber("EMITRAX_FUZZ_CASE_SECONDS", 60));
  const long maxRssKb = EnvNumber("EMITRAX_FUZZ_MAX_RSS_MB", 1500) * 1024;
  std::cout << "command-line fuzz: seed " << seed << ", " << seconds
            << " s (EMITRAX_FUZZ_SEED=" << seed << " repeats this run)" << std::endl;

  // mkdtemp writes the chosen letters over the X's, so the name has to be an array that can be
  // changed.
  char rootName[] = "/tmp/emitrax-fuzz-XXXXXX";
  if (::mkdtemp(rootName) == nullptr) {
    std::cerr << "cannot make a temporary folder\n";
    return 1;
  }
  const fs::path root = rootName;
  const fs::path work = root / "work";
  const fs::path cases = root / "case";
  const fs::path full = root / "full";
  fs::create_directories(work);
  fs::create_directories(full);
  // A full disk, when a small file system can be mounted (as root).
  const bool hasFull = ::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=128k") == 0;
  std::cout << (hasFull ? "full-disk cases on a 128 KiB file system"
                        : "no small file system could be mounted: no full-disk cases")
            << std::endl;

  // A seed repeats its cases only where hasFull is the same as well: with the full disk the lists
  // of names are one entry longer and the draw between them takes another path.
  TGenerator generator(seed, cases, full, hasFull);
  const auto start = std::chrono::steady_clock::now();
  long count = 0;
  long peakKb = 0;
  int failures = 0;
  std::map<int, long> byExit;
  // The time is looked at only between cases, so the last case can run past the end by as much as
  // its own limit.
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
    MakeFixture(cases, full, hasFull);
    const std::vector<std::string> args = generator.Next();
    const auto before = Snapshot(cases);
    const auto beforeFull = Snapshot(full);
    const TResult r = Run(EMITRAX_EXECUTABLE, args, work, cases, caseTimeout);
    ++count;
    peakKb = std::max(peakKb, r.MaxRssKb);
    // A death by signal is counted under the negative signal number, apart from the exit statuses:
    // two segmentation faults show as -11:2 in the summary.
    byExit[r.Signalled ? -r.Signal : r.Code]++;
    // The first check that applies gives the fault. Hung stands before Signalled because Run ends
    // a hung child with a signal. The sanitizer texts stand before the exit status because a
    // report can come with an ordinary status such as 1, or with 0 when the program goes on after
    // it.
    std::string fault;
    if (r.Hung) {
      fault = "hang: no end within " + std::to_string(caseTimeout.count()) + " s";
    } else if (r.Signalled) {
      fault = "crash: signal " + std::to_string(r.Signal);
    } else if (r.Err.find("Sanitizer") != std::string::npos ||
               r.Err.find("runtime error:") != std::string::npos) {
      fault = "sanitizer report";
    } else if (r.Code != 0 && r.Code != 1 && r.Code != 2) {
      fault = "exit status " + std::to_string(r.Code);
    } else if (r.Code == 2 && (Snapshot(cases) != before || Snapshot(full) != beforeFull)) {
      // The folders are read again only for status 2, where nothing may have happened yet. With 0
      // or 1 some outputs may rightly have been written.
      fault = "a refused run changed files";
    } else if (r.Code == 2 && !NamesAnOption(r.Err)) {
      fault = "the refusal names no option";
    } else if (r.Code == 1 && r.Err.find(": ") == std::string::npos) {
      fault = "a failed output without a reason";
    } else if (HasTemporaryLeft(cases) || (hasFull && HasTemporaryLeft(full))) {
      // This is asked after a success, a failed output and a refusal alike, since earlier branches
      // have taken the hangs and crashes.
      fault = "a temporary file was left behind";
    } else if (r.MaxRssKb > maxRssKb) {
      fault = "memory " + std::to_string(r.MaxRssKb / 1024) + " MB, above the bound of " +
              std::to_string(maxRssKb / 1024) + " MB";
    }
    if (!fault.empty()) {
      ++failures;
      std::cout << "FAILED case " << count << " (seed " << seed << "): " << fault << "\n  emitrax";
      for (const std::string& a : args) std::cout << " " << Shown(a);
      std::cout << "\n  exit " << r.Code << ", stderr: " << r.Err.substr(0, 600) << std::endl;
      if (failures >= 3) break;
    }
  }
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << count << " cases in " << static_cast<long>(spent) << " s, seed " << seed
            << ", peak memory of a case " << peakKb / 1024 << " MB; exits:";
  for (const auto& [code, n] : byExit) std::cout << " " << code << ":" << n;
  std::cout << std::endl;
  // The small file system has to go first: while it is mounted its folder is busy, and remove_all
  // could not delete it.
  if (hasFull) ::umount(full.c_str());
  std::error_code ec;
  fs::remove_all(root, ec);
  return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Names of outputs refused before any work (loops of links, names too long,
// pipes), and nothing left behind by a writer that was killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "FileText.h"
#include "TAtomicFile.h"
#include "TStaleTemporaries.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (and been reaped).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

struct OutputNames : ::testing::Test {
  fs::path Dir;
  void SetUp() override {
    char name[] = "/tmp/emitrax-names-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    Dir = name;
  }
  void TearDown() override { fs::remove_all(Dir); }
  std::string operator/(const std::string& Name) const { return (Dir / Name).string(); }
};

// Each name is refused when the file is opened, before anything is
// written, and what was there stays as it was.
TEST_F(OutputNames, NamesTheSystemWouldRefuseAtTheEndAreRefusedAtOpen) {
  fs::create_symlink("loop.png", Dir / "loop.png");
  // A chain of 41 links, one more than the system follows, and one of 40.
  for (int k = 1; k <= 41; ++k) {
    fs::create_symlink("c" + std::to_string(k + 1), Dir / ("c" + std::to_string(k)));
  }
  Put(Dir / "c42", "end of the long chain");
  for (int k = 1; k <= 40; ++k) {
    fs::create_symlink(k < 40 ? "d" + std::to_string(k + 1) : std::string("end.csv"),
                       Dir / ("d" + std::to_string(k)));
  }
  ASSERT_EQ(::mkfifo((*this / "pipe.csv").c_str(), 0600), 0);
  fs::create_directory(Dir / "folder.csv");
  const auto before = Entries(Dir);
  struct TCase {
    std::string Name;
    std::string Said;
  };
  const TCase cases[] = {
      {*this / "loop.png", "loop of symbolic links"},
      {*this / "c1", "loop of symbolic links or a chain of more than 40"},
      {*this / (std::string(252, 'n') + ".csv"), "its name is 256 bytes long, more than the 255"},
      {*this / (std::string(300, 'f') + "/a.csv"), "the folder name"},
      {*this / "pipe.csv", "not a regular file"},
      {*this / "folder.csv", "it is a folder"},
      {"/" + std::string(5000, 'p'), "File name too long"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name.substr(0, 80));
    TAtomicFile file;
    const TStatus opened = file.Open(c.Name);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Message().find(c.Said), std::string::npos) << opened.Message();
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(Entries(Dir), before);
  EXPECT_TRUE(fs::is_symlink(Dir / "loop.png"));
  EXPECT_EQ(ReadFile(Dir / "c42"), "end of the long chain");
  // Forty links the system follows: the file at their end is written.
  ASSERT_TRUE(TAtomicFile::Write(*this / "d1", [](std::ostream& Out) { Out << "through 40"; }));
  EXPECT_EQ(ReadFile(Dir / "end.csv"), "through 40");
  EXPECT_TRUE(fs::is_symlink(Dir / "d40"));
}

// A writer killed before its commit (SIGKILL, a power cut) leaves no
// temporary file: it had no name yet.
TEST_F(OutputNames, AKilledWriterLeavesNothing) {
  Put(Dir / "old.csv", "complete");
  const pid_t child = ::fork();
  if (child == 0) {
    TAtomicFile file;
    if (!file.Open((Dir / "old.csv").string())) ::_exit(1);
    const std::string bytes(300'000, 'x');  // past the buffer: on the disk
    if (!file.Write(bytes.data(), bytes.size())) ::_exit(2);
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(Entries(Dir), std::vector<std::string>{"old.csv"});
  EXPECT_EQ(ReadFile(Dir / "old.csv"), "complete");
}

// What killed runs left is removed by the next run writing into the
// folder; what belongs to a live process, or is no temporary of ours, stays.
TEST_F(OutputNames, TemporariesOfEndedRunsAreRemovedOthersStay) {
  const std::string dead = std::to_string(EndedProcess());
  const std::string live = std::to_string(::getppid());
  Put(Dir / (".emitrax-" + dead + "-3.part"), "half a GIF");
  fs::create_directory(Dir / (".emitrax-frames-" + dead + "-aB3xYz"));
  Put(Dir / (".emitrax-frames-" + dead + "-aB3xYz") / "frame_0001.png", "a frame");
  Put(Dir / (".emitrax-" + live + "-0.part"), "being written");
  Put(Dir / (".emitrax-" + dead + "-notes.part"), "not ours");
  Put(Dir / ".emitrax-x.part", "not ours either");
  ASSERT_TRUE(TAtomicFile::Write(*this / "new.csv", [](std::ostream& Out) { Out << "new"; }));
  std::vector<std::string> expected{".emitrax-" + live + "-0.part",
                                    ".emitrax-" + dead + "-notes.part", ".emitrax-x.part",
                                    "new.csv"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(Dir), expected);
}

TEST(StaleTemporaries, OwnersAreReadOnlyFromTheProgramsOwnNames) {
  struct TCase {
    const char* Name;
    long Owner;
  };
  const TCase cases[] = {
      {".emitrax-123-0.part", 123},      {".emitrax-123-45.part", 123},
      {".emitrax-frames-77-Ab12Cd", 77}, {".emitrax-123-x.part", 0},
      {".emitrax-123.part", 0},          {".emitrax-abc-1.part", 0},
      {"emitrax-123-0.part", 0},         {".emitrax-123-0.part.bak", 0},
      {".emitrax-frames-XXXXXX", 0},     {".emitrax--1.part", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(TStaleTemporaries::OwnerOf(c.Name), c.Owner) << c.Name;
  const std::string mine = TStaleTemporaries::NextPartName();
  EXPECT_EQ(TStaleTemporaries::OwnerOf(mine), ::getpid()) << mine;
  EXPECT_NE(TStaleTemporaries::NextPartName(), mine);
}

}  // namespace

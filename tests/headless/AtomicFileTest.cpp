// SPDX-License-Identifier: GPL-3.0-or-later
//
// The file writer every output goes through: failures at any byte, links,
// long names and interruptions, and what the messages echo.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "FileText.h"
#include "ShownText.h"
#include "TAtomicFile.h"
#include "TExportBudget.h"
#include "TExportLength.h"
#include "TInterruption.h"

namespace {

namespace fs = std::filesystem;

struct AtomicOutput : ::testing::Test {
  fs::path Dir;
  void SetUp() override {
    char name[] = "/tmp/emitrax-atomic-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    Dir = name;
  }
  void TearDown() override {
    TInterruption::Clear();
    fs::remove_all(Dir);
  }
  static std::string Bytes(size_t Count) {
    std::string text(Count, 'x');
    for (size_t i = 0; i < Count; i += 80) text[i] = '\n';
    return text;
  }
};

// A write that fails after N bytes, before the buffer's first flush, at a
// flush in the middle and in the final flush: always a failure that says
// why, the old file intact and no temporary file left.
TEST_F(AtomicOutput, AFailureAtAnyByteKeepsTheOldFile) {
  struct TCase {
    size_t Limit;
    size_t Written;
  };
  for (const TCase c : {TCase{100, 1000}, TCase{70'000, 200'000}, TCase{65'536, 65'537},
                        TCase{1000, 1001}, TCase{0, 1}}) {
    const fs::path file = Dir / "old.csv";
    Put(file, "complete");
    TStatus status;
    {
      const TFileSizeLimit limit(c.Limit);
      ASSERT_TRUE(limit.IsSet());
      status =
          TAtomicFile::Write(file.string(), [&](std::ostream& Out) { Out << Bytes(c.Written); });
    }
    ASSERT_FALSE(status) << "limit " << c.Limit;
    EXPECT_NE(status.Message().find("File too large"), std::string::npos) << status.Message();
    EXPECT_NE(status.Message().find("old.csv"), std::string::npos) << status.Message();
    EXPECT_EQ(ReadFile(file), "complete");
    EXPECT_EQ(Entries(Dir), std::vector<std::string>{"old.csv"});
  }
}

TEST_F(AtomicOutput, WritesEveryByteWhenThereIsRoom) {
  const fs::path file = Dir / "new.csv";
  const std::string text = Bytes(300'000);
  ASSERT_TRUE(TAtomicFile::Write(file.string(), [&](std::ostream& Out) { Out << text; }));
  EXPECT_EQ(ReadFile(file), text);
  EXPECT_EQ(Entries(Dir), std::vector<std::string>{"new.csv"});
}

// A muxer goes back to fill in sizes and reads its own output again (to move
// an index to the front): a patch lands where it is sought, buffered bytes
// are read back, and the next write continues where the patch ended.
TEST_F(AtomicOutput, SeekPatchesAndReadsBackWhatWasWritten) {
  const fs::path file = Dir / "movie.bin";
  Put(file, "old");
  TAtomicFile out;
  ASSERT_TRUE(out.Open(file.string()));
  const std::string head = Bytes(100'000);  // beyond one buffer
  ASSERT_TRUE(out.Write(head.data(), head.size()));
  ASSERT_TRUE(out.Write("tail", 4));  // still buffered
  char back[8] = {};
  ASSERT_EQ(out.ReadAt(100'000, back, sizeof back), 4);
  EXPECT_EQ(std::string(back, 4), "tail");
  ASSERT_TRUE(out.Seek(10));
  ASSERT_TRUE(out.Write("PATCH", 5));
  ASSERT_EQ(out.ReadAt(8, back, 8), 8);
  EXPECT_EQ(std::string(back, 8), std::string("xxPATCHx"));
  EXPECT_EQ(ReadFile(file), "old");  // nothing replaced before the commit
  ASSERT_TRUE(out.Seek(100'004));
  ASSERT_TRUE(out.Write("!", 1));
  ASSERT_TRUE(out.Commit());
  std::string expected = head + "tail!";
  expected.replace(10, 5, "PATCH");
  EXPECT_EQ(ReadFile(file), expected);
  EXPECT_EQ(Entries(Dir), std::vector<std::string>{"movie.bin"});
}

// A full disk, when a small file system can be mounted (as root).
TEST_F(AtomicOutput, AFullDiskKeepsTheOldFile) {
  const fs::path mount = Dir / "small";
  fs::create_directory(mount);
  if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no small file system can be mounted here";
  }
  const fs::path file = mount / "old.csv";
  Put(file, "complete");
  const TStatus status =
      TAtomicFile::Write(file.string(), [&](std::ostream& Out) { Out << Bytes(200'000); });
  EXPECT_FALSE(status);
  EXPECT_NE(status.Message().find("No space left"), std::string::npos) << status.Message();
  EXPECT_EQ(ReadFile(file), "complete");
  EXPECT_EQ(Entries(mount), std::vector<std::string>{"old.csv"});
  ::umount(mount.c_str());
}

// The link stays a link and the file it names gets the text; links to links
// and relative links too.
TEST_F(AtomicOutput, LinksAreWrittenThrough) {
  fs::create_directory(Dir / "data");
  Put(Dir / "data" / "real.csv", "old");
  fs::create_symlink("data/real.csv", Dir / "link.csv");
  fs::create_symlink("link.csv", Dir / "link2.csv");
  for (const char* name : {"link.csv", "link2.csv"}) {
    ASSERT_TRUE(TAtomicFile::Write((Dir / name).string(), [&](std::ostream& Out) { Out << name; }));
    EXPECT_TRUE(fs::is_symlink(Dir / name));
    EXPECT_EQ(ReadFile(Dir / "data" / "real.csv"), name);
  }
  EXPECT_EQ(Entries(Dir / "data"), std::vector<std::string>{"real.csv"});
  EXPECT_EQ(TAtomicFile::ResolvedTarget((Dir / "link2.csv").string()),
            (Dir / "data" / "real.csv").string());
}

// A name of 255 bytes, the most a folder entry holds, is written; a name
// too long says so with the system's reason.
TEST_F(AtomicOutput, TheLongestLegalNameIsWritten) {
  const std::string longest(255 - 4, 'n');
  ASSERT_TRUE(TAtomicFile::Write((Dir / (longest + ".csv")).string(),
                                 [](std::ostream& Out) { Out << "x"; }));
  EXPECT_EQ(Entries(Dir), std::vector<std::string>{longest + ".csv"});
  const TStatus tooLong = TAtomicFile::Write((Dir / (longest + "n.csv")).string(),
                                             [](std::ostream& Out) { Out << "x"; });
  EXPECT_FALSE(tooLong);
  EXPECT_NE(tooLong.Message().find("File name too long"), std::string::npos) << tooLong.Message();
}

TEST_F(AtomicOutput, AMissingFolderSaysWhy) {
  const TStatus status =
      TAtomicFile::Write((Dir / "none" / "a.csv").string(), [](std::ostream& Out) { Out << "x"; });
  EXPECT_FALSE(status);
  EXPECT_NE(status.Message().find("No such file or directory"), std::string::npos);
}

// Ctrl+C while a file is written: the write stops, the old file stays.
TEST_F(AtomicOutput, AnInterruptionRemovesTheUnfinishedFile) {
  TInterruption::Install();
  const fs::path file = Dir / "old.csv";
  Put(file, "complete");
  const TStatus status = TAtomicFile::Write(file.string(), [&](std::ostream& Out) {
    Out << Bytes(100'000);
    std::raise(SIGINT);
    Out << Bytes(100'000);
  });
  EXPECT_FALSE(status);
  EXPECT_EQ(TInterruption::ExitCode(), 130);
  EXPECT_EQ(ReadFile(file), "complete");
  EXPECT_EQ(Entries(Dir), std::vector<std::string>{"old.csv"});
  TInterruption::Clear();
  std::signal(SIGINT, SIG_DFL);
}

TEST(ShownText, LongOrControlTextIsShortened) {
  EXPECT_EQ(ShownText("1e309"), "1e309");
  EXPECT_EQ(ShownText("a\nb\tc"), "a?b?c");
  const std::string digits(5000, '7');
  const std::string shown = ShownText(digits);
  EXPECT_LE(shown.size(), ShownTextMax + 20);
  EXPECT_NE(shown.find("(5000 bytes)"), std::string::npos);
  // Never cut inside a character: "é" is two bytes.
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
  const std::string cut = ShownText(accents);
  const size_t text = cut.find("...");
  ASSERT_NE(text, std::string::npos);
  EXPECT_EQ(text % 2, 0u);
}

TEST(ExportBudget, SizesAndRefusals) {
  EXPECT_EQ(TExportBudget::SizeText(999), "999 bytes");
  EXPECT_EQ(TExportBudget::SizeText(1'840'000'000), "1.8 GB");
  EXPECT_EQ(TExportBudget::SizeText(640'000), "640 kB");
  const TStatus insane = TExportBudget::Check("--animation", "100000 frames", "/tmp/a.gif", false,
                                              TExportBudget::SaneOutputBytes + 1);
  ASSERT_FALSE(insane);
  EXPECT_NE(insane.Message().find("--animation"), std::string::npos);
  EXPECT_NE(insane.Message().find("4.3 GB"), std::string::npos) << insane.Message();
  EXPECT_TRUE(TExportBudget::Check("--grid", "the grid", "/tmp/g.csv", false, 1000));
  // A video is estimated below a GIF of the same frames: its encoder sends
  // what changed.
  EXPECT_EQ(TExportBudget::VideoBytes(100, 1000, 500), 500'000u);
  EXPECT_LT(TExportBudget::VideoBytes(100, 1000, 500),
            TExportBudget::AnimationBytes(100, 1000, 500, 1));
  // A folder still to be created counts the space of the nearest one there is.
  EXPECT_TRUE(TExportBudget::Check("--frames", "3 frames", "/tmp/no/such/dir", true, 1000));
}

// The default length is one period, but never more than the cap that the
// window's Export Animation uses.
TEST(ExportLengthCap, ALongPeriodIsCapped) {
  TProgramState state;
  state.TrajectoryKind = TTrajectoryKind::Circle;
  state.Trajectory.Path.StepCount = 997'001;
  EXPECT_EQ(TExportLength::PeriodTicks(state), 997'000);
  EXPECT_EQ(TExportLength::AnimationTicks(state), TExportLength::MaxTicks);
  EXPECT_EQ(TExportLength::PictureTicks(state), TExportLength::MaxTicks);
  state.Trajectory.Path.StepCount = 501;
  EXPECT_EQ(TExportLength::AnimationTicks(state), 500);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reading a lecture: the set-up files of a folder in the order of their
// names, or the entries of a list file, and the refusals of both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileText.h"
#include "TLecture.h"

namespace fs = std::filesystem;

namespace {

// Checks how a lecture is read from real files. Each reading test makes a TempFolder, fills it
// with Put and hands a path in it to TLecture::Read, then checks Status before it looks at Files
// and First. Names cuts the results down to file names where the folder does not matter, while the
// ordering rule is tested on bare strings without any file. A TempFolder can only be made inside a
// running test, whose name is part of the folder's, and it deletes the folder when it goes out of
// scope, also after a failed ASSERT.
struct TempFolder {
  fs::path path;
  TempFolder() {
    path = fs::temp_directory_path() /
           ("emitrax-lecture-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Whatever an earlier run left under the same name would otherwise be listed as part of the
    // lecture.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// Keeps the order of the files, so comparing its result checks the order as well as the names.
std::vector<std::string> Names(const std::vector<std::string>& Files) {
  std::vector<std::string> names;
  for (const std::string& file : Files) names.push_back(fs::path(file).filename().string());
  return names;
}

// Plain character order would fail several of these: "10" sorts before "2" and "B" before "a".
// "01" counts as 1, and in "part1 b" against "part2 a" the number decides before the later letters
// are reached.
TEST(Lecture, NamesAreOrderedWithTheirNumbersAsNumbers) {
  struct Case {
    const char* Before;
    const char* After;
  };
  for (const Case c :
       {Case{"2 circle.emitrax", "10 undulator.emitrax"}, Case{"slide9.emitrax", "slide10.emitrax"},
        Case{"01 line.emitrax", "2 circle.emitrax"}, Case{"a.emitrax", "B.emitrax"},
        Case{"part1 b.emitrax", "part2 a.emitrax"}, Case{"circle.emitrax", "circle2.emitrax"}}) {
    EXPECT_TRUE(TLecture::NameBefore(c.Before, c.After)) << c.Before << " < " << c.After;
    // The reverse must be false, and a name must not come before itself, as a sort requires of its
    // comparison.
    EXPECT_FALSE(TLecture::NameBefore(c.After, c.Before)) << c.After << " > " << c.Before;
  }
  EXPECT_FALSE(TLecture::NameBefore("same.emitrax", "same.emitrax"));
}

// A folder gives its set-up files only (any letter case of the extension),
// not its other files nor folders named like set-ups.
TEST(Lecture, AFolderGivesItsSetupFilesInNameOrder) {
  TempFolder folder;
  for (const char* name : {"10 undulator.emitrax", "2 circle.emitrax", "01 line.EMITRAX",
                           "notes.txt", "2 circle.emitrax~"}) {
    Put(folder / name, "--trajectory circle\n");
  }
  // The extension fits, but it is a folder and must be left out. "2 circle.emitrax~" above is a
  // file whose extension does not fit.
  fs::create_directories(folder / "old.emitrax");
  const TLecture::TRead read = TLecture::Read(folder.path.string());
  ASSERT_TRUE(read.Status) << read.Status.Message();
  EXPECT_EQ(Names(read.Files), (std::vector<std::string>{"01 line.EMITRAX", "2 circle.emitrax",
                                                         "10 undulator.emitrax"}));
  // The entries carry the folder's path, so they can be opened from any working directory.
  EXPECT_EQ(fs::path(read.Files[0]).parent_path(), folder.path);
}

// A list keeps its own order; relative names are the list's folder's. The
// files need not exist yet: each is read when it is shown.
TEST(Lecture, AListGivesItsEntriesInItsOrder) {
  TempFolder folder;
  fs::create_directories(folder / "more");
  const std::string absolute = folder / "elsewhere.emitrax";
  // The byte order mark before the first # must not turn that comment into an entry. Carriage
  // returns, empty lines and the spaces around a name are dropped, but the spaces inside "z last
  // first.emitrax" stay.
  Put(folder / "lecture.txt",
      "\xEF\xBB\xBF# Monday\r\n\r\nz last first.emitrax\r\n  more/b.emitrax  \n" + absolute +
          "\n# the end\n");
  const TLecture::TRead read = TLecture::Read(folder / "lecture.txt");
  ASSERT_TRUE(read.Status) << read.Status.Message();
  EXPECT_EQ(read.Files, (std::vector<std::string>{folder / "z last first.emitrax",
                                                  folder / "more/b.emitrax", absolute}));
  EXPECT_EQ(read.First, 0u);
}

// A set-up file stands for its folder, the lecture starting at it.
TEST(Lecture, ASetupFileOpensItsFolderAtIt) {
  TempFolder folder;
  for (const char* name : {"1 a.emitrax", "2 b.emitrax", "3 c.emitrax"}) {
    Put(folder / name, "--trajectory circle\n");
  }
  const TLecture::TRead read = TLecture::Read(folder / "2 b.emitrax");
  ASSERT_TRUE(read.Status) << read.Status.Message();
  EXPECT_EQ(Names(read.Files),
            (std::vector<std::string>{"1 a.emitrax", "2 b.emitrax", "3 c.emitrax"}));
  // First is a zero-based index into the sorted files: "2 b.emitrax" is the second, so 1.
  EXPECT_EQ(read.First, 1u);
}

TEST(Lecture, RefusesWhatHoldsNoLectureNamingIt) {
  TempFolder folder;
  fs::create_directories(folder / "empty");
  // The folder does hold a file, so the refusal comes from the lack of set-ups and not from an
  // empty folder.
  Put(folder / "empty/readme.txt", "no set-ups here");
  Put(folder / "comments.txt", "# nothing yet\n\n");
  // One byte over the limit, the smallest size that must be refused.
  Put(folder / "huge.txt", std::string(TLecture::MaxListBytes + 1, 'a'));
  // The length is given because a string built from the literal alone would end at the zero byte
  // and hold just "a".
  Put(folder / "binary.txt", std::string("a\0b", 3));
  struct Case {
    std::string Path;
    const char* Said;
  };
  const Case cases[] = {
      {folder / "missing", "cannot be opened"},
      {folder / "empty", "holds no set-up files (*.emitrax)"},
      {folder / "comments.txt", "lists no set-up files"},
      {folder / "huge.txt", "is too large for a list of set-ups"},
      {folder / "binary.txt", "is not a list of set-up files"},
      {"/dev/null", "is neither a folder nor a list file"},
  };
  for (const Case& c : cases) {
    const TLecture::TRead read = TLecture::Read(c.Path);
    ASSERT_FALSE(read.Status) << c.Path;
    EXPECT_TRUE(read.Files.empty());
    const std::string& message = read.Status.Message();
    // The message must begin with the path as it was given, in quotes and followed by a colon; the
    // reason may stand anywhere after it.
    EXPECT_EQ(message.rfind("\"" + c.Path + "\": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.Said), std::string::npos) << message;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLecture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "ShownText.h"
#include "TSetupFile.h"
#include "ValueText.h"

namespace fs = std::filesystem;

namespace {

// Turns a path into an ordered list of set-up files. Read looks at what the path is: a folder goes
// to ReadFolder, a set-up file sends its parent folder there, and another regular file is taken as
// a list by ReadList. Folder entries are sorted with NameBefore, while a list keeps its own line
// order. Failures are built by Refused, so that their messages begin with the quoted path.
bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

std::string Lowered(std::string Text) {
  for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Text;
}

TLecture::TRead Refused(const std::string& Path, const std::string& Why) {
  TLecture::TRead read;
  read.Status = TStatus::Error(QuotedText(Path) + ": " + Why);
  return read;
}

TLecture::TRead ReadFolder(const std::string& Path) {
  TLecture::TRead read;
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator it(Path, error), end; !error && it != end; it.increment(error)) {
    // A code of its own: an entry whose type cannot be read is skipped without ending the loop.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const fs::path name = it->path().filename();
    if (Lowered(name.extension().string()) != TSetupFile::Extension) continue;
    names.push_back(name.string());
  }
  // The loop also ends on an error, so a partly read folder is refused rather than shown as if
  // complete.
  if (error) return Refused(Path, "cannot be read (" + error.message() + ")");
  if (names.empty()) {
    return Refused(Path, std::string("holds no set-up files (*") + TSetupFile::Extension +
                             "): save each picture of the lecture there with File > Save Setup...");
  }
  std::sort(names.begin(), names.end(), TLecture::NameBefore);
  for (const std::string& name : names) read.Files.push_back((fs::path(Path) / name).string());
  return read;
}

TLecture::TRead ReadList(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) return Refused(Path, "cannot be opened");
  std::string text;
  // One byte more than allowed tells a list that is too large from one exactly at the limit,
  // without reading the rest.
  text.resize(TLecture::MaxListBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > TLecture::MaxListBytes) {
    return Refused(Path, "is too large for a list of set-ups (more than " +
                             std::to_string(TLecture::MaxListBytes / 1024) + " KiB)");
  }
  // The UTF-8 byte order mark some editors write; left in, it would become part of the first file
  // name or hide a leading '#'.
  const std::string bom = "\xEF\xBB\xBF";
  if (text.rfind(bom, 0) == 0) text.erase(0, bom.size());
  if (text.find('\0') != std::string::npos) {
    return Refused(Path, "is not a list of set-up files (it holds binary data)");
  }
  TLecture::TRead read;
  const fs::path folder = fs::path(Path).parent_path();
  std::istringstream lines(text);
  for (std::string raw; std::getline(lines, raw);) {
    const std::string line = TrimmedText(raw);
    if (line.empty() || line[0] == '#') continue;
    const fs::path file(line);
    read.Files.push_back((file.is_absolute() ? file : folder / file).lexically_normal().string());
  }
  if (read.Files.empty()) {
    return Refused(Path, "lists no set-up files: write one file name per line");
  }
  return read;
}

}  // namespace

bool TLecture::NameBefore(const std::string& A, const std::string& B) {
  size_t i = 0, j = 0;
  while (i < A.size() && j < B.size()) {
    if (IsDigit(A[i]) && IsDigit(B[j])) {
      // Whole runs of digits compare as numbers: leading zeros aside, the
      // longer run is the larger, and runs of one length compare by digits.
      size_t ei = i, ej = j;
      while (ei < A.size() && IsDigit(A[ei])) ++ei;
      while (ej < B.size() && IsDigit(B[ej])) ++ej;
      // The skipping of zeros stops at the last digit, so "00" still compares as one digit, 0.
      size_t si = i, sj = j;
      while (si + 1 < ei && A[si] == '0') ++si;
      while (sj + 1 < ej && B[sj] == '0') ++sj;
      // "2" against "10" has lengths 1 and 2, so 2 comes first. No number is formed, so a long run
      // of digits cannot overflow.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      const int order = A.compare(si, ei - si, B, sj, ej - sj);
      if (order != 0) return order < 0;
      // Equal numbers may differ in length, as "02" and "2" do, so each side moves to the end of
      // its own run.
      i = ei;
      j = ej;
      continue;
    }
    const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(A[i])));
    const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(B[j])));
    if (a != b) return a < b;
    ++i;
    ++j;
  }
  // At least one name is used up here; the one with less left comes first, "lesson" before "lesson
  // 2".
  if ((A.size() - i) != (B.size() - j)) return A.size() - i < B.size() - j;
  return A < B;  // names that differ only in case or leading zeros: a fixed order
}

TLecture::TRead TLecture::Read(const std::string& Path) {
  std::error_code error;
  const fs::file_status status = fs::status(Path, error);
  if (error || !fs::exists(status)) {
    return Refused(Path, "cannot be opened (" +
                             (error ? error.message() : std::string("no such file or folder")) +
                             ")");
  }
  if (fs::is_directory(status)) return ReadFolder(Path);
  const fs::path path(Path);
  if (fs::is_regular_file(status) && Lowered(path.extension().string()) == TSetupFile::Extension) {
    // A bare file name has an empty parent path, which cannot be listed as a folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    TRead read = ReadFolder(folder.string());
    for (size_t k = 0; k < read.Files.size(); ++k) {
      // Only names are compared, since ReadFolder built its paths anew; without a match First
      // stays 0.
      if (fs::path(read.Files[k]).filename() == path.filename()) read.First = k;
    }
    return read;
  }
  if (fs::is_regular_file(status)) return ReadList(Path);
  return Refused(Path, "is neither a folder nor a list file");
}

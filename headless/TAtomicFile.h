// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TStatus.h"

// Writes a file so that nobody ever sees it half written: the bytes go into a
// temporary file beside the target, which is renamed onto the target only
// when every write, the final flush and the close succeeded. Any failure,
// an interruption (TInterruption) included, removes the temporary file and
// leaves the target as it was. Where the file system allows, the temporary
// file has no name until it is complete, so that even a killed program
// leaves nothing; elsewhere it is a hidden ".part" file, and those of
// killed runs are removed by the next run that writes into the folder.
//
// A target that is a symbolic link is written through: the link stays and
// the file it names is replaced (the temporary file lies beside that file, so
// the rename never crosses file systems). The temporary name is short and of
// fixed form, so it fits wherever the target's name fits.
class TAtomicFile {
 public:
  TAtomicFile() = default;
  ~TAtomicFile();  // abandons a file that was not committed
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Creates the temporary file for Path.
  TStatus Open(const std::string& Path);
  // Appends Size bytes. False once anything failed; the first failure is kept
  // and reported by Commit.
  bool Write(const char* Data, size_t Size);
  // Moves where the next Write goes to Offset bytes from the start, for
  // writers that go back to fill in a header or an index. False (and kept
  // as the failure) when the system refuses.
  bool Seek(uint64_t Offset);
  // Reads up to Size bytes written so far, from Offset on, without moving
  // where the next Write goes. The count read, 0 at the end, -1 on failure.
  int64_t ReadAt(uint64_t Offset, char* Data, size_t Size);
  // Writes what is buffered, closes and renames onto the target. On failure
  // the temporary file is removed and the message says why, with the
  // system's reason.
  TStatus Commit();
  // Removes the temporary file; the target stays as it was.
  void Abandon();
  bool IsOpen() const { return Fd >= 0; }
  // The first failure so far, empty when none.
  const std::string& Problem() const { return Failure; }

  // The whole file through Writer into a stream: the convenience form of
  // Open, Write and Commit.
  static TStatus Write(const std::string& Path, const std::function<void(std::ostream&)>& Writer);

  // The file that writing Path changes: Path with every symbolic link of
  // its last component followed (a link to a link too).
  static std::string ResolvedTarget(const std::string& Path);

  // Why Path cannot be written, found before any work, empty when it can:
  // a loop of links or a chain longer than the system follows, a name
  // longer than its file system allows, a path longer than the system
  // takes. Said as the end of "cannot write FILE: ...".
  static std::string NameProblem(const std::string& Path);

 private:
  // ResolvedTarget, with Loop set when the links do not end.
  static std::string Resolve(const std::string& Path, bool& Loop);
  bool Flush();
  bool Fail(const std::string& What, int Errno);

  int Fd = -1;
  std::string Shown;  // the name the user gave, for messages
  std::string Target;
  std::string Temp;
  std::string Failure;
  std::vector<char> Buffer;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <streambuf>

#include "ShownText.h"
#include "TInterruption.h"
#include "TStaleTemporaries.h"

namespace {

namespace fs = std::filesystem;

// Bytes collected before a write to the system.
constexpr size_t BufferBytes = 1 << 16;
// Longest chain of links followed: the system's own limit (MAXSYMLINKS).
constexpr int MaxLinks = 40;

std::string Reason(int Errno) {
  return std::strerror(Errno);
}

// A stream buffer that hands everything to a TAtomicFile.
class TFileBuffer : public std::streambuf {
 public:
  explicit TFileBuffer(TAtomicFile& File) : File(File) {}

 protected:
  int_type overflow(int_type Ch) override {
    if (traits_type::eq_int_type(Ch, traits_type::eof())) return traits_type::not_eof(Ch);
    const char c = traits_type::to_char_type(Ch);
    return File.Write(&c, 1) ? Ch : traits_type::eof();
  }
  std::streamsize xsputn(const char* Data, std::streamsize Size) override {
    return File.Write(Data, static_cast<size_t>(Size)) ? Size : 0;
  }

 private:
  TAtomicFile& File;
};

}  // namespace

TAtomicFile::~TAtomicFile() {
  Abandon();
}

std::string TAtomicFile::ResolvedTarget(const std::string& Path) {
  bool loop = false;
  return Resolve(Path, loop);
}

std::string TAtomicFile::Resolve(const std::string& Path, bool& Loop) {
  fs::path p(Path);
  Loop = false;
  for (int followed = 0;; ++followed) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) break;
    // The system itself gives up after as many links; a file behind more
    // could be written by us but opened by nobody.
    if (followed == MaxLinks) {
      Loop = true;
      break;
    }
    const fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p.string();
}

std::string TAtomicFile::NameProblem(const std::string& Path) {
  bool loop = false;
  const fs::path target = Resolve(Path, loop);
  if (loop) {
    return "it is a loop of symbolic links or a chain of more than " + std::to_string(MaxLinks) +
           " (" + Reason(ELOOP) + ")";
  }
  // The longest name the file system of the nearest existing folder takes.
  std::error_code ec;
  fs::path existing = target.parent_path();
  while (!existing.empty() && !fs::is_directory(existing, ec)) existing = existing.parent_path();
  if (existing.empty()) existing = target.is_absolute() ? fs::path("/") : fs::path(".");
  long nameMax = ::pathconf(existing.c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  for (const fs::path& part : target) {
    const size_t bytes = part.native().size();
    if (bytes <= static_cast<size_t>(nameMax)) continue;
    const bool last = part == target.filename();
    return std::string(last ? "its name is "
                            : "the folder name " + QuotedText(part.string()) + " is ") +
           std::to_string(bytes) + " bytes long, more than the " + std::to_string(nameMax) +
           " bytes a name may have there (" + Reason(ENAMETOOLONG) + ")";
  }
  const size_t pathBytes = fs::absolute(target, ec).native().size();
  if (pathBytes >= PATH_MAX) {
    return "the path is " + std::to_string(pathBytes) + " bytes long, more than the " +
           std::to_string(PATH_MAX - 1) + " bytes the system takes (" + Reason(ENAMETOOLONG) + ")";
  }
  return "";
}

bool TAtomicFile::Fail(const std::string& What, int Errno) {
  if (Failure.empty()) {
    Failure = What + " " + ShownText(Shown) + (Errno != 0 ? ": " + Reason(Errno) : "");
  }
  return false;
}

TStatus TAtomicFile::Open(const std::string& Path) {
  Abandon();
  Failure.clear();
  Shown = Path;
  // Names the system would refuse only at the final rename, after the
  // whole work, are refused now.
  if (const std::string problem = NameProblem(Path); !problem.empty()) {
    Failure = "Cannot write " + ShownText(Shown) + ": " + problem;
    return TStatus::Error(Failure);
  }
  Target = ResolvedTarget(Path);
  struct stat old {};
  const bool exists = ::stat(Target.c_str(), &old) == 0;
  // Renaming onto a pipe or a device would replace it by a file.
  if (exists && !S_ISREG(old.st_mode)) {
    Failure = "Cannot write " + ShownText(Shown) + ": " +
              (S_ISDIR(old.st_mode) ? "it is a folder"
                                    : "it is not a regular file (a device, pipe or socket)");
    return TStatus::Error(Failure);
  }
  const fs::path folder = fs::path(Target).parent_path();
  const std::string where = folder.empty() ? std::string(".") : folder.string();
  // What killed runs left here goes first.
  TStaleTemporaries::RemoveIn(where);
  // An unnamed file, where the file system has them: a killed program
  // leaves nothing behind. It gets a name only at Commit.
  Fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (Fd >= 0 && ::access("/proc/self/fd", X_OK) != 0) {
    ::close(Fd);  // without /proc it could not be linked into place
    Fd = -1;
  }
  if (Fd < 0) {
    // A short name of fixed form: it fits in any folder the target fits
    // in.
    Temp = (folder / TStaleTemporaries::NextPartName()).string();
    Fd = ::open(Temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0) {
      const int err = errno;
      Temp.clear();
      Fail("Cannot create", err);
      return TStatus::Error(Failure);
    }
  }
  // A replaced file keeps its permissions.
  if (exists) (void)::fchmod(Fd, old.st_mode & 07777);
  Buffer.clear();
  Buffer.reserve(BufferBytes);
  return TStatus::Ok();
}

bool TAtomicFile::Flush() {
  size_t done = 0;
  while (done < Buffer.size()) {
    if (TInterruption::Requested()) return Fail("Interrupted while writing", 0);
    const ssize_t n = ::write(Fd, Buffer.data() + done, Buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("Cannot write", errno);
    }
    if (n == 0) return Fail("Cannot write", ENOSPC);
    done += static_cast<size_t>(n);
  }
  Buffer.clear();
  return true;
}

bool TAtomicFile::Write(const char* Data, size_t Size) {
  if (Fd < 0 || !Failure.empty()) return Fail("Cannot write", 0);
  if (TInterruption::Requested()) return Fail("Interrupted while writing", 0);
  if (Buffer.size() + Size > BufferBytes && !Flush()) return false;
  if (Size >= BufferBytes) {
    Buffer.assign(Data, Data + Size);
    return Flush();
  }
  Buffer.insert(Buffer.end(), Data, Data + Size);
  return true;
}

bool TAtomicFile::Seek(uint64_t Offset) {
  if (Fd < 0 || !Failure.empty()) return Fail("Cannot write", 0);
  // The buffer belongs at the old position.
  if (!Flush()) return false;
  if (::lseek(Fd, static_cast<off_t>(Offset), SEEK_SET) < 0) return Fail("Cannot seek in", errno);
  return true;
}

int64_t TAtomicFile::ReadAt(uint64_t Offset, char* Data, size_t Size) {
  if (Fd < 0 || !Failure.empty()) return -1;
  // What is still buffered is part of the file a reader expects.
  if (!Flush()) return -1;
  for (;;) {
    const ssize_t n = ::pread(Fd, Data, Size, static_cast<off_t>(Offset));
    if (n >= 0) return n;
    if (errno != EINTR) {
      Fail("Cannot read back", errno);
      return -1;
    }
  }
}

TStatus TAtomicFile::Commit() {
  if (Fd < 0 && Failure.empty()) Fail("Cannot write", EBADF);
  if (Failure.empty()) (void)Flush();
  if (Failure.empty() && ::fsync(Fd) != 0 && errno != EINVAL) Fail("Cannot write", errno);
  if (Failure.empty() && Temp.empty()) {
    // The unnamed file gets a temporary name beside the target, which the
    // rename below moves onto it in one step.
    Temp = (fs::path(Target).parent_path() / TStaleTemporaries::NextPartName()).string();
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", Fd);
    if (::linkat(AT_FDCWD, self, AT_FDCWD, Temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      const int err = errno;
      Temp.clear();
      Fail("Cannot write", err);
    }
  }
  if (Fd >= 0) {
    if (::close(Fd) != 0 && Failure.empty()) Fail("Cannot write", errno);
    Fd = -1;
  }
  if (Failure.empty() && TInterruption::Requested()) Fail("Interrupted while writing", 0);
  if (Failure.empty() && ::rename(Temp.c_str(), Target.c_str()) != 0) {
    Fail("Cannot replace", errno);
  }
  if (!Failure.empty()) {
    Abandon();
    return TStatus::Error(Failure);
  }
  Temp.clear();
  return TStatus::Ok();
}

void TAtomicFile::Abandon() {
  if (Fd >= 0) {
    ::close(Fd);
    Fd = -1;
  }
  if (!Temp.empty()) {
    ::unlink(Temp.c_str());
    Temp.clear();
  }
  Buffer.clear();
}

TStatus TAtomicFile::Write(const std::string& Path,
                           const std::function<void(std::ostream&)>& Writer) {
  TAtomicFile file;
  if (TStatus opened = file.Open(Path); !opened) return opened;
  TFileBuffer buffer(file);
  std::ostream out(&buffer);
  Writer(out);
  // A writer may also report a failure of its own through the stream.
  if (!out && file.Problem().empty()) {
    file.Abandon();
    return TStatus::Error("Cannot write " + ShownText(Path));
  }
  return file.Commit();
}

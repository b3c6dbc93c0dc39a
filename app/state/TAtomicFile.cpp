// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <streambuf>

#include "ShownText.h"
#include "TInterruption.h"

namespace {

namespace fs = std::filesystem;

// Bytes collected before a write to the system.
constexpr size_t BufferBytes = 1 << 16;
// Longest chain of links followed, as the system's own limit for paths.
constexpr int MaxLinks = 40;

std::string Reason(int Errno) {
  return std::strerror(Errno);
}

// A stream buffer that hands everything to a TAtomicFile.
class TFileBuffer : public std::streambuf {
 public:
  explicit TFileBuffer(TAtomicFile& File) : File(File) {}

 protected:
  // No put area is ever set, so a single character put into the stream arrives here. Returning eof
  // makes the stream set its badbit, which later shows the failure to the writer.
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

// Renaming onto a symbolic link would replace the link itself, so the chain is followed to the
// file behind it. A relative link counts from its own folder: /a/x pointing to ../b/y gives
// /a/../b/y. A path that does not exist yet is returned as it is.
std::string TAtomicFile::ResolvedTarget(const std::string& Path) {
  fs::path p(Path);
  for (int k = 0; k < MaxLinks; ++k) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) break;
    const fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p.string();
}

// Keeps only the first failure, since later ones usually follow from it. The constant false lets
// callers fail and return in one statement.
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
  Target = ResolvedTarget(Path);
  // A short name of fixed form: it fits in any folder the target fits in.
  // The process id and a counter keep runs and files apart.
  static std::atomic<unsigned> counter{0};
  const fs::path folder = fs::path(Target).parent_path();
  const std::string name =
      ".emitrax-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
  Temp = (folder / name).string();
  // O_EXCL refuses a name that already exists instead of overwriting that file; reading is asked
  // for as well because ReadAt uses the same descriptor.
  Fd = ::open(Temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (Fd < 0) {
    const int err = errno;
    // With no name left, Abandon cannot unlink a file that this object did not create.
    Temp.clear();
    Fail("Cannot create", err);
    return TStatus::Error(Failure);
  }
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(Target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    (void)::fchmod(Fd, old.st_mode & 07777);
  }
  Buffer.clear();
  Buffer.reserve(BufferBytes);
  return TStatus::Ok();
}

bool TAtomicFile::Flush() {
  size_t done = 0;
  while (done < Buffer.size()) {
    // Checked on every pass: a signal that breaks off write gives EINTR, and the loop comes back
    // here before trying again.
    if (TInterruption::Requested()) return Fail("Interrupted while writing", 0);
    const ssize_t n = ::write(Fd, Buffer.data() + done, Buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("Cannot write", errno);
    }
    // Without this, a write that takes nothing would repeat forever.
    if (n == 0) return Fail("Cannot write", ENOSPC);
    done += static_cast<size_t>(n);
  }
  Buffer.clear();
  return true;
}

bool TAtomicFile::Write(const char* Data, size_t Size) {
  if (Fd < 0 || !Failure.empty()) return Fail("Cannot write", 0);
  if (TInterruption::Requested()) return Fail("Interrupted while writing", 0);
  // With 65000 bytes buffered, 1000 more would pass 65536, so the 65000 go out first and the 1000
  // start a new buffer. A block of 65536 or more is written at once.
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

// pread leaves the file position alone, so the next write still goes where it would have gone. The
// result may be less than Size, and is 0 at the end of the file.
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

// The order matters: data is flushed, synced and closed before the rename, so the target's name
// never moves to incomplete content. Each step is skipped once a failure is recorded, but the
// descriptor is closed in any case.
TStatus TAtomicFile::Commit() {
  if (Fd < 0 && Failure.empty()) Fail("Cannot write", EBADF);
  if (Failure.empty()) (void)Flush();
  // EINVAL means that the target, such as a special file, does not support syncing, and is not
  // counted as a failure.
  if (Failure.empty() && ::fsync(Fd) != 0 && errno != EINVAL) Fail("Cannot write", errno);
  if (Fd >= 0) {
    if (::close(Fd) != 0 && Failure.empty()) Fail("Cannot write", errno);
    Fd = -1;
  }
  // Last chance to stop with the old target intact.
  if (Failure.empty() && TInterruption::Requested()) Fail("Interrupted while writing", 0);
  if (Failure.empty() && ::rename(Temp.c_str(), Target.c_str()) != 0) {
    Fail("Cannot replace", errno);
  }
  if (!Failure.empty()) {
    Abandon();
    return TStatus::Error(Failure);
  }
  // The temporary name is gone after the rename; clearing it keeps the destructor from unlinking
  // anything.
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
  // If the file itself failed during Writer, Commit skips the rename, removes the temporary file
  // and returns that first failure.
  return file.Commit();
}

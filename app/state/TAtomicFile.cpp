#include "TAtomicFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

TStatus TAtomicFile::Write(const std::string& Path,
                           const std::function<void(std::ostream&)>& Writer) {
  namespace fs = std::filesystem;
  // Same folder, so the rename cannot cross file systems; the process id
  // keeps two runs writing the same target apart.
  const fs::path target(Path);
  // Appended piece by piece: GCC 12's -O3 reports a false -Wrestrict on
  // "." + std::string.
  std::string partName = ".";
  partName += target.filename().string();
  partName += ".part";
  partName += std::to_string(::getpid());
  const fs::path part = target.parent_path() / partName;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return TStatus::Error("Cannot create " + part.string() + ".");
    Writer(out);
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      fs::remove(part, ignored);
      return TStatus::Error("Writing " + Path + " failed (is the disk full?).");
    }
  }
  std::error_code ec;
  fs::rename(part, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return TStatus::Error("Cannot replace " + Path + ": " + ec.message() + ".");
  }
  return TStatus::Ok();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStaleTemporaries.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr const char* PartPrefix = ".emitrax-";
// This begins with PartPrefix too, so OwnerOf has to test for it first.
constexpr const char* StagingPrefix = ".emitrax-frames-";

// The digits at the start of Text, up to Stop; 0 when there are none or
// Stop does not follow them.
long LeadingNumber(const std::string& Text, char Stop) {
  size_t k = 0;
  long value = 0;
  // At most ten digits are taken; an eleventh stands where Stop should be, and the result is 0.
  while (k < Text.size() && k < 10 && Text[k] >= '0' && Text[k] <= '9') {
    value = value * 10 + (Text[k] - '0');
    ++k;
  }
  return k > 0 && k < Text.size() && Text[k] == Stop ? value : 0;
}

// A process that exists, ours included; one of another user answers EPERM.
bool IsAlive(long Pid) {
  // Signal 0 delivers nothing and only checks that the process can be signalled.
  return ::kill(static_cast<pid_t>(Pid), 0) == 0 || errno == EPERM;
}

}  // namespace

// The process id keeps processes apart and the atomic counter the threads of one process:
// ".emitrax-4711-0.part", then ".emitrax-4711-1.part".
std::string TStaleTemporaries::NextPartName() {
  static std::atomic<unsigned> counter{0};
  return PartPrefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
}

std::string TStaleTemporaries::StagingPattern() {
  return StagingPrefix + std::to_string(::getpid()) + "-XXXXXX";
}

long TStaleTemporaries::OwnerOf(const std::string& Name) {
  const std::string staging = StagingPrefix;
  if (Name.rfind(staging, 0) == 0) return LeadingNumber(Name.substr(staging.size()), '-');
  const std::string part = PartPrefix;
  const std::string suffix = ".part";
  // The length test comes before the compare, as the subtraction there would wrap on a shorter
  // name.
  if (Name.rfind(part, 0) != 0 || Name.size() < part.size() + suffix.size() ||
      Name.compare(Name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return 0;
  }
  const std::string rest = Name.substr(part.size());
  const long pid = LeadingNumber(rest, '-');
  // "<pid>-<n>.part" with a number for <n>
  const size_t dash = rest.find('-');
  // For "4711-0.part" the dash is at 4 and the length 11, leaving 11 - 4 - 1 - 5 = 1 character,
  // "0". Without a dash pid is already 0, whatever is cut out here.
  const std::string counter = rest.substr(dash + 1, rest.size() - dash - 1 - suffix.size());
  const bool digits =
      !counter.empty() && counter.find_first_not_of("0123456789") == std::string::npos;
  return digits ? pid : 0;
}

// Scans each folder once per process; errors are swallowed, so leftovers may stay.
void TStaleTemporaries::RemoveIn(const std::string& Folder) {
  static std::mutex guard;
  static std::set<std::string> scanned;
  std::error_code ec;
  const std::string key = fs::absolute(Folder.empty() ? "." : Folder, ec).string();
  {
    // The lock covers only the set: a second caller returns at once, perhaps while the first is
    // still scanning.
    const std::lock_guard<std::mutex> lock(guard);
    if (!scanned.insert(key).second) return;
  }
  for (auto it = fs::directory_iterator(key, ec); !ec && it != fs::end(it); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const long pid = OwnerOf(name);
    // Our own files stay, as our process is alive; so do those whose process id is in use again.
    if (pid <= 0 || IsAlive(pid)) continue;
    std::error_code removed;
    // A staging folder holds only the frames of its run.
    if (name.rfind(StagingPrefix, 0) == 0 && it->is_directory(removed) &&
        !it->is_symlink(removed)) {
      fs::remove_all(it->path(), removed);
    } else if (it->is_regular_file(removed) && !it->is_symlink(removed)) {
      fs::remove(it->path(), removed);
    }
  }
}

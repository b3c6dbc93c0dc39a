// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process (and of the processes it starts)
// may grow beyond Bytes: a write past it fails with EFBIG ("File too large"),
// as a full disk fails with ENOSPC. The output device of every writer then
// fails after Bytes bytes, whichever writer it is.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &Old);
    // Without this the system ends the process instead of failing the write.
    OldAction = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = Old;
    limit.rlim_cur = Bytes;
    Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldAction);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  bool IsSet() const { return Set; }

 private:
  rlimit Old{};
  void (*OldAction)(int) = nullptr;
  bool Set = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One helper thread, started once and kept, for the halves of a frame that
// run beside the caller's (the stroke builder's columns, the rasterizer's
// rows). Starting a thread per half costs about 60 us on the developers'
// machines, a handover to a waiting one about 10 us; a frame hands over up
// to three halves.
class TSecondThread {
 public:
  // The program's helper, started on first use.
  static TSecondThread& Shared();

  TSecondThread();
  ~TSecondThread();
  TSecondThread(const TSecondThread&) = delete;
  TSecondThread& operator=(const TSecondThread&) = delete;

  // Runs There on the helper and Here on the calling thread, and returns when
  // both have finished. While the helper works for another caller, both run
  // here, There first. The two must not depend on each other's results and
  // must not throw.
  void RunBoth(const std::function<void()>& Here, const std::function<void()>& There);

 private:
  void Serve();

  std::mutex Lock;
  std::condition_variable JobGiven;
  std::condition_variable JobDone;
  const std::function<void()>* Job = nullptr;  // guarded by Lock
  bool Finished = false;                       // guarded by Lock
  bool Stopping = false;                       // guarded by Lock
  std::atomic<bool> Taken{false};              // a caller holds the helper
  std::thread Helper;
};

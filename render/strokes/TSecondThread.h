// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One helper thread, started once and kept, for the halves of a frame that
// run beside the caller's (the stroke builder's columns, the rasterizer's
// rows).
//
// Waking a sleeping thread is slow on the developers' virtual machines:
// about 60 us from the notification to the helper running, and as long
// again for a caller sleeping on the helper's result; halves of the default
// frame last 100 to 300 us. So a half the helper has not started by the time
// the caller's is done is taken back and run by the caller (a late helper
// costs nothing), and a caller whose half ends first spins for the helper's
// instead of sleeping. The helper itself sleeps between halves: spinning
// there gained nothing measurable and would burn the second core.
//
// Built without threads (the CMake option EMITRAX_THREADS off), there is no
// helper and the caller runs both halves one after the other.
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
  // here, There first; when the helper has not started There by the time Here
  // is done, There runs here after Here. The two must not depend on each
  // other's results and must not throw.
  void RunBoth(const std::function<void()>& Here, const std::function<void()>& There);

 private:
  enum TState : int { Idle, Given, Running, Done };

  void Serve();
  // Returns once the helper has finished the half it started.
  void WaitForHalf();

  std::mutex Lock;  // guards the sleeping and the waking
  std::condition_variable JobGiven;
  std::condition_variable JobDone;
  std::atomic<int> State{Idle};
  const std::function<void()>* Job = nullptr;  // written before State turns Given
  bool Stopping = false;                       // guarded by Lock
  std::atomic<bool> Taken{false};              // a caller holds the helper
  std::thread Helper;
};

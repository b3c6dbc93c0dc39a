// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSecondThread.h"

// Without threads (built with EMITRAX_THREADS off: the WebAssembly build,
// which a static web server can host only single-threaded) there is no
// helper: the caller runs both halves, which gives the same results.
#if defined(EMITRAX_NO_THREADS)

TSecondThread& TSecondThread::Shared() {
  static TSecondThread shared;
  return shared;
}

TSecondThread::TSecondThread() = default;

TSecondThread::~TSecondThread() = default;

void TSecondThread::RunBoth(const std::function<void()>& Here, const std::function<void()>& There) {
  Here();
  There();
}

#else

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

using TClock = std::chrono::steady_clock;

// One step of a busy wait: tells the core it spins, so that it does not
// starve the other hardware thread.
void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// Spins until Ready() holds or Us microseconds have passed; returns Ready().
// A caller waits this way for a half that is already running.
template <class TReady>
bool SpinFor(int Us, TReady Ready) {
  const TClock::time_point end = TClock::now() + std::chrono::microseconds(Us);
  for (;;) {
    for (int k = 0; k < 64; ++k) {
      if (Ready()) return true;
      Relax();
    }
    if (TClock::now() >= end) return Ready();
  }
}

}  // namespace

TSecondThread& TSecondThread::Shared() {
  static TSecondThread shared;
  return shared;
}

TSecondThread::TSecondThread() : Helper([this] { Serve(); }) {}

TSecondThread::~TSecondThread() {
  {
    const std::lock_guard<std::mutex> guard(Lock);
    Stopping = true;
  }
  JobGiven.notify_one();
  Helper.join();
}

void TSecondThread::RunBoth(const std::function<void()>& Here, const std::function<void()>& There) {
  if (Taken.exchange(true, std::memory_order_acquire)) {
    There();
    Here();
    return;
  }
  Job = &There;
  State.store(Given, std::memory_order_release);
  {
    // Taken under the lock, so that a helper about to sleep sees the half
    // or receives the notification.
    const std::lock_guard<std::mutex> guard(Lock);
  }
  JobGiven.notify_one();
  Here();
  int given = Given;
  if (State.compare_exchange_strong(given, Idle, std::memory_order_acq_rel)) {
    There();  // the helper had not started it
  } else {
    WaitForHalf();
    State.store(Idle, std::memory_order_relaxed);
  }
  Taken.store(false, std::memory_order_release);
}

void TSecondThread::WaitForHalf() {
  // The helper is running a half about as long as the caller's: worth a
  // spin, and at worst a sleep.
  const auto done = [this] { return State.load(std::memory_order_acquire) == Done; };
  if (SpinFor(1000, done)) return;
  std::unique_lock<std::mutex> guard(Lock);
  JobDone.wait(guard, done);
}

void TSecondThread::Serve() {
  const auto work = [this] { return State.load(std::memory_order_acquire) == Given; };
  for (;;) {
    {
      std::unique_lock<std::mutex> guard(Lock);
      JobGiven.wait(guard, [&] { return work() || Stopping; });
      if (Stopping) return;
    }
    int given = Given;
    if (!State.compare_exchange_strong(given, Running, std::memory_order_acq_rel)) continue;
    (*Job)();
    State.store(Done, std::memory_order_release);
    { const std::lock_guard<std::mutex> guard(Lock); }
    JobDone.notify_one();
  }
}

#endif  // EMITRAX_NO_THREADS

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSecondThread.h"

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
  {
    const std::lock_guard<std::mutex> guard(Lock);
    Job = &There;
    Finished = false;
  }
  JobGiven.notify_one();
  Here();
  {
    std::unique_lock<std::mutex> guard(Lock);
    JobDone.wait(guard, [this] { return Finished; });
  }
  Taken.store(false, std::memory_order_release);
}

void TSecondThread::Serve() {
  std::unique_lock<std::mutex> guard(Lock);
  for (;;) {
    JobGiven.wait(guard, [this] { return Job != nullptr || Stopping; });
    if (Stopping) return;
    const std::function<void()>* job = Job;
    guard.unlock();
    (*job)();
    guard.lock();
    Job = nullptr;
    Finished = true;
    JobDone.notify_one();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "TSecondThread.h"

namespace {

TEST(SecondThread, RunsEachHalfOnceAndReturnsWhenBothAreDone) {
  // The helper's half either runs on the helper or, when the helper has not
  // started it by the time the caller's half is done, on the caller after
  // its own half. Either way both have run, once, when RunBoth returns.
  TSecondThread helper;
  for (int round = 0; round < 200; ++round) {
    std::atomic<int> order{0};
    int hereAt = -1;
    int thereAt = -1;
    std::thread::id there;
    helper.RunBoth(
        [&] { hereAt = order.fetch_add(1); },
        [&] {
          // Slower than the caller's half, so that a return before it ends shows.
          std::this_thread::sleep_for(std::chrono::microseconds(round % 3 == 0 ? 200 : 0));
          there = std::this_thread::get_id();
          thereAt = order.fetch_add(1);
        });
    ASSERT_EQ(order.load(), 2);
    ASSERT_GE(hereAt, 0);
    ASSERT_GE(thereAt, 0);
    if (there == std::this_thread::get_id()) {
      EXPECT_GT(thereAt, hereAt) << round;
    }
  }
}

TEST(SecondThread, TheHelperRunsItsHalfBesideTheCaller) {
  // The caller's half waits for the helper's to start: it can only finish
  // in time if the helper runs it meanwhile, on its own thread.
  TSecondThread helper;
  for (int round = 0; round < 20; ++round) {
    std::atomic<bool> started{false};
    bool seen = false;
    std::thread::id there;
    helper.RunBoth(
        [&] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          while (!started.load() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
          }
          seen = started.load();
        },
        [&] {
          there = std::this_thread::get_id();
          started.store(true);
        });
    ASSERT_TRUE(seen) << round;
    EXPECT_NE(there, std::this_thread::get_id());
  }
}

TEST(SecondThread, CallersThatMeetShareItAndLoseNoWork) {
  // Two threads use one helper at once: whoever finds it taken runs both
  // halves itself. Every half of every call runs exactly once.
  TSecondThread helper;
  constexpr int calls = 2000;
  std::vector<std::atomic<int>> runs(4 * calls);
  auto caller = [&](int Offset) {
    for (int k = 0; k < calls; ++k) {
      const int slot = Offset + 2 * k;
      helper.RunBoth([&runs, slot] { runs[slot].fetch_add(1); },
                     [&runs, slot] { runs[slot + 1].fetch_add(1); });
    }
  };
  std::thread first(caller, 0);
  std::thread second(caller, 2 * calls);
  first.join();
  second.join();
  for (size_t k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k].load(), 1) << k;
}

}  // namespace

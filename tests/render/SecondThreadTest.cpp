// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "TSecondThread.h"

namespace {

TEST(SecondThread, RunsTheOtherHalfOnItsOwnThreadAndWaitsForIt) {
  TSecondThread helper;
  for (int round = 0; round < 200; ++round) {
    std::thread::id here;
    std::thread::id there;
    int hereValue = 0;
    int thereValue = 0;
    helper.RunBoth(
        [&] {
          here = std::this_thread::get_id();
          hereValue = round;
        },
        [&] {
          // Slower than the caller's half, so that a return before it ends shows.
          std::this_thread::sleep_for(std::chrono::microseconds(round % 3 == 0 ? 200 : 0));
          there = std::this_thread::get_id();
          thereValue = round + 1;
        });
    ASSERT_EQ(hereValue, round);
    ASSERT_EQ(thereValue, round + 1);
    EXPECT_EQ(here, std::this_thread::get_id());
    EXPECT_NE(there, here);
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

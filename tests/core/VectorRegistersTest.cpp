// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TFieldSimulation.h"
#include "TRadiationPattern.h"
#include "VectorRegisters.h"

namespace {

TEST(VectorRegisters, ClearingEndsTheUpperHalvesUse) {
  if (!UpperVectorStateReported()) GTEST_SKIP() << "the processor does not report the vector state";
  FillUpperVectorHalves();
  EXPECT_TRUE(UpperVectorHalvesInUse());
  ClearUpperVectorHalves();
  EXPECT_FALSE(UpperVectorHalvesInUse());
}

TEST(VectorRegisters, TheCoresHeavyWorkStartsWithCleanUpperHalves) {
  // Entered with the halves in use, as from Qt's painting, each entry point
  // leaves them clean: it cleared them first and used none itself.
  if (!UpperVectorStateReported()) GTEST_SKIP() << "the processor does not report the vector state";
  TFieldSimulation sim;
  ASSERT_TRUE(sim.AllocateGrid(50, 8, 2.0).IsOk());
  ASSERT_TRUE(sim.Reset(50, 8, 5, 2.0, {0.1, 0.2}, {0.5, 0.0}, true, true).IsOk());
  TRadiationPattern pattern;
  const std::pair<std::string, std::function<void()>> entries[] = {
      {"tick", [&] { sim.Advance(50, 8, 5, true); }},
      {"radiation pattern",
       [&] {
         pattern.Compute({0.5, 0.0}, {0.0, 0.3});
       }},
  };
  for (const auto& [name, enter] : entries) {
    FillUpperVectorHalves();
    enter();
    EXPECT_FALSE(UpperVectorHalvesInUse()) << name;
  }
}

}  // namespace

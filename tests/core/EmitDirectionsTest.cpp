// SPDX-License-Identifier: GPL-3.0-or-later
//
// Emission directions: the uniform rest directions, their angles, and the
// relativistic aberration of light for a moving charge.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TFieldSimulation.h"

namespace {

constexpr double kPi = 3.141592653589793;

TFieldSimulation MakeSim(int PointsPerLine, int LineCount) {
  TFieldSimulation sim;
  EXPECT_TRUE(sim.AllocateGrid(PointsPerLine, LineCount, 2.0).IsOk());
  return sim;
}

TEST(EmitDirections, AtRestTheAnglesAreTheRestAnglesCountedOnWithoutASeam) {
  TFieldSimulation sim = MakeSim(200, 40);
  sim.Beta = 0.0;
  sim.ComputeEmitDirections(40, true, false);
  // The angles rise from 0 to 2 pi with the entries: no fold at pi, so that
  // neighbouring lines differ by their gap and the last repeats the first
  // one turn on.
  for (int j = 0; j <= 40; ++j) {
    EXPECT_EQ(sim.EmitDir[j].Angle, j * (2 * kPi / 40)) << "entry " << j;
    EXPECT_DOUBLE_EQ(sim.EmitDir[j].X, sim.RestDir[j].X);
    EXPECT_DOUBLE_EQ(sim.EmitDir[j].Y, sim.RestDir[j].Y);
  }
}

TEST(EmitDirections, AnglesStayContinuousAsTheMotionTurnsRoundAndRound) {
  // A charge at 0.95 whose direction of motion turns by 0.02 rad per tick,
  // for three whole turns, with the precession on: each line turns by less
  // than half a turn per tick (0.45 rad at most behind the charge), so its
  // angle must change by the short way between the two directions, never
  // jump by 2 pi; and the angle names the emitted direction.
  TFieldSimulation sim = MakeSim(50, 12);
  sim.Beta = 0.95;
  std::vector<double> before(13);
  for (int t = 0; t < 1000; ++t) {
    sim.BetaDir = TVector2D{std::cos(0.02 * t), std::sin(0.02 * t)};
    sim.ComputeEmitDirections(12, true, true);
    for (int j = 0; j <= 12; ++j) {
      const TEmitDirection& d = sim.EmitDir[j];
      EXPECT_NEAR(std::remainder(d.Angle - std::atan2(d.Y, d.X), 2 * kPi), 0.0, 1e-12);
      if (t > 0) {
        const double shortWay = std::remainder(d.Angle - before[j], 2 * kPi);
        ASSERT_NEAR(d.Angle - before[j], shortWay, 1e-12) << "tick " << t << " entry " << j;
      }
      if (j > 0) {
        EXPECT_GT(d.Angle, sim.EmitDir[j - 1].Angle) << "tick " << t;
      }
      before[j] = d.Angle;
    }
    EXPECT_NEAR(sim.EmitDir[12].Angle - sim.EmitDir[0].Angle, 2 * kPi, 1e-12);
  }
  // The frame precessed by many turns, and the angles carry all of them.
  EXPECT_GT(std::fabs(sim.ThomasWinding), 4 * kPi);
}

TEST(EmitDirections, RestDirectionsAreUniformAndCloseTheLoop) {
  TFieldSimulation sim = MakeSim(200, 40);
  EXPECT_EQ(sim.RestDir[0].X, 1.0);
  EXPECT_EQ(sim.RestDir[0].Y, 0.0);
  EXPECT_NE(sim.RestDir[10].X, 0.0);
  EXPECT_LT(std::fabs(sim.RestDir[10].X), 1e-15);
  EXPECT_NEAR(sim.RestDir[40].X, sim.RestDir[0].X, 1e-15);
  EXPECT_NEAR(sim.RestDir[40].Y, sim.RestDir[0].Y, 1e-15);
}

TEST(EmitDirections, AberrationBunchesRaysForwardAsTheTransformOfLightPredicts) {
  TFieldSimulation sim = MakeSim(200, 4);  // rest directions at 0, 90, 180, 270 degrees
  sim.Beta = 0.9;
  sim.BetaDir = TVector2D{1.0, 0.0};
  sim.ComputeEmitDirections(4, true, false);
  const double gamma = 1.0 / std::sqrt(1.0 - 0.81);
  // Straight ahead and straight back keep their direction.
  EXPECT_NEAR(sim.EmitDir[0].X, 1.0, 1e-15);
  EXPECT_NEAR(sim.EmitDir[0].Y, 0.0, 1e-15);
  EXPECT_NEAR(sim.EmitDir[2].X, -1.0, 1e-15);
  EXPECT_NEAR(sim.EmitDir[2].Y, 0.0, 1e-15);
  // The ray at 90 degrees in the rest frame leaves at cos = beta, sin = 1/gamma.
  EXPECT_NEAR(sim.EmitDir[1].X, 0.9, 1e-15);
  EXPECT_NEAR(sim.EmitDir[1].Y, 1.0 / gamma, 1e-15);
  EXPECT_NEAR(sim.EmitDir[3].X, 0.9, 1e-15);
  EXPECT_NEAR(sim.EmitDir[3].Y, -1.0 / gamma, 1e-15);
  for (int j = 0; j <= 4; ++j) {
    EXPECT_NEAR(std::hypot(sim.EmitDir[j].X, sim.EmitDir[j].Y), 1.0, 1e-15);
    // The angle names the direction, and lies within pi of the rest angle
    // j pi / 2 it was aberrated from.
    const double angle = sim.EmitDir[j].Angle;
    EXPECT_NEAR(std::remainder(angle - std::atan2(sim.EmitDir[j].Y, sim.EmitDir[j].X), 2 * kPi),
                0.0, 1e-15);
    EXPECT_LT(std::fabs(angle - j * kPi / 2), kPi) << j;
  }
}

TEST(EmitDirections, AberrationFollowsAnyDirectionOfMotion) {
  TFieldSimulation sim = MakeSim(200, 40);
  const double a = 2.2;  // direction of motion, radians
  sim.Beta = 0.6;
  sim.BetaDir = TVector2D{std::cos(a), std::sin(a)};
  sim.ComputeEmitDirections(40, true, false);
  const double gamma = 1.25;
  for (int j = 0; j <= 40; ++j) {
    const double restFromMotion = std::atan2(sim.RestDir[j].Y, sim.RestDir[j].X) - a;
    const double c = std::cos(restFromMotion), s = std::sin(restFromMotion);
    const double cosT = (c + 0.6) / (1 + 0.6 * c), sinT = s / (gamma * (1 + 0.6 * c));
    EXPECT_NEAR(sim.EmitDir[j].X, cosT * std::cos(a) - sinT * std::sin(a), 1e-13) << j;
    EXPECT_NEAR(sim.EmitDir[j].Y, cosT * std::sin(a) + sinT * std::cos(a), 1e-13) << j;
  }
}

TEST(EmitDirections, WithoutAberrationOrBelowTheThresholdTheRestDirectionsAreUsed) {
  struct Case {
    double beta;
    bool aberration;
  };
  for (const Case c : {Case{0.9, false}, Case{9e-7, true}, Case{0.0, true}}) {
    TFieldSimulation sim = MakeSim(200, 40);
    sim.Beta = c.beta;
    sim.BetaDir = TVector2D{0.0, 1.0};
    sim.ComputeEmitDirections(40, c.aberration, false);
    for (int j = 0; j <= 40; ++j) {
      EXPECT_EQ(sim.EmitDir[j].X, sim.RestDir[j].X) << "beta " << c.beta << " entry " << j;
      EXPECT_EQ(sim.EmitDir[j].Y, sim.RestDir[j].Y);
    }
  }
}

TEST(EmitDirections, SpeedsAtOrBeyondTheWaveSpeedAreCappedAt09999) {
  TFieldSimulation capped = MakeSim(200, 40);
  TFieldSimulation limit = MakeSim(200, 40);
  capped.Beta = 1.5;
  limit.Beta = 0.9999;
  capped.BetaDir = limit.BetaDir = TVector2D{0.0, -1.0};
  capped.ComputeEmitDirections(40, true, false);
  limit.ComputeEmitDirections(40, true, false);
  for (int j = 0; j <= 40; ++j) {
    EXPECT_TRUE(std::isfinite(capped.EmitDir[j].X));
    EXPECT_EQ(capped.EmitDir[j].X, limit.EmitDir[j].X);
    EXPECT_EQ(capped.EmitDir[j].Y, limit.EmitDir[j].Y);
    EXPECT_EQ(capped.EmitDir[j].Angle, limit.EmitDir[j].Angle);
  }
}

}  // namespace

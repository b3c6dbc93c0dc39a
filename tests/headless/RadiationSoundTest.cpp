// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radiation made audible: the tone's level follows Larmor's power of
// the charge the driver moves: silent at rest and in uniform motion, louder
// for a harder acceleration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DrivenProgram.h"
#include "TRadiationSound.h"

namespace {

constexpr int Rate = 48000;

// Root mean square of the tone over its last 0.2 s, after `seconds` at the
// power `power` (the glide has settled).
double Rms(TRadiationSound& sound, double power, double seconds = 0.5) {
  sound.SetPower(power);
  std::vector<float> samples(static_cast<size_t>(seconds * Rate));
  sound.Render(samples.data(), samples.size());
  const size_t tail = Rate / 5;
  double sum = 0.0;
  for (size_t i = samples.size() - tail; i < samples.size(); ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum / tail);
}

// The power the driver's charge radiates, after `ticks` ticks of `kind`.
struct Driven : ::testing::Test, TDrivenProgram {
  double PowerAfter(TTrajectoryKind kind, int ticks) {
    if (kind == TTrajectoryKind::Mouse) {
      state.TrajectoryKind = kind;
    } else {
      EXPECT_TRUE(driver.SelectTrajectory(kind).IsOk());
    }
    driver.Reset();
    for (int t = 0; t < ticks; ++t) driver.Tick();
    return TRadiationSound::LarmorPower(driver.Velocity(), driver.Acceleration());
  }
};

TEST(RadiationSound, LarmorPowerOfKnownMotions) {
  struct Case {
    const char* what;
    TVector2D beta, betaDot;
    double power;
  };
  const double g6 = 1.0 / std::pow(1.0 - 0.36, 3);  // gamma^6 at beta 0.6
  for (const Case& c : {
           Case{"at rest", {0, 0}, {0, 0}, 0.0},
           Case{"uniform motion", {0.9, 0}, {0, 0}, 0.0},
           Case{"slow push", {0, 0}, {2, 0}, 4.0},
           Case{"along the motion: gamma^6", {0.6, 0}, {2, 0}, 4.0 * g6},
           Case{"across it: gamma^4", {0.6, 0}, {0, 2}, 4.0 * g6 * 0.64},
       }) {
    EXPECT_NEAR(TRadiationSound::LarmorPower(c.beta, c.betaDot), c.power, 1e-9 * (1 + c.power))
        << c.what;
  }
}

TEST(RadiationSound, SilentBelowTheFloorAndLouderForMorePower) {
  TRadiationSound sound(Rate);
  EXPECT_EQ(Rms(sound, 0.0), 0.0);
  EXPECT_LT(Rms(sound, TRadiationSound::FloorPower * 0.9), 1e-6);
  double before = 0.0;
  for (double power : {0.1, 1.0, 10.0, 100.0}) {
    const double rms = Rms(sound, power);
    EXPECT_GT(rms, before * 1.2) << power;
    before = rms;
  }
  // Full level and no further.
  EXPECT_NEAR(Rms(sound, 1e9), TRadiationSound::PeakAmplitude / std::sqrt(2.0), 0.01);
  EXPECT_EQ(TRadiationSound::LevelOf(1e9), 1.0);
}

TEST(RadiationSound, GlidesInsteadOfStepping) {
  TRadiationSound sound(Rate);
  sound.SetPower(1e6);
  std::vector<float> samples(Rate / 100);  // 10 ms, a third of the glide
  sound.Render(samples.data(), samples.size());
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  EXPECT_GT(largest, 0.0f);
  EXPECT_LT(largest, 0.5 * TRadiationSound::PeakAmplitude);
  sound.Silence();
  EXPECT_EQ(Rms(sound, 0.0, 0.01), 0.0);
}

TEST_F(Driven, SilentAtRestAndInUniformMotion) {
  TRadiationSound sound(Rate);
  EXPECT_EQ(Rms(sound, PowerAfter(TTrajectoryKind::Mouse, 20)), 0.0);
  // Halfway along the line the charge moves at its constant speed.
  EXPECT_EQ(Rms(sound, PowerAfter(TTrajectoryKind::Line, 0)), 0.0);
  const int middle = state.Trajectory.Path.StepCount / 2;
  ASSERT_GT(middle, 10);
  const double uniform = PowerAfter(TTrajectoryKind::Line, middle);
  EXPECT_GT(state.Field.Beta, 0.5);
  EXPECT_EQ(Rms(sound, uniform), 0.0);
}

TEST_F(Driven, AHarderAccelerationIsLouder) {
  TRadiationSound sound(Rate);
  // The same circle, run faster: beta' = beta^2 / R, and gamma grows too.
  state.Presets.Circle.Velocity = 0.3;
  const double slow = Rms(sound, PowerAfter(TTrajectoryKind::Circle, 30));
  state.Presets.Circle.Velocity = 0.9;
  const double fast = Rms(sound, PowerAfter(TTrajectoryKind::Circle, 30));
  EXPECT_GT(slow, 0.0);
  EXPECT_GT(fast, 1.5 * slow);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRadiationSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TRadiationSound::TRadiationSound(int sampleRate)
    : SampleRate(std::max(1, sampleRate)),
      Glide(1.0 - std::exp(-1.0 / (GlideSeconds * SampleRate))) {}

double TRadiationSound::LarmorPower(TVector2D beta, TVector2D betaDot) {
  const double beta2 = beta.X * beta.X + beta.Y * beta.Y;
  if (beta2 >= 1.0) return 0.0;  // no charge reaches the wave speed
  const double oneOverGamma2 = 1.0 - beta2;
  const double gamma6 = 1.0 / (oneOverGamma2 * oneOverGamma2 * oneOverGamma2);
  const double accel2 = betaDot.X * betaDot.X + betaDot.Y * betaDot.Y;
  const double cross = beta.X * betaDot.Y - beta.Y * betaDot.X;  // z of beta x beta'
  // accel2 >= cross^2 whenever |beta| < 1, up to rounding.
  return gamma6 * std::max(0.0, accel2 - cross * cross);
}

double TRadiationSound::LevelOf(double power) {
  if (!(power > FloorPower)) return 0.0;
  return std::min(1.0, std::log10(power / FloorPower) / Decades);
}

void TRadiationSound::SetPower(double power) {
  Target = LevelOf(power);
}

void TRadiationSound::Silence() {
  Target = 0.0;
  Level = 0.0;
}

void TRadiationSound::Render(float* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    Level += (Target - Level) * Glide;
    // Loudness grows with the level; the pitch rises with it, so a change
    // of the power is heard even at a quiet volume.
    const double hz = LowPitchHz * std::pow(HighPitchHz / LowPitchHz, Level);
    Phase += hz / SampleRate;
    Phase -= std::floor(Phase);
    const double amplitude = PeakAmplitude * Level;
    out[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * Phase));
  }
}

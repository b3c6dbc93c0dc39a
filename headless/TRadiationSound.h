// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "TVector2D.h"

// The radiation made audible: a tone whose loudness and pitch follow the
// power the charge radiates now, by Larmor's formula generalised to any
// speed (Lienard):
//   P  ~  gamma^6 [ |beta'|^2 - |beta x beta'|^2 ],
// beta the velocity (fractions of the wave speed), beta' its change per unit
// time. A charge at rest or in uniform motion radiates nothing and is
// silent; a harder acceleration, or the same one at a higher speed, is
// louder. The power spans many decades (a slow dipole against a fast
// circle), so the level follows its logarithm above a floor. Samples are
// generated here, in plain C++, so they can be checked without a sound
// device; the window only hands them to one.
class TRadiationSound {
 public:
  // Powers below the floor are silence; the level rises by 1/Decades per
  // decade above it and is full from FloorPower x 10^Decades on (units:
  // beta'^2 with beta' per model unit of time).
  static constexpr double FloorPower = 0.01;
  static constexpr double Decades = 5.0;
  static constexpr double PeakAmplitude = 0.5;  // of full scale, at level 1
  static constexpr double LowPitchHz = 220.0;   // the tone at the floor
  static constexpr double HighPitchHz = 880.0;  // at level 1: two octaves up
  // Time constant of the glide from one level to the next: the tick sets a
  // new power some 60 times a second, and steps would click.
  static constexpr double GlideSeconds = 0.03;

  explicit TRadiationSound(int sampleRate);

  // The radiated power of a charge with velocity `beta` and acceleration
  // `betaDot`, in the units above (the charge and the constants in front
  // taken as 1).
  static double LarmorPower(TVector2D beta, TVector2D betaDot);
  // The level, 0 to 1, that `power` sounds at.
  static double LevelOf(double power);

  // The power radiated now; the tone glides towards its level.
  void SetPower(double power);
  // Silence at once (no glide): the sound was stopped.
  void Silence();

  // Writes `count` mono samples in [-1, 1] at the sample rate.
  void Render(float* out, size_t count);

  double TargetLevel() const { return Target; }

 private:
  double SampleRate;
  double Glide;       // fraction of the way to the target per sample
  double Target = 0;  // level asked for, 0 to 1
  double Level = 0;   // level sounding now, gliding towards Target
  double Phase = 0;   // of the tone, in turns
};

// Every start begins from the same defaults.
#include <gtest/gtest.h>

#include "TProgramState.h"

namespace {

// Doubles are compared with EXPECT_EQ, without a tolerance, so a default has to be the very value
// written here and not one computed to nearly it.
TEST(ProgramState, StartsFromTheBuiltInDefaults) {
  const TProgramState s;
  EXPECT_EQ(s.Isize, 200);
  EXPECT_EQ(s.Jsize, 40);
  EXPECT_EQ(s.PlotControl.NodeInterval, 5);  // although "Medium" would set 10
  EXPECT_EQ(s.PlotControl.TimerInterval, 10);
  EXPECT_EQ(s.PlotControl.AspectRatio, 0.0);
  EXPECT_EQ(s.PlotResolution, 10);
  EXPECT_TRUE(s.LightAberration);
  EXPECT_TRUE(s.TrackEmissionPoint);
  EXPECT_EQ(s.PathIndex, 0);
  EXPECT_EQ(s.ZoomFactor, 16.0);
  EXPECT_EQ(s.ZoomTrackingMode, 1);
  EXPECT_EQ(TProgramState::FieldLineLength, 2.0);

  EXPECT_EQ(s.SimControl.TrajectoryMode, tmByMouse);
  EXPECT_TRUE(s.SimControl.Running);
  EXPECT_TRUE(s.SimControl.ShowEFieldLines);
  EXPECT_FALSE(s.SimControl.ShowWavefront);
  EXPECT_FALSE(s.SimControl.ShowNodePoints);
  EXPECT_FALSE(s.SimControl.DragActive);
  EXPECT_EQ(s.SimControl.DragVx, 0.0);

  // A fresh state holds no generated path yet: kind 0 with zero steps.
  EXPECT_EQ(s.PathGeneration1.Path.PathKind, 0);
  EXPECT_EQ(s.PathGeneration1.Path.StepCount, 0);
}

TEST(ProgramState, TrajectoryParametersStartFromTheirDefaults) {
  // Binding the reference to a data member keeps the whole temporary state alive until the test
  // ends; through a function returning a reference it would dangle after this line.
  const TFieldSimulation& f = TProgramState().FieldSimulation1;
  // The value is a double, so an integer field such as UndulatorPeriodCount needs a cast: braces
  // reject the narrowing.
  struct Case {
    const char* name;
    double value, expected;
  };
  const Case cases[] = {
      {"CircleRadius", f.CircleRadius, 0.2},
      {"CircleAngle", f.CircleAngle, 0.0},
      {"CircleAngularStep", f.CircleAngularStep, 0.01},
      {"CircleVelocity", f.CircleVelocity, 0.9},
      {"LineVelocity", f.LineVelocity, 0.8},
      {"LineStart", f.LineStart, -0.5},
      {"LineStop", f.LineStop, 0.5},
      {"DipoleVelocity", f.DipoleVelocity, 0.9},
      {"DipoleAmplitude", f.DipoleAmplitude, 0.05},
      {"UndulatorBeta", f.UndulatorBeta, 0.95},
      {"UndulatorGamma", f.UndulatorGamma, 0.0},
      {"UndulatorEnergy", f.UndulatorEnergy, 0.0},
      {"UndulatorPeriodLength", f.UndulatorPeriodLength, 0.2},
      {"RadiationWavelength", f.RadiationWavelength, 0.0},
      {"UndulatorK", f.UndulatorK, 2.0},
      {"UndulatorPeakField", f.UndulatorPeakField, 0.0},
      {"UndulatorAmplitude", f.UndulatorAmplitude, 0.00991},
      {"UndulatorMaxAngle", f.UndulatorMaxAngle, 0.0},
      {"UndulatorPeriodCount", static_cast<double>(f.UndulatorPeriodCount), 5.0},
      {"RacetrackVelocity", f.RacetrackVelocity, 0.8},
      {"RacetrackRadius", f.RacetrackRadius, 0.1},
      {"RacetrackStraight", f.RacetrackStraight, 0.8},
      {"BendingVelocity", f.BendingVelocity, 0.9},
      {"BendingRadius", f.BendingRadius, 0.5},
      {"BendingAngle", f.BendingAngle, 45.0},
  };
  // All rows fail at this same line, so the streamed name tells which default changed.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  // The empty braces value-initialize the array, so this expects four zeros.
  EXPECT_EQ(f.StepHistX, (std::array<double, 4>{}));
  EXPECT_EQ(f.Beta, 0.0);
}

TEST(ProgramState, ModeNamesCoverExactlyTheSevenModes) {
  // Ordered by mode number, which starts at 1: mode 4 is compared with names[3], "tmCircle".
  const char* names[] = {"tmByMouse",   "tmLine",      "tmDipole", "tmCircle",
                         "tmRacetrack", "tmUndulator", "tmBending"};
  for (int mode = 1; mode <= 7; ++mode) {
    EXPECT_STREQ(TrajectoryModeName(mode), names[mode - 1]);
    // Mode 1, steering by mouse, must be refused as a preset, and 2 to 7 accepted.
    EXPECT_EQ(IsPresetMode(mode), mode != 1);
  }
  // Just below the range the name must be an empty string; EXPECT_STREQ would fail on a null
  // pointer.
  EXPECT_STREQ(TrajectoryModeName(0), "");
  EXPECT_FALSE(IsPresetMode(8));
}

}  // namespace

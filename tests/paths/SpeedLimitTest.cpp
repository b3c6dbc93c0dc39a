// SPDX-License-Identifier: GPL-3.0-or-later
//
// The speed rule in the plain parts: the preset paths and the undulator
// calculator take speeds up to 0.9999 of the wave speed and refuse faster
// ones, naming the range, with nothing changed.
#include <gtest/gtest.h>

#include <string>

#include "SpeedLimit.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"
#include "TUndulatorChange.h"
#include "UndulatorRelations.h"
#include "ValueText.h"

namespace {

constexpr const char* Range = "The speed must lie between 0 and 0.9999 of the wave speed";

struct TSpeed {
  double Beta;
  bool Within;
};

// Just below, at and just above the limit, and far above it.
constexpr TSpeed Speeds[] = {
    {0.99989, true}, {0.9999, true}, {0.99990001, false}, {0.99995, false}, {1.0, false}};

double& SpeedOf(TTrajectoryKind Kind, TTrajectoryParams& P) {
  switch (Kind) {
    case TTrajectoryKind::Line:
      return P.Line.Velocity;
    case TTrajectoryKind::Dipole:
      return P.Dipole.Velocity;
    case TTrajectoryKind::Circle:
      return P.Circle.Velocity;
    case TTrajectoryKind::Racetrack:
      return P.Racetrack.Velocity;
    case TTrajectoryKind::Undulator:
      return P.Undulator.Beta;
    default:
      return P.Bending.Velocity;
  }
}

TEST(SpeedLimit, PresetPathsAreBuiltUpToTheLimitAndRefusedAbove) {
  for (const TTrajectoryKind Kind :
       {TTrajectoryKind::Line, TTrajectoryKind::Dipole, TTrajectoryKind::Circle,
        TTrajectoryKind::Racetrack, TTrajectoryKind::Undulator, TTrajectoryKind::Bending}) {
    for (const TSpeed s : Speeds) {
      SCOPED_TRACE(std::string(TrajectoryKindName(Kind)) + " " + std::to_string(s.Beta));
      TPresetInputs P;
      SpeedOf(Kind, P) = s.Beta;
      TPathGeneration G;
      ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Circle, TPresetInputs(), 0.01));
      const TPath Before = G.Path;
      const TStatus Built = BuildPresetPath(G, Kind, P, P.TimeStep);
      EXPECT_EQ(static_cast<bool>(Built), s.Within) << Built.Message();
      if (s.Within) {
        // The dipole plays the y component of the speed.
        if (Kind != TTrajectoryKind::Dipole) {
          EXPECT_EQ(G.Path.Steps[1].Speed, s.Beta);
        }
        continue;
      }
      EXPECT_NE(Built.Message().find(Range), std::string::npos) << Built.Message();
      EXPECT_NE(Built.Message().find("(got " + ExactValueText(s.Beta) + ")"), std::string::npos)
          << Built.Message();
      EXPECT_EQ(G.Path.PathKind, Before.PathKind);
      EXPECT_EQ(G.Path.StepCount, Before.StepCount);
      EXPECT_EQ(G.Path.Steps[1].X, Before.Steps[1].X);
    }
  }
}

// Every undulator quantity, for whole comparisons.
std::vector<double> Quantities(const TUndulatorParams& U) {
  return {U.Beta, U.Gamma,     U.Energy,    U.PeriodLength, U.RadiationWavelength,
          U.K,    U.PeakField, U.Amplitude, U.MaxAngle,     static_cast<double>(U.PeriodCount)};
}

// The calculator's inputs that set the speed: beta itself (typed, or with
// the wiggle given) and the energy, which implies it.
TEST(SpeedLimit, TheUndulatorCalculatorTakesSpeedsUpToTheLimit) {
  constexpr double MeV = 1e6;  // eV
  const double Limit = MaxElectronEnergyMeV();
  EXPECT_EQ(Limit, 35.623);
  struct TInput {
    const char* Name;
    double Value;  // beta, or the energy in MeV
    bool Within;
  };
  const TInput Inputs[] = {
      {"beta", 0.99989, true},       {"beta", 0.9999, true}, {"beta", 0.99990001, false},
      {"beta", 1.0, false},          {"beta", -0.1, false},  {"amplitude", 0.9999, true},
      {"amplitude", 0.99995, false}, {"energy", 35.6, true}, {"energy", Limit, true},
      {"energy", 35.63, false},      {"energy", 1e9, false}};
  for (const TInput& in : Inputs) {
    SCOPED_TRACE(std::string(in.Name) + " " + std::to_string(in.Value));
    TUndulatorParams U;
    const std::vector<double> Before = Quantities(U);
    const bool Energy = std::string(in.Name) == "energy";
    TUndulatorChange Change;
    if (Energy) {
      U.Energy = in.Value * MeV;
      Change = UndulatorEnergyChanged(U);
    } else {
      U.Beta = in.Value;
      Change =
          std::string(in.Name) == "beta" ? UndulatorBetaChanged(U) : UndulatorAmplitudeGiven(U);
    }
    EXPECT_EQ(static_cast<bool>(Change.Status), in.Within) << Change.Status.Message();
    EXPECT_EQ(Change.SpeedRefused, !in.Within);
    if (in.Within) {
      EXPECT_LE(U.Beta, BetaCap);
      if (!Energy) {
        EXPECT_EQ(U.Beta, in.Value);
      }
      continue;
    }
    const std::string& Message = Change.Status.Message();
    EXPECT_NE(Message.find(Range), std::string::npos) << Message;
    const double Beta = Energy ? BetaFromGamma(GammaFromEnergy(in.Value * MeV)) : in.Value;
    EXPECT_EQ(Change.RefusedBeta, Beta);
    EXPECT_NE(Message.find("(got " + ExactValueText(Beta)), std::string::npos) << Message;
    if (Energy) {
      EXPECT_NE(Message.find("at most 35.623 MeV"), std::string::npos) << Message;
    }
    // Nothing written: the quantities are those before, the input restored.
    if (Energy) {
      U.Energy = Before[2];
    } else {
      U.Beta = Before[0];
    }
    EXPECT_EQ(Quantities(U), Before);
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "NumberText.h"
#include "TTrajectoryParams.h"
#include "TUndulatorChange.h"
#include "UndulatorRelations.h"

namespace {

// A value no computation produces: shows whether a field was written.
constexpr double Untouched = -777.0;

// The fields as the dialog leaves them after reading its initial texts
// (beta 0.95, E 0.66 MeV, lambda_u 20 cm, K 1, N 5, Bu 0.54 kG), with every
// derived quantity marked as untouched.
TUndulatorParams DialogFields() {
  TUndulatorParams S;
  S.Beta = 0.95;
  S.Energy = 0.66 * 1000000;
  S.PeriodLength = 20 * 0.01;
  S.K = 1.0;
  S.PeriodCount = 5;
  S.PeakField = 0.54 * 0.1;
  S.Gamma = Untouched;
  S.RadiationWavelength = Untouched;
  S.MaxAngle = Untouched;
  S.Amplitude = Untouched;
  return S;
}

TEST(UndulatorRelations, FormulasInvertEachOther) {
  for (double Beta : {0.0, 0.5, 0.95, 0.999}) {
    SCOPED_TRACE(Beta);
    const double Gamma = GammaFromBeta(Beta);
    EXPECT_NEAR(BetaFromGamma(Gamma), Beta, 1e-12);
    EXPECT_NEAR(GammaFromEnergy(EnergyFromGamma(Gamma)), Gamma, 1e-12);
  }
  EXPECT_NEAR(PeakFieldFromK(KFromPeakField(0.054, 0.2), 0.2), 0.054, 1e-15);
  // a, crest to trough, = lambda_u / pi asinh(tan(K / gamma)): the height of
  // the planar undulator's orbit, K lambda_u / (pi gamma) for small angles.
  EXPECT_NEAR(OrbitAmplitude(MaxOrbitAngle(2.0, 4.0), 0.1),
              0.1 / std::numbers::pi * std::asinh(std::tan(0.5)), 1e-17);
  // phi lambda_u / pi (1 + phi^2 / 6 + ...) for small angles.
  EXPECT_NEAR(OrbitAmplitude(1e-3, 0.1), 1e-3 * 0.1 / std::numbers::pi * (1.0 + 1e-6 / 6.0),
              1e-12 * 1e-4);
  // No orbit along the axis at 90 degrees or more.
  EXPECT_TRUE(std::isnan(OrbitAmplitude(std::numbers::pi / 2.0, 0.1)));
  EXPECT_TRUE(std::isnan(OrbitAmplitude(-2.0, 0.1)));
  EXPECT_NEAR(KFromOrbitAmplitude(OrbitAmplitude(MaxOrbitAngle(2.0, 4.0), 0.1), 0.1, 4.0), 2.0,
              1e-15);
  EXPECT_DOUBLE_EQ(RadiationWavelengthOf(0.2, 2.0, 2.0), 0.5 * 0.2 / 4.0 * 3.0);
}

// Choosing 0.95 for beta with the initial texts.
TEST(UndulatorRelations, BetaChangeGivesGammaEnergyAndOrbit) {
  TUndulatorParams S = DialogFields();
  const TUndulatorChange C = UndulatorBetaChanged(S);
  ASSERT_TRUE(C.Status) << C.Status.Message();
  EXPECT_NEAR(S.Gamma, 3.202563076101742, 1e-14);
  EXPECT_EQ(FormatFixed(S.Gamma, 8, 2), "3.20");
  EXPECT_NEAR(S.Energy, 1125509.73188799, 1e-6);
  EXPECT_EQ(C.Changed, TUndulatorChange::Energy);
  EXPECT_EQ(FormatFixed(C.Value, 8, 2), "1.13");  // MeV
  EXPECT_NEAR(S.RadiationWavelength, 0.014625, 1e-15);
  EXPECT_NEAR(S.MaxAngle, 0.31224989991992, 1e-14);
  EXPECT_NEAR(S.Amplitude, 0.2 / std::numbers::pi * std::asinh(std::tan(S.MaxAngle)), 1e-16);
  EXPECT_NEAR(S.Amplitude, 0.020209574577799715, 1e-16);
  EXPECT_EQ(S.Beta, 0.95);
  EXPECT_EQ(S.K, 1.0);
}

// Choosing 1 MeV.
TEST(UndulatorRelations, EnergyChangeGivesGammaAndBeta) {
  TUndulatorParams S = DialogFields();
  S.Energy = 1 * 1000000;
  const TUndulatorChange C = UndulatorEnergyChanged(S);
  ASSERT_TRUE(C.Status) << C.Status.Message();
  const double Gamma = 1000000.0 / 511000.0 + 1.0;
  EXPECT_DOUBLE_EQ(S.Gamma, Gamma);
  EXPECT_EQ(FormatFixed(S.Gamma, 8, 2), "2.96");
  EXPECT_NEAR(S.Beta, 0.9410790627586202, 1e-15);
  EXPECT_EQ(C.Changed, TUndulatorChange::Beta);
  EXPECT_EQ(C.Value, S.Beta);
  EXPECT_EQ(S.Energy, 1000000.0);
  EXPECT_NEAR(S.MaxAngle, 1.0 / Gamma, 1e-15);
}

// Choosing K = 1 with lambda_u 20 cm keeps the period and moves the field.
TEST(UndulatorRelations, KChangeGivesThePeakField) {
  TUndulatorParams S = DialogFields();
  const TUndulatorChange C = UndulatorKChanged(S);
  ASSERT_TRUE(C.Status) << C.Status.Message();
  EXPECT_NEAR(S.PeakField, 1.0 / 93.3729 / 0.2, 1e-15);  // tesla
  EXPECT_EQ(C.Changed, TUndulatorChange::PeakField);
  EXPECT_NEAR(C.Value, 10.0 / 93.3729 / 0.2, 1e-14);  // kG
  EXPECT_EQ(FormatFixed(C.Value, 8, 6), "0.535487");
  EXPECT_EQ(S.PeriodLength, 0.2);
  EXPECT_EQ(S.K, 1.0);
}

// A new period keeps the field and moves K; a new field moves K too.
TEST(UndulatorRelations, PeriodAndFieldChangesGiveK) {
  for (bool PeriodChanged : {true, false}) {
    SCOPED_TRACE(PeriodChanged);
    TUndulatorParams S = DialogFields();
    S.PeriodLength = 0.1;
    const TUndulatorChange C =
        PeriodChanged ? UndulatorPeriodChanged(S) : UndulatorPeakFieldChanged(S);
    ASSERT_TRUE(C.Status) << C.Status.Message();
    EXPECT_NEAR(S.K, 93.3729 * 0.054 * 0.1, 1e-14);
    EXPECT_EQ(S.PeakField, 0.54 * 0.1);
    EXPECT_EQ(C.Changed, TUndulatorChange::K);
    EXPECT_EQ(C.Value, S.K);
    const double Gamma = 0.66e6 / 511000.0 + 1.0;
    EXPECT_DOUBLE_EQ(S.Gamma, Gamma);
    EXPECT_NEAR(S.Amplitude, 0.1 / std::numbers::pi * std::asinh(std::tan(S.K / Gamma)), 1e-16);
  }
}

// The start-up undulator keeps beta, the period, the periods and the drawn
// wiggle, and every derived quantity agrees with them.
TEST(UndulatorRelations, TheStartUpValuesAgreeWithEachOther) {
  const TUndulatorParams startUp;
  EXPECT_EQ(startUp.Beta, 0.95);
  EXPECT_EQ(startUp.PeriodLength, 0.2);
  EXPECT_EQ(startUp.PeriodCount, 5);
  EXPECT_EQ(startUp.Amplitude, 0.00991);
  TUndulatorParams derived = startUp;
  const TUndulatorChange C = UndulatorAmplitudeGiven(derived);
  ASSERT_TRUE(C.Status) << C.Status.Message();
  for (double TUndulatorParams::*f :
       {&TUndulatorParams::Gamma, &TUndulatorParams::Energy, &TUndulatorParams::K,
        &TUndulatorParams::PeakField, &TUndulatorParams::RadiationWavelength,
        &TUndulatorParams::MaxAngle, &TUndulatorParams::Amplitude}) {
    EXPECT_DOUBLE_EQ(derived.*f, startUp.*f);
  }
  EXPECT_NEAR(startUp.Gamma, 3.202563076101742, 1e-14);
  // The planar undulator whose orbit is 9.91 mm high at a period of 20 cm.
  EXPECT_NEAR(startUp.K, startUp.Gamma * std::atan(std::sinh(std::numbers::pi * 0.00991 / 0.2)),
              1e-14);
  EXPECT_EQ(FormatFixed(startUp.K, 8, 6), "0.496529");
  // The calculator, asked for this K, draws the same wiggle again.
  TUndulatorParams again = startUp;
  ASSERT_TRUE(UndulatorKChanged(again).Status);
  EXPECT_NEAR(again.Amplitude, 0.00991, 1e-15);
  EXPECT_NEAR(again.MaxAngle, startUp.K / startUp.Gamma, 1e-15);
}

struct TUndefined {
  const char* Name;
  std::function<void(TUndulatorParams&)> Input;
  std::function<TUndulatorChange(TUndulatorParams&, double)> Handler;  // at 1 m per unit
  std::vector<std::string> Mentions;
  std::vector<double TUndulatorParams::*> Kept;     // written before the failure
  std::vector<double TUndulatorParams::*> Skipped;  // must stay untouched
};

void PrintTo(const TUndefined& c, std::ostream* os) {
  *os << c.Name;
}

class UndefinedInput : public testing::TestWithParam<TUndefined> {};

// An undefined formula stops the change with a message; what was computed
// before stays, nothing after it is written, and no combo is rewritten.
TEST_P(UndefinedInput, StopsWithEarlierQuantitiesKept) {
  const TUndefined& c = GetParam();
  TUndulatorParams S = DialogFields();
  c.Input(S);
  const TUndulatorParams Before = S;
  const TUndulatorChange C = c.Handler(S, 1.0);
  ASSERT_FALSE(C.Status);
  EXPECT_EQ(C.Changed, TUndulatorChange::None);
  for (const std::string& Word : c.Mentions) {
    EXPECT_NE(C.Status.Message().find(Word), std::string::npos)
        << "'" << Word << "' missing from: " << C.Status.Message();
  }
  for (auto Field : c.Kept) {
    EXPECT_NE(S.*Field, Before.*Field);
    EXPECT_TRUE(std::isfinite(S.*Field));
  }
  for (auto Field : c.Skipped) EXPECT_EQ(S.*Field, Before.*Field);
}

using F = TUndulatorParams;
const std::vector<double F::*> Orbit{&F::RadiationWavelength, &F::MaxAngle, &F::Amplitude};

std::vector<double F::*> With(std::vector<double F::*> A, std::vector<double F::*> B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

const TUndefined Undefined[] = {
    {"BetaOfOne",
     [](F& S) { S.Beta = 1.0; },
     UndulatorBetaChanged,
     {"between 0 and 0.9999 of the wave speed", "(got 1)"},
     {},
     With({&F::Gamma, &F::Energy}, Orbit)},
    {"BetaAboveOne",
     [](F& S) { S.Beta = 1.5; },
     UndulatorBetaChanged,
     {"0.9999", "(got 1.5)"},
     {},
     With({&F::Gamma, &F::Energy}, Orbit)},
    {"BetaBelowZero",
     [](F& S) { S.Beta = -0.1; },
     UndulatorBetaChanged,
     {"between 0 and 0.9999", "(got -0.1)"},
     {},
     With({&F::Gamma}, Orbit)},
    // K / gamma of 90 degrees or more: the wavelength is kept, no angle and
    // no amplitude are written.
    {"OrbitAngleOfNinetyDegrees",
     [](F& S) {
       S.Beta = 0.5;
       S.K = 2.0;
     },
     UndulatorBetaChanged,
     {"maximum orbit angle", "less than 90 degrees", "1.73205 rad"},
     {&F::Gamma, &F::Energy, &F::RadiationWavelength},
     {&F::MaxAngle, &F::Amplitude}},
    {"EnergyBelowZero",
     [](F& S) { S.Energy = -1000.0; },
     UndulatorEnergyChanged,
     {"energy", "0 MeV or more", "-0.001 MeV"},
     {},
     With({&F::Gamma, &F::Beta}, Orbit)},
    {"PeriodZeroForK",
     [](F& S) {
       S.PeriodLength = 0.0;
       S.PeakField = Untouched;
     },
     UndulatorKChanged,
     {"period", "greater than 0", "0 cm"},
     {},
     With({&F::PeakField}, Orbit)},
    // K is computed first and kept; gamma from a negative energy is refused.
    {"NegativeEnergyAfterK",
     [](F& S) { S.Energy = -2e6; },
     UndulatorPeriodChanged,
     {"energy", "-2 MeV"},
     {&F::K},
     With({&F::Gamma}, Orbit)},
    // gamma and E are computed; lambda_rad overflows (K^2 beyond double).
    {"WavelengthOverflows",
     [](F& S) { S.K = 1e200; },
     UndulatorBetaChanged,
     {"radiation wavelength", "finite", "inf"},
     {&F::Gamma, &F::Energy},
     Orbit},
    // K = 93.3729 Bu lambda_u overflows: nothing is written.
    {"KOverflows",
     [](F& S) { S.PeakField = 1e307; },
     UndulatorPeakFieldChanged,
     {"K parameter", "inf"},
     {},
     With({&F::K, &F::Gamma}, Orbit)},
};

INSTANTIATE_TEST_SUITE_P(Handlers, UndefinedInput, testing::ValuesIn(Undefined),
                         [](const testing::TestParamInfo<TUndefined>& i) { return i.param.Name; });

}  // namespace

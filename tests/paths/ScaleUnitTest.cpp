// SPDX-License-Identifier: GPL-3.0-or-later
//
// The scale unit: lengths written with a unit, and the model's quantities in
// SI units; the undulator calculator reading its lengths through it.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "TScaleUnit.h"
#include "TTrajectoryParams.h"
#include "TUndulatorChange.h"

namespace {

struct TParseCase {
  const char* Text;
  std::optional<double> Metres;
};

class ScaleUnitParse : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ScaleUnitParse, ReadsTheNumberAndItsUnit) {
  const TParseCase& c = GetParam();
  const std::optional<double> got = TScaleUnit::Parse(c.Text);
  ASSERT_EQ(got.has_value(), c.Metres.has_value()) << c.Text;
  // Exactly: a unit below the metre divides by a power of ten.
  if (got) {
    EXPECT_EQ(*got, *c.Metres) << c.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ScaleUnitParse,
    ::testing::Values(TParseCase{"1m", 1.0}, TParseCase{"2.5cm", 0.025},
                      TParseCase{"2.5 cm", 0.025}, TParseCase{" 3 mm ", 0.003},
                      TParseCase{"1e-6m", 1e-6}, TParseCase{"7um", 7e-6}, TParseCase{"7µm", 7e-6},
                      TParseCase{"0.5nm", 5e-10}, TParseCase{"2pm", 2e-12},
                      TParseCase{"1fm", 1e-15}, TParseCase{"1.5km", 1500.0}, TParseCase{"0.3", 0.3},
                      TParseCase{"-1m", -1.0},  // a number; the range refuses it
                      // Not a length: a comma (set-up files read the same
                      // everywhere), unknown or mis-cased units, no number.
                      TParseCase{"2,5cm", std::nullopt}, TParseCase{"2.5 CM", std::nullopt},
                      TParseCase{"1 Mm", std::nullopt}, TParseCase{"1 inch", std::nullopt},
                      TParseCase{"cm", std::nullopt}, TParseCase{"", std::nullopt},
                      TParseCase{"1 m m", std::nullopt}, TParseCase{"inf m", std::nullopt},
                      TParseCase{"nan", std::nullopt}, TParseCase{"+1m", std::nullopt}));

TEST(ScaleUnit, ExactTextReadsBackToTheSameLength) {
  for (const double metres : {1.0, 0.025, 1e-15, 1e12, 0.1 + 0.2, 299792458.0, 7e-6}) {
    const std::string text = TScaleUnit::ExactText(metres);
    EXPECT_EQ(text.back(), 'm');
    EXPECT_EQ(TScaleUnit::Parse(text), metres) << text;
  }
}

TEST(ScaleUnit, AcceptsFromAFemtometreToATeraMetre) {
  EXPECT_TRUE(TScaleUnit::Accepts(1e-15));
  EXPECT_TRUE(TScaleUnit::Accepts(1.0));
  EXPECT_TRUE(TScaleUnit::Accepts(1e12));
  for (const double refused : {0.0, -1.0, 9e-16, 1.1e12, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(TScaleUnit::Accepts(refused)) << refused;
  }
}

TEST(ScaleUnit, ConvertsLengthsTimesAndFields) {
  TScaleUnit scale;
  // The default: one unit is a metre; light crosses it in 3.34 ns; a
  // unit charge at unit distance has the field 1, an elementary charge at
  // 1 m e / (4 pi eps0) = 1.44 nV/m.
  EXPECT_DOUBLE_EQ(scale.LengthM(0.5), 0.5);
  EXPECT_NEAR(scale.TimeS(1.0), 3.33564095e-9, 1e-17);
  EXPECT_NEAR(scale.FieldVPerM(1.0), 1.4399645e-9, 1e-16);
  // A micrometre: lengths shrink a million times, times too, and the field
  // of the same model value grows with 1 / L^2.
  scale.MetresPerUnit = 1e-6;
  EXPECT_DOUBLE_EQ(scale.LengthM(2.0), 2e-6);
  EXPECT_NEAR(scale.TimeS(1.0) / 3.33564095e-15, 1.0, 1e-8);
  EXPECT_NEAR(scale.FieldVPerM(1.0) / 1.4399645e3, 1.0, 1e-7);
  // Coulomb's law in SI, through the model: the field at r = 0.25 units of
  // a unit charge is 16, and in SI e / (4 pi eps0 (0.25 L)^2).
  scale.MetresPerUnit = 0.02;
  const double r = scale.LengthM(0.25);
  EXPECT_NEAR(scale.FieldVPerM(16.0) / (TScaleUnit::ElementaryCoulombVM / (r * r)), 1.0, 1e-12);
}

struct TPrefixCase {
  double Value;
  const char* Unit;
  const char* Text;
};

class ScaleUnitPrefix : public ::testing::TestWithParam<TPrefixCase> {};

TEST_P(ScaleUnitPrefix, WritesThreeDigitsWithAPrefix) {
  const TPrefixCase& c = GetParam();
  EXPECT_EQ(WithPrefix(c.Value, c.Unit), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScaleUnitPrefix,
    ::testing::Values(TPrefixCase{0.0, "s", "0 s"}, TPrefixCase{1.0, "m", "1 m"},
                      TPrefixCase{3.33564095e-9, "s", "3.34 ns"}, TPrefixCase{0.025, "m", "25 mm"},
                      TPrefixCase{7e-6, "m", "7 µm"}, TPrefixCase{1.4399645e-9, "V/m", "1.44 nV/m"},
                      TPrefixCase{1500.0, "m", "1.5 km"},
                      // Rounding up to the next prefix.
                      TPrefixCase{999.96e-9, "s", "1 µs"}, TPrefixCase{-2.5e-3, "s", "-2.5 ms"},
                      // Beyond femto and giga: scientific.
                      TPrefixCase{1.2e-18, "s", "1.2e-18 s"}, TPrefixCase{3e12, "m", "3e+12 m"}));

TEST(ScaleUnit, TextsKeepThePointInEveryLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(WithPrefix(3.33564095e-9, "s"), "3.34 ns");
  EXPECT_EQ(TScaleUnit::Parse("2.5cm"), 0.025);
  EXPECT_EQ(TScaleUnit::ExactText(0.025), "0.025m");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(ScaleUnit, TheUndulatorCalculatorReadsItsLengthsInTheScale) {
  // The same wiggle in model units at 1 m and at 1 cm per unit: K and the
  // path do not change; the period is 100 times shorter in metres, so the
  // field for the same K is 100 times stronger and the radiated wavelength
  // 100 times shorter.
  TUndulatorParams metre;
  TUndulatorParams centimetre;
  ASSERT_TRUE(UndulatorAmplitudeGiven(metre, 1.0).Status);
  ASSERT_TRUE(UndulatorAmplitudeGiven(centimetre, 0.01).Status);
  EXPECT_DOUBLE_EQ(centimetre.K, metre.K);
  EXPECT_DOUBLE_EQ(centimetre.Amplitude, metre.Amplitude);
  EXPECT_DOUBLE_EQ(centimetre.PeriodLength, metre.PeriodLength);
  EXPECT_NEAR(centimetre.PeakField / metre.PeakField, 100.0, 1e-9);
  EXPECT_NEAR(centimetre.RadiationWavelength / metre.RadiationWavelength, 0.01, 1e-12);
  // A new K at that scale gives the field of the period in metres:
  // K = 93.37 Bu[T] lambda_u[m].
  centimetre.K = 2.0;
  ASSERT_TRUE(UndulatorKChanged(centimetre, 0.01).Status);
  EXPECT_NEAR(centimetre.PeakField * centimetre.PeriodLength * 0.01 * KFieldConstant, 2.0, 1e-9);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
//
// Text conversions of the dialogs: strict parsing, fixed and scientific
// output, the same in every locale of the C library.
#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <optional>
#include <string>

#include "NumberText.h"

namespace {

// Switches the C library to a locale whose decimal separator is a comma, as
// QApplication does for a German or French user, and back at the end.
class CommaLocale {
 public:
  CommaLocale() {
    Previous = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
        Name = name;
        return;
      }
    }
    std::setlocale(LC_ALL, Previous.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_ALL, Previous.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  std::string Name;  // empty when no comma locale is installed

 private:
  std::string Previous;
};

struct TFloatCase {
  const char* text;
  bool ok;
  double value;
};

// Every case through Parse: a value exactly when ok, and then the right one.
void ExpectFloats(std::optional<double> (*Parse)(const std::string&),
                  std::initializer_list<TFloatCase> cases) {
  for (const TFloatCase& c : cases) {
    const auto value = Parse(c.text);
    EXPECT_EQ(value.has_value(), c.ok) << "'" << c.text << "'";
    if (c.ok && value) {
      EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
  }
}

void ExpectDecimalNumbersOnly() {
  ExpectFloats(
      &TextToFloat,
      {
          {"0.9", true, 0.9}, {" -0.5 ", true, -0.5}, {"45", true, 45.0},    {"1e-3", true, 1e-3},
          {"+2.", true, 2.0}, {".5", true, 0.5},      {"0..3", false, 0},    {"", false, 0},
          {" ", false, 0},    {"abc", false, 0},      {"0.5x", false, 0},    {"inf", false, 0},
          {"nan", false, 0},  {"0x10", false, 0},     {"1e", false, 0},      {"1e999", false, 0},
          {"0,5", false, 0},  {"-", false, 0},        {"1e-400", true, 0.0},
      });
}

// What a person types: the point or one comma as the decimal separator.
void ExpectTypedNumbers() {
  ExpectFloats(&TypedToFloat, {
                                  {"0,5", true, 0.5},
                                  {"0.5", true, 0.5},
                                  {" -1,25 ", true, -1.25},
                                  {",5", true, 0.5},
                                  {"2,", true, 2.0},
                                  {"1,5e-3", true, 1.5e-3},
                                  {"45", true, 45.0},
                                  {"1,000.5", false, 0},
                                  {"1.000,5", false, 0},
                                  {"0,5,1", false, 0},
                                  {",", false, 0},
                                  {"0;5", false, 0},
                                  {"1e,5", false, 0},
                                  {"", false, 0},
                                  {"0,5x", false, 0},
                              });
}

void ExpectDecimalIntegersInRange() {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {{"300", true, 300},
                        {" 30 ", true, 30},
                        {"-4", true, -4},
                        {"+7", true, 7},
                        {"2147483647", true, 2147483647},
                        {"2147483648", false, 0},
                        {"3.0", false, 0},
                        {"abc", false, 0},
                        {"", false, 0},
                        {" ", false, 0},
                        {"1e3", false, 0}};
  for (const Case& c : cases) {
    const auto value = TextToInt(c.text);
    EXPECT_EQ(value.has_value(), c.ok) << "'" << c.text << "'";
    if (c.ok && value) {
      EXPECT_EQ(*value, c.value);
    }
  }
}

void ExpectFixedFormat() {
  struct Case {
    double value;
    int precision, decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.9, 6, 3, "0.900"},           {-0.5, 6, 3, "-0.500"},
      {45.0, 6, 3, "45.000"},         {0.00991, 6, 3, "0.010"},
      {0.8, 6, 3, "0.800"},           {1.0, 8, 6, "1.000000"},
      {1.1297, 8, 2, "1.13"},         {0.0004, 6, 3, "0.000"},
      {123456.7, 6, 3, "123457.000"}, {1234567.0, 6, 3, "1.23457E+06"},
      {0.9405, 8, 6, "0.940500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text) << c.value;
  }
}

void ExpectScientificFormat() {
  EXPECT_EQ(FormatScientific(14500.0, 2), "1.45E+04");
  EXPECT_EQ(FormatScientific(0.00991, 2), "9.91E-03");
  EXPECT_EQ(FormatScientific(0.311, 2), "3.11E-01");
  EXPECT_EQ(FormatScientific(-2.0, 2), "-2.00E+00");
}

TEST(NumberText, TextToFloatAcceptsDecimalNumbersOnly) {
  ExpectDecimalNumbersOnly();
}

TEST(NumberText, TypedNumbersTakeAPointOrACommaButNotBoth) {
  ExpectTypedNumbers();
}

TEST(NumberText, TextToIntAcceptsDecimalIntegersInRange) {
  ExpectDecimalIntegersInRange();
}

TEST(NumberText, FixedFormatRoundsToSignificantDigitsThenPrintsTheDecimals) {
  ExpectFixedFormat();
}

TEST(NumberText, ScientificFormatHasOneDigitTwoDecimalsAndASignedExponent) {
  ExpectScientificFormat();
}

// The window toolkit puts the C library into the user's locale; the texts
// of the dialogs keep their decimal point there too.
TEST(NumberText, EveryConversionKeepsThePointUnderACommaLocale) {
  const CommaLocale comma;
  if (comma.Name.empty()) GTEST_SKIP() << "no comma-decimal locale (de_DE or fr_FR) is installed";
  SCOPED_TRACE(comma.Name);
  ExpectDecimalNumbersOnly();
  ExpectTypedNumbers();
  ExpectDecimalIntegersInRange();
  ExpectFixedFormat();
  ExpectScientificFormat();
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later

// The stand-ins for the double conversions of older standard libraries give
// the standard library's texts and values, in the C locale and in a locale
// whose decimal separator is a comma.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "FloatChars.h"

namespace {

// Each comparison gives FloatCharsFallback and std::to_chars or std::from_chars the same input, so
// the standard library at hand is the reference and no expected text is written out. Values()
// feeds both writing tests, while the reading test brings its own texts. InEveryLocale wraps these
// three comparisons and restores the numeric locale, which the whole process shares, once they are
// done. The last test needs no reference and looks at error codes alone.
const std::vector<double>& Values() {
  // Among them are both zeros, the smallest subnormal (5e-324), the smallest normal number and the
  // largest finite one, where digit generation and exponents are under most strain.
  static const std::vector<double> values = {0.0,
                                             -0.0,
                                             0.1,
                                             -0.5,
                                             1.0,
                                             2.5e-7,
                                             1e-5,
                                             123456.789,
                                             1e20,
                                             1e21,
                                             1e22,
                                             12345678901234567890.0,
                                             1.0 / 3.0,
                                             2.0 / 3.0,
                                             0.999,
                                             299792458.0,
                                             5e-324,
                                             2.2250738585072014e-308,
                                             std::numeric_limits<double>::max(),
                                             -1.2345678901234567e-05,
                                             100.0,
                                             1500.0,
                                             0.001};
  return values;
}

// Runs Check in the C locale and, when it is installed, in German, whose
// printf writes "0,5".
template <class TCheck>
void InEveryLocale(TCheck Check) {
  // A null name only queries. The text is copied because a later setlocale may overwrite the
  // string it returned.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  {
    // Sets no locale: this pass uses the one in force on entry, which is C when a program starts.
    SCOPED_TRACE("C locale");
    Check();
  }
  // Two spellings of one locale, so the loop stops at the first that can be set. With neither
  // installed, only the pass above runs.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      SCOPED_TRACE(name);
      Check();
      break;
    }
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

std::string Text(std::to_chars_result Result, char* Buffer) {
  EXPECT_EQ(Result.ec, std::errc());
  // to_chars writes no terminating null, so the length must come from the returned end pointer.
  return std::string(Buffer, static_cast<size_t>(Result.ptr - Buffer));
}

TEST(FloatChars, ShortestFormIsTheStandardOne) {
  InEveryLocale([] {
    for (const double value : Values()) {
      char ours[64];
      char theirs[64];
      const std::string a = Text(FloatCharsFallback::ToChars(ours, ours + 64, value), ours);
      const std::string b = Text(std::to_chars(theirs, theirs + 64, value), theirs);
      EXPECT_EQ(a, b) << value;
    }
  });
}

TEST(FloatChars, FormatsWithPrecisionAreTheStandardOnes) {
  InEveryLocale([] {
    for (const double value : Values()) {
      for (const auto format :
           {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general}) {
        // Precision 0 also tests ties and the missing separator: -0.5 in fixed form becomes "-0".
        for (const int precision : {0, 2, 6, 17}) {
          // Fixed form of the largest double needs 309 digits, a point and up to 17 decimals, 327
          // characters in all.
          char ours[400];
          char theirs[400];
          const std::string a =
              Text(FloatCharsFallback::ToChars(ours, ours + 400, value, format, precision), ours);
          const std::string b =
              Text(std::to_chars(theirs, theirs + 400, value, format, precision), theirs);
          EXPECT_EQ(a, b) << value << " format " << static_cast<int>(format) << " precision "
                          << precision;
        }
      }
    }
  });
}

TEST(FloatChars, ReadsWhatTheStandardReads) {
  // Some texts are read only in part: "12ab" gives 12 and "1e" gives 1, stopping before the
  // letter. Others are refused, such as "+1", since from_chars takes no leading plus.
  const std::vector<std::string> texts = {"0",
                                          "-0",
                                          "0.5",
                                          "-2.5e-07",
                                          "1e+20",
                                          "1.",
                                          ".5",
                                          "1e",
                                          "1e+",
                                          "2.5E3",
                                          "1e400",
                                          "-1e400",
                                          "1e-400",
                                          "4.9e-324",
                                          "1e-310",
                                          "inf",
                                          "-Infinity",
                                          "nan",
                                          "abc",
                                          "",
                                          "-",
                                          "+1",
                                          "0x10",
                                          "12ab",
                                          "3.14159265358979323846",
                                          "1.7976931348623157e308",
                                          "00012.50",
                                          "5e-324x"};
  InEveryLocale([&texts] {
    for (const std::string& text : texts) {
      const char* first = text.data();
      const char* last = text.data() + text.size();
      // Both start from the same value that no text spells, so a refused text such as "abc" also
      // shows whether the output was left alone.
      double ours = -7.0;
      double theirs = -7.0;
      const auto a = FloatCharsFallback::FromChars(first, last, ours);
      const auto b = std::from_chars(first, last, theirs);
      EXPECT_EQ(a.ec, b.ec) << text;
      // Compares how many characters were consumed, 2 for "12ab" and 0 for a text with no number.
      EXPECT_EQ(a.ptr - first, b.ptr - first) << text;
      // NaN is unequal even to itself, so it needs its own check.
      if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours)) << text;
      } else {
        EXPECT_EQ(ours, theirs) << text;
        // -0.0 equals 0.0, so only the sign bit tells "-0" from "0".
        EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << text;
      }
    }
  });
}

TEST(FloatChars, WritingTooLittleRoomIsRefused) {
  // The shortest text, "0.125", takes five characters.
  char small[3];
  EXPECT_EQ(FloatCharsFallback::ToChars(small, small + 3, 0.125).ec, std::errc::value_too_large);
  EXPECT_EQ(FloatToChars(small, small + 3, 0.125).ec, std::errc::value_too_large);
}

}  // namespace

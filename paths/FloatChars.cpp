// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloatChars.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

// g++'s library announces double support with this macro.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define EMITRAX_STD_FLOAT_CHARS 1
#else
// Converts doubles to and from text with '.' as the point, whatever the locale. The macro decides
// at build time whether FloatToChars and FloatFromChars forward to the standard functions or to
// FloatCharsFallback, which is compiled in both cases. The fallback relies on snprintf and strtod:
// Printed and Strtod exchange the locale's point on the way out and in, and Copied puts finished
// text into the caller's range. The locale is asked again at each conversion, so a switch between
// calls is followed.
#define EMITRAX_STD_FLOAT_CHARS 0
#endif

namespace {

// The C library's decimal point now; printf writes it and strtod reads it.
char LocalePoint() {
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

// printf's conversion with the locale's point turned back into '.'.
std::string Printed(const char* Conversion, int Precision, double Value) {
  char format[8] = "%.*";
  std::strcat(format, Conversion);
  // The largest double has 309 digits before the point in %f form, so this holds it with a
  // moderate precision; longer texts are printed a second time below.
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, format, Precision, Value);
  std::string text;
  if (n > 0 && static_cast<size_t>(n) < sizeof buffer) {
    text.assign(buffer, static_cast<size_t>(n));
  } else if (n > 0) {
    // One character more than the text, because snprintf also writes a terminating null; the
    // resize after it cuts that off again.
    text.resize(static_cast<size_t>(n) + 1);
    std::snprintf(text.data(), text.size(), format, Precision, Value);
    text.resize(static_cast<size_t>(n));
  }
  const char point = LocalePoint();
  if (point != '.') {
    for (char& c : text) {
      if (c == point) c = '.';
    }
  }
  return text;
}

std::to_chars_result Copied(char* First, char* Last, const std::string& Text) {
  // Tested before copying, so a range that is too short receives nothing. No terminating null is
  // written; the returned pointer marks the end.
  if (static_cast<size_t>(Last - First) < Text.size()) {
    return {Last, std::errc::value_too_large};
  }
  std::memcpy(First, Text.data(), Text.size());
  return {First + Text.size(), std::errc()};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsWithWord(const char* First, const char* Last, const char* Word) {
  const size_t n = std::strlen(Word);
  if (static_cast<size_t>(Last - First) < n) return false;
  for (size_t k = 0; k < n; ++k) {
    const char c = First[k];
    // Only the text is folded to lower case, so Word must be given in lower case. Plain ASCII
    // arithmetic keeps the locale out of it.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != Word[k]) return false;
  }
  return true;
}

// strtod of a checked decimal text, with the locale's point.
double Strtod(std::string Text) {
  const char point = LocalePoint();
  if (point != '.') {
    for (char& c : Text) {
      if (c == '.') c = point;
    }
  }
  return std::strtod(Text.c_str(), nullptr);
}

}  // namespace

namespace FloatCharsFallback {

std::to_chars_result ToChars(char* First, char* Last, double Value) {
  if (!std::isfinite(Value)) {
    return Copied(
        First, Last,
        std::isnan(Value) ? (std::signbit(Value) ? "-nan" : "nan") : (Value < 0 ? "-inf" : "inf"));
  }
  // The fewest significant digits that read back as Value (17 always do).
  std::string scientific;
  int digits = 1;
  for (; digits <= 17; ++digits) {
    // The precision of %e counts the digits after the point, hence one less than the significant
    // digits.
    scientific = Printed("e", digits - 1, Value);
    if (Strtod(scientific) == Value) break;
  }
  // The same digits in %f form: as many decimals as the digits reach below
  // the point.
  const size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  // For 0.00025 the loop stops at "2.5e-04": 2 digits, exponent -4, so 2 - 1 + 4 = 5 decimals and
  // "0.00025". Both texts have 7 characters, and the tie goes to the fixed form.
  const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
  const std::string fixed = Printed("f", decimals, Value);
  // printf's %e keeps at least two exponent digits, and so does to_chars.
  return Copied(First, Last, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::to_chars_result ToChars(char* First, char* Last, double Value, std::chars_format Format,
                             int Precision) {
  const char* conversion = Format == std::chars_format::fixed        ? "f"
                           : Format == std::chars_format::scientific ? "e"
                                                                     : "g";
  // A negative precision counts as 6, the default of printf.
  return Copied(First, Last, Printed(conversion, Precision < 0 ? 6 : Precision, Value));
}

std::from_chars_result FromChars(const char* First, const char* Last, double& Value) {
  const char* p = First;
  const bool negative = p < Last && *p == '-';
  if (negative) ++p;
  // "infinity" must come before "inf", or the shorter word would match first and leave "inity"
  // unread.
  for (const char* word : {"infinity", "inf", "nan"}) {
    if (StartsWithWord(p, Last, word)) {
      const double special = word[0] == 'n' ? std::nan("") : HUGE_VAL;
      Value = negative ? -special : special;
      const char* end = p + std::strlen(word);
      // nan may carry "(chars)".
      if (word[0] == 'n' && end < Last && *end == '(') {
        // The bracket belongs to the number only when it is closed: "nan(1)" is read whole, while
        // "nan(1" ends after "nan".
        const char* close = end + 1;
        while (close < Last &&
               (IsDigit(*close) || std::isalpha(static_cast<unsigned char>(*close)) ||
                *close == '_')) {
          ++close;
        }
        if (close < Last && *close == ')') end = close + 1;
      }
      return {end, std::errc()};
    }
  }
  // Remembers whether a digit before the exponent differs from 0. The range test at the end needs
  // it to tell a true zero such as "0.00" from "1e-400", which strtod also turns into 0.
  bool nonZero = false;
  size_t digits = 0;
  for (; p < Last && IsDigit(*p); ++p, ++digits) nonZero = nonZero || *p != '0';
  if (p < Last && *p == '.') {
    ++p;
    for (; p < Last && IsDigit(*p); ++p, ++digits) nonZero = nonZero || *p != '0';
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return {First, std::errc::invalid_argument};
  const char* end = p;
  if (p < Last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < Last && (*q == '+' || *q == '-')) ++q;
    // The exponent counts only if a digit follows, so "2e+" reads as 2 and the end stays at the
    // 'e'.
    if (q < Last && IsDigit(*q)) {
      while (q < Last && IsDigit(*q)) ++q;
      end = q;
    }
  }
  // The copy ends the text with a null for strtod and holds only the characters accepted above, so
  // strtod cannot read past them.
  const double value = Strtod(std::string(First, end));
  if (std::isinf(value) || (value == 0.0 && nonZero)) return {end, std::errc::result_out_of_range};
  Value = value;
  return {end, std::errc()};
}

}  // namespace FloatCharsFallback

std::to_chars_result FloatToChars(char* First, char* Last, double Value) {
#if EMITRAX_STD_FLOAT_CHARS
  return std::to_chars(First, Last, Value);
#else
  return FloatCharsFallback::ToChars(First, Last, Value);
#endif
}

std::to_chars_result FloatToChars(char* First, char* Last, double Value, std::chars_format Format,
                                  int Precision) {
#if EMITRAX_STD_FLOAT_CHARS
  return std::to_chars(First, Last, Value, Format, Precision);
#else
  return FloatCharsFallback::ToChars(First, Last, Value, Format, Precision);
#endif
}

std::from_chars_result FloatFromChars(const char* First, const char* Last, double& Value) {
#if EMITRAX_STD_FLOAT_CHARS
  return std::from_chars(First, Last, Value);
#else
  return FloatCharsFallback::FromChars(First, Last, Value);
#endif
}

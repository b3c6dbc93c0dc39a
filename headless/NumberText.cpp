// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "FloatChars.h"

// Every conversion here goes through FloatChars.h and std::from_chars, which
// never look at the C library's locale: QApplication switches LC_NUMERIC to
// the user's locale, and strtod or printf would then read and write "0,900"
// under a comma-decimal locale.

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Accepts [sign] digits [. digits] [(e|E) [sign] digits] with at least one
// mantissa digit; anything else is rejected before from_chars sees it, so its
// own extensions (hex, inf, nan) never apply.
bool IsDecimalNumber(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// A number from_chars found out of range is too small (it rounds to zero)
// when its exponent is negative or its integer part has no digit but 0.
bool IsUnderflow(const std::string& s) {
  const auto e = s.find_first_of("eE");
  if (e != std::string::npos) return e + 1 < s.size() && s[e + 1] == '-';
  const std::string integerPart = s.substr(0, s.find('.'));
  return integerPart.find_first_of("123456789") == std::string::npos;
}

// `value` written by to_chars in `format`; "" when it does not fit (which the
// callers' ranges rule out).
std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto [end, ec] = FloatToChars(buffer, buffer + sizeof buffer, value, format, precision);
  if (ec != std::errc()) return std::string();
  return std::string(buffer, end);
}

std::string NonFinite(double value) {
  return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
}

}  // namespace

std::optional<double> TextToFloat(const std::string& text) {
  const std::string s = Trim(text);
  if (!IsDecimalNumber(s)) return std::nullopt;
  // from_chars takes no leading '+'.
  const size_t start = s[0] == '+' ? 1 : 0;
  double value = 0.0;
  const auto [end, ec] = FloatFromChars(s.data() + start, s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range && IsUnderflow(s)) return s[0] == '-' ? -0.0 : 0.0;
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> TypedToFloat(const std::string& text) {
  std::string s = text;
  const auto comma = s.find(',');
  if (comma != std::string::npos) {
    if (s.find_first_of(",.", comma + 1) != std::string::npos) return std::nullopt;
    if (s.find('.') != std::string::npos) return std::nullopt;
    s[comma] = '.';
  }
  return TextToFloat(s);
}

std::optional<int32_t> TextToInt(const std::string& text) {
  const std::string s = Trim(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k) {
    if (!IsDigit(s[k])) return std::nullopt;
  }
  const size_t start = s[0] == '+' ? 1 : 0;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), value, 10);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string FormatScientific(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  // to_chars writes the exponent as printf does: its sign always, at least
  // two digits; only the letter is made upper case.
  std::string out = ToChars(value, std::chars_format::scientific, decimals);
  if (const auto e = out.find('e'); e != std::string::npos) out[e] = 'E';
  return out;
}

std::string FormatFixed(double value, int precision, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Round to `precision` significant digits first: the scientific form with
  // precision - 1 decimals does exactly that.
  const std::string rounded = ToChars(value, std::chars_format::scientific, precision - 1);
  double r = value;
  if (FloatFromChars(rounded.data(), rounded.data() + rounded.size(), r).ec != std::errc()) {
    r = value;
  }
  if (r != 0.0 && std::floor(std::log10(std::fabs(r))) + 1 > precision) {
    return FormatScientific(r, precision - 1);
  }
  std::string out = ToChars(r, std::chars_format::fixed, decimals);
  if (out.find_first_not_of("-0.") == std::string::npos && !out.empty() && out[0] == '-') {
    out.erase(0, 1);
  }
  return out;
}

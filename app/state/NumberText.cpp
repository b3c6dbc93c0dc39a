#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
// mantissa digit; anything else is rejected before strtod sees it, so strtod's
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

}  // namespace

std::optional<double> TextToFloat(const std::string& text) {
  const std::string s = Trim(text);
  if (!IsDecimalNumber(s)) return std::nullopt;
  // strtod follows the C locale's decimal point, which is '.' unless the
  // program changed it; we never call setlocale with LC_NUMERIC.
  errno = 0;
  const double value = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> TextToInt(const std::string& text) {
  const std::string s = Trim(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k) {
    if (!IsDigit(s[k])) return std::nullopt;
  }
  errno = 0;
  const long long value = std::strtoll(s.c_str(), nullptr, 10);
  if (errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::string FormatScientific(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  char buffer[64];
  // printf writes at least two exponent digits and always the sign.
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  return buffer;
}

std::string FormatFixed(double value, int precision, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  // Round to `precision` significant digits first: %.*e does exactly that.
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.*e", precision - 1, value);
  const double r = std::strtod(rounded, nullptr);
  if (r != 0.0 && std::floor(std::log10(std::fabs(r))) + 1 > precision) {
    return FormatScientific(r, precision - 1);
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r);
  std::string out = buffer;
  if (out.find_first_not_of("-0.") == std::string::npos && out[0] == '-') out.erase(0, 1);
  return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueText.h"

#include <charconv>
#include <system_error>

std::string ValueText(double Value) {
  // to_chars ignores the C library's locale, so the point stays a point
  // whatever LC_NUMERIC the window toolkit has set.
  char Buffer[64];
  const auto [End, Ec] =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, 6);
  if (Ec != std::errc()) return "?";
  return std::string(Buffer, End);
}

std::string ExactValueText(double Value) {
  char Buffer[64];
  const auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  if (Ec != std::errc()) return "?";
  return std::string(Buffer, End);
}

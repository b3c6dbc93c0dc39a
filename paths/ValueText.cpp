// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueText.h"

#include <system_error>

#include "FloatChars.h"

// Formats numbers for messages in a stack buffer, giving "?" if the conversion fails, and trims
// text.
std::string ValueText(double Value) {
  // The point stays a point whatever LC_NUMERIC the window toolkit has set.
  char Buffer[64];
  const auto [End, Ec] =
      FloatToChars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, 6);
  if (Ec != std::errc()) return "?";
  return std::string(Buffer, End);
}

std::string ExactValueText(double Value) {
  char Buffer[64];
  const auto [End, Ec] = FloatToChars(Buffer, Buffer + sizeof Buffer, Value);
  if (Ec != std::errc()) return "?";
  return std::string(Buffer, End);
}

std::string TrimmedText(const std::string& Text) {
  const size_t first = Text.find_first_not_of(" \t\r");
  // A text of blanks only leaves first at npos, from which substr would throw.
  if (first == std::string::npos) return "";
  // For " ab " first is 1 and the last non-blank 2: length 2 - 1 + 1 = 2.
  return Text.substr(first, Text.find_last_not_of(" \t\r") - first + 1);
}

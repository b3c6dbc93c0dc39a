// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "FloatChars.h"

// A double written in the shortest decimal form that reads back to exactly
// the same value ("0.1", "-1.2345678901234567e-05"), independent of the locale.
class TCsvNumber {
 public:
  explicit TCsvNumber(double Value) {
    Length = static_cast<size_t>(FloatToChars(Text.data(), Text.data() + Text.size(), Value).ptr -
                                 Text.data());
  }
  std::string_view View() const { return {Text.data(), Length}; }
  friend std::ostream& operator<<(std::ostream& Out, const TCsvNumber& N) {
    return Out << N.View();
  }

 private:
  std::array<char, 32> Text{};  // the longest double, "-2.2250738585072014e-308", fits
  size_t Length = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TScaleUnit.h"

#include <array>
#include <cmath>
#include <iterator>

#include "FloatChars.h"
#include "ValueText.h"

namespace {

// Units a length may be written in. The dialog offers all but the last,
// the ASCII spelling of µm for a keyboard without µ.
constexpr std::array<TScaleUnit::TUnit, 9> LengthUnits{{
    {"km", 1000.0, 1.0},
    {"m", 1.0, 1.0},
    {"cm", 1.0, 100.0},
    {"mm", 1.0, 1e3},
    {"µm", 1.0, 1e6},
    {"nm", 1.0, 1e9},
    {"pm", 1.0, 1e12},
    {"fm", 1.0, 1e15},
    {"um", 1.0, 1e6},
}};
constexpr int DialogUnitCount = static_cast<int>(LengthUnits.size()) - 1;

}  // namespace

std::optional<double> TScaleUnit::Parse(const std::string& Text) {
  const std::string text = TrimmedText(Text);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const auto [stop, ec] = FloatFromChars(begin, end, value);
  if (ec != std::errc() || stop == begin || !std::isfinite(value)) return std::nullopt;
  const std::string unit = TrimmedText(std::string(stop, end));
  if (unit.empty()) return value;  // metres
  for (const TScaleUnit::TUnit& u : LengthUnits) {
    if (unit == u.Word) return u.ToMetres(value);
  }
  return std::nullopt;
}

std::string TScaleUnit::ExactText(double Metres) {
  return ExactValueText(Metres) + "m";
}

const TScaleUnit::TUnit* TScaleUnit::Units(int& Count) {
  Count = DialogUnitCount;
  return LengthUnits.data();
}

int TScaleUnit::NaturalUnit(double Metres) {
  // The largest unit that the length is at least one of; below the
  // smallest, the smallest.
  for (int i = 0; i < DialogUnitCount; ++i) {
    const TScaleUnit::TUnit& u = LengthUnits[static_cast<size_t>(i)];
    if (std::fabs(Metres) >= u.ToMetres(1.0) * (1.0 - 1e-12)) return i;
  }
  return DialogUnitCount - 1;
}

std::string WithPrefix(double Value, const std::string& Unit, int Digits) {
  static constexpr std::array<const char*, 9> Prefixes{"f", "p", "n", "µ", "m", "", "k", "M", "G"};
  constexpr int LowestPower = -15;
  constexpr int HighestPower = 9;
  char text[48];
  const auto write = [&text](double Number, std::chars_format Format, int Precision) {
    const auto [end, ec] =
        FloatToChars(std::begin(text), std::end(text), Number, Format, Precision);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
  };
  if (!std::isfinite(Value)) return write(Value, std::chars_format::general, Digits) + " " + Unit;
  if (Value == 0.0) return "0 " + Unit;
  // The power of a thousand that leaves a mantissa from 1 to below 1000,
  // after rounding to Digits digits.
  const std::string roundedText = write(Value, std::chars_format::scientific, Digits - 1);
  double rounded = Value;
  FloatFromChars(roundedText.data(), roundedText.data() + roundedText.size(), rounded);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  const int power = static_cast<int>(std::floor(exponent / 3.0)) * 3;
  if (power < LowestPower || power > HighestPower) {
    return write(Value, std::chars_format::general, Digits) + " " + Unit;
  }
  const double mantissa = rounded / std::pow(10.0, power);
  return write(mantissa, std::chars_format::general, Digits) + " " +
         Prefixes[static_cast<size_t>((power - LowestPower) / 3)] + Unit;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Conversions between numbers and the texts of the dialogs. The decimal
// separator is always a point, whatever the system's locale, so that the
// item lists (written with points) always convert.

// A decimal number: optional sign, digits with at most one point, optional
// exponent; blanks before and after are ignored. Empty text, "0..3", letters,
// "inf" and "nan" give no value.
std::optional<double> TextToFloat(const std::string& text);

// A number a person typed into a field: as TextToFloat, but a single comma
// also serves as the decimal point ("0,5" is 0.5), since half the world
// writes it so and the fields have no thousands separators. Two separators
// ("1,000.5", "0,5,1") give no value.
std::optional<double> TypedToFloat(const std::string& text);

// A decimal integer within the 32-bit range: optional sign and digits;
// blanks before and after are ignored.
std::optional<int32_t> TextToInt(const std::string& text);

// The value rounded to `precision` significant digits and written with exactly
// `decimals` decimals ("0.900", "-0.500"); in scientific notation (see
// FormatScientific) when the integer part has more than `precision` digits.
std::string FormatFixed(double value, int precision, int decimals);

// One digit, a point, `decimals` decimals, "E", the exponent's sign and at
// least two exponent digits: 14500 with 2 decimals is "1.45E+04".
std::string FormatScientific(double value, int decimals);

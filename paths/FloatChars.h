// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>

// Decimal text of doubles that never depends on the C library's locale: the
// window toolkit switches LC_NUMERIC to the user's locale, and the numbers
// of setup files, tables and readouts must keep their point.
//
// These are std::to_chars and std::from_chars where the standard library has
// them for double (g++'s). Older standard libraries (the one of the
// WebAssembly compiler) have them only for integers; there the functions of
// FloatCharsFallback stand in, which give the same texts and values.
// Every program of ours converts doubles through here, never through the
// standard functions directly.

// The shortest text that reads back as exactly Value: printf's %f or %e
// form, whichever is shorter (%f on a tie), with the fewest digits that
// round-trip ("0.1", "1e+20", "-2.5e-07").
std::to_chars_result FloatToChars(char* First, char* Last, double Value);
// printf's %f, %e or %g with Precision, in the C locale.
std::to_chars_result FloatToChars(char* First, char* Last, double Value, std::chars_format Format,
                                  int Precision);
// Reads [-] digits [. digits] [(e|E) [sign] digits], or inf, infinity and
// nan in any case: no leading '+' and no blanks, as from_chars. A finite text
// whose value a double cannot hold (1e400, 1e-400) gives
// result_out_of_range and leaves Value alone.
std::from_chars_result FloatFromChars(const char* First, const char* Last, double& Value);

// The stand-ins, built with every standard library so that the desktop's
// tests compare them with the standard functions in every locale.
namespace FloatCharsFallback {
std::to_chars_result ToChars(char* First, char* Last, double Value);
std::to_chars_result ToChars(char* First, char* Last, double Value, std::chars_format Format,
                             int Precision);
std::from_chars_result FromChars(const char* First, const char* Last, double& Value);
}  // namespace FloatCharsFallback

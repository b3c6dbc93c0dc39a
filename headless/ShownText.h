// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Text typed by the user as a message repeats it: control characters become
// '?', so that the message stays one line, and a text longer than
// ShownTextMax bytes is cut (never inside a UTF-8 character) and marked with
// its full length: "1234567890...(5000 bytes)".
constexpr size_t ShownTextMax = 200;
std::string ShownText(const std::string& Text);

// The same in double quotes.
std::string QuotedText(const std::string& Text);

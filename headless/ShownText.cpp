// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownText.h"

namespace {

// The first bytes of Text up to Max, not ending inside a UTF-8 sequence.
size_t CutAt(const std::string& Text, size_t Max) {
  size_t cut = Max;
  while (cut > 0 && (static_cast<unsigned char>(Text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

std::string ShownText(const std::string& Text) {
  constexpr size_t Kept = ShownTextMax - 40;
  const bool cut = Text.size() > ShownTextMax;
  std::string out = cut ? Text.substr(0, CutAt(Text, Kept)) : Text;
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  if (cut) out += "...(" + std::to_string(Text.size()) + " bytes)";
  return out;
}

std::string QuotedText(const std::string& Text) {
  // Appended in place rather than `"\"" + ShownText(Text)`: g++ 12 at -O3
  // warns falsely (-Wrestrict) about a literal added to a temporary string.
  std::string out = "\"";
  out += ShownText(Text);
  out += '"';
  return out;
}

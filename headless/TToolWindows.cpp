// SPDX-License-Identifier: GPL-3.0-or-later

#include "TToolWindows.h"

#include <algorithm>

#include "NumberText.h"
#include "ShownText.h"

// Turns the value of a --window line into an entry and back, against one fixed table of window
// names. EntryOf splits the text at the first '@', checks the name through Known and passes what
// follows to PlaceOf, which only parses; the bounds are tested afterwards in EntryOf. The refusals
// take their wording from AcceptedText, which walks the same table, so a new row is accepted and
// listed together.
const std::vector<TToolWindows::TWindow>& TToolWindows::Windows() {
  static const std::vector<TWindow> Table{
      {"zoom", "the zoomed view"},
      {"pattern", "the power pattern window"},
      {"monitor", "the Field Monitor"},
  };
  return Table;
}

bool TToolWindows::Known(const std::string& Name) {
  const std::vector<TWindow>& table = Windows();
  return std::any_of(table.begin(), table.end(),
                     [&Name](const TWindow& w) { return Name == w.Name; });
}

namespace {

// "X,Y,WxH" into a place; no value when malformed or out of bounds.
std::optional<TWindowPlace> PlaceOf(const std::string& Text) {
  // For "10,20,300x200" first is 2 and second is 5, which leaves "300x200" to be split at the 'x'.
  // Without a first comma second is npos as well, so the single test below covers both.
  const size_t first = Text.find(',');
  const size_t second = first == std::string::npos ? first : Text.find(',', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string size = Text.substr(second + 1);
  const size_t times = size.find('x');
  if (times == std::string::npos) return std::nullopt;
  const std::optional<int32_t> x = TextToInt(Text.substr(0, first));
  const std::optional<int32_t> y = TextToInt(Text.substr(first + 1, second - first - 1));
  const std::optional<int32_t> w = TextToInt(size.substr(0, times));
  const std::optional<int32_t> h = TextToInt(size.substr(times + 1));
  if (!x || !y || !w || !h) return std::nullopt;
  return TWindowPlace{*x, *y, *w, *h};
}

}  // namespace

std::optional<TToolWindowEntry> TToolWindows::EntryOf(const std::string& Text,
                                                      std::string& Problem) {
  const size_t at = Text.find('@');
  TToolWindowEntry entry;
  // Without an '@' the position is npos and substr returns the whole text, so a bare name needs no
  // case of its own.
  entry.Name = Text.substr(0, at);
  if (!Known(entry.Name)) {
    Problem = "there is no window " + QuotedText(entry.Name) + "; expected " + AcceptedText();
    return std::nullopt;
  }
  if (at == std::string::npos) return entry;
  const std::string where = Text.substr(at + 1);
  if (where == "closed") {
    entry.Open = false;
    return entry;
  }
  const std::optional<TWindowPlace> place = PlaceOf(where);
  if (!place) {
    Problem = QuotedText(Text) + " is not a window's place; expected " + AcceptedText();
    return std::nullopt;
  }
  const auto corner = [](int32_t v) { return v >= -CornerMax && v <= CornerMax; };
  // A corner may be negative, but a side of 0 is refused: "zoom@-50,0,1x1" passes and
  // "zoom@0,0,0x1" does not.
  const auto side = [](int32_t v) { return v >= 1 && v <= SideMax; };
  if (!corner(place->X) || !corner(place->Y) || !side(place->Width) || !side(place->Height)) {
    Problem = ShownText(Text) + " is out of range: the corner lies within " +
              std::to_string(CornerMax) + " pixels of the desktop's origin and each side " +
              "is from 1 to " + std::to_string(SideMax) + " pixels";
    return std::nullopt;
  }
  entry.Place = place;
  return entry;
}

std::string TToolWindows::Text(const TToolWindowEntry& Entry) {
  // Closed wins over Place: a place kept in a closed entry is not written.
  if (!Entry.Open) return Entry.Name + "@closed";
  if (!Entry.Place) return Entry.Name;
  const TWindowPlace& p = *Entry.Place;
  return Entry.Name + "@" + std::to_string(p.X) + "," + std::to_string(p.Y) + "," +
         std::to_string(p.Width) + "x" + std::to_string(p.Height);
}

std::string TToolWindows::AcceptedText() {
  std::string names;
  const std::vector<TWindow>& table = Windows();
  for (size_t i = 0; i < table.size(); ++i) {
    // The last name is joined by " or " and the earlier ones by commas, as in "A, B or C".
    if (i > 0) names += i + 1 == table.size() ? " or " : ", ";
    names += std::string(table[i].Name) + " (" + table[i].What + ")";
  }
  return "NAME, NAME@X,Y,WxH (pixels) or NAME@closed, NAME " + names;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where an auxiliary window stands on the desktop: the top left corner of
// its frame (title bar included) and the size of its client area, pixels.
struct TWindowPlace {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TWindowPlace&, const TWindowPlace&) = default;
};

// What a set-up (or the command line) says of one auxiliary window: open
// (where Place says, or where the window places itself without one) or
// closed.
struct TToolWindowEntry {
  std::string Name;  // a name of TToolWindows::Windows()
  bool Open = true;
  std::optional<TWindowPlace> Place;
  friend bool operator==(const TToolWindowEntry&, const TToolWindowEntry&) = default;
};

// The auxiliary windows that a set-up may open, close and place, by the
// names its --window lines use, and the text of such a line's value:
//   NAME                 open, where the window puts itself
//   NAME@X,Y,WxH         open, frame's corner at X,Y, client area W x H
//   NAME@closed          closed
// A window joins with one row of the table here and one binding of its
// widget in the window (app/TToolWindowTable).
class TToolWindows {
 public:
  struct TWindow {
    const char* Name;  // in --window lines: "zoom"
    const char* What;  // for the help: "the zoomed view"
  };
  static const std::vector<TWindow>& Windows();
  static bool Known(const std::string& Name);

  // Bounds of a place: a corner within the desktop coordinates any screen
  // arrangement uses, a client area of at least one pixel.
  static constexpr int32_t CornerMax = 100'000;
  static constexpr int32_t SideMax = 100'000;

  // The entry a --window value stands for, or why it stands for none
  // (Problem, without the option's name: "\"zoom@1,2\" has no size W x H").
  static std::optional<TToolWindowEntry> EntryOf(const std::string& Text, std::string& Problem);
  // The value of Entry as a --window line writes it; EntryOf reads it back.
  static std::string Text(const TToolWindowEntry& Entry);
  // The accepted forms in words, with the window names, for the help and
  // the refusals.
  static std::string AcceptedText();
};

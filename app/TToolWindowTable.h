// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "TToolWindows.h"

class QWidget;

// The auxiliary windows of the main window as a set-up names them
// (TToolWindows): one binding per window, its name, its widget and how it
// opens. Saving a set-up reads every window's state; opening one (a lecture
// step too) opens, places and closes the windows it names and leaves the
// others as they are.
class TToolWindowTable {
 public:
  struct TBinding {
    const char* Name;                  // a name of TToolWindows::Windows()
    std::function<QWidget*()> Window;  // nullptr while it does not exist yet
    std::function<void()> Open;        // shows it without taking the focus
  };

  explicit TToolWindowTable(std::vector<TBinding> Bindings);

  // Every existing window: open, with its frame's corner and client size,
  // or closed.
  std::vector<TToolWindowEntry> Read() const;

  // Opens (where an entry places it, fitted onto the screen) or closes the
  // windows Entries name.
  void Apply(const std::vector<TToolWindowEntry>& Entries) const;

  const std::vector<TBinding>& Bindings() const { return Table; }

 private:
  std::vector<TBinding> Table;
};

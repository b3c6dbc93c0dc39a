// SPDX-License-Identifier: GPL-3.0-or-later

#include "TToolWindowTable.h"

#include <QWidget>
#include <cassert>
#include <utility>

#include "TWindowPlacement.h"

// Translates between the live auxiliary windows and the entries a set-up stores. Read turns each
// binding whose widget exists into an entry, with a place only while the window is visible. Apply
// goes the other way, matching entries to bindings by name, so windows that no entry names stay
// untouched.
TToolWindowTable::TToolWindowTable(std::vector<TBinding> Bindings) : Table(std::move(Bindings)) {
  for ([[maybe_unused]] const TBinding& b : Table) assert(TToolWindows::Known(b.Name));
}

std::vector<TToolWindowEntry> TToolWindowTable::Read() const {
  std::vector<TToolWindowEntry> entries;
  for (const TBinding& b : Table) {
    const QWidget* window = b.Window();
    if (window == nullptr) continue;
    TToolWindowEntry entry{b.Name, window->isVisible(), std::nullopt};
    if (entry.Open) {
      entry.Place =
          TWindowPlace{window->pos().x(), window->pos().y(), window->width(), window->height()};
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void TToolWindowTable::Apply(const std::vector<TToolWindowEntry>& Entries) const {
  for (const TToolWindowEntry& entry : Entries) {
    for (const TBinding& b : Table) {
      if (entry.Name != b.Name) continue;
      QWidget* window = b.Window();
      if (window == nullptr) break;
      if (!entry.Open) {
        window->hide();
        break;
      }
      // The place is requested before a hidden window is shown. A window already visible gets only
      // this request, without a call of Open.
      if (const std::optional<TWindowPlace>& p = entry.Place) {
        TWindowPlacement::Request(window, QPoint(p->X, p->Y), QSize(p->Width, p->Height));
      }
      if (!window->isVisible()) b.Open();
      break;
    }
  }
}

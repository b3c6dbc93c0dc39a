// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QActionGroup>
#include <QList>
#include <functional>

// Menu items whose check marks only their handlers set. Qt checks a
// checkable item as soon as it is clicked; here the click is undone before
// the handler runs, so that a trajectory whose dialog is cancelled leaves the
// previous item checked. Items added with a group are radio items (one
// checked at most); items added without are independent check items.
class TMenuRadioGroup : public QObject {
  Q_OBJECT
 public:
  explicit TMenuRadioGroup(QObject* parent = nullptr);

  // A radio item of this group; `handler` runs on every click.
  void Add(QAction* item, std::function<void()> handler);

  // Puts the check mark on `item` and takes it from the others.
  void Check(QAction* item);
  QAction* Checked() const { return Current; }

  // An independent check item: the handler decides its state.
  static void BindCheckItem(QAction* item, std::function<void()> handler);

 private:
  QActionGroup* Group;
  QList<QAction*> Items;
  QAction* Current = nullptr;
};

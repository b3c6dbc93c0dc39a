// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMenuRadioGroup.h"

TMenuRadioGroup::TMenuRadioGroup(QObject* parent) : QObject(parent), Group(new QActionGroup(this)) {
  // Exclusive-optional keeps the radio look but lets code uncheck the
  // clicked item again when it undoes Qt's own check.
  Group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

void TMenuRadioGroup::Add(QAction* item, std::function<void()> handler) {
  item->setCheckable(true);
  Group->addAction(item);
  Items.append(item);
  connect(item, &QAction::triggered, this, [this, handler = std::move(handler)] {
    Check(Current);  // undo the check that the click itself made
    handler();
  });
}

void TMenuRadioGroup::Check(QAction* item) {
  Current = item;
  for (QAction* a : Items) a->setChecked(a == item);
}

void TMenuRadioGroup::BindCheckItem(QAction* item, std::function<void()> handler) {
  item->setCheckable(true);
  QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)](bool now) {
    item->setChecked(!now);  // undo the toggle that the click itself made
    handler();
  });
}

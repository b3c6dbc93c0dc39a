// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupCombo.h"

#include <QComboBox>

QComboBox* CreateSetupCombo(const QString& objectName, const QStringList& items, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(objectName);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  return combo;
}

void SetComboText(QComboBox* combo, const QString& text) {
  // findText gives -1 when nothing matches, which clears the current item. The text is set last
  // because changing the index also rewrites the edit field.
  combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
  combo->setEditText(text);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleNames.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// "&Speed:" -> "Speed"; "Number of Field Points\nper Field Line" on one line.
QString Spoken(QString caption) {
  // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
  // shortcut marks are removed: "R&&D" is spoken as "R&D".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption = caption.simplified();
  while (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

}  // namespace

void NameFieldsByTheirLabels(QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    QWidget* field = label->buddy();
    // Keeping a name that is already set also makes repeated calls harmless to fields named
    // earlier.
    if (field == nullptr || !field->accessibleName().isEmpty()) continue;
    if (label->textFormat() == Qt::RichText || label->text().isEmpty()) continue;
    field->setAccessibleName(Spoken(label->text()));
  }
  // The box loops must follow the label loop, because they copy the names it has just given to the
  // boxes.
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (combo->lineEdit() != nullptr && !combo->accessibleName().isEmpty()) {
      combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
  }
  for (QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>()) {
    auto* edit = box->findChild<QLineEdit*>();
    // Unlike the labelled fields, the inner edit is overwritten, so it follows its box.
    if (edit != nullptr && !box->accessibleName().isEmpty()) {
      edit->setAccessibleName(box->accessibleName());
    }
  }
}

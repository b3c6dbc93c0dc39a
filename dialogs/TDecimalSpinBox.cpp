// SPDX-License-Identifier: GPL-3.0-or-later

#include "TDecimalSpinBox.h"

#include <QLocale>

TDecimalSpinBox::TDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setLocale(QLocale::c());
}

QString TDecimalSpinBox::WithPoint(const QString& text) {
  QString point = text;
  // No thousands separators are shown, so a single comma can only be the
  // decimal separator; a text with a point already keeps its comma (and is
  // refused as C-locale text would be).
  if (point.count(',') == 1 && !point.contains('.')) point.replace(',', '.');
  return point;
}

QValidator::State TDecimalSpinBox::validate(QString& text, int& pos) const {
  QString point = WithPoint(text);
  const QValidator::State state = QDoubleSpinBox::validate(point, pos);
  // The user's comma stays on screen while typing; valueFromText reads it.
  return state;
}

double TDecimalSpinBox::valueFromText(const QString& text) const {
  return QDoubleSpinBox::valueFromText(WithPoint(text));
}

void TDecimalSpinBox::fixup(QString& text) const {
  text = WithPoint(text);
  QDoubleSpinBox::fixup(text);
}

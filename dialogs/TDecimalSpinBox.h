// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>

// A spin box for a decimal number that shows it with a point in every
// locale, as everywhere in the program, and takes a typed decimal comma as a
// point ("2,5" is 2.5): people type what their keyboard and habit give them.
class TDecimalSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit TDecimalSpinBox(QWidget* parent = nullptr);

  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  void fixup(QString& text) const override;

 private:
  // The text with its one decimal comma turned into a point.
  static QString WithPoint(const QString& text);
};

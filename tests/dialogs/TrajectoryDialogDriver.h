// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives dialogs the way a user does: typing into a combo box, choosing one of
// its items from the open list, clicking a named button.

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace trajectory_driver {

inline QComboBox* Combo(const QWidget& dialog, const char* name) {
  return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

// Replaces the whole text by typing it, one key at a time (an empty text is
// one Backspace over the selected old text).
inline void Type(QComboBox* combo, const QString& text) {
  QLineEdit* edit = combo->lineEdit();
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// Replaces the whole text in one edit, as pasting does (typing would pass
// through every prefix of the text).
inline void Paste(QComboBox* combo, const QString& text) {
  QLineEdit* edit = combo->lineEdit();
  edit->setFocus();
  edit->selectAll();
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(edit, QKeySequence::Paste);
}

// Opens the list, moves to the item with this text and takes it with Return,
// as a keyboard user does. Returns false when the list has no such item.
inline bool Choose(QComboBox* combo, const QString& item) {
  const int index = combo->findText(item, Qt::MatchExactly);
  if (index < 0) return false;
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  view->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
  QTest::keyClick(view, Qt::Key_Return);
  return !view->isVisible();
}

// Chooses the item when the list has it, otherwise types the text.
inline void Enter(QComboBox* combo, const QString& text) {
  if (combo->findText(text, Qt::MatchExactly) >= 0) {
    QVERIFY2(Choose(combo, text), qPrintable(text));
    QCOMPARE(combo->currentText(), text);
  } else {
    Type(combo, text);
  }
}

inline void Click(const QWidget& dialog, const char* buttonName) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(buttonName));
  QVERIFY2(button, buttonName);
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace trajectory_driver

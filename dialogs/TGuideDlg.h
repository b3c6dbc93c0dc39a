// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// A short built-in guide: what the window shows, how to drag, zoom and pan,
// what the physical switches mean, and the keys. Plain rich text in a
// QTextBrowser, so it needs nothing beyond Qt Widgets.
class TGuideDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TGuideDlg(QWidget* parent = nullptr);

  // The guide's text, as rich text.
  static QString GuideText();

 private:
  // The keys and what each does, as a rich-text table.
  static QString KeyTable();
};

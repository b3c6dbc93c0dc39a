// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QTextBrowser;

// A short built-in guide: what the window shows, how to drag, zoom and pan,
// what the physical switches mean, and the keys. Plain rich text in a
// QTextBrowser, so it needs nothing beyond Qt Widgets.
class TGuideDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TGuideDlg(QWidget* parent = nullptr);

  // The guide's text, as rich text.
  static QString GuideText();

  // Anchor of the undulator calculator's section.
  static constexpr const char* UndulatorSection = "undulator";
  // Scrolls the guide to the section with the anchor `name`.
  void ShowSection(const QString& name);

 private:
  // The keys and what each does, as a rich-text table.
  static QString KeyTable();

  QTextBrowser* Text = nullptr;
};

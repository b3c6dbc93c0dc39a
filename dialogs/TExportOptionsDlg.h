// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
struct TProgramState;

// The size of exported pictures and the width of their lines, asked before
// "Export Image..." and "Export Animation...". OK stores them in the program
// state (TExportSettings) and closes; a custom size that does not read as
// width x height within the accepted sides is named in the dialog, which
// stays open and stores nothing.
class TExportOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TExportOptionsDlg(TProgramState& State, QWidget* parent = nullptr);

  // A row of the caller's own (an animation's length and format), placed
  // above the size.
  void AddRow(const QString& Label, QWidget* Field);

  // The size items, in order: the window's chart, two slide sizes, custom.
  enum TSizeItem { AsWindow, Hd720, Hd1080, Custom };

 private:
  void LoadFromState();
  void OnOk();
  void ShowCustomField();

  TProgramState& State;
  QFormLayout* Form;
  QComboBox* SizeCombo;
  QLineEdit* CustomSizeEdit;
  QDoubleSpinBox* LineWidthBox;
  QLabel* ProblemLabel;
};

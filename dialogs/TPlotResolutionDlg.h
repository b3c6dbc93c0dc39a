// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
struct TProgramState;

// "Plot Resolution": the longest straight piece, in pixels, that the field
// line and wavefront drawing joins without subdividing. OK stores the value at
// once and closes only when it lies within the bounds; an out-of-range value
// is clamped, stored and shown, and the dialog stays open for a second look.
class TPlotResolutionDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPlotResolutionDlg(TProgramState& state, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFromState();
  void OnOk();
  void OnSetDefault();

  TProgramState& State;
  QComboBox* ResolutionCombo;
  QPushButton* OkButton;
  QPushButton* SetDefaultButton;
  QPushButton* CancelButton;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QPushButton;
struct TProgramState;

// "Model Size": the number of points per field line (PointsPerLine) and of field lines
// (LineCount), picked from a list or typed. OK stores what converts and always
// ends with the OK result; whether the grid accepts the sizes is decided by
// the command that opened the dialog, which reads them back from the state.
class TModelSizeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TModelSizeDlg(TProgramState& state, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFromState();
  void OnOk();
  // Converts one box and stores the value through `target`; a text that is
  // not a decimal integer is reported in an error box and nothing is stored.
  bool ConvertSize(const QComboBox* box, int32_t& target);

  TProgramState& State;
  QComboBox* PointsPerLineCombo;
  QComboBox* LineCountCombo;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

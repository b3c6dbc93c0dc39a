// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QPushButton;
struct TProgramState;

// "Model Size": the number of points per field line (PointsPerLine), of field
// lines (LineCount) and the emitted rows between two node points
// (NodeInterval), picked from a list or typed. The interval follows the points
// per line (DefaultNodeInterval) until the user types one. OK stores all three
// into State.CustomSize, or, when one text is not a decimal integer, none:
// the dialog then stays open with the message. Whether the grid accepts the
// sizes is decided by the command that opened the dialog, which reads them
// back from the state.
class TModelSizeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TModelSizeDlg(TProgramState& state, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFromState();
  void OnOk();
  // Converts one box; a text that is not a decimal integer is reported in an
  // error box and gives no value.
  std::optional<int32_t> ConvertSize(QComboBox* box);
  // Shows the default interval for the points per line typed so far.
  void FollowPointsPerLine();

  TProgramState& State;
  QComboBox* PointsPerLineCombo;
  QComboBox* LineCountCombo;
  QComboBox* NodeIntervalCombo;
  // True once the user has typed or chosen an interval in this showing.
  bool NodeIntervalChosen = false;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

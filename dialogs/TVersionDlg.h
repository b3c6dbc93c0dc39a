// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;
struct TProgramState;

// "Version Info.": shown as a gate at start (anything but OK ends the
// program) and again from Help. Shows the version set in CMake's project()
// and the licence. There is no Cancel button; closing the dialog
// in any other way than OK gives the rejected result.
class TVersionDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TVersionDlg(TProgramState& state, QWidget* parent = nullptr);

 private:
  void OnOk();

  QPushButton* OkButton;
};

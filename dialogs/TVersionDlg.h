#pragma once

#include <QDialog>

class QPushButton;
struct TProgramState;

// "Version Info.": shown as a gate at start (anything but OK ends the
// program) and again from Help. There is no Cancel button; closing the dialog
// in any other way than OK gives the rejected result.
class TVersionDlg : public QDialog {
  Q_OBJECT

 public:
  // The one place the program's version number is written.
  static constexpr const char* VersionNumber = "1.0";

  explicit TVersionDlg(TProgramState& state, QWidget* parent = nullptr);

 private:
  void OnOk();

  QPushButton* OkButton;
};

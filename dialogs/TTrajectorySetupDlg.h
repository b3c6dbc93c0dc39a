// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "TProgramState.h"

class QComboBox;
class QPushButton;
class QShowEvent;

// The common form of the simple trajectory setup dialogs: a framed panel on
// the left with one caption and one editable combo box per trajectory
// parameter, top to bottom, and OK / Cancel on the right. A concrete dialog is
// nothing but its table of rows (and, for the circle, one derived value).
//
// Every showing fills the combos from the current parameters. OK converts the
// texts in row order and stores each value as soon as it has converted; a
// text that does not convert closes the dialog with Cancel, silently, and the
// rows before it keep their new values.
//
// A speed (a fraction of the wave speed) must lie within the speed rule
// (SpeedLimit.h): at most BetaCap, the fastest speed the emission
// represents. OK with a faster speed stores nothing, says why, puts the
// stored speed back into its combo and leaves the dialog open.
class TTrajectorySetupDlg : public QDialog {
  Q_OBJECT

 public:
  // One parameter of the dialog.
  struct TRow {
    QString Caption;      // label text
    QString ComboName;    // objectName of the combo box
    QStringList Items;    // list entries, exactly as offered (empty and odd ones included)
    QString InitialText;  // text before the first showing; every showing replaces it
    double* (*Parameter)(TTrajectoryParams&);  // the parameter it edits
    bool IsSpeed;  // a fraction of the wave speed, within the speed rule
  };

  // Tells the user why OK did not close the dialog. A modal warning box;
  // tests replace it.
  std::function<void(const QString&)> ShowWarning;

  // The speed rule in the window's language: "<field>: the speed must lie
  // between 0 and 0.9999 of the wave speed (got <typed>)."
  static QString SpeedRefusalText(const QString& field, const QString& typed);

 protected:
  // clientSize: fixed size of the dialog's client area, pixels.
  TTrajectorySetupDlg(TProgramState& state, const QString& caption, QSize clientSize,
                      const std::vector<TRow>& rows, QWidget* parent);

  // The ten speeds (fractions of the wave speed) offered by most dialogs.
  static QStringList VelocityItems();

  // Runs after every row has been stored; returning false closes the dialog
  // with Cancel instead of OK (the stored rows stay stored).
  virtual bool StoreDerivedValues() { return true; }

  void showEvent(QShowEvent* event) override;

  TProgramState& State;

 private:
  // Sets each combo's text to its parameter, six significant digits and
  // exactly three decimals ("0.900", "-0.500", "45.000"); a speed below 1
  // that would read as 1.000 is written with all its digits instead.
  void LoadFromState();
  QString ShownText(const TRow& row) const;
  // The first speed row whose text is a number above the speed limit; -1
  // when none.
  int TooFastRow() const;
  void OnOk();

  std::vector<TRow> Rows;
  std::vector<QComboBox*> Combos;  // one per row, same order
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

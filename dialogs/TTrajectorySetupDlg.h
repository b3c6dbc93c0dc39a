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
// Every showing fills the combos from the current parameters. OK converts
// every text (a decimal point or a decimal comma, whatever the locale) and
// stores all of them, or none: a text that does not convert, or a value a
// dialog refuses, leaves the dialog open with a message naming the field and
// nothing stored.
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

  // A value the dialog cannot take, and why; an empty text takes them all.
  struct TRefusal {
    size_t Row = 0;
    QString Text;
  };
  // Checks the converted values (one per row, in row order) before any is
  // stored.
  virtual TRefusal RefuseValues(const std::vector<double>& values) const {
    (void)values;
    return {};
  }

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
  // Shows why OK did not close the dialog and puts the cursor into the row.
  void Refuse(size_t row, const QString& text);
  void OnOk();

  std::vector<TRow> Rows;
  std::vector<QComboBox*> Combos;  // one per row, same order
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

#include "TProgramState.h"
#include "TUndulatorChange.h"

class QComboBox;
class TGuideDlg;
class QLabel;
class QPushButton;
class QScrollArea;

// Undulator parameters the way an accelerator physicist gives them: electron
// speed beta or kinetic energy E, undulator period lambda_u, number of periods
// N, and the K parameter or the peak field Bu. Coupled quantities follow as
// soon as the user changes one (beta <-> E, K <-> Bu; a new period keeps Bu
// and changes K), and the labels show gamma, the radiation wavelength, the
// largest orbit angle and the orbit amplitude a. The path is built from N,
// lambda_u and a in model units, at the speed beta; the dialog shows them in
// metres through the scale unit (State.ScaleUnit: one model unit is 1 m by
// default).
//
// Works directly on the undulator parameters of State.Presets. The
// combo texts are the dialog's own memory: there is no show handler, so every
// showing displays the texts of the last one. They start from the parameters
// (ShowParameters), which agree with each other at start-up.
//
// Units of the combos: beta without unit, E in MeV, lambda_u in cm, N whole,
// K without unit, Bu in kG. Stored: E in eV, lambda_u in model units, Bu in T.
class TUndulatorSetupDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TUndulatorSetupDlg(TProgramState& state, QWidget* parent = nullptr);

  // Writes every combo (six significant digits) and label from the stored
  // parameters. Runs no change handler. Called at creation and when the
  // command line has set the parameters.
  void ShowParameters();

 protected:
  // Tells the user why a handler stopped. A modal warning box; tests replace
  // it to read the message without a box.
  virtual void ShowWarning(const QString& text);
  // Inks the symbols anew when the desktop's palette changes.
  void changeEvent(QEvent* event) override;

 private:
  // Converts the six combos in order (beta, E, lambda_u, K, N, Bu); a typed
  // decimal comma counts as a point. Stores them all only when every text
  // converts; at the first that does not it shows a warning, stores nothing
  // and returns false.
  bool ReadAllCombos();
  // Writes gamma, lambda_rad (um), phi (rad) and a (m) into the four labels.
  void ShowDerivedValues();

  // The five change handlers: read all combos, let `compute` derive the
  // dependent quantities, write the coupled combo back, refresh the labels.
  void ApplyChange(TUndulatorChange (*compute)(TUndulatorParams&, double));
  void OnBetaChanged();
  void OnEnergyChanged();
  void OnPeriodChanged();
  void OnKChanged();
  void OnPeakFieldChanged();
  void OnOk();
  // Opens the guide at its undulator section.
  void OnHelp();

  void BuildControls();
  // Draws the symbol pictures and the brackets in colours of the palette,
  // so that they read on a dark window as on a light one.
  void InkSymbols();
  // The dialog's size with the parameter groups shown whole.
  QSize WholeSize();
  // Runs `handler` whenever the user (not the program) changes the combo's
  // text: by typing into it or by choosing an item, even the current one.
  void ConnectChange(QComboBox* combo, void (TUndulatorSetupDlg::*handler)());
  // Writes a combo's text without running its change handler.
  void WriteCombo(QComboBox* combo, double value, int decimals);
  void WriteComboText(QComboBox* combo, const QString& text);

  TProgramState& State;

  QComboBox* BetaCombo = nullptr;
  QComboBox* EnergyCombo = nullptr;
  QComboBox* PeriodCombo = nullptr;
  QComboBox* PeriodCountCombo = nullptr;
  QComboBox* KCombo = nullptr;
  QComboBox* PeakFieldCombo = nullptr;
  QLabel* LabelGamma = nullptr;
  QLabel* LabelLrad = nullptr;
  QLabel* LabelMaxAngle = nullptr;
  QLabel* LabelAmplitude = nullptr;
  QWidget* Groups = nullptr;  // the two group boxes, in the scroll area
  QScrollArea* Scroller = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* HelpButton = nullptr;
  TGuideDlg* Guide = nullptr;  // created when Help is first pressed
};

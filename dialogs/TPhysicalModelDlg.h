// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
struct TProgramState;

// The physical model options read by the simulation on every tick: light
// aberration of the emission directions, the Thomas precession of the rest
// directions (acting only with aberration on), and emission at the particle
// (rather than at the origin). Each box has a line saying what it does. OK
// stores the three boxes; Cancel stores nothing.
class TPhysicalModelDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPhysicalModelDlg(TProgramState& state, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFromState();
  void OnOk();
  void OnDefault();
  // The precession acts only through the aberration: its box follows that one.
  void EnableThomasPrecession();

  TProgramState& State;
  QCheckBox* LightAberrationCheck;
  QCheckBox* ThomasPrecessionCheck;
  QCheckBox* TrackEmissionPointCheck;
  QPushButton* OkButton;
  QPushButton* DefaultButton;
  QPushButton* CancelButton;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
struct TProgramState;

// The physical model options read by the simulation on every tick: light
// aberration of the emission directions, the Thomas precession of the rest
// directions (acting only with aberration on), and emission at the particle
// (rather than at the origin). Each box has a line saying what it does. Below
// them, where a reset on a path that repeats starts: from uniform motion or
// already on the path. OK stores all four; Cancel stores nothing.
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
  QRadioButton* StartUniformRadio;
  QRadioButton* StartOnPathRadio;
  QPushButton* OkButton;
  QPushButton* DefaultButton;
  QPushButton* CancelButton;
};

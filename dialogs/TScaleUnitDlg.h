// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TProgramState;

// "Scale Unit": the length of one model unit, a number and a unit (km to
// fm). The number may be typed with a decimal point or a comma. OK stores
// the length only when it converts and lies within the accepted range;
// otherwise the dialog stays open with the reason below the field and
// nothing is stored. A line below shows what the length means: the time
// light needs to cross one unit and the field of an elementary charge one
// unit away.
class TScaleUnitDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TScaleUnitDlg(TProgramState& state, QWidget* parent = nullptr);

  // The reason OK was refused, empty after a good value.
  QString Refusal() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFromState();
  // The typed length in metres, or a refusal's text in Why.
  bool TypedMetres(double& Metres, QString& Why) const;
  void ShowMeaning();
  void OnOk();

  TProgramState& State;
  QLineEdit* LengthEdit;
  QComboBox* UnitCombo;
  QLabel* MeaningLabel;
  QLabel* RefusalLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
struct TProgramState;

// The physical model options read by the simulation on every tick: light
// aberration of the emission directions, and emission at the particle (rather
// than at the origin). OK stores both boxes; Cancel stores nothing.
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

  TProgramState& State;
  QCheckBox* LightAberrationCheck;
  QCheckBox* TrackEmissionPointCheck;
  QPushButton* OkButton;
  QPushButton* DefaultButton;
  QPushButton* CancelButton;
};

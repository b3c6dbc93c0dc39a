// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "TProgramState.h"

// Chooses a tracking mode for the zoomed view. The choice is kept in the
// program state and shown back, but the view always stays centred on the
// particle whatever it is.
class TZoomViewSetupDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TZoomViewSetupDlg(TProgramState& state, QWidget* parent = nullptr);

  // Shows the stored mode as a bare number; tests replace it.
  std::function<void(const QString&)> ShowMessage;

  QGroupBox* TrackingGroup;
  QRadioButton* TrackParticleRadio;
  QRadioButton* TrackInitialVelocityRadio;
  QRadioButton* TrackOffRadio;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  void LoadFromState();
  void OnOk();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TProgramState& State;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TZoomViewSetupDlg.h"

#include <QMessageBox>

#include "TWindowPlacement.h"

TZoomViewSetupDlg::TZoomViewSetupDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      State(state) {
  setWindowTitle(tr("Zoom View Setup Dialog"));
  setObjectName("ZoomViewSetupDlg");
  setFixedSize(499, 171);
  TWindowPlacement::Keep(this);
  ShowMessage = [this](const QString& text) { QMessageBox::information(this, QString(), text); };

  TrackingGroup = new QGroupBox(tr("Tracking Mode"), this);
  TrackingGroup->setObjectName("TrackingGroup");
  TrackingGroup->setGeometry(20, 10, 231, 151);
  auto radio = [this](const char* name, const QString& caption, int top) {
    auto* button = new QRadioButton(caption, TrackingGroup);
    button->setObjectName(name);
    button->move(30, top - 10);  // (50, top) on the dialog
    return button;
  };
  TrackParticleRadio = radio("TrackParticleRadio", tr("on Particle Motion"), 40);
  TrackInitialVelocityRadio = radio("TrackInitialVelocityRadio", tr("on Initial Velocity"), 76);
  TrackOffRadio = radio("TrackOffRadio", tr("Tracking OFF"), 115);
  TrackParticleRadio->setChecked(true);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setGeometry(386, 24, 87, 29);
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(386, 59, 87, 29);
  connect(OkButton, &QPushButton::clicked, this, &TZoomViewSetupDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TZoomViewSetupDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LoadFromState();
}

void TZoomViewSetupDlg::LoadFromState() {
  switch (State.ZoomTracking) {
    case TZoomTracking::Off:
      TrackOffRadio->setChecked(true);
      break;
    case TZoomTracking::Particle:
      TrackParticleRadio->setChecked(true);
      break;
    case TZoomTracking::InitialVelocity:
      TrackInitialVelocityRadio->setChecked(true);
      break;
  }
}

void TZoomViewSetupDlg::OnOk() {
  if (TrackParticleRadio->isChecked()) {
    State.ZoomTracking = TZoomTracking::Particle;
  } else if (TrackInitialVelocityRadio->isChecked()) {
    State.ZoomTracking = TZoomTracking::InitialVelocity;
  } else {
    State.ZoomTracking = TZoomTracking::Off;
  }
  // The chosen mode is reported by its number: 0 off, 1 particle,
  // 2 initial velocity.
  ShowMessage(QString::number(static_cast<int>(State.ZoomTracking)));
  accept();
}

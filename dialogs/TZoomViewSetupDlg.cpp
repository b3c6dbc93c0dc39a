// SPDX-License-Identifier: GPL-3.0-or-later

#include "TZoomViewSetupDlg.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <algorithm>

#include "TWindowPlacement.h"

namespace {

// The dialog's size at 96 dpi, pixels; larger fonts widen it.
constexpr int ClientWidth = 499;
constexpr int ClientHeight = 171;
// A lower bound only: the constructor takes the larger of this and what the caption needs, so a
// long translation widens the button.
constexpr int ButtonWidth = 87;

}  // namespace

TZoomViewSetupDlg::TZoomViewSetupDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      State(state) {
  setWindowTitle(tr("Zoom View Setup Dialog"));
  setObjectName("ZoomViewSetupDlg");
  TWindowPlacement::Keep(this);
  // QMessageBox::information blocks until the user closes it, so OnOk reaches accept() only
  // afterwards. The lambda holds this and must not be called once the dialog is gone.
  ShowMessage = [this](const QString& text) { QMessageBox::information(this, QString(), text); };

  TrackingGroup = new QGroupBox(tr("Tracking Mode"), this);
  TrackingGroup->setObjectName("TrackingGroup");
  auto* radios = new QVBoxLayout(TrackingGroup);
  radios->setContentsMargins(30, 12, 20, 12);
  // All three buttons get TrackingGroup as parent. Qt makes radio buttons with one parent exclude
  // each other, and OnOk relies on that when it tests them in turn.
  auto radio = [this, radios](const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, TrackingGroup);
    button->setObjectName(name);
    radios->addWidget(button);
    return button;
  };
  TrackParticleRadio = radio("TrackParticleRadio", tr("on Particle Motion"));
  TrackInitialVelocityRadio = radio("TrackInitialVelocityRadio", tr("on Initial Velocity"));
  TrackOffRadio = radio("TrackOffRadio", tr("Tracking OFF"));
  // Keeps one button checked before the first show; LoadFromState then sets the stored mode.
  TrackParticleRadio->setChecked(true);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {OkButton, CancelButton}) {
    // A caption that needs 110 pixels gets 110, one that needs 60 still gets 87.
    button->setMinimumWidth(std::max(ButtonWidth, button->minimumSizeHint().width()));
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(20, 10, 26, 10);
  layout->addWidget(TrackingGroup);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Fixed size, as designed, unless the texts need more room.
  setFixedSize(TWindowPlacement::DesignedOrFitting(this, QSize(ClientWidth, ClientHeight)));
  connect(OkButton, &QPushButton::clicked, this, &TZoomViewSetupDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Reading the state again on showing drops a choice that was made earlier but left with Cancel,
// since reject() writes nothing back.
void TZoomViewSetupDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LoadFromState();
}

// Checking one button clears the other two, so no case has to uncheck anything.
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

// The state is written first because the message is built from it, not from the buttons. Cancel
// bypasses this method, so the stored mode changes only here.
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

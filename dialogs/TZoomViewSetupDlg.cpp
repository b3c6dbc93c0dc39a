#include "TZoomViewSetupDlg.h"

#include <QMessageBox>

TZoomViewSetupDlg::TZoomViewSetupDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      State(state) {
  setWindowTitle("Zoom View Setup Dialog");
  setObjectName("ZoomViewSetupDlg");
  setFixedSize(499, 171);
  ShowMessage = [this](const QString& text) { QMessageBox::information(this, QString(), text); };

  RadioGroup1 = new QGroupBox("Tracking Mode", this);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setGeometry(20, 10, 231, 151);
  auto radio = [this](const char* name, const char* caption, int top) {
    auto* button = new QRadioButton(caption, RadioGroup1);
    button->setObjectName(name);
    button->move(30, top - 10);  // (50, top) on the dialog
    return button;
  };
  rbtnTrackParticle = radio("rbtnTrackParticle", "on Particle Motion", 40);
  rbtnTrackInitialVel = radio("rbtnTrackInitialVel", "on Initial Velocity", 76);
  rbtnTrackOFF = radio("rbtnTrackOFF", "Tracking OFF", 115);
  rbtnTrackParticle->setChecked(true);

  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setGeometry(386, 24, 87, 29);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(386, 59, 87, 29);
  connect(OKBtn, &QPushButton::clicked, this, &TZoomViewSetupDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TZoomViewSetupDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TZoomViewSetupDlg::FormShow() {
  switch (State.ZoomTrackingMode) {
    case 0:
      rbtnTrackOFF->setChecked(true);
      break;
    case 1:
      rbtnTrackParticle->setChecked(true);
      break;
    case 2:
      rbtnTrackInitialVel->setChecked(true);
      break;
    default:
      break;  // an unknown mode leaves the buttons as they are
  }
}

void TZoomViewSetupDlg::OKBtnClick() {
  if (rbtnTrackParticle->isChecked()) {
    State.ZoomTrackingMode = 1;
  } else if (rbtnTrackInitialVel->isChecked()) {
    State.ZoomTrackingMode = 2;
  } else {
    State.ZoomTrackingMode = 0;
  }
  ShowMessage(QString::number(State.ZoomTrackingMode));
  accept();
}

#include "TPhysicalModelDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "TProgramState.h"
#include "TWindowPlacement.h"

TPhysicalModelDlg::TPhysicalModelDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("PhysicalModelDlg");
  setWindowTitle("Physical Model");
  TWindowPlacement::Keep(this);

  LightAberrationCheck = new QCheckBox("Light Aberration", this);
  LightAberrationCheck->setObjectName("LightAberrationCheck");
  TrackEmissionPointCheck = new QCheckBox("Track Emission Point", this);
  TrackEmissionPointCheck->setObjectName("TrackEmissionPointCheck");

  OkButton = new QPushButton("OK", this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  DefaultButton = new QPushButton("Default", this);
  DefaultButton->setObjectName("DefaultButton");
  CancelButton = new QPushButton("Cancel", this);
  CancelButton->setObjectName("CancelButton");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(DefaultButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LightAberrationCheck);
  layout->addWidget(TrackEmissionPointCheck);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &TPhysicalModelDlg::OnOk);
  connect(DefaultButton, &QPushButton::clicked, this, &TPhysicalModelDlg::OnDefault);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TPhysicalModelDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

void TPhysicalModelDlg::LoadFromState() {
  LightAberrationCheck->setChecked(State.LightAberration);
  TrackEmissionPointCheck->setChecked(State.TrackEmissionPoint);
}

void TPhysicalModelDlg::OnOk() {
  State.LightAberration = LightAberrationCheck->isChecked();
  State.TrackEmissionPoint = TrackEmissionPointCheck->isChecked();
  accept();
}

void TPhysicalModelDlg::OnDefault() {
  // The defaults are shown, not stored: Cancel still leaves the flags alone.
  LightAberrationCheck->setChecked(true);
  TrackEmissionPointCheck->setChecked(true);
}

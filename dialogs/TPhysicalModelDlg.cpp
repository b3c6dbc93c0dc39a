#include "TPhysicalModelDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "TProgramState.h"

TPhysicalModelDlg::TPhysicalModelDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("PhysicalModelDlg");
  setWindowTitle("Dialog");

  LightAbberationCheck = new QCheckBox("Light Abberation", this);
  LightAbberationCheck->setObjectName("LightAbberationCheck");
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
  layout->addWidget(LightAbberationCheck);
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
  LightAbberationCheck->setChecked(State.LightAberration);
  TrackEmissionPointCheck->setChecked(State.TrackEmissionPoint);
}

void TPhysicalModelDlg::OnOk() {
  State.LightAberration = LightAbberationCheck->isChecked();
  State.TrackEmissionPoint = TrackEmissionPointCheck->isChecked();
  accept();
}

void TPhysicalModelDlg::OnDefault() {
  // The defaults are shown, not stored: Cancel still leaves the flags alone.
  LightAbberationCheck->setChecked(true);
  TrackEmissionPointCheck->setChecked(true);
}

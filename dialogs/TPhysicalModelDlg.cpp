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

  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  DefaultBtn = new QPushButton("Default", this);
  DefaultBtn->setObjectName("DefaultBtn");
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(DefaultBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LightAbberationCheck);
  layout->addWidget(TrackEmissionPointCheck);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &TPhysicalModelDlg::OKBtnClick);
  connect(DefaultBtn, &QPushButton::clicked, this, &TPhysicalModelDlg::DefaultBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TPhysicalModelDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TPhysicalModelDlg::FormShow() {
  LightAbberationCheck->setChecked(State.LightAberration);
  TrackEmissionPointCheck->setChecked(State.TrackEmissionPoint);
}

void TPhysicalModelDlg::OKBtnClick() {
  State.LightAberration = LightAbberationCheck->isChecked();
  State.TrackEmissionPoint = TrackEmissionPointCheck->isChecked();
  accept();
}

void TPhysicalModelDlg::DefaultBtnClick() {
  // The defaults are shown, not stored: Cancel still leaves the flags alone.
  LightAbberationCheck->setChecked(true);
  TrackEmissionPointCheck->setChecked(true);
}

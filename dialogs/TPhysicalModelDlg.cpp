// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPhysicalModelDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "TProgramState.h"
#include "TWindowPlacement.h"

// Edits four simulation flags held in the shared TProgramState. The constructor builds three check
// boxes with an explanatory line each, a pair of radio buttons for the start and the button row,
// then wires the signals. Each showing copies the state into the widgets, and from then on the
// widgets alone hold the pending choice; only OK writes it back. The default button changes
// widgets only, and Cancel just closes. The state is held by reference, so it must outlive the
// dialog.
TPhysicalModelDlg::TPhysicalModelDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("PhysicalModelDlg");
  setWindowTitle(tr("Physical Model"));
  TWindowPlacement::Keep(this);

  LightAberrationCheck = new QCheckBox(tr("Light Aberration"), this);
  LightAberrationCheck->setObjectName("LightAberrationCheck");
  ThomasPrecessionCheck = new QCheckBox(tr("Thomas Precession"), this);
  ThomasPrecessionCheck->setObjectName("ThomasPrecessionCheck");
  TrackEmissionPointCheck = new QCheckBox(tr("Track Emission Point"), this);
  TrackEmissionPointCheck->setObjectName("TrackEmissionPointCheck");
  StartUniformRadio = new QRadioButton(tr("from uniform motion"), this);
  StartUniformRadio->setObjectName("StartUniformRadio");
  StartOnPathRadio = new QRadioButton(tr("already on the path"), this);
  StartOnPathRadio->setObjectName("StartOnPathRadio");

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  DefaultButton = new QPushButton(tr("Default"), this);
  DefaultButton->setObjectName("DefaultButton");
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(DefaultButton);
  buttons->addWidget(CancelButton);

  // One line under each box: what it does to the picture.
  auto* layout = new QVBoxLayout(this);
  // The text arrives as an untranslated literal: QT_TR_NOOP at the call marks it for extraction,
  // and tr() here looks up the translation at run time. A new switch therefore needs the macro
  // around its literal, or it stays untranslated. The name is an object name and is not
  // translated.
  const auto addSwitch = [this, layout](QCheckBox* check, const char* name, const char* text) {
    auto* line = new QLabel(tr(text), this);
    line->setObjectName(name);
    line->setContentsMargins(22, 0, 0, 4);
    // Long translations wrap instead of widening the dialog off the screen.
    line->setWordWrap(true);
    line->setBuddy(check);
    // Taken from the label after translation, so assistive tools read out the same sentence that
    // is on the screen.
    check->setAccessibleDescription(line->text());
    layout->addWidget(check);
    layout->addWidget(line);
  };
  addSwitch(LightAberrationCheck, "LightAberrationText",
            QT_TR_NOOP("A moving charge sends its nodes bunched forward; its field lines crowd "
                       "towards the plane across its motion."));
  addSwitch(ThomasPrecessionCheck, "ThomasPrecessionText",
            QT_TR_NOOP("On curved paths the lines turn as the exact field does; off, only "
                       "straight motion is exact."));
  addSwitch(TrackEmissionPointCheck, "TrackEmissionPointText",
            QT_TR_NOOP("Each row of nodes leaves from the charge; off, every line starts at the "
                       "origin."));
  // The choices one under the other, as the switches above: side by side
  // they widen the dialog beyond a small screen in the longer languages.
  layout->addWidget(new QLabel(tr("Start:"), this));
  // Both buttons have the dialog as parent, which makes them mutually exclusive without a
  // QButtonGroup. A further radio button with this parent would join the same group.
  for (QRadioButton* choice : {StartUniformRadio, StartOnPathRadio}) {
    auto* row = new QHBoxLayout;
    row->addSpacing(22);
    row->addWidget(choice);
    row->addStretch();
    layout->addLayout(row);
  }
  auto* startLine = new QLabel(tr("On a circle, racetrack or dipole, and in an undulator's "
                                  "periods, the charge can start as if it had always been on its "
                                  "path: no pulse from the start."),
                               this);
  startLine->setObjectName("StartText");
  startLine->setContentsMargins(22, 0, 0, 4);
  startLine->setWordWrap(true);
  layout->addWidget(startLine);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The dialog keeps to the size its layout asks for and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &TPhysicalModelDlg::OnOk);
  connect(DefaultButton, &QPushButton::clicked, this, &TPhysicalModelDlg::OnDefault);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // toggled also fires when code changes the box, so the default button updates the precession box
  // through this connection too.
  connect(LightAberrationCheck, &QCheckBox::toggled, this,
          &TPhysicalModelDlg::EnableThomasPrecession);
}

void TPhysicalModelDlg::EnableThomasPrecession() {
  // Disabling leaves the tick as it is. With aberration off and precession ticked, OK stores false
  // and true, and the precession choice returns when aberration is switched on again.
  ThomasPrecessionCheck->setEnabled(LightAberrationCheck->isChecked());
}

void TPhysicalModelDlg::showEvent(QShowEvent* event) {
  // Filled before the base class handles the event, so edits dropped by an earlier Cancel do not
  // reappear.
  LoadFromState();
  QDialog::showEvent(event);
}

void TPhysicalModelDlg::LoadFromState() {
  LightAberrationCheck->setChecked(State.LightAberration);
  ThomasPrecessionCheck->setChecked(State.ThomasPrecession);
  TrackEmissionPointCheck->setChecked(State.TrackEmissionPoint);
  (State.StartOnPath ? StartOnPathRadio : StartUniformRadio)->setChecked(true);
  // Needed although toggled is connected: setChecked emits nothing when the box already has that
  // value, for instance a box still unticked when the flag is false.
  EnableThomasPrecession();
}

void TPhysicalModelDlg::OnOk() {
  State.LightAberration = LightAberrationCheck->isChecked();
  State.ThomasPrecession = ThomasPrecessionCheck->isChecked();
  State.TrackEmissionPoint = TrackEmissionPointCheck->isChecked();
  // One button is enough to read, because exactly one of the two is checked once the state has
  // been loaded.
  State.StartOnPath = StartOnPathRadio->isChecked();
  // Comes last, so code that runs on acceptance finds all four flags already stored.
  accept();
}

void TPhysicalModelDlg::OnDefault() {
  // The defaults are shown, not stored: Cancel still leaves the flags alone.
  LightAberrationCheck->setChecked(true);
  ThomasPrecessionCheck->setChecked(true);
  TrackEmissionPointCheck->setChecked(true);
  // Checking this one clears the other through their exclusive group.
  StartUniformRadio->setChecked(true);
}

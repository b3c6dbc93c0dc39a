// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPlotResolutionDlg.h"
#include "AccessibleNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "NumberText.h"
#include "SetupCombo.h"
#include "TProgramState.h"
#include "TWindowPlacement.h"

TPlotResolutionDlg::TPlotResolutionDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("PlotResolutionDlg");
  setWindowTitle(tr("Plot Resolution"));
  TWindowPlacement::Keep(this);

  // The last item is a single blank: picking it and pressing OK is the way to
  // meet the "Need Integer" warning without typing. What is typed stays as
  // typed: no completion from the list turns a typed 5 into 50.
  ResolutionCombo =
      CreateSetupCombo("ResolutionCombo", {"10", "20", "30", "40", "50", "100", " "}, this);
  // Plain digits only: no input method composes text into this box.
  ResolutionCombo->setAttribute(Qt::WA_InputMethodEnabled, false);
  ResolutionCombo->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
  ResolutionCombo->setMinimumWidth(80);

  auto* label = new QLabel(tr("Plot Resolution (pixel)"), this);
  label->setObjectName("LabelResolution");
  label->setBuddy(ResolutionCombo);

  // OK carries no result of its own: its handler decides whether to close.
  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  SetDefaultButton = new QPushButton(tr("Set Default"), this);
  SetDefaultButton->setObjectName("SetDefaultButton");
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(ResolutionCombo);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(SetDefaultButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &TPlotResolutionDlg::OnOk);
  connect(SetDefaultButton, &QPushButton::clicked, this, &TPlotResolutionDlg::OnSetDefault);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  NameFieldsByTheirLabels(*this);
}

void TPlotResolutionDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

void TPlotResolutionDlg::LoadFromState() {
  ResolutionCombo->setEditText(QString::number(State.MaxPiecePx));
}

void TPlotResolutionDlg::OnOk() {
  const std::optional<int32_t> value = TextToInt(ResolutionCombo->currentText().toStdString());
  if (!value) {
    QMessageBox::warning(this, tr("Warning"), tr("Need Integer"), QMessageBox::Ok);
    ResolutionCombo->setEditText(QString::number(State.MaxPiecePx));
    return;
  }
  // Stored before the bounds are checked: a clamped value is in effect while
  // the dialog stays open, and Cancel afterwards does not undo it.
  State.MaxPiecePx = *value;
  if (State.MaxPiecePx > TProgramState::MaxPiecePxMax) {
    State.MaxPiecePx = TProgramState::MaxPiecePxMax;
    ResolutionCombo->setEditText(QString::number(State.MaxPiecePx));
    return;
  }
  if (State.MaxPiecePx < TProgramState::MaxPiecePxMin) {
    State.MaxPiecePx = TProgramState::MaxPiecePxMin;
    ResolutionCombo->setEditText(QString::number(State.MaxPiecePx));
    return;
  }
  accept();
}

void TPlotResolutionDlg::OnSetDefault() {
  // Only the box changes; OK stores it like any typed value.
  ResolutionCombo->setEditText(QString::number(TProgramState::MaxPiecePxDefault));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TModelSizeDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "NumberText.h"
#include "SetupCombo.h"
#include "TProgramState.h"
#include "TWindowPlacement.h"

TModelSizeDlg::TModelSizeDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("ModelSizeDlg");
  setWindowTitle(tr("Model Size"));
  TWindowPlacement::Keep(this);

  // Typed values are used once and exactly as typed: they neither join the
  // preset list nor are completed from it.
  PointsPerLineCombo = CreateSetupCombo("PointsPerLineCombo",
                                        {"100", "200", "300", "400", "500", "1000", "2000"}, this);
  LineCountCombo =
      CreateSetupCombo("LineCountCombo", {"10", "20", "30", "40", "50", "100", "200"}, this);

  auto* pointsLabel = new QLabel(tr("Number of Field Points\nper Field Line"), this);
  pointsLabel->setObjectName("PointsPerLineLabel");
  pointsLabel->setBuddy(PointsPerLineCombo);
  auto* linesLabel = new QLabel(tr("Number of Field Lines"), this);
  linesLabel->setObjectName("LineCountLabel");
  linesLabel->setBuddy(LineCountCombo);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");

  auto* fields = new QGridLayout;
  fields->addWidget(pointsLabel, 0, 0);
  fields->addWidget(PointsPerLineCombo, 0, 1);
  fields->addWidget(linesLabel, 1, 0);
  fields->addWidget(LineCountCombo, 1, 1);
  fields->setColumnMinimumWidth(1, 100);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // Fixed dialog border: the dialog keeps the size its contents need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &TModelSizeDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TModelSizeDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

void TModelSizeDlg::LoadFromState() {
  State.CustomSize = TModelSize{State.PointsPerLine, State.LineCount, State.NodeInterval};
  PointsPerLineCombo->setEditText(QString::number(State.CustomSize.PointsPerLine));
  LineCountCombo->setEditText(QString::number(State.CustomSize.LineCount));
}

void TModelSizeDlg::OnOk() {
  // In the order of the boxes, each value stored as soon as it converts; the
  // first failure stops the rest, so a bad line count leaves the new points
  // per line in place.
  if (ConvertSize(PointsPerLineCombo, State.CustomSize.PointsPerLine)) {
    ConvertSize(LineCountCombo, State.CustomSize.LineCount);
  }
  // OK is the result whatever happened above: the opening command then works
  // with the sizes now asked for.
  accept();
}

bool TModelSizeDlg::ConvertSize(const QComboBox* box, int32_t& target) {
  const QString text = box->currentText();
  const std::optional<int32_t> value = TextToInt(text.toStdString());
  if (!value) {
    QMessageBox::critical(this, QApplication::applicationDisplayName(),
                          tr("'%1' is not a valid integer value").arg(text));
    return false;
  }
  target = *value;
  return true;
}

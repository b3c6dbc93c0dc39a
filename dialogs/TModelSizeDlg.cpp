// SPDX-License-Identifier: GPL-3.0-or-later

#include "TModelSizeDlg.h"
#include "AccessibleNames.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "NumberText.h"
#include "SetupCombo.h"
#include "TModelSize.h"
#include "TProgramState.h"
#include "TWindowPlacement.h"

// Lets the user choose points per line, number of lines and ticks between nodes, and leaves the
// choice in State.CustomSize. Showing the dialog loads the size in effect into the three boxes;
// while it is open, a new points value also suggests a new interval until the user picks one; OK
// converts the three texts and accepts. The sizes in use, State.PointsPerLine and its companions,
// are only read here, so applying CustomSize is up to whoever sees the dialog accepted.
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
  NodeIntervalCombo =
      CreateSetupCombo("NodeIntervalCombo", {"5", "10", "20", "50", "100", "250"}, this);
  auto* intervalLabel = new QLabel(tr("Ticks between Node Points\n(wavefronts)"), this);
  intervalLabel->setObjectName("NodeIntervalLabel");
  intervalLabel->setBuddy(NodeIntervalCombo);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  // Enter in the dialog presses OK.
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");

  auto* fields = new QGridLayout;
  fields->addWidget(pointsLabel, 0, 0);
  fields->addWidget(PointsPerLineCombo, 0, 1);
  fields->addWidget(linesLabel, 1, 0);
  fields->addWidget(LineCountCombo, 1, 1);
  fields->addWidget(intervalLabel, 2, 0);
  fields->addWidget(NodeIntervalCombo, 2, 1);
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
  // This signal comes for typing, for a picked preset and for setEditText alike, so loading the
  // boxes triggers it too; LoadFromState raises NodeIntervalChosen for that reason.
  connect(PointsPerLineCombo, &QComboBox::currentTextChanged, this,
          &TModelSizeDlg::FollowPointsPerLine);
  // Both signals below come from user action only. FollowPointsPerLine writes the interval with
  // setEditText, which emits neither, so its own suggestion does not count as a choice and can be
  // replaced by the next one.
  const auto chosen = [this] { NodeIntervalChosen = true; };
  connect(NodeIntervalCombo->lineEdit(), &QLineEdit::textEdited, this, chosen);
  connect(NodeIntervalCombo, &QComboBox::activated, this, chosen);
  NameFieldsByTheirLabels(*this);
}

// Runs at each change of the text: typing 500 suggests an interval for 5, then 50, then 500, and
// the last one stays. Text that is no number, or not above zero, leaves the interval as it was.
void TModelSizeDlg::FollowPointsPerLine() {
  if (NodeIntervalChosen) return;
  const std::optional<int32_t> points = TextToInt(PointsPerLineCombo->currentText().toStdString());
  if (points && *points > 0) {
    NodeIntervalCombo->setEditText(QString::number(DefaultNodeInterval(*points)));
  }
}

// Loading at each showing, not in the constructor, drops what was typed before a Cancel and picks
// up sizes changed meanwhile.
void TModelSizeDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

void TModelSizeDlg::LoadFromState() {
  // CustomSize is overwritten already here, so after a Cancel it holds the size in effect when the
  // dialog was shown.
  State.CustomSize = TModelSize{State.PointsPerLine, State.LineCount, State.NodeInterval};
  // The interval in effect is shown, and kept until the points per line change.
  NodeIntervalChosen = true;
  PointsPerLineCombo->setEditText(QString::number(State.CustomSize.PointsPerLine));
  LineCountCombo->setEditText(QString::number(State.CustomSize.LineCount));
  NodeIntervalCombo->setEditText(QString::number(State.CustomSize.NodeInterval));
  // From here on the next change of the points may replace the loaded interval.
  NodeIntervalChosen = false;
}

void TModelSizeDlg::OnOk() {
  // All three or nothing: the first text that does not convert is reported
  // and the dialog stays open for a correction.
  const std::optional<int32_t> points = ConvertSize(PointsPerLineCombo);
  if (!points) return;
  const std::optional<int32_t> lines = ConvertSize(LineCountCombo);
  if (!lines) return;
  const std::optional<int32_t> interval = ConvertSize(NodeIntervalCombo);
  if (!interval) return;
  // Reached only with three converted values: if the number of lines fails, the interval is not
  // even looked at and CustomSize stays as loaded.
  State.CustomSize = TModelSize{*points, *lines, *interval};
  accept();
}

// An empty result means the user has already been told, so OnOk just returns.
std::optional<int32_t> TModelSizeDlg::ConvertSize(QComboBox* box) {
  const QString text = box->currentText();
  const std::optional<int32_t> value = TextToInt(text.toStdString());
  if (!value) {
    QMessageBox::critical(this, QApplication::applicationDisplayName(),
                          tr("'%1' is not a valid integer value").arg(text));
    // Runs once the message is closed; with the whole text selected, the next key typed replaces
    // it.
    box->setFocus();
    box->lineEdit()->selectAll();
  }
  return value;
}

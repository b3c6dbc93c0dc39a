#include "TPlotResolutionDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "NumberText.h"
#include "TProgramState.h"

TPlotResolutionDlg::TPlotResolutionDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("PlotResolutionDlg");
  setWindowTitle("Plot Resolution");

  List_Resolution = new QComboBox(this);
  List_Resolution->setObjectName("List_Resolution");
  List_Resolution->setEditable(true);
  List_Resolution->setInsertPolicy(QComboBox::NoInsert);
  // The last item is a single blank: picking it and pressing OK is the way to
  // meet the "Need Integer" warning without typing.
  List_Resolution->addItems({"10", "20", "30", "40", "50", "100", " "});
  // Plain digits only: no input method composes text into this box.
  List_Resolution->setAttribute(Qt::WA_InputMethodEnabled, false);
  List_Resolution->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
  List_Resolution->setMinimumWidth(80);

  auto* label = new QLabel("Plot Resulution (pixel)", this);
  label->setObjectName("LabelResolution");
  label->setBuddy(List_Resolution);

  // OK carries no result of its own: its handler decides whether to close.
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  SetDefaultBtn = new QPushButton("Set Default", this);
  SetDefaultBtn->setObjectName("SetDefaultBtn");
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(List_Resolution);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(SetDefaultBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &TPlotResolutionDlg::OKBtnClick);
  connect(SetDefaultBtn, &QPushButton::clicked, this, &TPlotResolutionDlg::SetDefaultBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TPlotResolutionDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TPlotResolutionDlg::FormShow() {
  List_Resolution->setEditText(QString::number(State.PlotResolution));
}

void TPlotResolutionDlg::OKBtnClick() {
  const std::optional<int32_t> value = TextToInt(List_Resolution->currentText().toStdString());
  if (!value) {
    QMessageBox::warning(this, "Warning", "Need Integer", QMessageBox::Ok);
    List_Resolution->setEditText(QString::number(State.PlotResolution));
    return;
  }
  // Stored before the bounds are checked: a clamped value is in effect while
  // the dialog stays open, and Cancel afterwards does not undo it.
  State.PlotResolution = *value;
  if (State.PlotResolution > TProgramState::PlotResolutionMax) {
    State.PlotResolution = TProgramState::PlotResolutionMax;
    List_Resolution->setEditText(QString::number(State.PlotResolution));
    return;
  }
  if (State.PlotResolution < TProgramState::PlotResolutionMin) {
    State.PlotResolution = TProgramState::PlotResolutionMin;
    List_Resolution->setEditText(QString::number(State.PlotResolution));
    return;
  }
  accept();
}

void TPlotResolutionDlg::SetDefaultBtnClick() {
  // Only the box changes; OK stores it like any typed value.
  List_Resolution->setEditText(QString::number(TProgramState::PlotResolutionDefault));
}

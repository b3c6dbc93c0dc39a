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
#include "TProgramState.h"

namespace {

QComboBox* MakeSizeList(const char* name, const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  // Typed values are used once; they do not join the preset list.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  return box;
}

}  // namespace

TModelSizeDlg::TModelSizeDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("ModelSizeDlg");
  setWindowTitle("Model Size");

  List_Isize =
      MakeSizeList("List_Isize", {"100", "200", "300", "400", "500", "1000", "2000"}, this);
  List_Jsize = MakeSizeList("List_Jsize", {"10", "20", "30", "40", "50", "100", "200"}, this);

  auto* pointsLabel = new QLabel("Number of Field Points\nper Field Line", this);
  pointsLabel->setObjectName("LabelIsize");
  pointsLabel->setBuddy(List_Isize);
  auto* linesLabel = new QLabel("Number of File Lines", this);
  linesLabel->setObjectName("LabelJsize");
  linesLabel->setBuddy(List_Jsize);

  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");

  auto* fields = new QGridLayout;
  fields->addWidget(pointsLabel, 0, 0);
  fields->addWidget(List_Isize, 0, 1);
  fields->addWidget(linesLabel, 1, 0);
  fields->addWidget(List_Jsize, 1, 1);
  fields->setColumnMinimumWidth(1, 100);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // Fixed dialog border: the dialog keeps the size its contents need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &TModelSizeDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TModelSizeDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TModelSizeDlg::FormShow() {
  List_Isize->setEditText(QString::number(State.Isize));
  List_Jsize->setEditText(QString::number(State.Jsize));
}

void TModelSizeDlg::OKBtnClick() {
  // In the order of the boxes, each value stored as soon as it converts; the
  // first failure stops the rest, so a bad Jsize leaves the new Isize in place.
  if (ConvertSize(List_Isize, State.Isize)) ConvertSize(List_Jsize, State.Jsize);
  // OK is the result whatever happened above: the opening command then works
  // with the sizes now in the state.
  accept();
}

bool TModelSizeDlg::ConvertSize(const QComboBox* box, int32_t& target) {
  const QString text = box->currentText();
  const std::optional<int32_t> value = TextToInt(text.toStdString());
  if (!value) {
    QMessageBox::critical(this, QApplication::applicationDisplayName(),
                          QString("'%1' is not a valid integer value").arg(text));
    return false;
  }
  target = *value;
  return true;
}

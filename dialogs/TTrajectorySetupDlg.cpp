#include "TTrajectorySetupDlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "NumberText.h"
#include "SetupCombo.h"

namespace {

// FormShow rounds to six significant digits and writes three decimals.
constexpr int ShowPrecision = 6;
constexpr int ShowDecimals = 3;

constexpr int ComboWidth = 80;   // pixels
constexpr int ButtonWidth = 75;  // pixels

}  // namespace

TTrajectorySetupDlg::TTrajectorySetupDlg(TProgramState& state, const QString& caption,
                                         QSize clientSize, const std::vector<TRow>& rows,
                                         QWidget* parent)
    : QDialog(parent), State(state), Rows(rows) {
  setWindowTitle(caption);
  setModal(true);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* grid = new QGridLayout(panel);
  grid->setColumnStretch(0, 1);
  for (const TRow& row : Rows) {
    const int r = static_cast<int>(Combos.size());
    auto* label = new QLabel(row.Caption, panel);
    label->setWordWrap(true);
    auto* combo = CreateSetupCombo(row.ComboName, row.Items, panel);
    combo->setFixedWidth(ComboWidth);
    SetComboText(combo, row.InitialText);
    label->setBuddy(combo);
    grid->addWidget(label, r, 0);
    grid->addWidget(combo, r, 1);
    Combos.push_back(combo);
  }

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  for (QPushButton* button : {OKBtn, CancelBtn}) button->setFixedWidth(ButtonWidth);
  connect(OKBtn, &QPushButton::clicked, this, &TTrajectorySetupDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);

  setFixedSize(clientSize);
}

QStringList TTrajectorySetupDlg::VelocityItems() {
  return {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99", "0.995", "0.999"};
}

void TTrajectorySetupDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TTrajectorySetupDlg::FormShow() {
  const TFieldSimulation& sim = State.FieldSimulation1;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const double value = sim.*(Rows[i].Parameter);
    SetComboText(Combos[i],
                 QString::fromStdString(FormatFixed(value, ShowPrecision, ShowDecimals)));
  }
}

void TTrajectorySetupDlg::OKBtnClick() {
  TFieldSimulation& sim = State.FieldSimulation1;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const std::optional<double> value = TextToFloat(Combos[i]->currentText().toStdString());
    if (!value) {
      reject();
      return;
    }
    sim.*(Rows[i].Parameter) = *value;
  }
  if (StoreDerivedValues()) {
    accept();
  } else {
    reject();
  }
}

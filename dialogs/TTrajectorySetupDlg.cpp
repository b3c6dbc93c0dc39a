// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTrajectorySetupDlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "AccessibleNames.h"
#include "NumberText.h"
#include "SetupCombo.h"
#include "SpeedLimit.h"
#include "TWindowPlacement.h"
#include "ValueText.h"

namespace {

// LoadFromState rounds to six significant digits and writes three decimals.
constexpr int ShowPrecision = 6;
constexpr int ShowDecimals = 3;

constexpr int ComboWidth = 80;   // pixels
constexpr int ButtonWidth = 75;  // pixels

}  // namespace

// Rows is this dialog's own copy of the table, so a caller may pass a temporary. Each row's
// Parameter function is given State.Presets again at every load and store, so no pointer into the
// parameters is kept between showings.
TTrajectorySetupDlg::TTrajectorySetupDlg(TProgramState& state, const QString& caption,
                                         QSize clientSize, const std::vector<TRow>& rows,
                                         QWidget* parent)
    : QDialog(parent), State(state), Rows(rows) {
  setWindowTitle(caption);
  setModal(true);
  ShowWarning = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  TWindowPlacement::Keep(this);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* grid = new QGridLayout(panel);
  grid->setColumnStretch(0, 1);
  for (const TRow& row : Rows) {
    // The count of combos before this row's push_back is the row's index, which keeps grid row,
    // Rows[i] and Combos[i] in step. Every later loop pairs the two vectors by that index.
    const int r = static_cast<int>(Combos.size());
    auto* label = new QLabel(row.Caption, panel);
    label->setWordWrap(true);
    auto* combo = CreateSetupCombo(row.ComboName, row.Items, panel);
    // ComboWidth is a minimum: a combo whose size hint is 110 pixels gets 110, one that needs 60
    // gets 80.
    combo->setFixedWidth(std::max(ComboWidth, combo->sizeHint().width()));
    SetComboText(combo, row.InitialText);
    label->setBuddy(combo);
    grid->addWidget(label, r, 0);
    grid->addWidget(combo, r, 1);
    Combos.push_back(combo);
  }

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  for (QPushButton* button : {OkButton, CancelButton}) {
    button->setFixedWidth(std::max(ButtonWidth, button->sizeHint().width()));
  }
  connect(OkButton, &QPushButton::clicked, this, &TTrajectorySetupDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);

  // The designed size, unless larger fonts or a translation need more.
  setFixedSize(TWindowPlacement::DesignedOrFitting(this, clientSize));
  NameFieldsByTheirLabels(*this);
}

// The three texts go into one arg() call, which replaces all markers in a single pass. Chained
// calls would also expand a "%2" that the user had typed.
QString TTrajectorySetupDlg::SpeedRefusalText(const QString& field, const QString& typed) {
  return tr("%1: the speed must lie between 0 and %2 of the wave speed (got %3).")
      .arg(field, QString::fromStdString(ValueText(BetaCap)), typed);
}

QStringList TTrajectorySetupDlg::VelocityItems() {
  return {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99", "0.995", "0.999"};
}

// Filling the combos here, not in the constructor, discards texts left over from a cancelled
// showing.
void TTrajectorySetupDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

// The rounded text is read back and tested as OK would test it. A stored 0.95 gives "0.950" and
// stays; 0.9999 gives "1.000", which fails, so the shortest digits that restore the same double
// are shown: "0.9999".
QString TTrajectorySetupDlg::ShownText(const TRow& row) const {
  const double value = *row.Parameter(State.Presets);
  const std::string text = FormatFixed(value, ShowPrecision, ShowDecimals);
  // 0.9999 rounds to "1.000", which OK would refuse: a speed within the
  // limit is shown with the digits that keep it within.
  if (row.IsSpeed && WithinSpeedLimit(value) &&
      !WithinSpeedLimit(TextToFloat(text).value_or(0.0))) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
  }
  return QString::fromStdString(text);
}

void TTrajectorySetupDlg::LoadFromState() {
  for (size_t i = 0; i < Rows.size(); ++i) SetComboText(Combos[i], ShownText(Rows[i]));
}

// Texts that do not convert are passed over, so OnOk calls this only after its own loop has
// converted every row.
int TTrajectorySetupDlg::TooFastRow() const {
  for (size_t i = 0; i < Rows.size(); ++i) {
    if (!Rows[i].IsSpeed) continue;
    const std::optional<double> value = TypedToFloat(Combos[i]->currentText().toStdString());
    if (value && !WithinSpeedLimit(*value)) return static_cast<int>(i);
  }
  return -1;
}

// The default warning box blocks until it is closed; focus and selection follow, so the next
// keystroke replaces the refused text. lineEdit() exists only because the combos are editable.
void TTrajectorySetupDlg::Refuse(size_t row, const QString& text) {
  ShowWarning(text);
  Combos[row]->setFocus();
  Combos[row]->lineEdit()->selectAll();
}

void TTrajectorySetupDlg::OnOk() {
  // All or nothing: every row converts and passes its checks before any is
  // stored; a refused row keeps the dialog open with the reason.
  std::vector<double> values;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const QString typed = Combos[i]->currentText().trimmed();
    const std::optional<double> value = TypedToFloat(typed.toStdString());
    if (!value) {
      Refuse(i, tr("%1: '%2' is not a number.\nType a decimal number such as 0.5 or 0,5. "
                   "Nothing has been changed.")
                    .arg(Rows[i].Caption, typed));
      return;
    }
    values.push_back(*value);
  }
  // Speeds are checked before RefuseValues, so an override receives one number per row with every
  // speed already within the limit.
  if (const int row = TooFastRow(); row >= 0) {
    const TRow& r = Rows[static_cast<size_t>(row)];
    QComboBox* combo = Combos[static_cast<size_t>(row)];
    // The typed text must be taken before SetComboText overwrites it. With 0.9 stored and 1.2
    // typed, the message quotes 1.2 as refused and then 0.900, read back from the combo, as the
    // speed that stays.
    const QString typed = combo->currentText().trimmed();
    SetComboText(combo, ShownText(r));
    Refuse(static_cast<size_t>(row), SpeedRefusalText(r.Caption, typed) + "\n" +
                                         tr("The speed stays %1.").arg(combo->currentText()));
    return;
  }
  if (const TRefusal refusal = RefuseValues(values); !refusal.Text.isEmpty()) {
    Refuse(refusal.Row, refusal.Text);
    return;
  }
  // No check remains after this point, so the loop stores every row and the parameters are never
  // left half updated.
  for (size_t i = 0; i < Rows.size(); ++i) *Rows[i].Parameter(State.Presets) = values[i];
  accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TScaleUnitDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "NumberText.h"
#include "PaletteColour.h"
#include "TProgramState.h"
#include "TScaleUnit.h"
#include "TWindowPlacement.h"
#include "ValueText.h"

namespace {

// Lets the user type the length of one model unit and keeps it in State.ScaleUnit in metres.
// Showing the dialog turns the stored metres into a number and a unit; TypedMetres does the
// reverse and is the single check used by both the live preview and OK. The preview only fills a
// label, while OK either stores the length and closes or shows the reason and stays open.
QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

}  // namespace

TScaleUnitDlg::TScaleUnitDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent), State(state) {
  setObjectName("ScaleUnitDlg");
  setWindowTitle(tr("Scale Unit"));
  TWindowPlacement::Keep(this);

  LengthEdit = new QLineEdit(this);
  LengthEdit->setObjectName("LengthEdit");
  LengthEdit->setMinimumWidth(100);
  UnitCombo = new QComboBox(this);
  UnitCombo->setObjectName("UnitCombo");
  UnitCombo->setAccessibleName(tr("Unit of the length"));
  int count = 0;
  const TScaleUnit::TUnit* units = TScaleUnit::Units(count);
  // Items are added in table order, so a combo index is also an index into Units(). LoadFromState
  // and TypedMetres rely on this; sorting the list or adding an entry would pick the wrong unit.
  for (int i = 0; i < count; ++i) UnitCombo->addItem(QString::fromUtf8(units[i].Word));

  auto* label = new QLabel(tr("Length of one model unit:"), this);
  label->setBuddy(LengthEdit);
  MeaningLabel = new QLabel(this);
  MeaningLabel->setObjectName("MeaningLabel");
  RefusalLabel = new QLabel(this);
  RefusalLabel->setObjectName("RefusalLabel");
  QPalette refusal = RefusalLabel->palette();
  refusal.setColor(QPalette::WindowText, WarningColour(refusal));
  RefusalLabel->setPalette(refusal);
  RefusalLabel->setWordWrap(true);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(LengthEdit);
  field->addWidget(UnitCombo);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addWidget(MeaningLabel);
  layout->addWidget(RefusalLabel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(LengthEdit, &QLineEdit::textEdited, this, &TScaleUnitDlg::ShowMeaning);
  // Connected only after the list is filled and the labels exist: adding the first item already
  // changes the current index, and ShowMeaning writes to MeaningLabel.
  connect(UnitCombo, &QComboBox::currentIndexChanged, this, &TScaleUnitDlg::ShowMeaning);
  connect(OkButton, &QPushButton::clicked, this, &TScaleUnitDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TScaleUnitDlg::Refusal() const {
  return RefusalLabel->text();
}

void TScaleUnitDlg::showEvent(QShowEvent* event) {
  LoadFromState();
  QDialog::showEvent(event);
}

void TScaleUnitDlg::LoadFromState() {
  const double metres = State.ScaleUnit.MetresPerUnit;
  int count = 0;
  const TScaleUnit::TUnit* units = TScaleUnit::Units(count);
  // For a unit with Per 1000, a stored 0.0025 m is shown as 2.5. Multiplying by Per avoids
  // dividing by a factor like 0.001, which binary floating point cannot hold exactly.
  const int unit = TScaleUnit::NaturalUnit(metres);
  // The number in the unit shown, as short as reads back to the length.
  const double shown =
      units[unit].Per > 1.0 ? metres * units[unit].Per : metres / units[unit].Metres;
  LengthEdit->setText(Q(ValueText(shown)));
  // Set after the number, because a changed index runs ShowMeaning at once and it reads both
  // fields.
  UnitCombo->setCurrentIndex(unit);
  RefusalLabel->clear();
  // setText does not emit textEdited, and an unchanged index emits nothing, so the preview is
  // refreshed explicitly.
  ShowMeaning();
}

// Metres is meant for use only when this returns true; an out-of-range length is still written to
// it. Why is set only on failure.
bool TScaleUnitDlg::TypedMetres(double& Metres, QString& Why) const {
  const QString typed = LengthEdit->text().trimmed();
  const std::optional<double> value = TypedToFloat(typed.toStdString());
  if (!value) {
    Why = tr("'%1' is not a number; type a length such as 2.5 or 2,5.").arg(typed);
    return false;
  }
  int count = 0;
  const TScaleUnit::TUnit* units = TScaleUnit::Units(count);
  // A combo box without a selection reports -1, which becomes the first unit here.
  const int unit = std::clamp(UnitCombo->currentIndex(), 0, count - 1);
  Metres = units[unit].ToMetres(*value);
  // The limits apply to the converted length, so the same number can pass in one unit and fail in
  // another.
  if (!TScaleUnit::Accepts(Metres)) {
    Why = tr("%1 %2 is out of range: one model unit must be from 1 fm to 1e+12 m.")
              .arg(typed, UnitCombo->currentText());
    return false;
  }
  return true;
}

void TScaleUnitDlg::ShowMeaning() {
  double metres = 0.0;
  QString why;
  if (!TypedMetres(metres, why)) {
    // Half-typed input just blanks the preview; the reason is dropped here and shown only when OK
    // is pressed.
    MeaningLabel->clear();
    return;
  }
  // A local copy, so previewing leaves the stored scale alone. For a unit of 1 m, light needs
  // about 3.34 ns.
  TScaleUnit scale;
  scale.MetresPerUnit = metres;
  // A unit is crossed by light in one unit of model time; a unit charge
  // at rest has the field 1 at one unit's distance.
  MeaningLabel->setText(
      tr("Light crosses one unit in %1; an elementary charge one unit away has a field of %2.")
          .arg(Q(WithPrefix(scale.TimeS(1.0), "s")), Q(WithPrefix(scale.FieldVPerM(1.0), "V/m"))));
}

void TScaleUnitDlg::OnOk() {
  double metres = 0.0;
  QString why;
  if (!TypedMetres(metres, why)) {
    RefusalLabel->setText(why);
    // The state keeps its previous length and the typed text stays for correction.
    return;
  }
  RefusalLabel->clear();
  State.ScaleUnit.MetresPerUnit = metres;
  accept();
}

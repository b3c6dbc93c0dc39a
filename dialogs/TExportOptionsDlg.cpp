// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExportOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "AccessibleNames.h"
#include "PaletteColour.h"
#include "TCommandLine.h"
#include "TDecimalSpinBox.h"
#include "TProgramState.h"

namespace {

// A width and height in pixels; 0 x 0 stands for the size of the window's chart.
struct TPresetSize {
  int32_t WidthPx;
  int32_t HeightPx;
};
// The sizes of TExportOptionsDlg::Hd720 and Hd1080: the two usual slide sizes.
constexpr TPresetSize Hd720Size{1280, 720};
constexpr TPresetSize Hd1080Size{1920, 1080};

}  // namespace

// Builds all the widgets before LoadFromState fills them, since that call writes to the combo, the
// custom field and the line width box.
TExportOptionsDlg::TExportOptionsDlg(TProgramState& State, QWidget* parent)
    : QDialog(parent), State(State) {
  setObjectName("ExportOptionsDlg");
  setWindowTitle(tr("Export Options"));

  SizeCombo = new QComboBox(this);
  SizeCombo->setObjectName("SizeCombo");
  // The items must stay in the order of TSizeItem, because the combo's index is compared with
  // those enumerators directly.
  SizeCombo->addItems(
      {tr("As the window"), tr("1280 x 720 (HD)"), tr("1920 x 1080 (Full HD)"), tr("Custom")});
  CustomSizeEdit = new QLineEdit(this);
  CustomSizeEdit->setObjectName("CustomSizeEdit");
  CustomSizeEdit->setPlaceholderText(tr("width x height, e.g. 1600x900"));
  // Wide enough for the hint in every language, with the edit's margins.
  CustomSizeEdit->setMinimumWidth(
      CustomSizeEdit->fontMetrics().horizontalAdvance(CustomSizeEdit->placeholderText()) + 24);
  LineWidthBox = new TDecimalSpinBox(this);
  LineWidthBox->setObjectName("LineWidthBox");
  // The decimals are set before the range because the spin box rounds its limits to the current
  // number of decimals.
  LineWidthBox->setDecimals(1);
  LineWidthBox->setSingleStep(0.5);
  LineWidthBox->setRange(TExportSettings::LineWidthMinPx, TExportSettings::LineWidthMaxPx);
  LineWidthBox->setSuffix(tr(" px"));
  ProblemLabel = new QLabel(this);
  ProblemLabel->setObjectName("ProblemLabel");
  // Dark red on a light desktop, a light red on a dark one.
  QPalette warning = ProblemLabel->palette();
  warning.setColor(QPalette::WindowText, WarningColour(warning));
  ProblemLabel->setPalette(warning);
  ProblemLabel->setWordWrap(true);
  ProblemLabel->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("Buttons");
  connect(buttons, &QDialogButtonBox::accepted, this, &TExportOptionsDlg::OnOk);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(SizeCombo, &QComboBox::currentIndexChanged, this, &TExportOptionsDlg::ShowCustomField);

  Form = new QFormLayout(this);
  Form->addRow(tr("Picture size:"), SizeCombo);
  Form->addRow(tr("Custom size (pixels):"), CustomSizeEdit);
  Form->addRow(tr("Line width:"), LineWidthBox);
  Form->addRow(ProblemLabel);
  Form->addRow(buttons);
  LoadFromState();
  // Has to follow the addRow calls: the form creates the labels there and makes each the buddy of
  // its field.
  NameFieldsByTheirLabels(*this);
}

void TExportOptionsDlg::AddRow(const QString& Label, QWidget* Field) {
  Field->setParent(this);
  // Inserting at row 0 means that later calls land above earlier ones, so a caller adding several
  // rows adds the bottom one first.
  Form->insertRow(0, Label, Field);
  // Run again for the new row; fields named by the constructor are skipped.
  NameFieldsByTheirLabels(*this);
}

// Picks the size item from the stored numbers alone: 1280 x 720 selects Hd720 even if it was typed
// as a custom size, while 1600 x 900 selects Custom and fills the field with "1600x900".
void TExportOptionsDlg::LoadFromState() {
  const TExportSettings& e = State.Export;
  int item = Custom;
  // One zero side is enough to count as the window's size.
  if (e.WidthPx == 0 || e.HeightPx == 0) item = AsWindow;
  if (e.WidthPx == Hd720Size.WidthPx && e.HeightPx == Hd720Size.HeightPx) item = Hd720;
  if (e.WidthPx == Hd1080Size.WidthPx && e.HeightPx == Hd1080Size.HeightPx) item = Hd1080;
  SizeCombo->setCurrentIndex(item);
  CustomSizeEdit->setText(item == Custom ? QString("%1x%2").arg(e.WidthPx).arg(e.HeightPx)
                                         : QString());
  LineWidthBox->setValue(e.LineWidthPx);
  // Needed despite the signal connection: currentIndexChanged is not emitted when the index stays
  // the same, as with AsWindow, which is already current in a newly filled combo.
  ShowCustomField();
}

void TExportOptionsDlg::ShowCustomField() {
  CustomSizeEdit->setEnabled(SizeCombo->currentIndex() == Custom);
}

// Works out the size first and writes to State only once it is accepted, so a refused entry leaves
// the width, height and line width as they were.
void TExportOptionsDlg::OnOk() {
  // AsWindow has no case of its own and keeps this 0 x 0, which LoadFromState reads back as
  // AsWindow.
  TPresetSize size{0, 0};
  switch (SizeCombo->currentIndex()) {
    case Hd720:
      size = Hd720Size;
      break;
    case Hd1080:
      size = Hd1080Size;
      break;
    case Custom: {
      const auto typed = TCommandLine::PlotSizeOf(CustomSizeEdit->text().trimmed().toStdString());
      // Two separate checks: the text must parse as a size, and both sides must then fit the
      // limits. The first guards the dereference in the second.
      if (!typed || !TCommandLine::PlotSizeFits(typed->first, typed->second)) {
        ProblemLabel->setText(tr("The custom size must read width x height in pixels, e.g. "
                                 "1600x900, each side from %1 to %2.")
                                  .arg(TCommandLine::PlotSideMin)
                                  .arg(TCommandLine::PlotSideMax));
        ProblemLabel->show();
        CustomSizeEdit->setFocus();
        return;
      }
      size = TPresetSize{typed->first, typed->second};
      break;
    }
    default:
      break;
  }
  // Clears a message left by an earlier refused attempt.
  ProblemLabel->hide();
  State.Export.WidthPx = size.WidthPx;
  State.Export.HeightPx = size.HeightPx;
  State.Export.LineWidthPx = LineWidthBox->value();
  // Comes last, so that the settings are already stored when the dialog reports acceptance.
  accept();
}

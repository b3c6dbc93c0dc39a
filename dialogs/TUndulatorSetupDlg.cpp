// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUndulatorSetupDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AccessibleNames.h"
#include "NumberText.h"
#include "PaletteColour.h"
#include "SetupCombo.h"
#include "SpeedLimit.h"
#include "TGuideDlg.h"
#include "TTrajectorySetupDlg.h"
#include "TWindowPlacement.h"
#include "ValueText.h"

namespace {

constexpr int ClientWidth = 529;  // pixels
constexpr int ClientHeight = 535;
constexpr int DiagramHeight = 150;
// 12 pixels at 96 dpi, in points so that it grows with the desktop's font
// resolution.
constexpr double FontPoints = 9.0;
constexpr int ControlWidth = 96;
constexpr int ButtonWidth = 75;
// The eye of the observer in the diagram, pixels; its caption is centred
// this far above it, in the user's language.
constexpr int ObserverX = 489;
constexpr int ObserverY = 44;
constexpr int ObserverCaptionRise = 19;
// The symbol pictures' file, kept on their labels to ink them anew when the
// palette changes.
constexpr char SymbolFileProperty[] = "symbolFile";

// Unit factors between the combos and the stored values.
constexpr double EvPerMeV = 1e6;
constexpr double MPerCm = 0.01;
constexpr double TPerKg = 0.1;
constexpr double UmPerM = 1e6;

// Written-back combo values are rounded to eight significant digits first.
constexpr int WritePrecision = 8;
constexpr int EnergyDecimals = 2;
constexpr int CoupledDecimals = 6;  // beta, K and Bu
constexpr int GammaDecimals = 2;
constexpr int ScientificDecimals = 2;  // three significant digits

QString Picture(const char* name) {
  return QStringLiteral(":/undulator/undulator/") + QLatin1String(name);
}

// A value too large for its unit (only a typed absurdity gets there) is
// shown as a word, never as "INF": it cannot be mistaken for a number and,
// read back from a combo, is refused with a clear message.
QString Shown(double value, const std::string& formatted) {
  return std::isfinite(value) ? QString::fromStdString(formatted)
                              : QCoreApplication::translate("TUndulatorSetupDlg", "out of range");
}

QString Fixed(double value, int decimals) {
  return Shown(value, FormatFixed(value, WritePrecision, decimals));
}

QString Scientific(double value) {
  return Shown(value, FormatScientific(value, ScientificDecimals));
}

// A label for a derived value; ShowParameters writes its text.
QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  label->setMinimumWidth(ControlWidth);
  return label;
}

// A symbol or bracket: the picture's shape (its alpha) filled with `ink`,
// so that it reads on the window's colour whatever the desktop's palette.
QPixmap Inked(const QString& file, const QColor& ink) {
  QImage shape = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&shape);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shape.rect(), ink);
  painter.end();
  return QPixmap::fromImage(shape);
}

QLabel* PictureLabel(const char* file, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setProperty(SymbolFileProperty, Picture(file));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TUndulatorSetupDlg::TUndulatorSetupDlg(TProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      State(state) {
  setWindowTitle(tr("Undulator Parameter"));
  TWindowPlacement::Keep(this);
  setModal(true);
  QFont f = font();
  f.setFamilies({"MS UI Gothic", f.family()});
  f.setPointSizeF(FontPoints);
  setFont(f);
  BuildControls();
  NameFieldsByTheirLabels(*this);
  ShowParameters();
  InkSymbols();
  // The designed size, unless larger fonts or a translation need more; a
  // screen too small for it shrinks the dialog (TWindowPlacement), and the
  // groups scroll.
  const QSize whole = WholeSize().expandedTo(QSize(ClientWidth, ClientHeight));
  setMaximumSize(whole);
  setMinimumSize(layout()->minimumSize());
  resize(whole);

  ConnectChange(BetaCombo, &TUndulatorSetupDlg::OnBetaChanged);
  ConnectChange(EnergyCombo, &TUndulatorSetupDlg::OnEnergyChanged);
  ConnectChange(PeriodCombo, &TUndulatorSetupDlg::OnPeriodChanged);
  ConnectChange(KCombo, &TUndulatorSetupDlg::OnKChanged);
  ConnectChange(PeakFieldCombo, &TUndulatorSetupDlg::OnPeakFieldChanged);
  connect(OkButton, &QPushButton::clicked, this, &TUndulatorSetupDlg::OnOk);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpButton, &QPushButton::clicked, this, &TUndulatorSetupDlg::OnHelp);
}

void TUndulatorSetupDlg::OnHelp() {
  // The guide belongs to this dialog: a modal dialog leaves only its own
  // windows usable, so the main window's guide could not be scrolled.
  if (Guide == nullptr) Guide = new TGuideDlg(this);
  Guide->ShowSection(TGuideDlg::UndulatorSection);
  Guide->show();
  Guide->raise();
}

void TUndulatorSetupDlg::BuildControls() {
  // The diagram. Without a JPEG decoder the pixmap is null and the panel
  // simply stays black.
  // It keeps its drawn width, centred on a black band as wide as the dialog,
  // so that the observer's caption stays above the eye.
  auto* band = new QWidget(this);
  band->setObjectName("DiagramBand");
  band->setAttribute(Qt::WA_StyledBackground);
  band->setStyleSheet("#DiagramBand { background-color: black; }");
  auto* diagram = new QLabel(band);
  diagram->setObjectName("DiagramPanel");
  diagram->setFixedSize(ClientWidth, DiagramHeight);
  diagram->setAlignment(Qt::AlignCenter);
  diagram->setStyleSheet("background-color: black;");
  diagram->setPixmap(QPixmap(Picture("diagram.jpg")));
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(0, 0, 0, 0);
  bandLayout->addWidget(diagram, 0, Qt::AlignHCenter);
  auto* observer = new QLabel(tr("observer"), diagram);
  observer->setObjectName("ObserverCaption");
  observer->setStyleSheet("color: white; background: transparent;");
  observer->resize(observer->sizeHint());
  const int observerLeft =
      std::clamp(ObserverX - observer->width() / 2, 0, ClientWidth - observer->width());
  observer->move(observerLeft, ObserverY - ObserverCaptionRise - observer->height() / 2);

  // Each group: caption | symbol picture | control | bracket of a coupled
  // pair. A caption without a picture may use the picture's column too.
  auto addRow = [](QGridLayout* grid, int row, const QString& caption, const char* symbol,
                   QWidget* control) {
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    // The caption names the field for a screen reader, which otherwise reads
    // out the bare value ("0.95").
    label->setBuddy(control);
    control->setAccessibleName(caption);
    grid->addWidget(label, row, 0, 1, symbol ? 1 : 2);
    if (symbol) grid->addWidget(PictureLabel(symbol, parent), row, 1);
    grid->addWidget(control, row, 2);
  };
  // The texts come from the parameters (ShowParameters).
  auto combo = [](const char* name, const QStringList& items, QWidget* parent) {
    QComboBox* c = CreateSetupCombo(name, items, parent);
    c->setMinimumWidth(ControlWidth);
    return c;
  };
  auto bracket = [](QGridLayout* grid, int firstRow, const char* name) {
    QLabel* picture = PictureLabel("bracket.png", grid->parentWidget());
    picture->setObjectName(name);
    grid->addWidget(picture, firstRow, 3, 2, 1);
  };

  auto* electron = new QGroupBox(tr("Electron"), this);
  auto* eGrid = new QGridLayout(electron);
  eGrid->setColumnStretch(0, 1);
  BetaCombo = combo("BetaCombo", {"0.5", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"}, electron);
  EnergyCombo = combo("EnergyCombo",
                      {"0.1", "0.2", "0.3", "0.5", "0.8", "1", "1.5", "2", "5", "10"}, electron);
  LabelGamma = ValueLabel("LabelGamma", electron);
  addRow(eGrid, 0, tr("Electron Velocity/Light velocity"), "beta.png", BetaCombo);
  addRow(eGrid, 1, tr("Electron Kinetic Energy : E (MeV)"), nullptr, EnergyCombo);
  addRow(eGrid, 2, tr("Lorentz Factor"), "gamma.png", LabelGamma);
  bracket(eGrid, 0, "BracketBetaEnergy");

  auto* undulator = new QGroupBox(tr("Undulator"), this);
  auto* uGrid = new QGridLayout(undulator);
  uGrid->setColumnStretch(0, 1);
  const QStringList fieldItems = {"0.1", "0.2", "0.5", "1", "2", "5", "10"};
  PeriodCombo = combo("PeriodCombo", {"0.5", "1", "2", "5", "10", "20", "30"}, undulator);
  LabelLrad = ValueLabel("LabelLrad", undulator);
  PeriodCountCombo = combo("PeriodCountCombo", {"1", "2", "5", "10"}, undulator);
  KCombo = combo("KCombo", fieldItems, undulator);
  PeakFieldCombo = combo("PeakFieldCombo", fieldItems, undulator);
  LabelMaxAngle = ValueLabel("LabelMaxAngle", undulator);
  LabelAmplitude = ValueLabel("LabelAmplitude", undulator);
  addRow(uGrid, 0, tr("Undulator Period (cm)"), "lambda_u.png", PeriodCombo);
  addRow(uGrid, 1, tr("Radiation Wavelength (µm)"), "lambda_rad.png", LabelLrad);
  addRow(uGrid, 2, tr("Number of Periods : N"), nullptr, PeriodCountCombo);
  addRow(uGrid, 3, tr("K-Parameter"), nullptr, KCombo);
  addRow(uGrid, 4, tr("Peak Magnetic Field Strength : Bu (kG)"), nullptr, PeakFieldCombo);
  addRow(uGrid, 5, tr("Maximum Orbit Angle (rad)"), "phi.png", LabelMaxAngle);
  addRow(uGrid, 6, tr("Wiggle Height, crest to trough (m)"), "a.png", LabelAmplitude);
  bracket(uGrid, 3, "BracketKBu");

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  HelpButton = new QPushButton(tr("&Help"), this);
  HelpButton->setObjectName("HelpButton");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {OkButton, CancelButton, HelpButton}) {
    // At least the designed width, and never narrower than the caption.
    b->setMinimumWidth(std::max(ButtonWidth, b->minimumSizeHint().width()));
    buttons->addWidget(b);
  }
  buttons->addStretch(1);

  // The groups scroll when the screen is too low (or narrow) for them; the
  // buttons beside them stay in view.
  Groups = new QWidget(this);
  Groups->setObjectName("ParameterGroups");
  auto* groups = new QVBoxLayout(Groups);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->addWidget(electron);
  groups->addWidget(undulator);
  groups->addStretch(1);
  Scroller = new QScrollArea(this);
  Scroller->setObjectName("ParameterScroller");
  Scroller->setFrameShape(QFrame::NoFrame);
  Scroller->setWidgetResizable(true);
  Scroller->setWidget(Groups);
  // Tab goes through the fields, and the area scrolls to the focused one;
  // the area itself takes no focus.
  Scroller->setFocusPolicy(Qt::NoFocus);
  Scroller->viewport()->setAutoFillBackground(false);
  Groups->setAutoFillBackground(false);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(Scroller, 1);
  body->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band);
  layout->addLayout(body, 1);
}

QSize TUndulatorSetupDlg::WholeSize() {
  // The layout with the scroll area as large as the groups: what the dialog
  // needs to show everything without scrolling.
  Scroller->setMinimumSize(Groups->minimumSizeHint());
  layout()->activate();
  const QSize whole = layout()->minimumSize();
  Scroller->setMinimumSize(0, 0);
  layout()->activate();
  return whole;
}

void TUndulatorSetupDlg::InkSymbols() {
  const QPalette& colours = palette();
  const QColor symbol = colours.color(QPalette::WindowText);
  // The brackets keep their navy on a light window, light blue on a dark one.
  const QColor bracket = ReadableOn(colours, QColor(0, 0, 139), QColor(130, 170, 255));
  for (QLabel* label : findChildren<QLabel*>()) {
    const QString file = label->property(SymbolFileProperty).toString();
    if (file.isEmpty()) continue;
    label->setPixmap(Inked(file, file.endsWith("bracket.png") ? bracket : symbol));
  }
}

void TUndulatorSetupDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) InkSymbols();
}

void TUndulatorSetupDlg::ConnectChange(QComboBox* combo, void (TUndulatorSetupDlg::*handler)()) {
  // textEdited and activated come from the user only, never from setText or
  // setCurrentIndex, so a handler's write-back cannot start another handler.
  connect(combo->lineEdit(), &QLineEdit::textEdited, this, handler);
  connect(combo, &QComboBox::activated, this, handler);
}

void TUndulatorSetupDlg::ShowWarning(const QString& text) {
  QMessageBox::warning(this, windowTitle(), text);
}

bool TUndulatorSetupDlg::ReadAllCombos() {
  // Read into a copy: a refused text leaves every stored value as it was.
  TUndulatorParams und = State.Presets.Undulator;
  struct TRead {
    QComboBox* Combo;
    const char* Name;  // how the user knows the field, UTF-8, marked with QT_TR_NOOP
    double Factor;     // combo unit -> stored unit
    double* Target;
  };
  // message: "%1" is the field's name, "%2" the text typed.
  auto refuse = [this](const char* name, const QString& text, const QString& message) {
    ShowWarning(message.arg(tr(name), text));
    return false;
  };
  auto read = [&](const TRead& r) {
    const QString text = r.Combo->currentText();
    const std::optional<double> value = TypedToFloat(text.toStdString());
    if (!value) return refuse(r.Name, text, tr("%1: '%2' is not a valid floating point value."));
    const double stored = *value * r.Factor;
    if (!std::isfinite(stored)) {
      ShowWarning(tr("%1: '%2' is too large.").arg(tr(r.Name), text));
      return false;
    }
    *r.Target = stored;
    return true;
  };

  // The speed must lie within the speed rule (SpeedLimit.h): a refused
  // speed keeps the stored one, which goes back into the combo.
  const double previousBeta = und.Beta;
  if (!read({BetaCombo, QT_TR_NOOP("Electron velocity β"), 1.0, &und.Beta})) return false;
  if (!WithinSpeedLimit(und.Beta)) {
    const QString typed = BetaCombo->currentText().trimmed();
    WriteCombo(BetaCombo, previousBeta, CoupledDecimals);
    ShowWarning(TTrajectorySetupDlg::SpeedRefusalText(tr("Electron velocity β"), typed) + "\n" +
                tr("The speed stays %1.").arg(BetaCombo->currentText()));
    return false;
  }
  if (!read({EnergyCombo, QT_TR_NOOP("Electron kinetic energy E (MeV)"), EvPerMeV, &und.Energy}))
    return false;
  // The period in cm is a length in metres over the scale unit's metres:
  // the path is drawn in model units.
  const double unitM = State.ScaleUnit.MetresPerUnit;
  if (!read(
          {PeriodCombo, QT_TR_NOOP("Undulator period λu (cm)"), MPerCm / unitM, &und.PeriodLength}))
    return false;
  if (!read({KCombo, QT_TR_NOOP("K parameter"), 1.0, &und.K})) return false;
  const QString periods = PeriodCountCombo->currentText();
  const std::optional<int32_t> n = TextToInt(periods.toStdString());
  if (!n) {
    return refuse(QT_TR_NOOP("Number of periods N"), periods,
                  tr("%1: '%2' is not a valid integer value."));
  }
  und.PeriodCount = *n;
  if (!read({PeakFieldCombo, QT_TR_NOOP("Peak magnetic field Bu (kG)"), TPerKg, &und.PeakField}))
    return false;
  State.Presets.Undulator = und;
  return true;
}

void TUndulatorSetupDlg::ShowDerivedValues() {
  const TUndulatorParams& und = State.Presets.Undulator;
  LabelGamma->setText(Fixed(und.Gamma, GammaDecimals));
  LabelLrad->setText(Scientific(und.RadiationWavelength * UmPerM));
  LabelMaxAngle->setText(Scientific(und.MaxAngle));
  LabelAmplitude->setText(Scientific(State.ScaleUnit.LengthM(und.Amplitude)));
}

void TUndulatorSetupDlg::WriteCombo(QComboBox* combo, double value, int decimals) {
  WriteComboText(combo, Fixed(value, decimals));
}

void TUndulatorSetupDlg::WriteComboText(QComboBox* combo, const QString& text) {
  const QSignalBlocker quiet(combo);
  const QSignalBlocker quietEdit(combo->lineEdit());
  SetComboText(combo, text);
}

void TUndulatorSetupDlg::ShowParameters() {
  const TUndulatorParams& und = State.Presets.Undulator;
  // Six significant digits, without trailing zeros: "0.95", "20", "0.49853".
  const auto text = [](double value) { return QString::fromStdString(ValueText(value)); };
  WriteComboText(BetaCombo, text(und.Beta));
  WriteComboText(EnergyCombo, text(und.Energy / EvPerMeV));
  WriteComboText(PeriodCombo, text(State.ScaleUnit.LengthM(und.PeriodLength) / MPerCm));
  WriteComboText(PeriodCountCombo, QString::number(und.PeriodCount));
  WriteComboText(KCombo, text(und.K));
  WriteComboText(PeakFieldCombo, text(und.PeakField / TPerKg));
  ShowDerivedValues();
}

void TUndulatorSetupDlg::ApplyChange(TUndulatorChange (*compute)(TUndulatorParams&, double)) {
  const TUndulatorParams before = State.Presets.Undulator;
  if (!ReadAllCombos()) return;
  const TUndulatorChange change = compute(State.Presets.Undulator, State.ScaleUnit.MetresPerUnit);
  // A speed outside the speed rule (SpeedLimit.h), typed or from the energy:
  // refused with every value as before, the combo that asked for it too.
  if (change.SpeedRefused) {
    const QString speed = QString::fromStdString(ExactValueText(change.RefusedBeta));
    State.Presets.Undulator = before;
    if (compute == &UndulatorEnergyChanged) {
      WriteCombo(EnergyCombo, before.Energy / EvPerMeV, EnergyDecimals);
      ShowWarning(
          TTrajectorySetupDlg::SpeedRefusalText(tr("Electron kinetic energy E (MeV)"), speed) +
          "\n" +
          tr("The energy must be at most %1 MeV; it stays %2.")
              .arg(QString::fromStdString(ValueText(MaxElectronEnergyMeV())),
                   EnergyCombo->currentText()));
    } else {
      WriteCombo(BetaCombo, before.Beta, CoupledDecimals);
      ShowWarning(TTrajectorySetupDlg::SpeedRefusalText(tr("Electron velocity β"), speed) + "\n" +
                  tr("The speed stays %1.").arg(BetaCombo->currentText()));
    }
    return;
  }
  if (!change.Status) {
    ShowWarning(QString::fromStdString(change.Status.Message()));
    return;
  }
  switch (change.Changed) {
    case TUndulatorChange::Energy:
      WriteCombo(EnergyCombo, change.Value, EnergyDecimals);
      break;
    case TUndulatorChange::Beta:
      WriteCombo(BetaCombo, change.Value, CoupledDecimals);
      break;
    case TUndulatorChange::K:
      WriteCombo(KCombo, change.Value, CoupledDecimals);
      break;
    case TUndulatorChange::PeakField:
      WriteCombo(PeakFieldCombo, change.Value, CoupledDecimals);
      break;
    case TUndulatorChange::None:
      break;
  }
  ShowDerivedValues();
}

void TUndulatorSetupDlg::OnBetaChanged() {
  ApplyChange(&UndulatorBetaChanged);
}

void TUndulatorSetupDlg::OnEnergyChanged() {
  ApplyChange(&UndulatorEnergyChanged);
}

void TUndulatorSetupDlg::OnPeriodChanged() {
  ApplyChange(&UndulatorPeriodChanged);
}

void TUndulatorSetupDlg::OnKChanged() {
  ApplyChange(&UndulatorKChanged);
}

void TUndulatorSetupDlg::OnPeakFieldChanged() {
  ApplyChange(&UndulatorPeakFieldChanged);
}

void TUndulatorSetupDlg::OnOk() {
  // A text that does not convert keeps the dialog open with the warning, and
  // nothing is stored. Nothing is recomputed; the amplitude is the one the
  // last change handler derived.
  if (!ReadAllCombos()) return;
  accept();
}

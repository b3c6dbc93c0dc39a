// SPDX-License-Identifier: GPL-3.0-or-later
//
// The undulator parameter dialog, driven as a user drives it. Expected numbers
// were worked out by hand from the undulator relations (E in eV, lengths in m,
// Bu in T): gamma = 1/sqrt(1 - beta^2), E = (gamma - 1) 511000,
// beta = sqrt(1 - 1/gamma^2), K = 93.3729 Bu lambda_u,
// lambda_rad = 0.5 lambda_u / gamma^2 (K^2 / 2 + 1), phi = K / gamma,
// a = lambda_u / pi asinh(tan phi) (the height of the planar undulator's
// orbit, crest to trough).

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "TProgramState.h"
#include "TUndulatorSetupDlg.h"
#include "TrajectoryDialogDriver.h"

using namespace trajectory_driver;

namespace {

// The real dialog; only its warnings are collected instead of shown in boxes.
class TRecordingUndulatorDlg : public TUndulatorSetupDlg {
 public:
  using TUndulatorSetupDlg::TUndulatorSetupDlg;
  QStringList Warnings;

 protected:
  void ShowWarning(const QString& text) override { Warnings << text; }
};

const char* const ValueLabels[] = {"LabelGamma", "LabelLrad", "LabelMaxAngle", "LabelAmplitude"};
const char* const Combos[] = {"BetaCombo",        "EnergyCombo", "PeriodCombo",
                              "PeriodCountCombo", "KCombo",      "PeakFieldCombo"};

QString LabelText(const QWidget& dlg, const char* name) {
  auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QString("<no %1>").arg(name);
}

// The text of a combo or a value label, by object name.
QString TextOf(const QWidget& dlg, const QString& name) {
  if (auto* combo = dlg.findChild<QComboBox*>(name)) return combo->currentText();
  return LabelText(dlg, name.toLatin1().constData());
}

// The undulator quantities, in a fixed order, for whole-state comparisons.
using Field = double TUndulatorParams::*;
const std::vector<Field> Quantities = {
    &TUndulatorParams::Beta,
    &TUndulatorParams::Gamma,
    &TUndulatorParams::Energy,
    &TUndulatorParams::PeriodLength,
    &TUndulatorParams::K,
    &TUndulatorParams::PeakField,
    &TUndulatorParams::RadiationWavelength,
    &TUndulatorParams::MaxAngle,
    &TUndulatorParams::Amplitude,
};

std::vector<double> Snapshot(const TProgramState& state) {
  std::vector<double> values;
  for (Field f : Quantities) values.push_back(state.Presets.Undulator.*f);
  values.push_back(state.Presets.Undulator.PeriodCount);
  return values;
}

QStringList AllTexts(const QWidget& dlg) {
  QStringList texts;
  for (const char* name : Combos) texts << TextOf(dlg, name);
  for (const char* name : ValueLabels) texts << LabelText(dlg, name);
  return texts;
}

// The parameters behind the start-up texts of the dialog (beta 0.95, E 0.66 MeV,
// lambda_u 20 cm, N 5, K 1, Bu 0.54 kG, gamma 10.0, lambda_rad 1.45E04 um,
// phi 3.11E-01, a 9.91E-3), which did not agree with each other: the handler
// tests start from them, as the worked examples start from them.
// The dialog shows whatever the parameters hold (the program starts from
// agreeing ones, see formDescription).
void SetWorkedExampleTexts(TUndulatorParams& sim) {
  sim.Beta = 0.95;
  sim.Energy = 660000.0;
  sim.PeriodLength = 0.2;
  sim.PeriodCount = 5;
  sim.K = 1.0;
  sim.PeakField = 0.054;
  sim.Gamma = 10.0;
  sim.RadiationWavelength = 0.0145;
  sim.MaxAngle = 0.311;
  sim.Amplitude = 0.00991;
}

// Distinct values that no combo text produces, so that every store shows.
void SetSentinels(TUndulatorParams& sim) {
  sim.Beta = 0.25;
  sim.Gamma = 9.0;
  sim.Energy = 7.0;
  sim.PeriodLength = 0.35;
  sim.K = 3.5;
  sim.PeakField = 0.75;
  sim.RadiationWavelength = 8.0;
  sim.MaxAngle = 6.0;
  sim.Amplitude = 0.5;
  sim.PeriodCount = 17;
}

// Neither the state nor any text the user sees holds a nan or an inf.
void VerifyAllFinite(const TProgramState& state, const QWidget& dlg) {
  for (Field f : Quantities) QVERIFY(std::isfinite(state.Presets.Undulator.*f));
  for (const QString& text : AllTexts(dlg)) {
    QVERIFY2(!text.contains("nan", Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains("inf", Qt::CaseInsensitive), qPrintable(text));
  }
}

// One user action: "type", "paste" or "choose" a text in a combo.
struct TAction {
  QString Verb;
  QString Combo;
  QString Text;
};

void Perform(const QWidget& dlg, const TAction& a) {
  QComboBox* combo = dlg.findChild<QComboBox*>(a.Combo);
  QVERIFY2(combo, qPrintable(a.Combo));
  if (a.Verb == "choose") {
    QVERIFY2(Choose(combo, a.Text), qPrintable(a.Text));
  } else if (a.Verb == "paste") {
    Paste(combo, a.Text);
    QCOMPARE(combo->currentText(), a.Text);
  } else {
    Type(combo, a.Text);
  }
}

}  // namespace

Q_DECLARE_METATYPE(TAction)

class UndulatorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void diagramDecodesFromResources();
  void picturesLoad_data();
  void picturesLoad();
  void formDescription();
  void symbolsReadOnTheWindowColour_data();
  void symbolsReadOnTheWindowColour();
  void combosStartWithTheirItemsAndTexts_data();
  void combosStartWithTheirItemsAndTexts();
  void changeDerivesCoupledQuantities_data();
  void changeDerivesCoupledQuantities();
  void okWithoutEditsStoresTheComboValues();
  void periodCountTakesEffectOnlyOnOk();
  void textsAndValuesPersistAfterCancel();
  void unconvertibleTextWarnsAndStoresNothing_data();
  void unconvertibleTextWarnsAndStoresNothing();
  void undefinedFormulaWarnsAndKeepsEarlierResults_data();
  void undefinedFormulaWarnsAndKeepsEarlierResults();
  void speedsAboveTheLimitAreRefused_data();
  void speedsAboveTheLimitAreRefused();
  void okWarnsInABoxAndStaysOpen();
  void helpOpensTheGuideAtTheUndulator();
  void captionsNameTheQuantitiesAndTheirUnits();
};

void UndulatorDialogTest::diagramDecodesFromResources() {
  const QString path = ":/undulator/undulator/diagram.jpg";
  QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
  const QImage image(path);
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), QSize(529, 150));

  // The panel across the top of the dialog shows it at its full size.
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  auto* panel = dlg.findChild<QLabel*>("DiagramPanel");
  QVERIFY(panel);
  QCOMPARE(panel->pixmap().size(), QSize(529, 150));
  QCOMPARE(panel->geometry(), QRect(0, 0, 529, 150));
}

void UndulatorDialogTest::picturesLoad_data() {
  QTest::addColumn<QString>("file");
  for (const char* f : {"beta.png", "gamma.png", "lambda_u.png", "lambda_rad.png", "phi.png",
                        "a.png", "bracket.png"}) {
    QTest::newRow(f) << QString(f);
  }
}

void UndulatorDialogTest::picturesLoad() {
  QFETCH(QString, file);
  const QImage image(":/undulator/undulator/" + file);
  QVERIFY(!image.isNull());
  QVERIFY(image.width() >= 8 && image.height() >= 8);
}

void UndulatorDialogTest::formDescription() {
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  QCOMPARE(dlg.windowTitle(), QString("Undulator Parameter"));
  QCOMPARE(dlg.size(), QSize(529, 535));
  // Never larger than what it shows; smaller only on a screen too small.
  QCOMPARE(dlg.maximumSize(), dlg.size());
  QVERIFY(dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The start-up values agree with each other: gamma, lambda_rad,
  // phi = K / gamma and the drawn wiggle a follow from beta, lambda_u and a.
  QCOMPARE(LabelText(dlg, "LabelGamma"), QString("3.20"));
  QCOMPARE(LabelText(dlg, "LabelLrad"), QString("1.10E+04"));
  QCOMPARE(LabelText(dlg, "LabelMaxAngle"), QString("1.55E-01"));
  QCOMPARE(LabelText(dlg, "LabelAmplitude"), QString("9.91E-03"));

  // Six symbol pictures, two brackets and the diagram.
  int pictures = 0;
  for (QLabel* l : dlg.findChildren<QLabel*>()) pictures += l->pixmap().isNull() ? 0 : 1;
  QCOMPARE(pictures, 9);

  auto* ok = dlg.findChild<QPushButton*>("OkButton");
  auto* cancel = dlg.findChild<QPushButton*>("CancelButton");
  auto* help = dlg.findChild<QPushButton*>("HelpButton");
  QVERIFY(ok && cancel && help);
  QCOMPARE(ok->text(), QString("OK"));
  QCOMPARE(cancel->text(), QString("Cancel"));
  QCOMPARE(help->text(), QString("&Help"));
  QVERIFY(ok->isDefault());
  // Buttons on the right, below the diagram; the controls top to bottom.
  QVERIFY(ok->x() > Combo(dlg, "BetaCombo")->mapTo(&dlg, QPoint(0, 0)).x());
  QVERIFY(ok->y() >= 150);
  int previousY = 150;
  for (const char* name :
       {"BetaCombo", "EnergyCombo", "LabelGamma", "PeriodCombo", "LabelLrad", "PeriodCountCombo",
        "KCombo", "PeakFieldCombo", "LabelMaxAngle", "LabelAmplitude"}) {
    auto* w = dlg.findChild<QWidget*>(name);
    QVERIFY2(w, name);
    const int y = w->mapTo(&dlg, QPoint(0, 0)).y();
    QVERIFY2(y > previousY, name);
    QVERIFY2(w->mapTo(&dlg, QPoint(0, w->height())).y() <= dlg.height(), name);
    previousY = y;
  }

  // Each bracket stands beside the pair it couples, centred between them.
  for (const auto& [name, upper, lower] :
       {std::tuple{"BracketBetaEnergy", "BetaCombo", "EnergyCombo"},
        std::tuple{"BracketKBu", "KCombo", "PeakFieldCombo"}}) {
    auto* bracket = dlg.findChild<QLabel*>(name);
    QVERIFY2(bracket, name);
    const auto centreY = [&](const QWidget* w) { return w->mapTo(&dlg, w->rect().center()).y(); };
    const int between = (centreY(Combo(dlg, upper)) + centreY(Combo(dlg, lower))) / 2;
    QVERIFY2(std::abs(centreY(bracket) - between) <= 3, name);
    QVERIFY(bracket->mapTo(&dlg, QPoint(0, 0)).x() >
            Combo(dlg, upper)->mapTo(&dlg, QPoint(0, 0)).x());
  }

  // No caption is cut off.
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    if (l->pixmap().isNull()) QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
  }
}

void UndulatorDialogTest::symbolsReadOnTheWindowColour_data() {
  QTest::addColumn<QColor>("window");
  QTest::addColumn<QColor>("text");
  QTest::newRow("light desktop") << QColor(240, 240, 240) << QColor(0, 0, 0);
  QTest::newRow("dark desktop") << QColor(35, 35, 38) << QColor(230, 230, 230);
  QTest::newRow("black desktop") << QColor(0, 0, 0) << QColor(255, 255, 255);
}

// The symbols (beta, gamma, lambda, phi, a) and the brackets stand out from
// the window behind them on a light and on a dark desktop palette, whichever
// is set after the dialog was made.
void UndulatorDialogTest::symbolsReadOnTheWindowColour() {
  QFETCH(QColor, window);
  QFETCH(QColor, text);
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QPalette colours = dlg.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Window, window);
    colours.setColor(group, QPalette::WindowText, text);
    colours.setColor(group, QPalette::Base, window);
    colours.setColor(group, QPalette::Text, text);
  }
  dlg.setPalette(colours);
  const QImage shot = dlg.grab().toImage();
  int symbols = 0;
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    if (l->pixmap().isNull() || l->objectName() == "DiagramPanel") continue;
    ++symbols;
    const QRect area(l->mapTo(&dlg, QPoint(0, 0)), l->size());
    const QImage picture = shot.copy(area);
    // The background is the colour of the picture's corner, the ink the
    // pixel furthest from it in lightness.
    const int ground = QColor(picture.pixel(0, 0)).lightness();
    int contrast = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        contrast = std::max(contrast, std::abs(QColor(picture.pixel(x, y)).lightness() - ground));
      }
    }
    QVERIFY2(std::abs(ground - window.lightness()) < 30, qPrintable(l->objectName()));
    QVERIFY2(contrast > 120, qPrintable(QString("%1 at %2,%3: contrast %4")
                                            .arg(l->objectName())
                                            .arg(area.x())
                                            .arg(area.y())
                                            .arg(contrast)));
  }
  QCOMPARE(symbols, 8);  // six symbols and two brackets
}

void UndulatorDialogTest::combosStartWithTheirItemsAndTexts_data() {
  QTest::addColumn<QString>("combo");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QString>("text");
  const QStringList field = {"0.1", "0.2", "0.5", "1", "2", "5", "10"};
  QTest::newRow("beta") << "BetaCombo"
                        << QStringList{"0.5", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"}
                        << "0.95";
  QTest::newRow("energy") << "EnergyCombo" << QStringList{"0.1", "0.2", "0.3", "0.5", "0.8",
                                                          "1",   "1.5", "2",   "5",   "10"}
                          << "1.12551";
  QTest::newRow("period") << "PeriodCombo" << QStringList{"0.5", "1", "2", "5", "10", "20", "30"}
                          << "20";
  QTest::newRow("count") << "PeriodCountCombo" << QStringList{"1", "2", "5", "10"} << "5";
  QTest::newRow("K") << "KCombo" << field << "0.496529";
  QTest::newRow("field") << "PeakFieldCombo" << field << "0.265885";
}

void UndulatorDialogTest::combosStartWithTheirItemsAndTexts() {
  QFETCH(QString, combo);
  QFETCH(QStringList, items);
  QFETCH(QString, text);
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  QComboBox* c = dlg.findChild<QComboBox*>(combo);
  QVERIFY(c);
  QVERIFY(c->isEditable());
  QStringList list;
  for (int i = 0; i < c->count(); ++i) list << c->itemText(i);
  QCOMPARE(list, items);
  QCOMPARE(c->currentText(), text);
}

// One user change from the start-up texts of the dialog (beta 0.95, E 0.66 MeV,
// lambda_u 20 cm, N 5, K 1, Bu 0.54 kG). The stored values are compared exactly (to
// rounding): had a write-back run the coupled combo's handler, the value
// would have been recomputed from the rounded text and would differ.
void UndulatorDialogTest::changeDerivesCoupledQuantities_data() {
  QTest::addColumn<TAction>("action");
  QTest::addColumn<QList<double>>("stored");  // in the order of Quantities
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("texts");

  const QStringList all = {"BetaCombo",  "EnergyCombo", "KCombo",        "PeakFieldCombo",
                           "LabelGamma", "LabelLrad",   "LabelMaxAngle", "LabelAmplitude"};
  QTest::newRow("choose beta 0.95")
      << TAction{"choose", "BetaCombo", "0.95"}
      << QList<double>{0.95,
                       3.202563076101742,
                       1125509.7318879901,
                       0.2,
                       1.0,
                       0.054,
                       0.014625000000000008,
                       0.31224989991991997,
                       0.020209574577799715}
      << all
      << QStringList{"0.95", "1.13", "1", "0.54", "3.20", "1.46E+04", "3.12E-01", "2.02E-02"};
  QTest::newRow("choose energy 1 MeV")
      << TAction{"choose", "EnergyCombo", "1"} << QList<double>{0.9410790627586202,
                                                                2.9569471624266144,
                                                                1000000.0,
                                                                0.2,
                                                                1.0,
                                                                0.054,
                                                                0.017155529645603546,
                                                                0.3381866313699537,
                                                                0.021952159539084703}
      << all
      << QStringList{"0.941079", "1", "1", "0.54", "2.96", "1.72E+04", "3.38E-01", "2.20E-02"};
  QTest::newRow("choose K 1 keeps the period")
      << TAction{"choose", "KCombo", "1"}
      << QList<double>{0.95,
                       2.2915851272015653,
                       660000.0,
                       0.2,
                       1.0,
                       0.05354872773577772,
                       0.02856401609928525,
                       0.43637916310845437,
                       0.028706905930524006}
      << all
      << QStringList{"0.95", "0.66", "1", "0.535487", "2.29", "2.86E+04", "4.36E-01", "2.87E-02"};
  // A decimal comma gives the same period.
  for (const char* period : {"10", "10,0"}) {
    QTest::addRow("type period %s cm keeps the field", period)
        << TAction{"type", "PeriodCombo", period}
        << QList<double>{0.95,
                         2.2915851272015653,
                         660000.0,
                         0.1,
                         0.50421366,
                         0.054,
                         0.010731650404598685,
                         0.22002833497865076,
                         0.007060924379947597}
        << all << QStringList{"0.95", "0.66",     "0.504214", "0.54",
                              "2.29", "1.07E+04", "2.20E-01", "7.06E-03"};
  }
  QTest::newRow("choose field 1 kG")
      << TAction{"choose", "PeakFieldCombo", "1"}
      << QList<double>{0.95,
                       2.2915851272015653,
                       660000.0,
                       0.2,
                       1.867458,
                       0.1,
                       0.052247388094638296,
                       0.8149197591801881,
                       0.058808285597075335}
      << all
      << QStringList{"0.95", "0.66", "1.867458", "1", "2.29", "5.22E+04", "8.15E-01", "5.88E-02"};
}

void UndulatorDialogTest::changeDerivesCoupledQuantities() {
  QFETCH(TAction, action);
  QFETCH(QList<double>, stored);
  QFETCH(QStringList, names);
  QFETCH(QStringList, texts);

  TProgramState state;
  SetWorkedExampleTexts(state.Presets.Undulator);
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  Perform(dlg, action);
  QCOMPARE(dlg.Warnings, QStringList());
  for (size_t i = 0; i < Quantities.size(); ++i) {
    QCOMPARE(state.Presets.Undulator.*Quantities[i], stored[static_cast<int>(i)]);
  }
  for (int i = 0; i < names.size(); ++i) QCOMPARE(TextOf(dlg, names[i]), texts[i]);
  QCOMPARE(state.Presets.Undulator.PeriodCount, 5);
  QVERIFY(dlg.isVisible());
}

void UndulatorDialogTest::okWithoutEditsStoresTheComboValues() {
  TProgramState state;
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  Click(dlg, "OkButton");
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QVERIFY(!dlg.isVisible());
  QCOMPARE(dlg.Warnings, QStringList());
  // The start-up values as the combos show them (six digits), and the rest
  // as they were: they still agree, and the path draws the start-up wiggle.
  const TUndulatorParams& sim = state.Presets.Undulator;
  const TUndulatorParams startUp;
  QCOMPARE(sim.Beta, 0.95);
  QCOMPARE(sim.Energy, 1125510.0);
  QCOMPARE(sim.PeriodLength, 0.2);
  QCOMPARE(sim.K, 0.496529);
  QCOMPARE(sim.PeriodCount, 5);
  QCOMPARE(sim.PeakField, 0.0265885);
  QVERIFY(std::fabs(sim.K - startUp.K) < 1e-6);
  QVERIFY(std::fabs(sim.Energy - startUp.Energy) < 1.0);
  QCOMPARE(sim.Amplitude, 0.00991);
  QCOMPARE(sim.Gamma, startUp.Gamma);
  QCOMPARE(sim.MaxAngle, startUp.MaxAngle);
}

void UndulatorDialogTest::periodCountTakesEffectOnlyOnOk() {
  TProgramState state;
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  const std::vector<double> before = Snapshot(state);
  const QStringList textsBefore = AllTexts(dlg);
  Perform(dlg, {"type", "PeriodCountCombo", "12"});
  Perform(dlg, {"choose", "PeriodCountCombo", "10"});
  QVERIFY(Snapshot(state) == before);
  QStringList expected = textsBefore;
  expected[3] = "10";  // PeriodCountCombo itself
  QCOMPARE(AllTexts(dlg), expected);

  Click(dlg, "OkButton");
  QCOMPARE(state.Presets.Undulator.PeriodCount, 10);
  QCOMPARE(dlg.Warnings, QStringList());
}

// Values a change handler stored stay stored after Cancel, and the texts are
// there again at the next showing (there is no show handler).
void UndulatorDialogTest::textsAndValuesPersistAfterCancel() {
  TProgramState state;
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  Perform(dlg, {"choose", "EnergyCombo", "1"});
  const QStringList texts = AllTexts(dlg);
  Click(dlg, "CancelButton");
  QCOMPARE(dlg.result(), int(QDialog::Rejected));
  QCOMPARE(state.Presets.Undulator.Energy, 1e6);
  QCOMPARE(state.Presets.Undulator.Beta, 0.9410790627586202);

  state.Presets.Undulator.Beta = 0.5;
  dlg.show();
  QCOMPARE(AllTexts(dlg), texts);
  QCOMPARE(TextOf(dlg, "BetaCombo"), QString("0.941079"));
}

// A text that does not convert stops the handler: nothing is stored, not
// even the combos read before it, nothing is derived, and the warning names
// the field and the text.
void UndulatorDialogTest::unconvertibleTextWarnsAndStoresNothing_data() {
  QTest::addColumn<QList<TAction>>("actions");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("quoted");

  QTest::newRow("letters in K") << QList<TAction>{{"type", "KCombo", "abc"}} << "K parameter"
                                << "'abc' is not a valid floating point value";
  QTest::newRow("unit typed as energy")
      << QList<TAction>{{"type", "EnergyCombo", "MeV"}} << "Electron kinetic energy E (MeV)"
      << "'MeV' is not a valid floating point value";
  QTest::newRow("fraction in N, then beta chosen")
      << QList<TAction>{{"type", "PeriodCountCombo", "5.5"}, {"choose", "BetaCombo", "0.9"}}
      << "Number of periods N"
      << "'5.5' is not a valid integer value";
  // Typed key by key: every prefix is refused too, so nothing is stored.
  QTest::newRow("two commas in the field")
      << QList<TAction>{{"type", "PeakFieldCombo", ",,5"}} << "Peak magnetic field Bu (kG)"
      << "',,5' is not a valid floating point value";
  QTest::newRow("emptied beta") << QList<TAction>{{"type", "BetaCombo", ""}} << "Electron velocity"
                                << "'' is not a valid floating point value";
  QTest::newRow("energy beyond doubles")
      << QList<TAction>{{"paste", "EnergyCombo", "1e305"}} << "Electron kinetic energy E (MeV)"
      << "'1e305' is too large";
}

void UndulatorDialogTest::unconvertibleTextWarnsAndStoresNothing() {
  QFETCH(QList<TAction>, actions);
  QFETCH(QString, field);
  QFETCH(QString, quoted);

  TProgramState state;
  SetWorkedExampleTexts(state.Presets.Undulator);
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  SetSentinels(state.Presets.Undulator);
  const TProgramState sentinels = state;
  const QStringList labelsBefore = AllTexts(dlg).mid(6);
  for (const TAction& a : actions) Perform(dlg, a);

  QVERIFY(!dlg.Warnings.isEmpty());
  QVERIFY2(dlg.Warnings.last().contains(field), qPrintable(dlg.Warnings.last()));
  QVERIFY2(dlg.Warnings.last().contains(quoted), qPrintable(dlg.Warnings.last()));
  QVERIFY(dlg.isVisible());

  // Nothing read is stored.
  const TUndulatorParams& sim = state.Presets.Undulator;
  const TUndulatorParams& old = sentinels.Presets.Undulator;
  QCOMPARE(sim.Beta, old.Beta);
  QCOMPARE(sim.Energy, old.Energy);
  QCOMPARE(sim.PeriodLength, old.PeriodLength);
  QCOMPARE(sim.K, old.K);
  QCOMPARE(sim.PeriodCount, old.PeriodCount);
  QCOMPARE(sim.PeakField, old.PeakField);
  // Nothing derived, nothing shown.
  QCOMPARE(sim.Gamma, old.Gamma);
  QCOMPARE(sim.RadiationWavelength, old.RadiationWavelength);
  QCOMPARE(sim.MaxAngle, old.MaxAngle);
  QCOMPARE(sim.Amplitude, old.Amplitude);
  QCOMPARE(AllTexts(dlg).mid(6), labelsBefore);
  VerifyAllFinite(state, dlg);
}

// A value outside a formula's domain: the warning says which and why, the
// quantities computed before stay, nothing undefined is stored or shown, and
// the dialog goes on working.
void UndulatorDialogTest::undefinedFormulaWarnsAndKeepsEarlierResults_data() {
  QTest::addColumn<QList<TAction>>("actions");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<QStringList>("names");  // texts that must not have changed
  QTest::addColumn<QStringList>("texts");

  QTest::newRow("negative energy")
      << QList<TAction>{{"type", "EnergyCombo", "-1"}} << "energy must be 0 MeV or more"
      << QStringList{"BetaCombo", "LabelGamma"} << QStringList{"0.95", "10.00"};
  QTest::newRow("period beyond reason") << QList<TAction>{{"paste", "PeriodCombo", "1e305"}}
                                        << "radiation wavelength cannot be computed"
                                        << QStringList{"KCombo", "LabelLrad", "LabelAmplitude"}
                                        << QStringList{"1", "1.45E+04", "9.91E-03"};
  QTest::newRow("zero period, then K")
      << QList<TAction>{{"type", "PeriodCombo", "0"}, {"choose", "KCombo", "2"}}
      << "period must be greater than 0" << QStringList{"PeakFieldCombo", "KCombo", "LabelLrad"}
      << QStringList{"0.54", "2", "0.00E+00"};
  // K / gamma = 10 / 2.29: no orbit of 90 degrees or more runs along the axis.
  QTest::newRow("K beyond 90 degrees")
      << QList<TAction>{{"choose", "KCombo", "10"}} << "less than 90 degrees"
      << QStringList{"PeakFieldCombo", "LabelMaxAngle", "LabelAmplitude"}
      << QStringList{"0.54", "3.11E-01", "9.91E-03"};
}

void UndulatorDialogTest::undefinedFormulaWarnsAndKeepsEarlierResults() {
  QFETCH(QList<TAction>, actions);
  QFETCH(QString, reason);
  QFETCH(QStringList, names);
  QFETCH(QStringList, texts);

  TProgramState state;
  SetWorkedExampleTexts(state.Presets.Undulator);
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  for (const TAction& a : actions) Perform(dlg, a);

  QVERIFY(!dlg.Warnings.isEmpty());
  QVERIFY2(dlg.Warnings.last().contains(reason), qPrintable(dlg.Warnings.last()));
  for (int i = 0; i < names.size(); ++i) QCOMPARE(TextOf(dlg, names[i]), texts[i]);
  VerifyAllFinite(state, dlg);

  // Still usable: once good values replace the bad one, changes work again
  // (K 1 before beta 0.5, whose gamma of 1.15 would take a K of 2 or 10 past
  // 90 degrees).
  Perform(dlg, {"choose", "PeriodCombo", "20"});
  Perform(dlg, {"choose", "KCombo", "1"});
  Perform(dlg, {"choose", "BetaCombo", "0.5"});
  dlg.Warnings.clear();
  Perform(dlg, {"choose", "KCombo", "1"});
  QCOMPARE(dlg.Warnings, QStringList());
  QCOMPARE(TextOf(dlg, "PeakFieldCombo"), QString("0.535487"));
  // beta 0.5 wrote E back as "0.08" MeV, from which the period change takes
  // gamma: 80000 / 511000 + 1.
  QCOMPARE(LabelText(dlg, "LabelGamma"), QString("1.16"));
  VerifyAllFinite(state, dlg);
}

// The speed rule: a speed above 0.9999, typed or implied by the energy, is
// refused before anything is stored: the speed that was stored stays and goes
// back into the combo, nothing derived changes, and OK keeps it too. Speeds
// up to the limit are taken.
void UndulatorDialogTest::speedsAboveTheLimitAreRefused_data() {
  QTest::addColumn<QList<TAction>>("actions");
  QTest::addColumn<QString>("reason");  // empty: accepted
  QTest::addColumn<double>("beta");     // stored afterwards
  QTest::addColumn<QString>("betaText");

  const QString rule = "the speed must lie between 0 and 0.9999 of the wave speed";
  QTest::newRow("beta just below the limit")
      << QList<TAction>{{"paste", "BetaCombo", "0.99989"}} << "" << 0.99989 << "0.99989";
  QTest::newRow("beta at the limit")
      << QList<TAction>{{"paste", "BetaCombo", "0.9999"}} << "" << 0.9999 << "0.9999";
  QTest::newRow("beta just above the limit")
      << QList<TAction>{{"paste", "BetaCombo", "0.99991"}}
      << "Electron velocity β: " + rule + " (got 0.99991)" << 0.95 << "0.950000";
  QTest::newRow("beta just above the limit, decimal comma")
      << QList<TAction>{{"paste", "BetaCombo", "0,99991"}}
      << "Electron velocity β: " + rule + " (got 0,99991)" << 0.95 << "0.950000";
  QTest::newRow("beta at the limit, decimal comma")
      << QList<TAction>{{"paste", "BetaCombo", "0,9999"}} << "" << 0.9999 << "0,9999";
  QTest::newRow("beta below 0") << QList<TAction>{{"paste", "BetaCombo", "-0.5"}}
                                << rule + " (got -0.5)" << 0.95 << "0.950000";
  QTest::newRow("beta 1 typed") << QList<TAction>{{"type", "BetaCombo", "1"}} << rule + " (got 1)"
                                << 0.95 << "0.950000";
  QTest::newRow("beta 1.5 after a good change")
      << QList<TAction>{{"choose", "BetaCombo", "0.8"}, {"paste", "BetaCombo", "1.5"}}
      << rule + " (got 1.5)" << 0.8 << "0.800000";
  // 35.623 MeV is the largest energy within the limit (gamma 70.71).
  QTest::newRow("energy just below the limit")
      << QList<TAction>{{"choose", "BetaCombo", "0.9"}, {"paste", "EnergyCombo", "35.6"}} << ""
      << 0.9998998722361652 << "0.999900";
  QTest::newRow("energy at the limit")
      << QList<TAction>{{"choose", "BetaCombo", "0.9"}, {"paste", "EnergyCombo", "35.623"}} << ""
      << 0.9998999996685423 << "0.999900";
  QTest::newRow("energy just above the limit")
      << QList<TAction>{{"choose", "BetaCombo", "0.9"}, {"paste", "EnergyCombo", "35.7"}}
      << "Electron kinetic energy E (MeV): " + rule + " (got 0.99990042452" << 0.9 << "0.9";
  QTest::newRow("energy whose beta rounds to 1")
      << QList<TAction>{{"choose", "BetaCombo", "0.9"}, {"paste", "EnergyCombo", "1e9"}}
      << "The energy must be at most 35.623 MeV; it stays 0.66." << 0.9 << "0.9";
}

void UndulatorDialogTest::speedsAboveTheLimitAreRefused() {
  QFETCH(QList<TAction>, actions);
  QFETCH(QString, reason);
  QFETCH(double, beta);
  QFETCH(QString, betaText);

  TProgramState state;
  state.Presets.Undulator.Beta = 0.95;  // what the combo shows at first
  TRecordingUndulatorDlg dlg(state);
  dlg.show();
  for (const TAction& a : actions.mid(0, actions.size() - 1)) Perform(dlg, a);
  dlg.Warnings.clear();
  const std::vector<double> before = Snapshot(state);
  const QStringList textsBefore = AllTexts(dlg);
  const TAction& last = actions.last();
  QComboBox* combo = Combo(dlg, last.Combo.toLatin1().constData());
  if (last.Verb == "paste") {
    Paste(combo, last.Text);
  } else {
    Type(combo, last.Text);
  }

  if (reason.isEmpty()) {
    QCOMPARE(dlg.Warnings, QStringList());
    QVERIFY(std::fabs(state.Presets.Undulator.Beta - beta) < 1e-13);
    QCOMPARE(TextOf(dlg, "BetaCombo"), betaText);
    Click(dlg, "OkButton");
    QCOMPARE(dlg.Warnings, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(state.Presets.Undulator.Beta <= 0.9999);
    return;
  }
  QCOMPARE(dlg.Warnings.size(), 1);
  QVERIFY2(dlg.Warnings[0].contains(reason), qPrintable(dlg.Warnings[0]));
  QCOMPARE(state.Presets.Undulator.Beta, beta);
  QCOMPARE(TextOf(dlg, "BetaCombo"), betaText);
  QVERIFY(Snapshot(state) == before);
  QCOMPARE(AllTexts(dlg).mid(2), textsBefore.mid(2));  // lambda_u .. a unchanged
  QVERIFY(dlg.isVisible());

  // OK with a speed above the limit set behind the handlers' back: refused
  // as well, like any refused text: the dialog stays open and nothing is
  // stored.
  dlg.Warnings.clear();
  Combo(dlg, "BetaCombo")->setEditText("0.99995");
  Click(dlg, "OkButton");
  QCOMPARE(dlg.Warnings.size(), 1);
  QVERIFY2(dlg.Warnings[0].contains("(got 0.99995)"), qPrintable(dlg.Warnings[0]));
  QVERIFY(dlg.isVisible());
  QCOMPARE(state.Presets.Undulator.Beta, beta);
  QVERIFY(Snapshot(state) == before);
}

// Through the real warning box: OK with a text that does not convert tells
// the user and leaves the dialog open; nothing is stored.
void UndulatorDialogTest::okWarnsInABoxAndStaysOpen() {
  TProgramState state;
  SetWorkedExampleTexts(state.Presets.Undulator);
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  Type(Combo(dlg, "BetaCombo"), "0.9");
  Type(Combo(dlg, "PeriodCountCombo"), "five");  // no handler on N: no box yet
  SetSentinels(state.Presets.Undulator);

  QString shown;
  QTimer closer;
  closer.setInterval(0);
  connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->done(QMessageBox::Ok);
    }
  });
  closer.start();
  Click(dlg, "OkButton");
  closer.stop();

  QVERIFY2(shown.contains("'five' is not a valid integer value"), qPrintable(shown));
  QVERIFY(dlg.isVisible());
  const TUndulatorParams& sim = state.Presets.Undulator;
  QCOMPARE(sim.Beta, 0.25);
  QCOMPARE(sim.PeriodCount, 17);
  QCOMPARE(sim.PeakField, 0.75);

  // Corrected with a decimal comma in two fields, OK stores every value.
  Type(Combo(dlg, "PeriodCountCombo"), "4");
  Type(Combo(dlg, "PeakFieldCombo"), "0,5");
  Type(Combo(dlg, "EnergyCombo"), "1,5");
  Click(dlg, "OkButton");
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QVERIFY(!dlg.isVisible());
  QCOMPARE(sim.PeriodCount, 4);
  QCOMPARE(sim.PeakField, 0.05);  // tesla
  QCOMPARE(sim.Energy, 1.5e6);    // eV
}

// Help opens the guide beside the modal dialog, at the undulator section.
void UndulatorDialogTest::helpOpensTheGuideAtTheUndulator() {
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.setModal(true);
  dlg.show();
  const std::vector<double> before = Snapshot(state);
  QTest::mouseClick(dlg.findChild<QPushButton*>("HelpButton"), Qt::LeftButton);
  auto* guide = dlg.findChild<QDialog*>("GuideDlg");
  QVERIFY(guide);
  QVERIFY(guide->isVisible());
  auto* text = guide->findChild<QTextBrowser*>("GuideText");
  QVERIFY(text);
  QVERIFY(text->toPlainText().contains("The undulator calculator"));
  QVERIFY(text->toPlainText().contains("K = 93.37"));
  // Scrolled down to the section (near the end, so as far as the text
  // goes): its heading is in view.
  QVERIFY(text->verticalScrollBar()->value() > 0);
  const QTextCursor heading = text->document()->find("The undulator calculator");
  QVERIFY(!heading.isNull());
  const int headingY = text->cursorRect(heading).top();
  QVERIFY2(headingY >= -2 && headingY < text->viewport()->height() - 20,
           qPrintable(QString::number(headingY)));
  QVERIFY(dlg.isVisible());
  QVERIFY(Snapshot(state) == before);
}

// The captions say what each quantity is and in which unit it is shown.
void UndulatorDialogTest::captionsNameTheQuantitiesAndTheirUnits() {
  TProgramState state;
  TUndulatorSetupDlg dlg(state);
  dlg.show();
  QStringList captions;
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    if (l->pixmap().isNull()) captions << l->text();
  }
  for (const char* caption :
       {"Electron Kinetic Energy : E (MeV)", "Lorentz Factor", "Undulator Period (cm)",
        "Radiation Wavelength (\u00b5m)", "Number of Periods : N", "Maximum Orbit Angle (rad)",
        "Wiggle Height, crest to trough (m)", "observer"}) {
    QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
  }
  // The observer's caption stands above the eye in the diagram, whole.
  auto* observer = dlg.findChild<QLabel*>("ObserverCaption");
  QVERIFY(observer);
  auto* diagram = dlg.findChild<QLabel*>("DiagramPanel");
  QVERIFY(diagram->rect().contains(observer->geometry()));
  QVERIFY(observer->geometry().center().x() > 440);
  QVERIFY(observer->geometry().bottom() < 44);
}

QTEST_MAIN(UndulatorDialogTest)
#include "UndulatorDialogTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Scale Unit dialog driven through its controls: a length typed with a
// point or a comma, a unit chosen, OK or Cancel, and the state read back.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FindChild.h"
#include "TProgramState.h"
#include "TScaleUnitDlg.h"

namespace {

// Replaces the length as a user would, key by key, so that whatever the dialog does while text is
// edited happens here too, and then picks the unit by its visible text. An unknown unit makes
// findText return -1, which clears the selection and fails the check below. A failing QVERIFY
// normally leaves only this helper; the calling test runs on, though it is recorded as failed.
void Type(QDialog& dialog, const QString& text, const QString& unit) {
  auto* edit = Find<QLineEdit>(dialog, "LengthEdit");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  auto* units = Find<QComboBox>(dialog, "UnitCombo");
  units->setCurrentIndex(units->findText(unit));
  QVERIFY(units->currentText() == unit);
}

}  // namespace

class ScaleUnitDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheScaleInItsNaturalUnit_data();
  void ShowsTheScaleInItsNaturalUnit();
  void Ok_data();
  void Ok();
  void CancelStoresNothing();
};

// In these rows the unit is the largest one that keeps the number at 1 or above: 0.025 m is shown
// as 2.5 cm, not as 25 mm or 0.025 m.
void ScaleUnitDialogTest::ShowsTheScaleInItsNaturalUnit_data() {
  QTest::addColumn<double>("metres");
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("unit");
  QTest::newRow("default") << 1.0 << "1"
                           << "m";
  QTest::newRow("centimetres") << 0.025 << "2.5"
                               << "cm";
  QTest::newRow("micrometres") << 3e-6 << "3"
                               << "µm";
  QTest::newRow("kilometres") << 1500.0 << "1.5"
                              << "km";
  QTest::newRow("below the smallest") << 1e-15 << "1"
                                      << "fm";
}

void ScaleUnitDialogTest::ShowsTheScaleInItsNaturalUnit() {
  QFETCH(double, metres);
  QFETCH(QString, number);
  QFETCH(QString, unit);
  TProgramState state;
  // Set before the dialog is built and opened, so that the controls can take their first contents
  // from it.
  state.ScaleUnit.MetresPerUnit = metres;
  TScaleUnitDlg dialog(state);
  QCOMPARE(dialog.windowTitle(), QString("Scale Unit"));
  dialog.open();
  QCOMPARE(Find<QLineEdit>(dialog, "LengthEdit")->text(), number);
  QCOMPARE(Find<QComboBox>(dialog, "UnitCombo")->currentText(), unit);
  dialog.reject();
}

void ScaleUnitDialogTest::Ok_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<double>("expected");  // metres in the state afterwards
  QTest::addColumn<QString>("refusal");  // part of the message; empty when accepted

  QTest::newRow("point") << "2.5"
                         << "cm" << 0.025 << "";
  QTest::newRow("comma") << "2,5"
                         << "cm" << 0.025 << "";
  // 1000 nm is 1000 * 1e-9 = 1e-6 m; the blanks around the number are ignored.
  QTest::newRow("blanks and exponent") << " 1e3 "
                                       << "nm" << 1e-6 << "";
  QTest::newRow("kilometres") << "0,5"
                              << "km" << 500.0 << "";
  QTest::newRow("smallest") << "1"
                            << "fm" << 1e-15 << "";
  // Refused: the dialog stays open and the state keeps 1 m.
  QTest::newRow("letters") << "abc"
                           << "m" << 1.0 << "'abc' is not a number";
  // A comma is a decimal separator and does not group thousands, so a comma and a point together
  // are refused and not read as 1000.5.
  QTest::newRow("two separators") << "1,000.5"
                                  << "m" << 1.0 << "'1,000.5' is not a number";
  QTest::newRow("empty") << ""
                         << "m" << 1.0 << "'' is not a number";
  QTest::newRow("zero") << "0"
                        << "mm" << 1.0 << "0 mm is out of range";
  QTest::newRow("negative") << "-2"
                            << "m" << 1.0 << "-2 m is out of range";
  // The message repeats the text as typed, comma included, so the expected part says 0,1 and not
  // 0.1.
  QTest::newRow("too small") << "0,1"
                             << "fm" << 1.0 << "0,1 fm is out of range";
  QTest::newRow("too large") << "2e9"
                             << "km" << 1.0 << "2e9 km is out of range";
}

void ScaleUnitDialogTest::Ok() {
  QFETCH(QString, typed);
  QFETCH(QString, unit);
  QFETCH(double, expected);
  QFETCH(QString, refusal);
  TProgramState state;
  TScaleUnitDlg dialog(state);
  dialog.open();
  Type(dialog, typed, unit);
  QTest::mouseClick(Find<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
  // Checked for both outcomes: the converted length after an accepted entry, the starting 1 m
  // after a refused one.
  QCOMPARE(state.ScaleUnit.MetresPerUnit, expected);
  if (refusal.isEmpty()) {
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.Refusal().isEmpty());
  } else {
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.Refusal().contains(refusal), qPrintable(dialog.Refusal()));
    // Mended and confirmed, the same showing accepts.
    Type(dialog, "2", "mm");
    QTest::mouseClick(Find<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
    // 2 mm is 0.002 m, so the earlier refusal has left nothing behind that blocks a valid entry.
    QCOMPARE(state.ScaleUnit.MetresPerUnit, 0.002);
    QVERIFY(!dialog.isVisible());
  }
}

void ScaleUnitDialogTest::CancelStoresNothing() {
  TProgramState state;
  TScaleUnitDlg dialog(state);
  dialog.open();
  // Light needs 0.07 / 299792458 s, about 233.495 ps, for this length, which rounds to the 233
  // looked for in the label.
  Type(dialog, "7", "cm");
  // What it means shows while typing: light crosses 7 cm in 233.5 ps.
  QVERIFY2(Find<QLabel>(dialog, "MeaningLabel")->text().contains("233 ps"),
           qPrintable(Find<QLabel>(dialog, "MeaningLabel")->text()));
  QTest::mouseClick(Find<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
  QCOMPARE(state.ScaleUnit.MetresPerUnit, 1.0);
  dialog.open();
  // Opening the dialog again fills the controls from the state, so the abandoned 7 cm is gone
  // although the dialog object is the same.
  QCOMPARE(Find<QLineEdit>(dialog, "LengthEdit")->text(), QString("1"));
  QCOMPARE(Find<QComboBox>(dialog, "UnitCombo")->currentText(), QString("m"));
}

QTEST_MAIN(ScaleUnitDialogTest)
#include "ScaleUnitDialogTest.moc"

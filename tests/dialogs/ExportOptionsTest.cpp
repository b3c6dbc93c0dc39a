// SPDX-License-Identifier: GPL-3.0-or-later
//
// The export options dialog driven through its controls: a size chosen or
// typed, a line width set, OK pressed, and the program state read back.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "TExportOptionsDlg.h"
#include "TProgramState.h"

// Checks that the export options dialog stores its choices in the program state only when all of
// them are valid. Each case builds a fresh state and dialog, and PressOk shows the dialog, runs
// the caller's lambda on its controls and clicks OK. The state is then compared with the expected
// size and line width, or with its defaults after a refusal.
class ExportOptionsTest : public QObject {
  Q_OBJECT

  // Shows the dialog, lets Setup fill in its controls, presses OK; true when
  // the dialog accepted.
  template <typename TSetup>
  static bool PressOk(TExportOptionsDlg& Dialog, TSetup Setup) {
    Dialog.show();
    Setup();
    // click() runs the connected slots before it returns, so the result can be read straight away.
    Dialog.findChild<QDialogButtonBox*>("Buttons")->button(QDialogButtonBox::Ok)->click();
    // A dialog that has not been finished has the result 0, the same as Rejected, so a refused OK
    // returns false here.
    return Dialog.result() == QDialog::Accepted && !Dialog.isVisible();
  }

 private slots:
  void sizesAndLineWidthReachTheState() {
    struct Case {
      int Item;
      QString Typed;
      double LineWidthPx;
      int WidthPx;
      int HeightPx;
    };
    // The custom row shows that blanks around the size and a capital X are accepted. The window's
    // own size is stored as 0 by 0.
    const QList<Case> cases{
        {TExportOptionsDlg::Hd1080, "", 2.5, 1920, 1080},
        {TExportOptionsDlg::Hd720, "", 1.0, 1280, 720},
        {TExportOptionsDlg::Custom, " 1600X900 ", 4.0, 1600, 900},
        {TExportOptionsDlg::AsWindow, "", 0.5, 0, 0},
    };
    for (const Case& c : cases) {
      TProgramState state;
      // Since an untouched size is 0, starting from 333 makes the last case prove that 0 was
      // really written.
      state.Export.WidthPx = 333;  // a custom size shown when the dialog opens
      state.Export.HeightPx = 222;
      TExportOptionsDlg dialog(state);
      QCOMPARE(dialog.findChild<QLineEdit*>("CustomSizeEdit")->text(), QString("333x222"));
      QVERIFY(PressOk(dialog, [&] {
        dialog.findChild<QComboBox*>("SizeCombo")->setCurrentIndex(c.Item);
        if (!c.Typed.isEmpty()) dialog.findChild<QLineEdit*>("CustomSizeEdit")->setText(c.Typed);
        dialog.findChild<QDoubleSpinBox*>("LineWidthBox")->setValue(c.LineWidthPx);
      }));
      QCOMPARE(state.Export.WidthPx, c.WidthPx);
      QCOMPARE(state.Export.HeightPx, c.HeightPx);
      QCOMPARE(state.Export.LineWidthPx, c.LineWidthPx);
    }
  }

  void aBadCustomSizeIsNamedAndNothingIsStored() {
    // In turn: a wrong separator, a width below 16, a height above 8192, no text at all, and a
    // separator without numbers.
    for (const QString typed : {"800by600", "8x600", "1600x9000", "", "x"}) {
      TProgramState state;
      TExportOptionsDlg dialog(state);
      QVERIFY(!PressOk(dialog, [&] {
        dialog.findChild<QComboBox*>("SizeCombo")->setCurrentIndex(TExportOptionsDlg::Custom);
        dialog.findChild<QLineEdit*>("CustomSizeEdit")->setText(typed);
        dialog.findChild<QDoubleSpinBox*>("LineWidthBox")->setValue(3.0);
      }));
      QVERIFY(dialog.isVisible());
      const auto* problem = dialog.findChild<QLabel*>("ProblemLabel");
      // isVisible() is true only if the parents are shown too, so this check relies on the dialog
      // still being open.
      QVERIFY(problem->isVisible());
      QVERIFY2(problem->text().contains("width x height") && problem->text().contains("16 to 8192"),
               qPrintable(problem->text()));
      QCOMPARE(state.Export.WidthPx, 0);
      // The line width of 3 was acceptable by itself, yet it is dropped with the bad size: OK
      // stores everything or nothing.
      QCOMPARE(state.Export.LineWidthPx, TExportSettings::LineWidthDefaultPx);
    }
  }
};

QTEST_MAIN(ExportOptionsTest)
#include "ExportOptionsTest.moc"

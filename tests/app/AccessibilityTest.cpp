// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader announces: every control of every window and dialog
// that takes the focus or acts has a name, in English and in German, and the
// plot says what it shows.
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "AccessibleNames.h"
#include "AccessibleWalk.h"
#include "ProgramWindows.h"
#include "TUiLanguage.h"
#include "TestWindow.h"

class AccessibilityTest : public QObject {
  Q_OBJECT

  TTestWindow Window;

 private slots:
  void cleanup() {
    Window.Form.reset();
    TUiLanguage::Install({});
  }

  void EveryControlHasAName_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
  }
  void EveryControlHasAName() {
    QFETCH(QString, language);
    if (!language.isEmpty()) QCOMPARE(TUiLanguage::Install({language}), language);
    QVERIFY(Window.Open(QSize(900, 700)));
    std::vector<std::unique_ptr<QWidget>> owned;
    const std::vector<QWidget*> windows = ProgramWindows(*Window.Form, owned);
    QVERIFY(windows.size() >= 15);
    QStringList unnamed;
    int controls = 0;
    for (QWidget* w : windows) {
      const bool wasVisible = w->isVisible();
      w->show();
      const TAccessibleWalk walk = WalkAccessibleTree(*w);
      controls += walk.Controls;
      unnamed << walk.Unnamed;
      if (!wasVisible) w->hide();
    }
    // A walk that found no controls would pass without looking.
    QVERIFY2(controls > 80, qPrintable(QString::number(controls)));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
  }

  void IconButtonsAreNamedInTheWindowsLanguage() {
    QCOMPARE(TUiLanguage::Install({"de"}), QString("de"));
    QVERIFY(Window.Open(QSize(900, 700)));
    QAccessibleInterface* run = QAccessible::queryAccessibleInterface(Window.Form->RunButton);
    QCOMPARE(run->text(QAccessible::Name), QString("Simulation starten"));
  }

  void ThePlotSaysWhatItShows() {
    QVERIFY(Window.Open(QSize(900, 700)));
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(Window.Form->FieldChart);
    QVERIFY(!plot->text(QAccessible::Name).isEmpty());
    QVERIFY(plot->text(QAccessible::Description).contains("field lines"));
    QVERIFY(plot->state().focusable);
  }

  // The fault the walk must find: a field whose only announcement is its
  // value (the combo box and the text box inside it), and a picture-only
  // button; and the mend: a label naming the field.
  void TheWalkFindsAnUnnamedControl() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    combo->addItem("0.95");
    auto* button = new QToolButton(&dialog);
    layout->addWidget(combo);
    layout->addWidget(button);
    dialog.show();
    TAccessibleWalk walk = WalkAccessibleTree(dialog);
    QCOMPARE(walk.Unnamed.size(), 3);
    auto* label = new QLabel("&Speed:", &dialog);
    label->setBuddy(combo);
    layout->addWidget(label);
    button->setAccessibleName("Run");
    NameFieldsByTheirLabels(dialog);
    QCOMPARE(combo->accessibleName(), QString("Speed"));
    QCOMPARE(combo->lineEdit()->accessibleName(), QString("Speed"));
    walk = WalkAccessibleTree(dialog);
    QVERIFY2(walk.Unnamed.isEmpty(), qPrintable(walk.Unnamed.join("\n")));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window in the languages it is translated into: the start-up's choice
// of language, and the captions a German, French or Spanish user reads.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include "TDesktopIdentity.h"
#include "TMainWindow.h"
#include "TUiLanguage.h"
#include "TestWindow.h"

namespace {

// The contexts a widget's texts are translated in: its class and the classes
// it derives from (the trajectory dialogs' buttons come from their base).
QStringList Contexts(const QObject& owner) {
  QStringList contexts;
  for (const QMetaObject* m = owner.metaObject(); m != nullptr; m = m->superClass()) {
    contexts << m->className();
  }
  return contexts;
}

}  // namespace

class TranslatedWindowTest : public QObject {
  Q_OBJECT

  TTestWindow Window;

  QString Readout(const char* name) const { return Window.Form->findChild<QLabel*>(name)->text(); }

 private slots:
  void cleanup() {
    Window.Form.reset();
    TUiLanguage::Install({});
  }

  void HasTheThreeLanguages() {
    QStringList languages = TUiLanguage::Available();
    languages.sort();
    QCOMPARE(languages, QStringList({"de", "es", "fr"}));
  }

  void TakesTheFirstPreferredLanguageItHas_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de"
                            << "&Datei";
    QTest::newRow("French, Canada") << QStringList{"fr-CA"} << "fr"
                                    << "&Fichier";
    QTest::newRow("Italian, then Spanish") << QStringList{"it-IT", "es-ES"} << "es"
                                           << "&Archivo";
    // English is the sources' language: preferred to German, it wins.
    QTest::newRow("English, then German") << QStringList{"en-GB", "de-DE"} << ""
                                          << "&File";
    QTest::newRow("C locale") << QStringList{"C"} << ""
                              << "&File";
    QTest::newRow("nothing") << QStringList{} << ""
                             << "&File";
  }
  void TakesTheFirstPreferredLanguageItHas() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    // A language installed before is replaced, not stacked.
    TUiLanguage::Install({"fr"});
    QCOMPARE(TUiLanguage::Install(preferred), language);
    QCOMPARE(QCoreApplication::translate("TMainMenu", "&File"), fileMenu);
  }

  void GermanWindow() {
    QCOMPARE(TUiLanguage::Install({"de-DE"}), QString("de"));
    QVERIFY(Window.Open(QSize(1000, 700)));
    TMainWindow& form = *Window.Form;
    QCOMPARE(form.Menu->FileMenu->title(), QString("&Datei"));
    QCOMPARE(form.Menu->Setup->title(), QString("&Einstellungen"));
    QCOMPARE(form.Menu->HelpMenu->title(), QString("&Hilfe"));
    QCOMPARE(form.Menu->FieldLinesAction->text(), QString("Elektrische Feldlinien zeichnen"));
    QCOMPARE(form.Menu->WavefrontsAction->text(), QString("Wellenfronten zeichnen"));
    // Items that open a dialog keep their dots.
    QCOMPARE(form.Menu->ExportImageAction->text(), QString("Bild exportieren..."));
    QCOMPARE(form.findChild<QDialog*>("PhysicalModelDlg")->windowTitle(),
             QString("Physikalisches Modell"));
    // The status bar in German words, its numbers with the decimal point.
    form.OnReset();
    QCOMPARE(Readout("TimeReadout"), QString("t 0 Zeitschritte = 0.00 Lichtlaufzeiten"));
    QCOMPARE(Readout("ModelReadout"), QString("Maus, Modell 200 x 40"));
    QCOMPARE(Readout("ZoomReadout"), QString("Zoom x 1.00"));
  }

  // Qt's own texts (standard buttons, key names in the menus) come in the
  // same language, so the guide's key names match what the menus show.
  void QtTextsInTheSameLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("es") << "es"
                        << "Cancelar";
  }
  void QtTextsInTheSameLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QCOMPARE(TUiLanguage::Install({language}), language);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_P),
                                 QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::Key_Space)};
    const char* const guideNames[] = {"Ctrl+P", "Ctrl+Q", "Space"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(QCoreApplication::translate("TGuideDlg", guideNames[i]),
               keys[i].toString(QKeySequence::NativeText));
    }
    const QString both =
        QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText) + ", " +
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E).toString(QKeySequence::NativeText);
    QCOMPARE(QCoreApplication::translate("TGuideDlg", "Ctrl+E, Ctrl+Shift+E"), both);
  }

  // The physics sentences say in every language that steady lines crowd
  // towards the plane across the motion, not forward.
  void ThePhysicsIsRightInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("plane");
    QTest::newRow("de") << "de"
                        << "Ebene quer zu";
    QTest::newRow("fr") << "fr"
                        << "plan perpendiculaire";
    QTest::newRow("es") << "es"
                        << "plano perpendicular";
  }
  void ThePhysicsIsRightInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, plane);
    QCOMPARE(TUiLanguage::Install({language}), language);
    QVERIFY(Window.Open(QSize(1000, 700)));
    auto* line = Window.Form->findChild<QLabel*>("LightAberrationText");
    QVERIFY(line);
    QVERIFY2(line->text().contains(plane), qPrintable(line->text()));
    Window.Form->Menu->GuideAction->trigger();
    auto* guide = Window.Form->findChild<QTextBrowser*>("GuideText");
    QVERIFY(guide);
    const QString text = guide->toPlainText();
    QVERIFY2(text.count(plane) >= 2, qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("(\u03b3\u22121)")));
  }

  // A caption added without marking it for translation is shown in English
  // in every language; this finds it among the menu items, window titles,
  // buttons, group boxes and tooltips of the window and its dialogs.
  void EveryCaptionIsInTheTranslation() {
    QTranslator german;
    QVERIFY(german.load("emitrax_de", ":/i18n"));
    QVERIFY(Window.Open(QSize(1000, 700)));
    TMainWindow& form = *Window.Form;
    QStringList missing;
    int checked = 0;
    const auto check = [&](const QStringList& contexts, const QString& text) {
      // Numbers, "+" and "-" are not words.
      if (!text.contains(QRegularExpression("[A-Za-z]{2}"))) return;
      ++checked;
      for (const QString& context : contexts) {
        if (!german.translate(context.toUtf8(), text.toUtf8()).isEmpty()) return;
      }
      missing << contexts.first() + ": " + text;
    };
    for (const QAction* item : form.menuBar()->findChildren<QAction*>()) {
      check({"TMainMenu"}, item->text());
    }
    for (const QWidget* window : form.findChildren<QWidget*>()) {
      if (window->isWindow() && qobject_cast<const QMenu*>(window) == nullptr) {
        check(Contexts(*window), window->windowTitle());
      }
    }
    // A control's texts belong to the window (dialog) it is in.
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      check(Contexts(*button->window()), button->text());
    }
    for (const QGroupBox* group : form.findChildren<QGroupBox*>()) {
      check(Contexts(*group->window()), group->title());
    }
    for (const QAbstractButton* button : form.centralWidget()->findChildren<QAbstractButton*>()) {
      check(Contexts(form), button->toolTip());
    }
    QVERIFY2(missing.isEmpty(), qPrintable("not translated: " + missing.join("; ")));
    qInfo() << checked << "captions checked";
    // Menus, the dialogs' buttons and titles: far more than a handful.
    QVERIFY(checked > 80);
  }

  // Fixed-size dialogs leave a longer translation no more room: a one-line
  // label, check box or radio button narrower than its text cuts it off.
  void NoCaptionIsCutOff_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
    QTest::newRow("es") << "es";
  }
  void NoCaptionIsCutOff() {
    QFETCH(QString, language);
    QCOMPARE(TUiLanguage::Install({language}), language);
    QVERIFY(Window.Open(QSize(1000, 700)));
    QStringList cut;
    for (QWidget* window : Window.Form->findChildren<QWidget*>()) {
      if (!window->isWindow() || qobject_cast<QMenu*>(window) != nullptr) continue;
      // Shown once, so that layouts and unplaced controls take their sizes.
      window->show();
      QCoreApplication::processEvents();
      window->hide();
      for (const QWidget* control : window->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
          if (!label->wordWrap()) text = label->text();
        } else if (qobject_cast<const QCheckBox*>(control) != nullptr ||
                   qobject_cast<const QRadioButton*>(control) != nullptr) {
          text = static_cast<const QAbstractButton*>(control)->text();
        }
        if (text.isEmpty() || control->window() != window) continue;
        if (control->sizeHint().width() > control->width()) {
          cut << QString("%1: \"%2\" needs %3 px, has %4")
                     .arg(window->metaObject()->className(), text)
                     .arg(control->sizeHint().width())
                     .arg(control->width());
        }
      }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
  }

  // Without the start-up's call the window keeps the source texts, as the
  // other window tests expect.
  // The desktop entry, the metainfo and the set-up type are translated from
  // the same files (the build writes them in); each text in each language.
  void TheDesktopEntryTextsAreTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es"}) QTest::newRow(language) << language;
  }
  void TheDesktopEntryTextsAreTranslated() {
    QFETCH(QString, language);
    TUiLanguage::Install({language});
    const QStringList texts = TDesktopIdentity::EntryTexts();
    QVERIFY(texts.size() > 10);
    for (const QString& english : texts) {
      const QString translated =
          QCoreApplication::translate("DesktopEntry", english.toUtf8().constData());
      QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(english));
      // A desktop entry's list ends in a semicolon in every language.
      QCOMPARE(translated.endsWith(';'), english.endsWith(';'));
    }
  }

  void EnglishAgainWithoutATranslation() {
    TUiLanguage::Install({"de"});
    TUiLanguage::Install({});
    QVERIFY(Window.Open(QSize(1000, 700)));
    QCOMPARE(Window.Form->Menu->FileMenu->title(), QString("&File"));
    QCOMPARE(Window.Form->Menu->ExportImageAction->text(), QString("Export Image..."));
  }
};

QTEST_MAIN(TranslatedWindowTest)
#include "TranslatedWindowTest.moc"

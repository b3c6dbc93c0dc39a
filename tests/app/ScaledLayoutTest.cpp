// SPDX-License-Identifier: GPL-3.0-or-later
//
// Large fonts and high scales: every window and dialog, in English, German,
// French and Spanish, shows its texts whole and stays on the screen. The
// suite runs this at 144 dpi and again at scale 2 (see CMakeLists.txt); at
// 96 dpi it checks the same.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QtTest>
#include <cstdlib>

#include "ProgramWindows.h"
#include "TMotionAnnouncer.h"
#include "TStatusReadouts.h"
#include "TUiLanguage.h"
#include "TUndulatorSetupDlg.h"
#include "TestWindow.h"

namespace {

QString Name(const QWidget* w) {
  return QString("%1 '%2'").arg(w->metaObject()->className(), w->objectName());
}

// Texts of `window` that do not fit the room they were given.
QStringList CutTexts(QWidget& window) {
  QStringList cut;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->window() != &window) continue;
    // A widget that gives up its room on purpose (the status bar's sentence,
    // whose whole text is its accessible name) is not cut off.
    if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
    QString text;
    QSize need;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
      if (text.isEmpty()) continue;
      need = label->wordWrap()
                 ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                 : label->sizeHint();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text = button->text();
      if (text.isEmpty()) continue;
      need = button->minimumSizeHint();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      text = group->title();
      need = QSize(group->minimumSizeHint().width(), 0);
    } else {
      continue;
    }
    if (w->width() < need.width() || w->height() < need.height()) {
      cut << QString("%1: %2 '%3' is %4x%5, needs %6x%7")
                 .arg(Name(&window), Name(w), text)
                 .arg(w->width())
                 .arg(w->height())
                 .arg(need.width())
                 .arg(need.height());
    }
  }
  return cut;
}

}  // namespace

class ScaledLayoutTest : public QObject {
  Q_OBJECT

  TTestWindow Window;

 private slots:
  void cleanup() {
    Window.Form.reset();
    TUiLanguage::Install({});
  }

  void EveryTextFitsAndEveryWindowIsOnTheScreen_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "fr", "es"}) QTest::newRow(language) << language;
  }
  void EveryTextFitsAndEveryWindowIsOnTheScreen() {
    QFETCH(QString, language);
    if (!language.isEmpty()) QCOMPARE(TUiLanguage::Install({language}), language);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window as large as the screen leaves room for its frame.
    QVERIFY(Window.Open(screen.size() - QSize(40, 60)));
    std::vector<std::unique_ptr<QWidget>> owned;
    QStringList faults;
    for (QWidget* w : ProgramWindows(*Window.Form, owned)) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      QTest::qWait(20);  // the placement's second fit, once the frame is known
      if (!screen.contains(w->frameGeometry())) {
        faults << QString("%1 at %2,%3 %4x%5 is beyond the screen %6x%7")
                      .arg(Name(w))
                      .arg(w->frameGeometry().x())
                      .arg(w->frameGeometry().y())
                      .arg(w->frameGeometry().width())
                      .arg(w->frameGeometry().height())
                      .arg(screen.width())
                      .arg(screen.height());
      }
      faults << CutTexts(*w);
      if (w != Window.Form.get()) w->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The status bar's spoken state, in the ordinary and the presentation
  // mode's larger text, with the longest sentence a motion gets: shown whole
  // or shortened with an ellipsis (the whole sentence then in its tooltip,
  // name and description), never clipped, and with room to be read.
  void TheSpokenStateShowsWholeOrShortened_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("presentation");
    for (const char* language : {"", "de", "fr", "es"}) {
      for (bool presentation : {false, true}) {
        QTest::newRow(qPrintable(QString("%1 %2").arg(language, presentation ? "large" : "plain")))
            << language << presentation;
      }
    }
  }
  void TheSpokenStateShowsWholeOrShortened() {
    QFETCH(QString, language);
    QFETCH(bool, presentation);
    if (!language.isEmpty()) QCOMPARE(TUiLanguage::Install({language}), language);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(Window.Open(screen.size() - QSize(40, 60)));
    TMainWindow& form = *Window.Form;
    form.OnPause();
    if (presentation) form.OnTogglePresentation();
    // Slowing down, moving down and to the right: the longest sentence.
    for (int tick = 0; tick <= TMotionNarrator::HoldTicks; ++tick) {
      form.Motion->Update(TVector2D{0.4, -0.4}, TVector2D{-0.3, 0.3});
    }
    const QString whole = form.Motion->Text();
    QVERIFY(whole.contains(TMotionAnnouncer::tr("down and to the right")));
    auto* label = form.statusBar()->findChild<QLabel*>("MotionDescription");
    QVERIFY(label != nullptr && label->isVisible());
    // The bar grows to the larger text once it is laid out again.
    QTRY_VERIFY(label->fontMetrics().height() <= label->contentsRect().height());
    const QString shown = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const QString where = QString("'%1' in %2 px").arg(shown).arg(room.width());
    QVERIFY2(metrics.horizontalAdvance(shown) <= room.width(), qPrintable(where));
    QCOMPARE(label->accessibleName(), whole);
    QCOMPARE(label->toolTip(), whole);
    if (shown != whole) {
      QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(where));
      QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(where));
      QVERIFY(label->accessibleDescription().contains(whole));
      // Enough of it to be read: the readouts leave it its share of the bar.
      QVERIFY2(label->width() >= form.statusBar()->width() * TStatusReadouts::SentenceShare - 12,
               qPrintable(where));
    }
    // No readout lies over it.
    for (QLabel* readout : form.statusBar()->findChildren<QLabel*>()) {
      if (readout == label || !readout->isVisible()) continue;
      QVERIFY2(!readout->geometry().intersects(label->geometry()),
               qPrintable(readout->objectName()));
    }
  }

  // The undulator dialog on the screen, however low: its frame inside the
  // screen, its buttons in view, every field reachable by scrolling, no
  // caption cut. Run on low screens too (see CMakeLists.txt).
  void TheUndulatorDialogFitsTheScreen_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "fr", "es"}) QTest::newRow(language) << language;
  }
  void TheUndulatorDialogFitsTheScreen() {
    QFETCH(QString, language);
    if (!language.isEmpty()) QCOMPARE(TUiLanguage::Install({language}), language);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(Window.Open(screen.size() - QSize(40, 60)));
    QDialog& dialog = *Window.Form->UndulatorSetupDlg;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(20);  // the placement's second fit, once the frame is known
    QVERIFY2(screen.contains(dialog.frameGeometry()),
             qPrintable(QString("%1x%2 on %3x%4")
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    for (const char* name : {"OkButton", "CancelButton", "HelpButton"}) {
      auto* button = dialog.findChild<QPushButton*>(name);
      QVERIFY2(button != nullptr && button->isVisible(), name);
      QVERIFY2(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())),
               name);
      QVERIFY2(button->visibleRegion().boundingRect() == button->rect(), name);
    }
    auto* scroller = dialog.findChild<QScrollArea*>("ParameterScroller");
    QVERIFY(scroller != nullptr);
    for (QComboBox* field : dialog.findChildren<QComboBox*>()) {
      scroller->ensureWidgetVisible(field);
      const QRect inView(field->mapTo(scroller->viewport(), QPoint(0, 0)), field->size());
      QVERIFY2(scroller->viewport()->rect().contains(inView), qPrintable(field->objectName()));
    }
    const QStringList cut = CutTexts(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    dialog.hide();
  }

  // The check itself: a label squeezed below its text is found.
  void FindsACutLabel() {
    QWidget window;
    auto* label = new QLabel("Relativistische Elektronenenergie", &window);
    label->setGeometry(0, 0, 40, 20);
    window.show();
    QCOMPARE(CutTexts(window).size(), 1);
    label->resize(label->sizeHint());
    QVERIFY(CutTexts(window).isEmpty());
  }

  // A dark desktop palette: every text outside the plots (which keep their
  // own scheme) stands out from its window's background; the version box's
  // title is not navy on near-black. With EMITRAX_SHOT_DIR set, each window
  // is also saved there as a picture to look at.
  void EveryTextReadsOnADarkDesktop() {
    const QPalette saved = QApplication::palette();
    QPalette dark = QApplication::style()->standardPalette();
    dark.setColor(QPalette::Window, QColor(35, 35, 38));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 28));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 55));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QVERIFY(Window.Open(QSize(1000, 700)));
    std::vector<std::unique_ptr<QWidget>> owned;
    QStringList faint;
    const QString shots = qEnvironmentVariable("EMITRAX_SHOT_DIR");
    for (QWidget* w : ProgramWindows(*Window.Form, owned)) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      const int background = w->palette().color(QPalette::Window).lightness();
      for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(w) || label->text().isEmpty()) continue;
        // The plots and the undulator's diagram have colours of their own.
        bool onPicture = false;
        for (QWidget* p = label->parentWidget(); p != nullptr && p != w; p = p->parentWidget()) {
          onPicture = onPicture || qobject_cast<QCustomPlot*>(p) != nullptr ||
                      p->objectName() == "DiagramPanel";
        }
        if (onPicture || label->objectName() == "DiagramPanel") continue;
        const int text = label->palette().color(label->foregroundRole()).lightness();
        if (std::abs(text - background) < 100) faint << Name(w) + ": " + label->text();
      }
      if (!shots.isEmpty()) {
        w->grab().save(QDir(shots).filePath(QString(w->metaObject()->className()) + ".png"));
      }
      if (w != Window.Form.get()) w->hide();
    }
    owned.clear();  // before the window that is their parent
    Window.Form.reset();
    QApplication::setPalette(saved);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("\n")));
  }
};

QTEST_MAIN(ScaledLayoutTest)
#include "ScaledLayoutTest.moc"

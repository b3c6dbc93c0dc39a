// SPDX-License-Identifier: GPL-3.0-or-later
//
// Large fonts and high scales: every window and dialog, in English, German,
// French and Spanish, shows its texts whole and stays on the screen. The
// suite runs this at 144 dpi and again at scale 2 (see CMakeLists.txt); at
// 96 dpi it checks the same.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <cstdlib>

#include "ProgramWindows.h"
#include "TUiLanguage.h"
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

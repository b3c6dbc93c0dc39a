// SPDX-License-Identifier: GPL-3.0-or-later
//
// The file dialogs remember their folder while the program runs and leave
// nothing in the user's configuration folder.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "TVolatileSettings.h"

namespace {

// The user's configuration folder of this test, set before Qt reads it.
QTemporaryDir* ConfigHome = nullptr;

QStringList Entries(const QString& Folder) {
  return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class VolatileSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void fileDialogsSaveNothingInTheUsersFolder() {
    QTemporaryDir lecture;
    QVERIFY(lecture.isValid());
    QString used;
    {
      const TVolatileSettings settings;
      used = settings.Folder();
      {
        // A dialog saves its history and folder when it goes.
        QFileDialog dialog(nullptr, "Open Setup", lecture.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
      }
      QVERIFY2(Entries(ConfigHome->path()).isEmpty(),
               qPrintable(Entries(ConfigHome->path()).join(", ")));
      // While the program runs, the next dialog finds what the last one kept.
      const QSettings qt(QSettings::UserScope, "QtProject");
      QVERIFY2(!qt.allKeys().isEmpty(), qPrintable(qt.fileName()));
      QVERIFY2(qt.fileName().startsWith(used), qPrintable(qt.fileName()));
      QVERIFY(QDir(used).exists());
    }
    // Gone with the program.
    QVERIFY(!QDir(used).exists());
    QVERIFY(Entries(ConfigHome->path()).isEmpty());
  }
};

int main(int argc, char* argv[]) {
  QTemporaryDir home;
  ConfigHome = &home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  VolatileSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "VolatileSettingsTest.moc"

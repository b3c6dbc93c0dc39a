// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// Where the build puts the compiled translations (emitrax_<language>.qm).
const char* const ProgramTranslations = ":/i18n";

// The translators in use; they must live as long as they are installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

void RemoveInstalled() {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

void Keep(std::unique_ptr<QTranslator> translator) {
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
}

}  // namespace

QString TUiLanguage::Install(const QStringList& UiLanguages) {
  RemoveInstalled();
  for (const QString& name : UiLanguages) {
    const QLocale locale(name);
    // English is the language of the sources: a user who prefers it to a
    // language further down the list gets it.
    if (locale.language() == QLocale::English) return {};
    const QString language = QLocale::languageToCode(locale.language());
    if (!Available().contains(language)) continue;
    auto program = std::make_unique<QTranslator>();
    if (!program->load("emitrax_" + language, ProgramTranslations)) continue;
    Keep(std::move(program));
    // Qt's buttons, standard dialogs and key names in the same language,
    // when the system has Qt's translations (qtbase_<language>.qm).
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      Keep(std::move(qt));
    }
    return language;
  }
  return {};
}

QStringList TUiLanguage::Available() {
  QStringList languages;
  for (const QString& entry : QDir(ProgramTranslations).entryList({"emitrax_*.qm"})) {
    languages << entry.mid(8, entry.size() - 8 - 3);
  }
  return languages;
}

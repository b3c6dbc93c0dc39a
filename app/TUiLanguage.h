// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The language of the window's texts. The start-up installs it once, before
// any window exists; windows built without it (the tests build them
// directly) show the English source texts. It changes words only: numbers
// keep the decimal point in every language.
class TUiLanguage {
 public:
  // Installs the program's translation for the first of UiLanguages (BCP 47
  // names in order of preference, as QLocale::uiLanguages gives them) that
  // the program has, and Qt's own translation of that language for the
  // standard dialogs and key names. English, or a list with no language the
  // program has, keeps the source texts. Replaces what an earlier call
  // installed. Returns the language installed ("de"), or an empty string.
  static QString Install(const QStringList& UiLanguages);

  // The languages the program is translated into, besides English.
  static QStringList Available();
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVolatileSettings.h"

#include <QSettings>

TVolatileSettings::TVolatileSettings() {
  // Without a temporary folder nothing is redirected rather than anything
  // refused: "." is no better a place than the user's own.
  if (!Dir.isValid()) return;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, Dir.path());
  }
}

TVolatileSettings::~TVolatileSettings() = default;  // the folder goes with Dir

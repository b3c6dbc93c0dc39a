// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// While it lives, Qt's own settings of the user (the file dialogs' history
// and last folder, which Qt saves in QtProject.conf of the user's
// configuration folder) go to a folder of this run, removed at its end: the
// dialogs remember their folder while the program runs, and the program
// writes nothing it was not asked to. Made before the first dialog.
class TVolatileSettings {
 public:
  TVolatileSettings();
  ~TVolatileSettings();
  TVolatileSettings(const TVolatileSettings&) = delete;
  TVolatileSettings& operator=(const TVolatileSettings&) = delete;

  // The folder the settings go to while the program runs.
  QString Folder() const { return Dir.path(); }

 private:
  QTemporaryDir Dir;
};

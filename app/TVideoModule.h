// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "TVideoEncoder.h"

// The video module (libemitrax_video.so), which alone links FFmpeg's
// libraries: loaded on the first video export, so that a start, a picture, a
// GIF or the window never load the hundred libraries FFmpeg and its codecs
// bring. It is looked for beside the program (the build folder) and in the
// program's library folder (an installed program).
class TVideoModule {
 public:
  // A new encoder writing into Target, or none with Why saying what is
  // missing (the module, or a library it needs) and what works instead.
  // Needs a QCoreApplication (the program's folder comes from it).
  static std::unique_ptr<TVideoEncoder> NewEncoder(TVideoTarget& Target, QString& Why);

  // The folders searched, in order.
  static QStringList Folders();
  // Searches Folder first (tests, whose programs are not the program).
  static void SearchFirst(const QString& Folder);
};

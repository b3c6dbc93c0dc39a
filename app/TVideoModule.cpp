// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVideoModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Finds the video module's library, resolves its entry point and asks it for encoders. NewEncoder
// walks Folders() until it meets a file of this name and keeps the entry in LoadedEntry for later
// calls. A failed search leaves LoadedEntry null, so the next call searches again; after a success
// SearchFirst has no more effect on NewEncoder.
constexpr const char* ModuleFile = "libemitrax_video.so";

QStringList& ExtraFolders() {
  static QStringList folders;
  return folders;
}

// The loaded module's entry point; the module stays loaded until the end.
TNewVideoEncoder LoadedEntry = nullptr;

}  // namespace

QStringList TVideoModule::Folders() {
  const QString program = QCoreApplication::applicationDirPath();
  // EMITRAX_VIDEO_MODULE_RELATIVE: the installed module's folder seen from
  // the installed program's (for example "../lib/emitrax").
  return ExtraFolders() +
         QStringList{program, QDir::cleanPath(program + "/" + EMITRAX_VIDEO_MODULE_RELATIVE)};
}

void TVideoModule::SearchFirst(const QString& Folder) {
  // The folder added last is searched first.
  ExtraFolders().prepend(Folder);
}

std::unique_ptr<TVideoEncoder> TVideoModule::NewEncoder(TVideoTarget& Target, QString& Why) {
  if (LoadedEntry == nullptr) {
    QString problem;
    for (const QString& folder : Folders()) {
      const QString path = QDir(folder).filePath(ModuleFile);
      if (!QFileInfo::exists(path)) continue;
      // QLibrary's destructor does not unload the library, so the entry stays valid after this
      // local object is gone.
      QLibrary module(path);
      auto entry = reinterpret_cast<TNewVideoEncoder>(module.resolve(EmitraxVideoEntry));
      if (entry != nullptr) {
        LoadedEntry = entry;
        break;
      }
      // Present but not loadable: usually one of FFmpeg's libraries missing.
      problem = module.errorString();
      // The first file found decides: if it does not load, its own error is reported and later
      // folders are not tried.
      break;
    }
    if (LoadedEntry == nullptr) {
      if (problem.isEmpty()) {
        problem =
            QString("%1 is not installed (looked in %2)").arg(ModuleFile, Folders().join(", "));
      }
      Why = QString(
                "MP4 and WebM need Emitrax's video module and FFmpeg's libraries (the "
                "package emitrax recommends them): %1. PNG, SVG, PDF and GIF work without "
                "them")
                .arg(problem);
      return nullptr;
    }
  }
  std::unique_ptr<TVideoEncoder> encoder(LoadedEntry(EmitraxVideoInterfaceVersion, Target));
  if (!encoder) {
    Why = QString("The video module %1 belongs to another release of Emitrax; reinstall Emitrax")
              .arg(ModuleFile);
  }
  return encoder;
}

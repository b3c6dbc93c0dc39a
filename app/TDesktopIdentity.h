// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QStringList>

// How the window system knows the program: the name of its desktop entry
// (Wayland's app id, X11's WM_CLASS; task bars and docks find the entry's
// name and icon with it) and the icon of its windows.
class TDesktopIdentity {
 public:
  // Sets both on the running QGuiApplication.
  static void Install();
  // The icon theme's icon of the installed program; without one (a build
  // folder, a theme without it) the program's own drawing in the usual sizes.
  static QIcon Icon();
  // The program's own drawing alone, rendered at the usual icon sizes.
  static QIcon BuiltInIcon();
  // The English texts of the desktop entry, the AppStream metainfo and the
  // set-up files' type, as they stand in packaging/*.in. They are translated
  // with the window's texts (context "DesktopEntry"); the build writes the
  // translations into those files.
  static QStringList EntryTexts();
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TDesktopIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "EmitraxVersion.h"

// Gives the running application one id for both its desktop file name and its icon lookup, so a
// theme icon is found only under that same id. The icon falls back on pixmaps drawn from the SVG
// in the program's resources. Pixmaps need a QGuiApplication, so one must exist before an icon is
// asked for. The list of English texts stands apart from this and needs no such set-up.
void TDesktopIdentity::Install() {
  QGuiApplication::setDesktopFileName(EmitraxVersion::AppId);
  QGuiApplication::setWindowIcon(Icon());
}

// The fallback is an ordinary argument, evaluated before the theme is searched, so each call
// renders the SVG at every size even when the theme has the icon.
QIcon TDesktopIdentity::Icon() {
  return QIcon::fromTheme(EmitraxVersion::AppId, BuiltInIcon());
}

QIcon TDesktopIdentity::BuiltInIcon() {
  // Rendered here rather than left to Qt's SVG icon engine, which is a
  // separate plugin a system may lack.
  QSvgRenderer drawing(QStringLiteral(":/icons/emitrax.svg"));
  QIcon icon;
  // A drawing that cannot be loaded gives a null icon rather than an error.
  if (!drawing.isValid()) return icon;
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined; without the fill, stray pixels could show wherever
    // the drawing leaves gaps.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter);
    // Painting has to end before the icon takes its copy of the pixmap.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// QT_TRANSLATE_NOOP only marks a literal for extraction and returns it unchanged, so the list
// stays English even with a translator installed.
QStringList TDesktopIdentity::EntryTexts() {
  static const char* const Texts[] = {
      // The desktop entry.
      QT_TRANSLATE_NOOP("DesktopEntry", "Field Line Simulator"),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "Animate the electric field lines of a moving charge and the radiation "
                        "of its acceleration"),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "electric field;field lines;radiation;charge;synchrotron;undulator;"),
      // The metainfo.
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "Field lines of a moving charge and the radiation it sends out"),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "Emitrax is a teaching simulator that animates, in two dimensions, the "
                        "electric field lines of a moving point charge. Where the charge is "
                        "accelerated the field lines bend, and the bend travels outward at the "
                        "wave speed: the radiation field."),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "Drag the charge with the mouse, or let it follow a preset path:"),
      QT_TRANSLATE_NOOP("DesktopEntry", "a straight line, a dipole oscillation or a circle"),
      QT_TRANSLATE_NOOP("DesktopEntry", "a storage-ring racetrack or a bending magnet"),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "an undulator, with a calculator that derives the wiggle from electron "
                        "energy, period and K"),
      QT_TRANSLATE_NOOP("DesktopEntry",
                        "A magnified view follows the particle, wavefronts and node points can be "
                        "shown, and pictures and animations for slides are exported as PNG, SVG, "
                        "PDF, GIF, MP4 or WebM, also from the command line without a window."),
      QT_TRANSLATE_NOOP("DesktopEntry", "A charge on a circle after one turn"),
      QT_TRANSLATE_NOOP("DesktopEntry", "A charge leaving an undulator, with wavefronts"),
      // The set-up files' type.
      QT_TRANSLATE_NOOP("DesktopEntry", "Emitrax set-up"),
  };
  QStringList texts;
  for (const char* text : Texts) texts << QString::fromUtf8(text);
  return texts;
}

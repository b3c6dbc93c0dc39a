// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaletteColour.h"

QColor ReadableOn(const QPalette& palette, const QColor& onLight, const QColor& onDark) {
  // Lightness of the window's background, 0 (black) to 255 (white).
  return palette.color(QPalette::Window).lightness() < 128 ? onDark : onLight;
}

QColor WarningColour(const QPalette& palette) {
  return ReadableOn(palette, QColor(190, 0, 0), QColor(255, 120, 110));
}

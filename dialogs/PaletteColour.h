// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// A colour of emphasis (the version box's navy title, a warning's red) that
// reads well on the window colour of `palette`: as given on a light desktop,
// `onDark` on a dark one, where navy or dark red on near-black would all
// but vanish.
QColor ReadableOn(const QPalette& palette, const QColor& onLight, const QColor& onDark);

// The warning text colour of the export options, by the same rule.
QColor WarningColour(const QPalette& palette);

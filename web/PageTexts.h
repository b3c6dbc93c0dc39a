// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's texts that the window does not have, in the context "WebPage"
// of the window's translation files. lupdate reads them from here, so the
// build's check of the translations covers them as it covers the window's;
// web/export-strings.py then gives the page every text it marks (tr, trf,
// N_) from those files, and fails on a text that has no translation.
// The list is for the translation tools only: nothing includes it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

inline constexpr const char* PageOnlyTexts[] = {
    QT_TRANSLATE_NOOP("WebPage", "Share link"),
    QT_TRANSLATE_NOOP("WebPage", "The link to this set-up is in the address bar."),
    QT_TRANSLATE_NOOP("WebPage",
                      "The link to this set-up is in the address bar and on the clipboard."),
    QT_TRANSLATE_NOOP("WebPage", "The link's set-up is damaged: it cannot be read."),
    QT_TRANSLATE_NOOP("WebPage", "%1: larger than %2 KiB, which no set-up file is"),
    // The undulator's lengths, which its calculator shows in cm and m.
    QT_TRANSLATE_NOOP("WebPage", "Undulator Period (model units)"),
    QT_TRANSLATE_NOOP("WebPage", "Wiggle Height, crest to trough (model units)"),
};

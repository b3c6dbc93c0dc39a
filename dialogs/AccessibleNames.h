// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Names the fields of `window` for screen readers by their labels: a field
// that a label is the buddy of, and has no name of its own, takes the
// label's text (without its "&" and closing colon). The text box inside an
// editable combo box or a spin box, which is what takes the focus and what
// a screen reader announces, takes the name of its box; without it the
// reader says only the value ("0.95"). Call it once a dialog's labels are
// in place; the texts are then in the window's language.
void NameFieldsByTheirLabels(QWidget& window);

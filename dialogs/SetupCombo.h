// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// The editable combo boxes of the setup dialogs: the user may pick an item or
// type any text. Typed text is taken exactly as typed: it is neither added to
// the list nor completed from it (an inline completion would silently turn a
// typed "0.0" into the item "0.05").
QComboBox* CreateSetupCombo(const QString& objectName, const QStringList& items, QWidget* parent);

// Shows `text` in the combo; the current item becomes the item with that text,
// or none when the list has no such item, so that choosing an item always
// counts as a change.
void SetComboText(QComboBox* combo, const QString& text);

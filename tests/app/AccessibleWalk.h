// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <functional>

// What a walk through a window's accessibility tree found.
struct TAccessibleWalk {
  int Controls = 0;     // controls that take the focus or act
  QStringList Unnamed;  // those a screen reader announces without a name
};

namespace AccessibleWalkDetail {

// Roles a user acts on, whether or not they take the focus.
inline bool IsActing(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

// Roles that carry a value: announced by their value alone, they say "0.95"
// and not what 0.95 is.
inline bool CarriesValue(QAccessible::Role role) {
  return role == QAccessible::ComboBox || role == QAccessible::SpinBox ||
         role == QAccessible::Slider || role == QAccessible::EditableText;
}

inline QString Describe(QAccessibleInterface* iface) {
  QObject* object = iface->object();
  QString owner =
      object ? QString("%1 '%2'").arg(object->metaObject()->className(), object->objectName())
             : QString("(no object)");
  return QString("%1, role %2, name '%3'")
      .arg(owner)
      .arg(static_cast<int>(iface->role()))
      .arg(iface->text(QAccessible::Name));
}

}  // namespace AccessibleWalkDetail

// Walks the visible part of `window`'s accessibility tree, as a screen reader
// sees it, and lists every control that takes the focus or acts and has no
// name: an empty one, or (for a field) its own value with no label naming it.
inline TAccessibleWalk WalkAccessibleTree(QWidget& window) {
  using namespace AccessibleWalkDetail;
  TAccessibleWalk result;
  const QString windowName = window.objectName().isEmpty()
                                 ? QString(window.metaObject()->className())
                                 : window.objectName();
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface,
                                                             int depth) {
    if (iface == nullptr || !iface->isValid() || depth > 40) return;
    const QAccessible::State state = iface->state();
    if (state.invisible) return;
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::MenuItem || role == QAccessible::PopupMenu) return;
    if (depth > 0 && (state.focusable || IsActing(role))) {
      ++result.Controls;
      const QString name = iface->text(QAccessible::Name).trimmed();
      const QWidget* widget = qobject_cast<const QWidget*>(iface->object());
      const bool ownName = widget != nullptr && !widget->accessibleName().isEmpty();
      // A label that is this control's buddy relates to it as its Label.
      const bool labelled = !iface->relations(QAccessible::Label).isEmpty();
      const bool byValueOnly = CarriesValue(role) && !ownName && !labelled &&
                               (name == iface->text(QAccessible::Value).trimmed());
      if (name.isEmpty() || byValueOnly) result.Unnamed << windowName + ": " + Describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), depth + 1);
  };
  walk(QAccessible::queryAccessibleInterface(&window), 0);
  return result;
}

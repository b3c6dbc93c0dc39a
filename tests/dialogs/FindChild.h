// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <QtGlobal>

// The child of Window called Name, of type T; a test that names a control
// the window does not have stops there, saying which.
template <typename T>
T* Find(QWidget& Window, const char* Name) {
  T* child = Window.findChild<T*>(Name);
  if (child == nullptr) qFatal("no child named %s", Name);
  return child;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "TExportOptionsDlg.h"
#include "TMainWindow.h"

// Every window of the program: the main window, the windows and dialogs it
// created, the guide and the export options (made on demand; `owned` keeps
// those alive).
inline std::vector<QWidget*> ProgramWindows(TMainWindow& form,
                                            std::vector<std::unique_ptr<QWidget>>& owned) {
  form.OnGuide();
  std::vector<QWidget*> windows{&form};
  for (QWidget* w : form.findChildren<QWidget*>()) {
    // Menus, combo box lists and tooltips are popups of their controls.
    const Qt::WindowType type = w->windowType();
    if (w->isWindow() && w != &form &&
        (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
      windows.push_back(w);
    }
  }
  owned.push_back(std::make_unique<TExportOptionsDlg>(form.State, &form));
  windows.push_back(owned.back().get());
  return windows;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtTest>
#include <memory>

#include "TMainWindow.h"
#include "TProgramState.h"

// A main window on a fresh program state, shown at a given size, with the
// dialogs created and refused commands collected instead of shown in boxes.
struct TTestWindow {
  // Declared in this order so that the window goes before its state.
  std::unique_ptr<TProgramState> State;
  std::unique_ptr<TMainWindow> Form;
  QStringList Errors;

  // A new window on a new state (the old window closes first, while its
  // state still exists). Returns false when the window could not be shown.
  bool Open(QSize size) {
    Form.reset();
    State = std::make_unique<TProgramState>();
    Form = std::make_unique<TMainWindow>(*State);
    Form->CreateRemainingDialogs();
    Form->ShowError = [this](const QString& text) { Errors << text; };
    Form->resize(size);
    Form->show();
    const bool exposed = QTest::qWaitForWindowExposed(Form.get());
    Errors.clear();
    return exposed;
  }
};

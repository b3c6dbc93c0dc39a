// Emitrax: the electric field lines of a moving point charge and the
// radiation that its acceleration sends out.
#include <QApplication>

#include "TMainForm1.h"
#include "TProgramState.h"

int main(int argc, char* argv[]) {
  // Every start begins from the built-in defaults; the state exists before
  // any window.
  TProgramState state;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Emitrax");

  auto* form = new TMainForm1(state);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->showMaximized();
  if (!form->FormShow()) return 0;
  form->CreateRemainingDialogs();
  return QApplication::exec();
}

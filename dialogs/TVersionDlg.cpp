// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVersionDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "EmitraxVersion.h"
#include "TWindowPlacement.h"

namespace {

QLabel* MakeLine(const QString& text, const char* name, int top, int height, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  // Inside the frame (9, 9, 344 x 186), with a little room on either side.
  label->setGeometry(17, top, 328, height);
  return label;
}

}  // namespace

TVersionDlg::TVersionDlg(TProgramState& /*state*/, QWidget* parent) : QDialog(parent) {
  setObjectName("VersionDlg");
  setWindowTitle(tr("Version Info."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Fixed size; QDialog centres it on the screen (or over its parent) when shown.
  setFixedSize(361, 253);
  TWindowPlacement::Keep(this);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("ButtonBand");
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(9, 9, 344, 186);

  QLabel* product = MakeLine("Emitrax", "ProductName", 26, 40, this);
  QFont productFont("Arial");
  productFont.setPixelSize(27);
  productFont.setItalic(true);
  product->setFont(productFont);
  QPalette productPalette = product->palette();
  productPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  product->setPalette(productPalette);

  QLabel* version = MakeLine(tr("Version %1").arg(EmitraxVersion::Number), "Version", 72, 34, this);
  QFont versionFont("Arial");
  versionFont.setPixelSize(22);
  versionFont.setBold(true);
  version->setFont(versionFont);

  MakeLine(tr("Electric field lines of a moving charge"), "Comments1", 122, 22, this);
  MakeLine(tr("and the radiation of its acceleration"), "Comments2", 148, 22, this);

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  OkButton->setGeometry(143, 210, 75, 25);
  connect(OkButton, &QPushButton::clicked, this, &TVersionDlg::OnOk);
}

void TVersionDlg::OnOk() {
  accept();
}

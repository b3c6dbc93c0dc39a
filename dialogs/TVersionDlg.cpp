// SPDX-License-Identifier: GPL-3.0-or-later

#include "TVersionDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "EmitraxVersion.h"
#include "PaletteColour.h"
#include "TWindowPlacement.h"

namespace {

// The box's size at 96 dpi; larger fonts, or longer translations, widen it.
constexpr int ClientWidth = 361;  // pixels
constexpr int ClientHeight = 253;
constexpr int ButtonWidth = 75;

// The label belongs to `parent` and is deleted with it; the caller still has to add it to a
// layout.
QLabel* MakeLine(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TVersionDlg::TVersionDlg(TProgramState& /*state*/, QWidget* parent) : QDialog(parent) {
  setObjectName("VersionDlg");
  setWindowTitle(tr("Version Info."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Set up before the first showing, so that the event filter it installs sees the dialog's first
  // Show event.
  TWindowPlacement::Keep(this);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("ButtonBand");
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

  QLabel* product = MakeLine("Emitrax", "ProductName", bevel);
  QFont productFont("Arial");
  // Pixel sizes hold the name and version at a set height, while the two lines below them use the
  // default font and grow with it.
  productFont.setPixelSize(27);
  productFont.setItalic(true);
  product->setFont(productFont);
  // Navy on a light desktop; on a dark one navy would all but vanish.
  QPalette productPalette = product->palette();
  productPalette.setColor(QPalette::WindowText,
                          ReadableOn(productPalette, QColor(0, 0, 128), QColor(150, 170, 255)));
  product->setPalette(productPalette);

  QLabel* version = MakeLine(tr("Version %1").arg(EmitraxVersion::Number), "Version", bevel);
  QFont versionFont("Arial");
  versionFont.setPixelSize(22);
  versionFont.setBold(true);
  version->setFont(versionFont);

  auto* lines = new QVBoxLayout(bevel);
  lines->setContentsMargins(8, 12, 8, 12);
  lines->addWidget(product);
  lines->addWidget(version);
  lines->addSpacing(10);
  lines->addWidget(MakeLine(tr("Electric field lines of a moving charge"), "Comments1", bevel));
  lines->addWidget(MakeLine(tr("and the radiation of its acceleration"), "Comments2", bevel));

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  // The caption's own minimum wins when it is wider: one needing 90 pixels gives 90, one needing
  // 40 gives 75.
  OkButton->setMinimumWidth(std::max(ButtonWidth, OkButton->minimumSizeHint().width()));
  connect(OkButton, &QPushButton::clicked, this, &TVersionDlg::OnOk);

  // The layout must be filled before DesignedOrFitting measures it: a minimum width of 400 pixels
  // makes the dialog 400 wide, one of 300 leaves it at 361.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(9, 9, 8, 12);
  layout->addWidget(bevel, 1);
  layout->addSpacing(6);
  layout->addWidget(OkButton, 0, Qt::AlignHCenter);
  // Fixed size, as designed, unless the texts need more room.
  setFixedSize(TWindowPlacement::DesignedOrFitting(this, QSize(ClientWidth, ClientHeight)));
}

// accept() hides the dialog and makes exec() return Accepted; Escape and the close box go through
// reject() instead.
void TVersionDlg::OnOk() {
  accept();
}

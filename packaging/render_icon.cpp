// SPDX-License-Identifier: GPL-3.0-or-later
//
// Renders the program's scalable icon into square PNG files, one per size,
// for the icon theme folders: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]
// Runs at build time; needs no display.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
  if (!icon.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    char* end = nullptr;
    const long parsed = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || parsed < 8 || parsed > 1024) {
      std::fprintf(stderr, "render_icon: %s is not a size in pixels (8 to 1024)\n", argv[i]);
      return 2;
    }
    const int size = static_cast<int>(parsed);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}

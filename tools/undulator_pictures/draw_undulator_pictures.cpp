// SPDX-License-Identifier: GPL-3.0-or-later
//
// Draws the pictures of the undulator parameter dialog into a folder:
//   diagram.jpg   the explanatory diagram across the top of the dialog
//   beta.png, gamma.png, lambda_u.png, lambda_rad.png, phi.png, a.png
//                 the quantity symbols beside the captions
//   bracket.png   the bracket joining a coupled pair of combo boxes
//
// The program itself only loads the committed files; run this again after
// changing a drawing:
//   cmake -S tools/undulator_pictures -B build-pictures && cmake --build build-pictures
//   QT_QPA_PLATFORM=offscreen build-pictures/draw_undulator_pictures resources/undulator

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <numbers>

namespace {

// Diagram geometry, pixels. The orbit follows the program's undulator path:
// a straight lead-in on the axis, then wiggles between the axis and the
// height a, each period shaped like (1 - cos) / 2, then a straight lead-out.
constexpr int DiagramWidth = 529;
constexpr int DiagramHeight = 150;
constexpr double AxisY = 98.0;
constexpr double WiggleHeight = 34.0;  // a
constexpr double Period = 76.0;        // lambda_u
constexpr int PeriodsDrawn = 4;        // numbered 1, 2, ..., N
constexpr double WiggleStartX = 44.0;
constexpr double LeadInX = 14.0;
constexpr double LeadOutX = WiggleStartX + PeriodsDrawn * Period + 20.0;  // radiation leaves here
constexpr double ObserverAngleDeg = 24.0;                                 // theta

const QColor AxisColour(150, 150, 150);
const QColor OrbitColour(0, 215, 255);
const QColor MarkColour(255, 255, 255);
const QColor NumberColour(255, 230, 0);
const QColor RadiationColour(255, 140, 0);
const QColor NorthColour(140, 30, 30);
const QColor SouthColour(30, 55, 150);
const QColor SymbolInk(0, 0, 0);
const QColor BracketInk(0, 0, 140);

QFont SymbolFont(double pixels) {
  QFont f("DejaVu Serif");
  f.setItalic(true);
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

QFont UnitFont(double pixels) {
  QFont f("DejaVu Sans");
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

// Writes symbol, subscript and (upright) suffix with the baseline starting at
// `at`; returns the width used.
double DrawSymbol(QPainter& p, QPointF at, const QString& symbol, const QString& subscript,
                  const QString& suffix, double pixels) {
  const QFont main = SymbolFont(pixels);
  const QFont sub = SymbolFont(pixels * 0.68);
  const QFont unit = UnitFont(pixels * 0.8);
  double x = at.x();
  p.setFont(main);
  p.drawText(QPointF(x, at.y()), symbol);
  x += QFontMetricsF(main).horizontalAdvance(symbol);
  if (!subscript.isEmpty()) {
    p.setFont(sub);
    p.drawText(QPointF(x, at.y() + pixels * 0.25), subscript);
    x += QFontMetricsF(sub).horizontalAdvance(subscript);
  }
  if (!suffix.isEmpty()) {
    p.setFont(unit);
    p.drawText(QPointF(x, at.y()), suffix);
    x += QFontMetricsF(unit).horizontalAdvance(suffix);
  }
  return x - at.x();
}

double OrbitY(double x) {
  if (x < WiggleStartX || x > WiggleStartX + PeriodsDrawn * Period) return AxisY;
  const double phase = 2.0 * std::numbers::pi * (x - WiggleStartX) / Period;
  return AxisY - WiggleHeight * (1.0 - std::cos(phase)) / 2.0;
}

void Arrowhead(QPainter& p, QPointF tip, double angleRad, double size) {
  const QPointF back(std::cos(angleRad), std::sin(angleRad));
  const QPointF side(-back.y(), back.x());
  QPolygonF head;
  head << tip << tip - back * size + side * size * 0.5 << tip - back * size - side * size * 0.5;
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}

// A line with arrowheads at both ends.
void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
  Arrowhead(p, b, angle, 6.0);
  Arrowhead(p, a, angle + std::numbers::pi, 6.0);
}

void DrawMagnets(QPainter& p) {
  // Alternating poles above and below the orbit, half a period each.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 2 * PeriodsDrawn; ++i) {
    const double x = WiggleStartX + i * Period / 2.0 + 2.0;
    const bool north = i % 2 == 0;
    p.setBrush(north ? NorthColour : SouthColour);
    p.drawRect(QRectF(x, 4.0, Period / 2.0 - 4.0, 12.0));
    p.setBrush(north ? SouthColour : NorthColour);
    p.drawRect(QRectF(x, DiagramHeight - 16.0, Period / 2.0 - 4.0, 12.0));
  }
}

void DrawOrbit(QPainter& p) {
  p.setPen(QPen(AxisColour, 1.0, Qt::DashLine));
  p.drawLine(QPointF(LeadInX - 6.0, AxisY), QPointF(DiagramWidth - 8.0, AxisY));

  QPainterPath orbit(QPointF(LeadInX, AxisY));
  for (double x = LeadInX; x <= LeadOutX; x += 0.5) orbit.lineTo(x, OrbitY(x));
  p.setPen(QPen(OrbitColour, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(orbit);

  // The electron entering from the left.
  p.setBrush(OrbitColour);
  p.drawEllipse(QPointF(LeadInX + 4.0, AxisY), 3.5, 3.5);
  p.setPen(QPen(OrbitColour, 1.5));
  Arrowhead(p, QPointF(WiggleStartX - 4.0, AxisY), 0.0, 8.0);
  p.setPen(MarkColour);
  DrawSymbol(p, QPointF(LeadInX - 4.0, AxisY - 10.0), "e", "", "\u207B", 14.0);
}

void DrawMarks(QPainter& p) {
  // Periods numbered over their crests: 1, 2, ..., N.
  const QStringList numbers = {"1", "2", "\u2026", "N"};
  p.setPen(NumberColour);
  p.setFont(UnitFont(13.0));
  for (int k = 0; k < PeriodsDrawn; ++k) {
    const double crestX = WiggleStartX + (k + 0.5) * Period;
    p.drawText(QRectF(crestX - 15.0, 20.0, 30.0, 18.0), Qt::AlignCenter, numbers[k]);
  }

  p.setPen(QPen(MarkColour, 1.2));
  // a: from the axis up to the first crest.
  const double crest1 = WiggleStartX + 0.5 * Period;
  DoubleArrow(p, QPointF(crest1, AxisY - 1.0), QPointF(crest1, AxisY - WiggleHeight + 2.0));
  DrawSymbol(p, QPointF(crest1 + 5.0, AxisY - WiggleHeight / 2.0 + 9.0), "a", "", "", 15.0);

  // lambda_u: one period, trough to trough, below the axis.
  const double x1 = WiggleStartX + Period;
  const double x2 = x1 + Period;
  const double y = AxisY + 13.0;
  p.drawLine(QPointF(x1, AxisY + 3.0), QPointF(x1, y + 4.0));
  p.drawLine(QPointF(x2, AxisY + 3.0), QPointF(x2, y + 4.0));
  DoubleArrow(p, QPointF(x1 + 1.0, y), QPointF(x2 - 1.0, y));
  DrawSymbol(p, QPointF((x1 + x2) / 2.0 - 9.0, y + 16.0), "\u03BB", "u", "", 15.0);

  // phi: between the electron's direction of motion at the orbit's
  // steepest point (an arrow along the tangent, slope pi a / lambda_u) and the
  // axis direction (dashed).
  const double sx = WiggleStartX + 2.0 * Period + Period / 4.0;
  const QPointF steep(sx, AxisY - WiggleHeight / 2.0);
  const double phi = std::atan(std::numbers::pi * WiggleHeight / Period);
  const QPointF along(std::cos(phi), -std::sin(phi));
  p.setPen(QPen(MarkColour, 1.0, Qt::DashLine));
  p.drawLine(steep, steep + QPointF(32.0, 0.0));
  p.setPen(QPen(MarkColour, 1.4));
  p.drawLine(steep, steep + along * 32.0);
  Arrowhead(p, steep + along * 36.0, -phi, 7.0);
  const double r = 20.0;
  p.drawArc(QRectF(steep.x() - r, steep.y() - r, 2 * r, 2 * r), 0,
            static_cast<int>(phi * 180.0 / std::numbers::pi * 16.0));
  DrawSymbol(p, steep + QPointF(r + 3.0, -2.0), "\u03C6", "", "", 14.0);
}

void DrawRadiation(QPainter& p) {
  const QPointF source(LeadOutX, AxisY);
  const double theta = ObserverAngleDeg * std::numbers::pi / 180.0;
  const QPointF dir(std::cos(theta), -std::sin(theta));
  const QPointF normal(-dir.y(), dir.x());
  const double length = 112.0;

  // theta: between the axis (continued, dashed) and the line of sight.
  p.setPen(QPen(MarkColour, 1.2));
  const double r = 44.0;
  p.drawArc(QRectF(source.x() - r, source.y() - r, 2 * r, 2 * r), 0,
            static_cast<int>(ObserverAngleDeg * 16.0));
  const QPointF thetaAt = source + QPointF(std::cos(theta / 2.0), -std::sin(theta / 2.0)) * (r + 6);
  DrawSymbol(p, thetaAt + QPointF(0.0, 6.0), "\u03B8", "", "", 14.0);

  // The wave: a few wavelengths travelling along the line of sight.
  QPainterPath wave(source);
  const double wavelength = 14.0;
  for (double s = 0.0; s <= length - 10.0; s += 0.5) {
    const double envelope = std::min(1.0, s / 12.0);
    const double h = 4.5 * envelope * std::sin(2.0 * std::numbers::pi * s / wavelength);
    wave.lineTo(source + dir * s + normal * h);
  }
  p.setPen(QPen(RadiationColour, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.drawLine(source + dir * (length - 10.0), source + dir * length);
  p.setPen(QPen(RadiationColour, 1.0));
  Arrowhead(p, source + dir * (length + 3.0), -theta, 11.0);

  p.setPen(RadiationColour);
  const QPointF labelAt = source + QPointF(16.0, -40.0);  // clear above the wave
  DrawSymbol(p, labelAt, "\u03BB", "rad", "", 15.0);

  // The observer: an eye looking back along the line of sight.
  const QPointF eye = source + dir * (length + 20.0);
  p.save();
  p.translate(eye);
  p.rotate(-ObserverAngleDeg);
  p.setPen(QPen(MarkColour, 1.5));
  QPainterPath lids;
  lids.moveTo(-9.0, 0.0);
  lids.quadTo(0.0, -9.0, 9.0, 0.0);
  lids.quadTo(0.0, 9.0, -9.0, 0.0);
  p.drawPath(lids);
  p.setBrush(MarkColour);
  p.drawEllipse(QPointF(-3.0, 0.0), 3.0, 3.0);
  p.restore();
  // The word "observer" above the eye is written by the dialog, in the
  // user's language, centred 19 px above the eye's centre.
}

bool SaveDiagram(const QString& folder) {
  QImage image(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawMagnets(p);
  DrawOrbit(p);
  DrawMarks(p);
  DrawRadiation(p);
  p.end();
  return image.save(folder + "/diagram.jpg", "JPEG", 92);
}

// A symbol picture: the symbol with its unit in black on a transparent
// ground, sized to sit on one row of the dialog.
bool SaveSymbol(const QString& folder, const QString& file, const QString& symbol,
                const QString& subscript, const QString& suffix) {
  QImage image(72, 22, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(SymbolInk);
  const double width = DrawSymbol(p, QPointF(0.0, 15.0), symbol, subscript, suffix, 15.0);
  p.end();
  // Centre the drawing horizontally.
  QImage centred(image.size(), image.format());
  centred.fill(Qt::transparent);
  QPainter c(&centred);
  c.drawImage(QPointF((image.width() - width) / 2.0, 0.0), image);
  c.end();
  return centred.save(folder + "/" + file, "PNG");
}

// The bracket joining two rows of combo boxes: a vertical bar with two arms
// ending in arrowheads that point back at the two controls.
bool SaveBracket(const QString& folder) {
  constexpr int Width = 16;
  constexpr int Height = 44;
  constexpr double ArmSpan = 28.0;  // distance between the two rows' centres
  QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(BracketInk, 1.6));
  const double top = (Height - ArmSpan) / 2.0;
  const double bottom = top + ArmSpan;
  const double bar = Width - 4.0;
  p.drawLine(QPointF(bar, top), QPointF(bar, bottom));
  p.drawLine(QPointF(bar, top), QPointF(2.0, top));
  p.drawLine(QPointF(bar, bottom), QPointF(2.0, bottom));
  Arrowhead(p, QPointF(1.0, top), std::numbers::pi, 6.0);
  Arrowhead(p, QPointF(1.0, bottom), std::numbers::pi, 6.0);
  p.end();
  return image.save(folder + "/bracket.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: draw_undulator_pictures <output folder>\n";
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  bool ok = SaveDiagram(folder);
  ok = SaveSymbol(folder, "beta.png", "\u03B2", "", "") && ok;
  ok = SaveSymbol(folder, "gamma.png", "\u03B3", "", "") && ok;
  ok = SaveSymbol(folder, "lambda_u.png", "\u03BB", "u", " (cm)") && ok;
  ok = SaveSymbol(folder, "lambda_rad.png", "\u03BB", "rad", " (\u00B5m)") && ok;
  ok = SaveSymbol(folder, "phi.png", "\u03C6", "", " (rad)") && ok;
  ok = SaveSymbol(folder, "a.png", "a", "", " (m)") && ok;
  ok = SaveBracket(folder) && ok;
  if (!ok) {
    err << "could not write every picture into " << folder << "\n";
    return 1;
  }
  return 0;
}

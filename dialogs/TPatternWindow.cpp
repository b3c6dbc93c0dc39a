// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPatternWindow.h"

#include <qcustomplot.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "ChartStyle.h"
#include "Constants.h"
#include "TProgramState.h"
#include "TWindowPlacement.h"

namespace {

// QCustomPlot refuses a range of zero width and would keep its previous one
// (0..5 at first, which puts the origin in a corner). With a half-range of 0
// the axes get this tiny symmetric range instead, so the origin, and with it
// the red point, still sits at the centre of the plot.
constexpr double ZeroHalfRangeStandIn = 1e-9;

void HideEverythingButTheLine(QCPAxis* axis) {
  axis->setTicks(false);
  axis->setTickLabels(false);
  axis->setSubTicks(false);
  axis->setLabel(QString());
  axis->grid()->setVisible(false);
  axis->grid()->setSubGridVisible(false);
}

}  // namespace

TPatternWindow::TPatternWindow(TProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), State(state) {
  // A tool window of the main window: above it, but not above a slide show,
  // the file dialogs or the guide.
  setObjectName("PatternWindow");
  setWindowTitle(tr("Radiation Power Pattern"));
  TWindowPlacement::Keep(this);

  FieldChart = new QCustomPlot(this);
  FieldChart->setObjectName("FieldChart");
  FieldChart->setAccessibleName(tr("Radiated power by direction"));
  FieldChart->setAccessibleDescription(
      tr("A polar plot of the power the charge radiates now in each direction; the caption "
         "gives the direction of the peak."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FieldChart);

  SetupChart();
  LabelPattern = new QLabel(FieldChart);
  LabelPattern->setObjectName("LabelPattern");
  LabelPattern->setStyleSheet("color: rgb(200, 200, 200); background: transparent;");
  LabelPattern->move(6, 4);
  LabelPattern->setText(tr("no acceleration: nothing radiated"));
  LabelPattern->adjustSize();
  BuildControls();
}

void TPatternWindow::SetupChart() {
  SetBlackChart(*FieldChart);

  HideEverythingButTheLine(FieldChart->xAxis);
  HideEverythingButTheLine(FieldChart->yAxis);
  FieldChart->xAxis->setBasePen(QPen(Qt::blue));
  // With zero margins QCustomPlot draws the bottom axis line just below the
  // last row, outside the widget; an offset of -1 brings it back onto the
  // plot next to the bottom edge. The left line lies on the first column.
  FieldChart->xAxis->setOffset(-1);
  FieldChart->yAxis->setBasePen(QPen(Qt::blue, 1));
  FieldChart->xAxis2->setVisible(false);
  FieldChart->yAxis2->setVisible(false);

  ParticleMarker = FieldChart->addGraph();
  ParticleMarker->setName("ParticleMarker");
  ParticleMarker->setPen(QPen(Qt::red));
  ParticleMarker->setLineStyle(QCPGraph::lsNone);
  ParticleMarker->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::red), QBrush(Qt::red), 8));

  // The red point marks the charge and stays visible over the curve, whose
  // quiet directions all crowd into the origin.
  FieldChart->addLayer("charge", FieldChart->layer("main"), QCustomPlot::limAbove);
  ParticleMarker->setLayer("charge");

  const QColor aqua(0, 255, 255);
  Series2 = new QCPCurve(FieldChart->xAxis, FieldChart->yAxis);
  Series2->setName("Series2");
  Series2->setPen(QPen(aqua));
  Series2->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(aqua), QBrush(aqua), 5));
  // A pattern has hundreds to thousands of directions; a square on every one
  // would merge into a thick band, so only every 30th carries one.
  Series2->setScatterSkip(29);

  FieldChart->addLayer("angles", FieldChart->layer("main"), QCustomPlot::limBelow);
  for (int degrees = 0; degrees < 180; degrees += 30) {
    auto* line = new QCPItemStraightLine(FieldChart);
    line->setLayer("angles");
    line->setPen(QPen(QColor(80, 80, 80), 1, Qt::DotLine));  // ApplyScheme's dark grid
    line->point1->setCoords(0.0, 0.0);
    line->point2->setCoords(std::cos(degrees / DegPerRad), std::sin(degrees / DegPerRad));
    AngleLines.push_back(line);
  }
}

void TPatternWindow::ApplyScheme(TColourScheme Scheme) {
  Colours = Scheme;
  const TSchemeColours colours = SchemeColours(Scheme);
  SetChartBackground(*FieldChart, Scheme);
  const QColor axis = ToQColor(colours.Axis);
  FieldChart->xAxis->setBasePen(QPen(axis));
  FieldChart->yAxis->setBasePen(QPen(axis, 1));
  const QColor marker = ToQColor(colours.MarkerPen);
  ParticleMarker->setPen(QPen(marker));
  ParticleMarker->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(marker), QBrush(marker), 8));
  // Dim, dotted: a grid to read against, not a line of the picture.
  const QColor grid = Scheme == TColourScheme::Light ? QColor(190, 190, 190) : QColor(80, 80, 80);
  for (QCPItemStraightLine* line : AngleLines) line->setPen(QPen(grid, 1, Qt::DotLine));
  const QColor curve = ToQColor(colours.PatternCurve);
  Series2->setPen(QPen(curve));
  Series2->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(curve), QBrush(curve), 5));
  const TRgb text = colours.Text;
  LabelPattern->setStyleSheet(QString("color: rgb(%1, %2, %3); background: transparent;")
                                  .arg(text.R)
                                  .arg(text.G)
                                  .arg(text.B));
}

void TPatternWindow::BuildControls() {
  resize(300, 300);
  PlaceAtTopRight();
  ParticleMarker->addData(0.0, 0.0);
}

void TPatternWindow::PlaceAtTopRight() {
  // Flush with the right edge of the screen's available area, 50 pixels
  // below its top. move() places the frame's corner, so the frame's width is
  // what must fit; TWindowPlacement fits it again once the frame is known.
  const QRect area = TWindowPlacement::AvailableArea(this);
  if (area.isEmpty()) return;
  move(area.right() + 1 - frameGeometry().width(), area.top() + 50);
}

void TPatternWindow::showEvent(QShowEvent* event) {
  // The window frame is known only once the window exists on screen; the
  // placement at creation could count only the client width. Placed again
  // once, so a window the user has moved stays where it was put.
  if (!PlacedWithFrame && !event->spontaneous()) {
    PlacedWithFrame = true;
    // A set-up's place, put into force by TWindowPlacement, stands.
    if (!TWindowPlacement::ApplyRequest(this)) PlaceAtTopRight();
  }
  LoadFromState();
  QWidget::showEvent(event);
}

void TPatternWindow::LoadFromState() {
  SetChartScale();
}

void TPatternWindow::SetChartScale(QCustomPlot::RefreshPriority refresh) {
  const double half = PatternHalfRange > 0.0 ? PatternHalfRange : ZeroHalfRangeStandIn;
  // Both ends in one call: setting them one by one could be refused half-way
  // when the new range lies wholly beside the old one.
  FieldChart->xAxis->setRange(-half, half);
  FieldChart->yAxis->setRange(-half, half);
  if (State.ColourScheme != Colours) ApplyScheme(State.ColourScheme);
  FieldChart->replot(refresh);
}

QString TPatternWindow::PatternText(const TRadiationPattern& pattern) {
  QString text = QString::fromUtf8("\u03b2 %1   \u03b3 %2")
                     .arg(pattern.Beta, 0, 'f', 3)
                     .arg(pattern.Gamma, 0, 'f', 2);
  if (pattern.Empty) return text + "\n" + tr("no acceleration: nothing radiated");
  const double degrees = pattern.PeakAngle * DegPerRad;
  return text + "\n" + tr("peak at %1°").arg(degrees, 0, 'f', 1);
}

void TPatternWindow::ShowPattern(TVector2D beta, TVector2D betaDot) {
  Pattern.Compute(beta, betaDot);
  const int n = static_cast<int>(Pattern.Angle.size());
  if (Pattern.Empty) {
    Series2->data()->clear();
    PatternHalfRange = 0.0;
  } else {
    // A closed polar curve: radius = power into that direction.
    CurveT.resize(n + 1);
    CurveX.resize(n + 1);
    CurveY.resize(n + 1);
    for (int k = 0; k <= n; ++k) {
      const int i = k % n;
      CurveT[k] = k;
      CurveX[k] =
          Pattern.Power[static_cast<size_t>(i)] * std::cos(Pattern.Angle[static_cast<size_t>(i)]);
      CurveY[k] =
          Pattern.Power[static_cast<size_t>(i)] * std::sin(Pattern.Angle[static_cast<size_t>(i)]);
    }
    Series2->setData(CurveT, CurveX, CurveY, true);
    PatternHalfRange = 1.05 * Pattern.PeakPower;
  }
  LabelPattern->setText(PatternText(Pattern));
  LabelPattern->adjustSize();
  // Queued: several patterns within one frame are drawn once.
  SetChartScale(QCustomPlot::rpQueuedReplot);
}

void TPatternWindow::keyPressEvent(QKeyEvent* event) {
  // A key, not a shortcut: the main window's shortcuts reach a tool window.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

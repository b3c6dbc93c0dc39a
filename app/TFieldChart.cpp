// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldChart.h"

#include <algorithm>
#include <cmath>

#include "ChartStyle.h"
#include "FrameFromPlot.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TProgramState.h"
#include "TQtFieldPainter.h"

TFieldChart::TFieldChart(const TProgramState& state, QWidget* parent)
    : TFramePlot(parent), State(state) {
  SetFieldChart(*this);
  xAxis->setLabel("X");
  yAxis->setLabel("y");
  setPlottingHint(QCP::phFastPolylines, true);

  ParticleMarker = addGraph();
  ParticleMarker->setLineStyle(QCPGraph::lsNone);
  ParticleMarker->addData(0.0, 0.0);
  ApplyScheme(State.ColourScheme);
  BeforeFrame = [this] {
    if (State.ColourScheme != Colours || ScreenLineWidth() != LineWidthPx) {
      ApplyScheme(State.ColourScheme);
    }
  };

  // The field is drawn on a layer of its own above everything the chart
  // draws, the marker included.
  FieldLayer = new TFieldLayerable(this);
  FieldLayer->SetPaintCallback([this](QPainter& painter, bool fast) { PaintField(painter, fast); });

  setSelectionRectMode(QCP::srmCustom);
  connect(selectionRect(), &QCPSelectionRect::accepted, this, &TFieldChart::RectangleDone);
}

void TFieldChart::SetFrame(double aspect) {
  Aspect = aspect;
  xAxis->setRange(-1.0, 1.0);
  yAxis->setRange(-aspect, aspect);
}

void TFieldChart::ShowView(const TPlotView& view) {
  // Half widths of the frame at magnification 1: 1 across, Aspect up.
  xAxis->setRange(view.CentreX - 1.0 / view.Zoom, view.CentreX + 1.0 / view.Zoom);
  yAxis->setRange(view.CentreY - Aspect / view.Zoom, view.CentreY + Aspect / view.Zoom);
}

TPlotView TFieldChart::View() const {
  const QCPRange x = xAxis->range();
  const QCPRange y = yAxis->range();
  return TPlotView{x.center(), y.center(), 2.0 / x.size()};
}

int32_t TFieldChart::ScreenLineWidth() const {
  return TFrameComposer::ScreenLineWidthPx(State.Presentation, width());
}

void TFieldChart::ApplyScheme(TColourScheme Scheme) {
  Colours = Scheme;
  LineWidthPx = ScreenLineWidth();
  SetChartBackground(*this, Scheme);
  const TSchemeColours colours = SchemeColours(Scheme);
  const QColor pen = ToQColor(colours.MarkerPen);
  ParticleMarker->setPen(QPen(pen));
  ParticleMarker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(pen),
                                                  QBrush(ToQColor(colours.MarkerBrush)),
                                                  2 * MarkerHalfSize * LineWidthPx));
}

void TFieldChart::SetMarker(TVector2D pos) {
  auto point = ParticleMarker->data()->begin();
  point->key = pos.X;
  point->value = pos.Y;
}

TVector2D TFieldChart::Marker() const {
  auto point = ParticleMarker->data()->constBegin();
  return TVector2D{point->key, point->value};
}

int TFieldChart::HitTest(int X, int Y) const {
  const QPointF p = ModelToPixel(Marker());
  const double grab = MarkerHalfSize * LineWidthPx + GrabSlackPx;  // pixels from the centre
  return std::hypot(X - p.x(), Y - p.y()) <= grab ? 0 : -1;
}

TVector2D TFieldChart::ClampToVisibleFrame(TVector2D model) const {
  const QCPRange x = xAxis->range();
  const QCPRange y = yAxis->range();
  return TVector2D{std::clamp(model.X, x.lower, x.upper), std::clamp(model.Y, y.lower, y.upper)};
}

TVector2D TFieldChart::PixelToModel(QPointF pixel) const {
  return TVector2D{xAxis->pixelToCoord(pixel.x()), yAxis->pixelToCoord(pixel.y())};
}

QPointF TFieldChart::ModelToPixel(TVector2D model) const {
  return QPointF(xAxis->coordToPixel(model.X), yAxis->coordToPixel(model.Y));
}

void TFieldChart::Repaint() {
  RequestFrame();
}

void TFieldChart::mousePressEvent(QMouseEvent* event) {
  PressPos = event->pos();
  if (event->button() == Qt::RightButton) {
    // Panning pans and nothing else: QCustomPlot would start its rectangle
    // for any button, and zoom into it on release.
    Panning = true;
    PanLast = event->pos();
    setSelectionRectMode(QCP::srmNone);
  }
  if (event->button() == Qt::LeftButton) {
    // A press on the marker grabs the particle; it must not also start a
    // zoom rectangle.
    DraggingMarker = HitTest(event->pos().x(), event->pos().y()) == 0;
    setSelectionRectMode(DraggingMarker || Panning ? QCP::srmNone : QCP::srmCustom);
  }
  QCustomPlot::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit MarkerPressed(event->pos().x(), event->pos().y());
}

void TFieldChart::mouseMoveEvent(QMouseEvent* event) {
  if (Panning && (event->buttons() & Qt::RightButton)) {
    // Move both axes by the mouse's displacement, in model units.
    const TVector2D from = PixelToModel(PanLast);
    const TVector2D to = PixelToModel(event->pos());
    xAxis->moveRange(from.X - to.X);
    yAxis->moveRange(from.Y - to.Y);
    PanLast = event->pos();
    Repaint();
  }
  QCustomPlot::mouseMoveEvent(event);
}

void TFieldChart::mouseReleaseEvent(QMouseEvent* event) {
  QCustomPlot::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) Panning = false;
  DraggingMarker = false;
  setSelectionRectMode(QCP::srmCustom);
  emit MouseReleased();
}

void TFieldChart::RectangleDone(const QRect& rect, QMouseEvent* event) {
  // The rectangle runs from the press to the release, in either direction.
  const QRect area = rect.normalized();
  // A click without a drag is no rectangle.
  if (area.width() < 4 || area.height() < 4) return;
  const QPoint end = event->pos();
  if (end.x() < PressPos.x() && end.y() < PressPos.y()) {
    SetFrame(Aspect);  // drawn up and to the left: back to the full frame
    Repaint();
    return;
  }
  axisRect()->zoom(QRectF(area));
  emit Zoomed();
}

void TFieldChart::SetPaperStyle(double lineWidthPx, int32_t maxPiecePx) {
  PaperLineWidthPx = lineWidthPx;
  PaperMaxPiecePx = maxPiecePx;
}

void TFieldChart::SetPaperStyle() {
  SetPaperStyle(0.0, 0);
}

void TFieldChart::PaintField(QPainter& painter, bool fastRaster) {
  const bool paper = !fastRaster && PaperMaxPiecePx > 0;
  TPlotFrame frame = FrameFromPlot(*this, paper ? PaperMaxPiecePx : State.MaxPiecePx, TVector2D{});
  const TLayerSwitches layers = ShownLayers(State);
  // Pictures and paper get each line as one smoothed path, of the exports'
  // width; the screen keeps its one-pixel raster. A wide line just outside
  // the chart still colours its edge, so a picture keeps the strokes that
  // near.
  const TPictureStyle style{true, paper ? PaperLineWidthPx : State.Export.LineWidthPx};
  // The screen's lines are wider in the presentation mode; a wide line
  // just outside the chart still colours its edge.
  const int32_t screenWidth = fastRaster ? LineWidthPx : 1;
  frame.OverhangPx =
      fastRaster ? screenWidth - 1 : TQtFieldPainter::PictureOverhangPx(painter, style);
  TFrameComposer::TLook look{Colours, !fastRaster, screenWidth};
  look.Overlay.MetresPerUnit = State.ScaleUnit.MetresPerUnit;
  if (Motion && layers.ShowMotionArrows) Motion(look.Overlay.Velocity, look.Overlay.Acceleration);
  TFrameComposer::ComposeMainFrame(State.Field, State.Trajectory.Path, State.PointsPerLine,
                                   State.LineCount, frame, layers, Frame, look);
  if (fastRaster) {
    TQtFieldPainter::Paint(Frame, painter, true, RasterScratch);
  } else {
    TQtFieldPainter::PaintPicture(Frame, painter, style);
  }
  if (AfterDraw) AfterDraw();
}

/*
 * Plots the particle marker and, on a layer above it, the field composed from the program state. A
 * replot reaches PaintField through the layer's callback, which paints the composed frame and then
 * tells AfterDraw. A mouse press decides between dragging the marker, panning and drawing a zoom
 * rectangle, and the release restores the rectangle mode. Hit test, panning and marker placement
 * share the two axes, so a change of range affects them all at once.
 */
#include "TMainChart.h"

#include <cmath>

#include "ChartStyle.h"
#include "FrameFromPlot.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TProgramState.h"
#include "TQtFieldPainter.h"

TMainChart::TMainChart(const TProgramState& state, QWidget* parent)
    : QCustomPlot(parent), State(state) {
  SetFieldChart(*this);
  xAxis->setLabel("X");
  yAxis->setLabel("y");
  setPlottingHint(QCP::phFastPolylines, true);

  Series1 = addGraph();
  Series1->setLineStyle(QCPGraph::lsNone);
  Series1->setPen(QPen(QColor(255, 0, 0)));
  Series1->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(255, 0, 0)),
                                           QBrush(QColor(255, 0, 128)), 2 * MarkerHalfSize));
  // The graph's single point. SetMarker and Marker dereference it without a check, so the data
  // must not be emptied.
  Series1->addData(0.0, 0.0);

  // The field is drawn on a layer of its own above everything the chart
  // draws, the marker included.
  FieldLayer = new TFieldLayerable(this);
  FieldLayer->SetPaintCallback([this](QPainter& painter, bool fast) { PaintField(painter, fast); });

  // In custom mode QCustomPlot only draws the rectangle and reports it; RectangleDone does the
  // zooming.
  setSelectionRectMode(QCP::srmCustom);
  connect(selectionRect(), &QCPSelectionRect::accepted, this, &TMainChart::RectangleDone);
}

void TMainChart::SetFrame(double aspect) {
  Aspect = aspect;
  xAxis->setRange(-1.0, 1.0);
  yAxis->setRange(-aspect, aspect);
}

void TMainChart::SetMarker(TVector2D pos) {
  auto point = Series1->data()->begin();
  point->key = pos.X;
  point->value = pos.Y;
}

TVector2D TMainChart::Marker() const {
  auto point = Series1->data()->constBegin();
  return TVector2D{point->key, point->value};
}

int TMainChart::HitTest(int X, int Y) const {
  const QPointF p = ModelToPixel(Marker());
  // The test covers the square around the disc, edges included, so its corners count as hits too.
  const bool inside =
      std::fabs(X - p.x()) <= MarkerHalfSize && std::fabs(Y - p.y()) <= MarkerHalfSize;
  return inside ? 0 : -1;
}

TVector2D TMainChart::PixelToModel(QPointF pixel) const {
  return TVector2D{xAxis->pixelToCoord(pixel.x()), yAxis->pixelToCoord(pixel.y())};
}

QPointF TMainChart::ModelToPixel(TVector2D model) const {
  return QPointF(xAxis->coordToPixel(model.X), yAxis->coordToPixel(model.Y));
}

void TMainChart::Repaint() {
  // Only the widget's refresh is queued, so several calls in a row can share one screen update.
  replot(QCustomPlot::rpQueuedRefresh);
}

void TMainChart::mousePressEvent(QMouseEvent* event) {
  PressPos = event->pos();
  if (event->button() == Qt::RightButton) {
    Panning = true;
    PanLast = event->pos();
  }
  if (event->button() == Qt::LeftButton) {
    // A press on the marker grabs the particle; it must not also start a
    // zoom rectangle.
    DraggingMarker = HitTest(event->pos().x(), event->pos().y()) == 0;
    // The mode has to be set before the base class handles the press, since that is where a
    // rectangle would start.
    setSelectionRectMode(DraggingMarker ? QCP::srmNone : QCP::srmCustom);
  }
  QCustomPlot::mousePressEvent(event);
  emit MarkerPressed(event->pos().x(), event->pos().y());
}

void TMainChart::mouseMoveEvent(QMouseEvent* event) {
  if (Panning && (event->buttons() & Qt::RightButton)) {
    // Move both axes by the mouse's displacement, in model units.
    const TVector2D from = PixelToModel(PanLast);
    // Both points are converted before either axis moves. If the mouse goes 0.1 units right, a
    // range of -1 to 1 becomes -1.1 to 0.9, and the picture follows the cursor.
    const TVector2D to = PixelToModel(event->pos());
    xAxis->moveRange(from.X - to.X);
    yAxis->moveRange(from.Y - to.Y);
    PanLast = event->pos();
    Repaint();
  }
  QCustomPlot::mouseMoveEvent(event);
}

void TMainChart::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first because it finishes the rectangle, which runs RectangleDone.
  QCustomPlot::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) Panning = false;
  DraggingMarker = false;
  setSelectionRectMode(QCP::srmCustom);
  emit MouseReleased();
}

void TMainChart::RectangleDone(const QRect& rect, QMouseEvent* event) {
  // The rectangle runs from the press to the release, in either direction.
  const QRect area = rect.normalized();
  // A click without a drag is no rectangle.
  if (area.width() < 4 || area.height() < 4) return;
  const QPoint end = event->pos();
  // Normalizing lost the direction, so press and release are compared. From (200, 150) to (120,
  // 90) resets the frame; to (120, 210) zooms, as only x decreased.
  if (end.x() < PressPos.x() && end.y() < PressPos.y()) {
    SetFrame(Aspect);  // drawn up and to the left: back to the full frame
    Repaint();
    return;
  }
  // Each axis takes its own side of the rectangle, so the scales can differ until the Zoomed
  // handler evens them out and repaints.
  axisRect()->zoom(QRectF(area));
  emit Zoomed();
}

void TMainChart::PaintField(QPainter& painter, bool fastRaster) {
  const TSimControl& c = State.SimControl;
  const TPlotFrame frame = FrameFromPlot(*this, State.PlotResolution, TVector2D{});
  const TLayerSwitches layers{c.ShowEFieldLines, c.ShowWavefront, c.ShowNodePoints,
                              c.TrajectoryMode != tmByMouse};
  TFrameComposer::ComposeMainFrame(State.FieldSimulation1, State.PathGeneration1.Path, State.Isize,
                                   State.Jsize, frame, layers, Frame);
  TQtFieldPainter::Paint(Frame, painter, fastRaster, RasterScratch);
  // Calling an empty std::function would throw, and a replot may come before AfterDraw is set.
  if (AfterDraw) AfterDraw();
}

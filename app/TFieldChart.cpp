// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldChart.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>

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

  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Field of the moving charge"));
  setAccessibleDescription(
      tr("The electric field lines of a point charge, drawn from its retarded field. Where the "
         "charge was accelerated, the field lines show a kink, a pulse of radiation that travels "
         "outwards at the wave speed. In mouse mode the arrow keys move the charge (Shift: "
         "finely); plus and minus zoom, Ctrl with the arrows pans, Home shows the full frame."));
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

int TFieldChart::ProbeHitTest(int X, int Y) const {
  const double grab = TProbeMarks::RadiusPx * LineWidthPx + GrabSlackPx;
  for (int k = static_cast<int>(State.Probes.size()) - 1; k >= 0; --k) {
    const QPointF p = ModelToPixel(State.Probes[static_cast<size_t>(k)]);
    if (std::hypot(X - p.x(), Y - p.y()) <= grab) return k;
  }
  return -1;
}

void TFieldChart::SetProbeTool(bool on) {
  ProbeToolOn = on;
  if (on) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}

TVector2D TFieldChart::ClampToFullFrame(TVector2D model) const {
  return TVector2D{std::clamp(model.X, -1.0, 1.0), std::clamp(model.Y, -Aspect, Aspect)};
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

void TFieldChart::ZoomBy(double factor) {
  const QCPRange x = xAxis->range();
  const QCPRange y = yAxis->range();
  xAxis->setRange(x.center() - 0.5 * x.size() / factor, x.center() + 0.5 * x.size() / factor);
  yAxis->setRange(y.center() - 0.5 * y.size() / factor, y.center() + 0.5 * y.size() / factor);
  Repaint();
  emit Zoomed();
}

void TFieldChart::PanBy(double fractionX, double fractionY) {
  xAxis->moveRange(fractionX * xAxis->range().size());
  yAxis->moveRange(fractionY * yAxis->range().size());
  Repaint();
}

void TFieldChart::ShowFullFrame() {
  SetFrame(Aspect);
  Repaint();
  emit Zoomed();
}

std::optional<TKeyDrive::TKey> TFieldChart::DrivingArrow(const QKeyEvent* event) const {
  // Ctrl with an arrow pans; the arrows alone drive the charge only where
  // the mouse would: elsewhere Right keeps stepping the animation.
  if (State.TrajectoryKind != TTrajectoryKind::Mouse) return std::nullopt;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      return TKeyDrive::TKey::Left;
    case Qt::Key_Right:
      return TKeyDrive::TKey::Right;
    case Qt::Key_Up:
      return TKeyDrive::TKey::Up;
    case Qt::Key_Down:
      return TKeyDrive::TKey::Down;
    default:
      return std::nullopt;
  }
}

bool TFieldChart::event(QEvent* event) {
  // The program's Right-arrow shortcut (one step) must not take the key
  // from a focused chart whose arrows drive the charge.
  if (event->type() == QEvent::ShortcutOverride && DrivingArrow(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return TFramePlot::event(event);
}

void TFieldChart::keyPressEvent(QKeyEvent* event) {
  if (const auto arrow = DrivingArrow(event)) {
    if (!event->isAutoRepeat()) {
      emit ArrowKey(*arrow, true, (event->modifiers() & Qt::ShiftModifier) != 0);
    }
    event->accept();
    return;
  }
  // The view keys, also where no shortcut of the window took them first.
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomBy(ZoomStep);
      return;
    case Qt::Key_Minus:
      ZoomBy(1.0 / ZoomStep);
      return;
    case Qt::Key_Home:
      ShowFullFrame();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ctrl) {
        const double dx = event->key() == Qt::Key_Left    ? -PanStep
                          : event->key() == Qt::Key_Right ? PanStep
                                                          : 0.0;
        const double dy = event->key() == Qt::Key_Down ? -PanStep
                          : event->key() == Qt::Key_Up ? PanStep
                                                       : 0.0;
        PanBy(dx, dy);
        return;
      }
      break;
    default:
      break;
  }
  TFramePlot::keyPressEvent(event);
}

void TFieldChart::keyReleaseEvent(QKeyEvent* event) {
  if (const auto arrow = DrivingArrow(event)) {
    if (!event->isAutoRepeat()) emit ArrowKey(*arrow, false, false);
    event->accept();
    return;
  }
  TFramePlot::keyReleaseEvent(event);
}

void TFieldChart::focusInEvent(QFocusEvent* event) {
  TFramePlot::focusInEvent(event);
  Repaint();
}

void TFieldChart::focusOutEvent(QFocusEvent* event) {
  TFramePlot::focusOutEvent(event);
  emit KeysLost();
  Repaint();
}

void TFieldChart::PaintFocus(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(ToQColor(SchemeColours(Colours).MarkerPen), 2, Qt::DashLine);
  painter.setBrush(Qt::NoBrush);
  if (State.TrajectoryKind == TTrajectoryKind::Mouse) {
    painter.setPen(pen);
    const double radius = MarkerHalfSize + GrabSlackPx;
    painter.drawEllipse(ModelToPixel(Marker()), radius, radius);
  } else {
    pen.setColor(palette().color(QPalette::Highlight));
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  painter.restore();
}

void TFieldChart::mousePressEvent(QMouseEvent* event) {
  PressPos = event->pos();
  const int probe =
      HitTest(PressPos.x(), PressPos.y()) == 0 ? -1 : ProbeHitTest(PressPos.x(), PressPos.y());
  if (event->button() == Qt::RightButton && probe >= 0) {
    // A right press on a probe removes it, and pans nothing.
    setSelectionRectMode(QCP::srmNone);
    emit ProbeRemoveAsked(probe);
    return;
  }
  if (event->button() == Qt::LeftButton && (probe >= 0 || ProbeToolOn)) {
    // A probe is dragged, or placed by the tool; neither starts a zoom.
    setSelectionRectMode(QCP::srmNone);
    DraggingProbe = probe;
    if (probe < 0 && HitTest(PressPos.x(), PressPos.y()) != 0) {
      const TVector2D at = ClampToFullFrame(PixelToModel(PressPos));
      emit ProbePlaced(at.X, at.Y);
      return;
    }
    if (probe >= 0) return;
  }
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
  if (DraggingProbe >= 0 && (event->buttons() & Qt::LeftButton)) {
    const TVector2D at = ClampToFullFrame(PixelToModel(event->pos()));
    emit ProbeDragged(DraggingProbe, at.X, at.Y);
    return;
  }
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
  DraggingProbe = -1;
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
    PaintProbes(painter, true);
    if (hasFocus()) PaintFocus(painter);
  } else {
    TQtFieldPainter::PaintPicture(Frame, painter, style);
    PaintProbes(painter, false);
  }
  if (AfterDraw) AfterDraw();
}

void TFieldChart::PaintProbes(QPainter& painter, bool cached) const {
  if (State.Probes.empty()) return;
  std::vector<QPointF> at;
  at.reserve(State.Probes.size());
  for (const TVector2D& probe : State.Probes) at.push_back(ModelToPixel(probe));
  ProbeMarks.Paint(painter, at, Colours, LineWidthPx, cached);
}

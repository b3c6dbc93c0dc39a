// SPDX-License-Identifier: GPL-3.0-or-later

#include "TZoomView.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ChartStyle.h"
#include "FrameFromPlot.h"
#include "NumberText.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TPlotFrame.h"
#include "TQtFieldPainter.h"
#include "TWindowPlacement.h"
#include "TZoomViewSetupDlg.h"

namespace {

constexpr int kButtonBand = 34;  // pixels above the chart, for the buttons

}  // namespace

TZoomView::TZoomView(TProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), State(state) {
  // A tool window of the main window: above it, but not above a slide show,
  // the file dialogs or the guide.
  setWindowTitle(tr("Zooming View"));
  setObjectName("ZoomView");
  setGeometry(338, 304, 349, 282);

  // Left to right, each at its gap (pixels) after the one before; a
  // translated caption longer than the design's width widens its button.
  int right = 0;
  auto button = [this, &right](const char* name, const QString& caption, int gap, int width) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setGeometry(right + gap, 4, std::max(width, b->sizeHint().width()), 28);
    b->setAutoRaise(true);
    // Tab reaches them and Return presses them: Space stays the program's
    // run key wherever the focus is.
    b->setFocusPolicy(Qt::TabFocus);
    right = b->geometry().x() + b->width();
    return b;
  };
  SetupButton = button("SetupButton", tr("Setup"), 2, 50);
  ZoomInButton = button("ZoomInButton", "+", 11, 28);
  ZoomOutButton = button("ZoomOutButton", "-", 2, 28);
  ZoomInButton->setAccessibleName(tr("Zoom in"));
  ZoomOutButton->setAccessibleName(tr("Zoom out"));
  ZoomFactorLabel = new QLabel("x 16.0", this);
  ZoomFactorLabel->setObjectName("ZoomFactorLabel");
  ZoomFactorLabel->move(right + 7, 10);
  ZoomFactorLabel->setMinimumWidth(120);
  ButtonBand = new QFrame(this);
  ButtonBand->setObjectName("ButtonBand");
  ButtonBand->setFrameShape(QFrame::HLine);
  ButtonBand->setFrameShadow(QFrame::Sunken);

  FieldChart = new TFramePlot(this);
  FieldChart->setObjectName("FieldChart");
  SetFieldChart(*FieldChart);
  FieldChart->setInteractions(QCP::Interactions());  // no mouse zooming here
  ParticleMarker = FieldChart->addGraph();
  ParticleMarker->setLineStyle(QCPGraph::lsNone);
  ParticleMarker->addData(0.0, 0.0);
  ApplyScheme(State.ColourScheme);
  FieldChart->BeforeFrame = [this] {
    if (State.ColourScheme != Colours || ScreenLineWidth() != LineWidthPx) {
      ApplyScheme(State.ColourScheme);
    }
  };
  FieldLayer = new TFieldLayerable(FieldChart);
  FieldLayer->SetPaintCallback([this](QPainter& painter, bool fast) { PaintField(painter, fast); });

  ZoomViewSetupDlg = new TZoomViewSetupDlg(State, this);

  connect(SetupButton, &QToolButton::clicked, this, &TZoomView::OnSetup);
  connect(ZoomInButton, &QToolButton::clicked, this, &TZoomView::OnZoomIn);
  connect(ZoomOutButton, &QToolButton::clicked, this, &TZoomView::OnZoomOut);

  FieldChart->setAccessibleName(tr("Magnified field around the charge"));
  FieldChart->setAccessibleDescription(
      tr("The field lines near the charge, magnified, following it as it moves."));
}

void TZoomView::keyPressEvent(QKeyEvent* event) {
  // Keys, not shortcuts: the main window's shortcuts reach a tool window
  // too, and the same key in both would be ambiguous.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return presses the focused button, as in a dialog.
      if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
        button->animateClick();
        return;
      }
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      OnZoomIn();  // the main plot's zoom keys
      return;
    case Qt::Key_Minus:
      OnZoomOut();
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

QString TZoomView::ZoomLabel(double factor) {
  return "x " + QString::fromStdString(FormatFixed(factor, 4, 2));
}

void TZoomView::SetChartScale(double Z) {
  const double a = AspectRatio(FieldChart->width(), FieldChart->height());
  // Both ends of an axis at once: a symmetric range can never be refused.
  FieldChart->yAxis->setRange(-a / Z, a / Z);
  FieldChart->xAxis->setRange(-1.0 / Z, 1.0 / Z);
}

void TZoomView::RequestRepaint() {
  FieldChart->RequestFrame();
}

void TZoomView::LayOutChart() {
  ButtonBand->setGeometry(0, 0, width(), 3);
  FieldChart->setGeometry(0, kButtonBand, width(), std::max(1, height() - kButtonBand));
}

void TZoomView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) LoadFromState();
}

QPoint TZoomView::FreeCorner(const QRect& area, QSize frame, const std::vector<QPoint>& path) {
  const int left = area.left();
  const int right = area.right() + 1 - frame.width();
  const int top = area.top();
  const int bottom = area.bottom() + 1 - frame.height();
  const QPoint corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  QPoint best = corners[0];
  long fewest = -1;
  for (const QPoint& corner : corners) {
    const QRect covered(corner, frame);
    const long count = std::count_if(path.begin(), path.end(),
                                     [&covered](const QPoint& p) { return covered.contains(p); });
    if (fewest < 0 || count < fewest) {
      fewest = count;
      best = corner;
    }
  }
  return best;
}

void TZoomView::PlaceBesidePath() {
  // A third of the screen's available height and half its width, frame
  // included (once shown, the size it had when hidden), in the corner that
  // hides the least of the path. move() places
  // the frame; the client area is what is left inside the frame, whose
  // widths are known only once the window is on screen, so this runs again
  // right after each showing: the window has the same place and size at
  // every showing.
  // A set-up's place comes first.
  if (TWindowPlacement::ApplyRequest(this)) return;
  const QRect area = TWindowPlacement::AvailableArea(this);
  if (area.isEmpty()) return;
  const QSize border = frameGeometry().size() - geometry().size();
  const QSize client = KeptSize ? *KeptSize : QSize(area.width() / 2, area.height() / 3) - border;
  const QPoint corner =
      FreeCorner(area, client + border, PathOnScreen ? PathOnScreen() : std::vector<QPoint>());
  resize(client);
  move(corner);
}

void TZoomView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) {
    KeptSize = size();
    TWindowPlacement::DropRequest(this);
  }
}

void TZoomView::LoadFromState() {
  PlaceBesidePath();
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) PlaceBesidePath();
  });
  LayOutChart();
  ShowZoomFactor();
}

void TZoomView::ShowZoomFactor() {
  SetChartScale(State.ZoomFactor);
  ZoomFactorLabel->setText(ZoomLabel(State.ZoomFactor));
  RequestRepaint();
}

void TZoomView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitToWindow();
}

void TZoomView::FitToWindow() {
  LayOutChart();
  SetChartScale(State.ZoomFactor);
  RequestRepaint();
}

void TZoomView::OnZoomIn() {
  Zoom(ZoomStep);
}

void TZoomView::OnZoomOut() {
  Zoom(1.0 / ZoomStep);
}

void TZoomView::Zoom(double step) {
  State.ZoomFactor *= step;
  ZoomFactorLabel->setText(ZoomLabel(State.ZoomFactor));
  SetChartScale(State.ZoomFactor);
  RequestRepaint();
}

int32_t TZoomView::ScreenLineWidth() const {
  return TFrameComposer::ScreenLineWidthPx(State.Presentation, FieldChart->width());
}

void TZoomView::ApplyScheme(TColourScheme Scheme) {
  Colours = Scheme;
  LineWidthPx = ScreenLineWidth();
  SetChartBackground(*FieldChart, Scheme);
  ParticleMarker->setScatterStyle(QCPScatterStyle(
      QCPScatterStyle::ssCircle, ToQColor(SchemeColours(Scheme).MarkerPen), 8 * LineWidthPx));
}

void TZoomView::OnSetup() {
  ZoomViewSetupDlg->exec();
}

void TZoomView::PaintField(QPainter& painter, bool fastRaster) {
  // Everything relative to the particle, which sits at chart value (0, 0).
  TPlotFrame frame = FrameFromPlot(*FieldChart, State.MaxPiecePx, State.Field.Pos);
  // Pictures of the view keep one-pixel lines; the screen's are wider in
  // the presentation mode.
  const int32_t lineWidth = fastRaster ? LineWidthPx : 1;
  frame.OverhangPx = lineWidth - 1;
  TFrameComposer::ComposeZoomFrame(State.Field, State.PointsPerLine, State.LineCount, frame, Frame,
                                   Colours, lineWidth);
  // The View menu's switches hold here too: field lines are layer 0,
  // wavefronts layer 1 (the disc after them stays).
  const TLayerSwitches layers = ShownLayers(State);
  if (!layers.ShowEFieldLines) Frame.Layers[0].Strokes.clear();
  if (!layers.ShowWavefront) Frame.Layers[1].Strokes.clear();
  TQtFieldPainter::Paint(Frame, painter, fastRaster, RasterScratch);
}

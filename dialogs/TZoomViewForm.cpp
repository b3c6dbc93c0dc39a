/*
 * Draws the field around a moving particle, magnified, in a chart under a row of buttons. The
 * chart's origin stands for the particle: the axes stay symmetric about zero, and each replot
 * calls back to compose the field relative to the particle's current position. The magnification
 * lives in State.ZoomFactor; showing, resizing and zooming derive the axis ranges from it, then
 * queue a replot. The chart must be laid out before it is scaled, since the scale uses its
 * proportions.
 */
#include "TZoomViewForm.h"

#include <QGuiApplication>
#include <QScreen>

#include "ChartStyle.h"
#include "FrameFromPlot.h"
#include "NumberText.h"
#include "TFieldLayerable.h"
#include "TFrameComposer.h"
#include "TQtFieldPainter.h"
#include "TZoomViewSetupDlg.h"

namespace {

constexpr int kButtonBand = 34;  // pixels above the chart, for the buttons

}  // namespace

TZoomViewForm::TZoomViewForm(TProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), State(state) {
  setWindowTitle("Zooming View");
  setObjectName("ZoomViewForm");
  setGeometry(338, 304, 349, 282);

  // Buttons start at 4 and are 28 high, so they end at 32, inside the 34 pixel band.
  auto button = [this](const char* name, const char* caption, int left, int width) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setGeometry(left, 4, width, 28);
    b->setAutoRaise(true);
    return b;
  };
  btnSetup = button("btnSetup", "Setup", 2, 50);
  btnZoomIn = button("btnZoomIn", "+", 63, 28);
  btnZoomOut = button("btnZoomOut", "-", 93, 28);
  Label1 = new QLabel("x 16.0", this);
  Label1->setObjectName("Label1");
  Label1->move(128, 10);
  Label1->setMinimumWidth(120);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);

  Chart1 = new QCustomPlot(this);
  Chart1->setObjectName("Chart1");
  SetFieldChart(*Chart1);
  Chart1->setInteractions(QCP::Interactions());  // no mouse zooming here
  Series1 = Chart1->addGraph();
  Series1->setLineStyle(QCPGraph::lsNone);
  Series1->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QColor(255, 0, 0), 8));
  // This one point is never moved: it marks the particle, which is the chart's origin.
  Series1->addData(0.0, 0.0);
  FieldLayer = new TFieldLayerable(Chart1);
  FieldLayer->SetPaintCallback(
      [this](QPainter& painter, bool fast) { Chart1AfterDraw(painter, fast); });

  ZoomViewSetupDlg = new TZoomViewSetupDlg(State, this);

  connect(btnSetup, &QToolButton::clicked, this, &TZoomViewForm::btnSetupClick);
  connect(btnZoomIn, &QToolButton::clicked, this, &TZoomViewForm::btnZoomInClick);
  connect(btnZoomOut, &QToolButton::clicked, this, &TZoomViewForm::btnZoomOutClick);
}

QString TZoomViewForm::ZoomLabel(double factor) {
  return "x " + QString::fromStdString(FormatFixed(factor, 4, 2));
}

void TZoomViewForm::SetChartScale(double Z) {
  // With Z = 16 and a chart of 349 by 248 pixels, a is about 0.711: x runs to 0.0625 either side
  // of zero and y to 0.0444. The max() prevents a division by a zero width.
  const double a = static_cast<double>(Chart1->height()) / std::max(1, Chart1->width());
  // Both ends of an axis at once: a symmetric range can never be refused.
  Chart1->yAxis->setRange(-a / Z, a / Z);
  Chart1->xAxis->setRange(-1.0 / Z, 1.0 / Z);
}

void TZoomViewForm::RequestRepaint() {
  // Queued, so that several requests before the event loop runs again end in a single replot.
  Chart1->replot(QCustomPlot::rpQueuedReplot);
}

void TZoomViewForm::LayOutChart() {
  Bevel1->setGeometry(0, 0, width(), 3);
  Chart1->setGeometry(0, kButtonBand, width(), std::max(1, height() - kButtonBand));
}

void TZoomViewForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, for instance on restoring a minimised window;
  // skipping it leaves the window where the user put it.
  if (!event->spontaneous()) FormShow();
}

void TZoomViewForm::FormShow() {
  // Bottom left of the screen: the lower third of its height, half its
  // width, frame included. move() places the frame; the client area is what
  // is left inside the frame (its margins are known once the window exists).
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // On a 1920 by 1080 screen at the origin, the frame's corner goes to (0, 720), for a frame of
    // 960 by 360.
    move(s.left(), s.top() + s.height() - s.height() / 3);
    resize(s.width() / 2 - frame.width(), s.height() / 3 - frame.height());
  }
  LayOutChart();
  SetChartScale(State.ZoomFactor);
  Label1->setText(ZoomLabel(State.ZoomFactor));
  RequestRepaint();
}

void TZoomViewForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TZoomViewForm::FormResize() {
  LayOutChart();
  SetChartScale(State.ZoomFactor);
  RequestRepaint();
}

void TZoomViewForm::btnZoomInClick() {
  Zoom(ZoomStep);
}

void TZoomViewForm::btnZoomOutClick() {
  // The reciprocal undoes one zoom in, up to rounding.
  Zoom(1.0 / ZoomStep);
}

void TZoomViewForm::Zoom(double step) {
  State.ZoomFactor *= step;
  Label1->setText(ZoomLabel(State.ZoomFactor));
  SetChartScale(State.ZoomFactor);
  RequestRepaint();
}

void TZoomViewForm::btnSetupClick() {
  ZoomViewSetupDlg->exec();
}

// Runs within a replot: Frame is filled first, then painted. It and RasterScratch are members,
// kept from one repaint to the next.
void TZoomViewForm::Chart1AfterDraw(QPainter& painter, bool fastRaster) {
  // Everything relative to the particle, which sits at chart value (0, 0).
  const TPlotFrame frame = FrameFromPlot(*Chart1, State.PlotResolution, State.FieldSimulation1.Pos);
  TFrameComposer::ComposeZoomFrame(State.FieldSimulation1, State.Isize, State.Jsize, frame, Frame);
  TQtFieldPainter::Paint(Frame, painter, fastRaster, RasterScratch);
}

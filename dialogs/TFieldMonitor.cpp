// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldMonitor.h"

#include <qcustomplot.h>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartStyle.h"
#include "ProbeColours.h"
#include "TProgramState.h"
#include "TWindowPlacement.h"

namespace {

// The chart is drawn ten times a second and the readouts four times, not at
// every tick: a number that changes sixty times a second cannot be read, and
// a chart with its texts redrawn at every tick would cost as much as the
// main plot's whole tick.
constexpr int DrawIntervalMs = 100;
constexpr qint64 ReadoutIntervalMs = 250;

// The window's size at 96 dpi, pixels.
constexpr int ClientWidth = 560;
constexpr int ClientHeight = 600;
// 10^1.6: QCPAxisTickerLog places ticks at powers of ten only when its range
// spans at least 1.6 decades.
constexpr double MinLogTickSpan = 39.810717055349734;

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

// Numbers keep the decimal point in every language.
QString Number(double Value, int Digits) {
  return QString::number(Value, 'g', Digits);
}

void StyleAxis(QCPAxis* axis, const QColor& ink, const QColor& grid) {
  axis->setBasePen(QPen(ink));
  axis->setTickPen(QPen(ink));
  axis->setSubTickPen(QPen(ink));
  axis->setTickLabelColor(ink);
  axis->setLabelColor(ink);
  axis->grid()->setPen(QPen(grid, 1, Qt::DotLine));
  axis->grid()->setZeroLinePen(QPen(grid, 1, Qt::SolidLine));
}

// The smallest and largest finite values of a graph's points, or nothing.
bool ValueSpan(const QCPGraph* graph, bool positiveOnly, double& low, double& high) {
  bool any = false;
  for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
    const double v = it->value;
    if (!std::isfinite(v) || (positiveOnly && v <= 0.0)) continue;
    low = any ? std::min(low, v) : v;
    high = any ? std::max(high, v) : v;
    any = true;
  }
  return any;
}

}  // namespace

TFieldMonitor::TFieldMonitor(TProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), State(state) {
  // A tool window of the main window: above it, not above a slide show.
  setObjectName("FieldMonitor");
  setWindowTitle(tr("Field Monitor"));
  TWindowPlacement::Keep(this);

  ProbeTool = new QToolButton(this);
  ProbeTool->setObjectName("ProbeTool");
  ProbeTool->setText(tr("Place Probe"));
  ProbeTool->setCheckable(true);
  ProbeTool->setAccessibleName(tr("Place probe"));
  ProbeTool->setToolTip(
      tr("Then click on the plot to place a probe there. Drag a probe to move "
         "it; right-click it to remove it."));
  connect(ProbeTool, &QToolButton::toggled, this, &TFieldMonitor::ProbeToolToggled);

  NoProbes = new QLabel(
      tr("No probe yet: press Place Probe, then click on the plot (up to four probes)."), this);
  NoProbes->setObjectName("NoProbes");
  NoProbes->setWordWrap(true);

  auto* tools = new QHBoxLayout;
  tools->addWidget(ProbeTool);
  tools->addWidget(NoProbes, 1);

  Chart = new QCustomPlot(this);
  Chart->setObjectName("MonitorChart");
  Chart->setAccessibleName(tr("What the probes receive"));
  Chart->setAccessibleDescription(
      tr("Upper plot: the radiation field's transverse component at each probe, signed; lower "
         "plot: the magnitude of the total field, on a logarithmic scale; both against the "
         "time in ticks, the newest at the right."));
  Chart->setMinimumHeight(200);
  BuildChart();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(tools);
  layout->addWidget(Chart, 1);
  BuildRows();
  for (QWidget* row : ProbeRows) layout->addWidget(row);

  DrawPacer = new QTimer(this);
  DrawPacer->setInterval(DrawIntervalMs);
  connect(DrawPacer, &QTimer::timeout, this, [this] {
    // The chart scrolls at every beat; the numbers change more slowly, as
    // on a meter, so that they can be read (and cost less).
    if (Pending) DrawNow(!ReadoutClock.isValid() || ReadoutClock.elapsed() >= ReadoutIntervalMs);
  });

  resize(TWindowPlacement::DesignedOrFitting(this, QSize(ClientWidth, ClientHeight)));
  PlaceBesideParent();
  ShowRows();
}

void TFieldMonitor::BuildChart() {
  SetBlackChart(*Chart);
  // Axes with their numbers, unlike the field's charts: the values are read.
  Chart->plotLayout()->setMargins(QMargins(2, 4, 8, 2));
  QCPAxisRect* upper = Chart->axisRect();
  upper->setAutoMargins(QCP::msAll);
  MagnitudeRect = new QCPAxisRect(Chart);
  Chart->plotLayout()->addElement(1, 0, MagnitudeRect);
  auto* margins = new QCPMarginGroup(Chart);
  upper->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
  MagnitudeRect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
  for (QCPAxisRect* rect : {upper, MagnitudeRect}) {
    rect->axis(QCPAxis::atBottom)->setVisible(true);
    rect->axis(QCPAxis::atLeft)->setVisible(true);
    rect->axis(QCPAxis::atTop)->setVisible(false);
    rect->axis(QCPAxis::atRight)->setVisible(false);
  }
  upper->axis(QCPAxis::atLeft)->setLabel(tr("radiation, transverse"));
  QCPAxis* magnitude = MagnitudeRect->axis(QCPAxis::atLeft);
  magnitude->setLabel(tr("|E|, total"));
  magnitude->setScaleType(QCPAxis::stLogarithmic);
  magnitude->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  magnitude->setNumberFormat("eb");
  magnitude->setNumberPrecision(0);
  // A few thousand trace points per frame: plain lines draw fastest.
  Chart->setNotAntialiasedElements(QCP::aePlottables | QCP::aeGrid | QCP::aeSubGrid | QCP::aeAxes |
                                   QCP::aeZeroLine);
  Chart->setPlottingHint(QCP::phFastPolylines, true);
  MagnitudeRect->axis(QCPAxis::atBottom)->setLabel(tr("time, ticks"));
  // Both plots scroll together.
  connect(upper->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
          MagnitudeRect->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::setRange));

  for (int k = 0; k < MaxProbes; ++k) {
    TransverseTrace[k] =
        Chart->addGraph(upper->axis(QCPAxis::atBottom), upper->axis(QCPAxis::atLeft));
    MagnitudeTrace[k] = Chart->addGraph(MagnitudeRect->axis(QCPAxis::atBottom),
                                        MagnitudeRect->axis(QCPAxis::atLeft));
    TransverseTrace[k]->setName(QString("Transverse%1").arg(k + 1));
    MagnitudeTrace[k]->setName(QString("Magnitude%1").arg(k + 1));
  }
  ApplyScheme(State.ColourScheme);
}

void TFieldMonitor::BuildRows() {
  for (int k = 0; k < MaxProbes; ++k) {
    auto* row = new QWidget(this);
    row->setObjectName(QString("ProbeRow%1").arg(k + 1));
    auto* swatch = new QLabel(row);
    swatch->setObjectName("Swatch");
    swatch->setFixedSize(14, 14);
    const TRgb ink = ProbeColour(static_cast<size_t>(k), TColourScheme::Light);
    swatch->setStyleSheet(QString("background: rgb(%1, %2, %3); border: 1px solid palette(text);")
                              .arg(ink.R)
                              .arg(ink.G)
                              .arg(ink.B));
    auto* readout = new QLabel(row);
    readout->setObjectName("Readout");
    // Plain text, not selectable: a selectable label lays its text out as a
    // whole document on every change, which cost more than the chart. The
    // numbers can be taken from the probe file (--probe-csv) instead.
    // New numbers must not lay the window out again ten times a second: the
    // row takes the width it is given, and four lines' height.
    readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    readout->setMinimumHeight(4 * readout->fontMetrics().lineSpacing() + 2);
    auto* remove = new QToolButton(row);
    remove->setObjectName("RemoveProbe");
    remove->setText(tr("Remove"));
    remove->setAccessibleName(tr("Remove probe %1").arg(k + 1));
    connect(remove, &QToolButton::clicked, this, [this, k] { RemoveProbe(k); });
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(swatch, 0, Qt::AlignTop);
    line->addWidget(readout, 1);
    line->addWidget(remove, 0, Qt::AlignTop);
    ProbeRows[k] = row;
    Readouts[k] = readout;
    RemoveButtons[k] = remove;
  }
}

void TFieldMonitor::ApplyScheme(TColourScheme Scheme) {
  Colours = Scheme;
  SetChartBackground(*Chart, Scheme);
  const TSchemeColours colours = SchemeColours(Scheme);
  const QColor ink = ToQColor(colours.Text);
  const QColor grid = Scheme == TColourScheme::Light ? QColor(200, 200, 200) : QColor(70, 70, 70);
  for (QCPAxisRect* rect : {Chart->axisRect(0), MagnitudeRect}) {
    StyleAxis(rect->axis(QCPAxis::atBottom), ink, grid);
    StyleAxis(rect->axis(QCPAxis::atLeft), ink, grid);
  }
  for (int k = 0; k < MaxProbes; ++k) {
    const QColor trace = ToQColor(ProbeColour(static_cast<size_t>(k), Scheme));
    TransverseTrace[k]->setPen(QPen(trace, 2));
    MagnitudeTrace[k]->setPen(QPen(trace, 2));
  }
}

void TFieldMonitor::PlaceBesideParent() {
  // At the right edge of the screen, below where the power pattern opens.
  const QRect area = TWindowPlacement::AvailableArea(this);
  if (area.isEmpty()) return;
  move(area.right() + 1 - frameGeometry().width(),
       std::min(area.top() + 400, area.bottom() + 1 - frameGeometry().height()));
}

void TFieldMonitor::showEvent(QShowEvent* event) {
  if (!PlacedWithFrame && !event->spontaneous()) {
    PlacedWithFrame = true;
    PlaceBesideParent();
  }
  // Nothing was recorded while hidden: the traces start now.
  Restart();
  DrawPacer->start();
  QWidget::showEvent(event);
}

void TFieldMonitor::hideEvent(QHideEvent* event) {
  // A click on the plot places no probe while the monitor is away.
  ProbeTool->setChecked(false);
  DrawPacer->stop();
  QWidget::hideEvent(event);
}

void TFieldMonitor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFieldMonitor::Evaluate() {
  const TRetardedField field(State.Field);
  const size_t count = std::min<size_t>(State.Probes.size(), MaxProbes);
  for (size_t k = 0; k < count; ++k) Values[k] = field.At(State.Probes[k], RowHints[k]);
}

void TFieldMonitor::Record() {
  if (State.ColourScheme != Colours) ApplyScheme(State.ColourScheme);
  Evaluate();
  const int64_t tick = State.ElapsedTicks;
  const auto key = static_cast<double>(tick);
  const size_t count = std::min<size_t>(State.Probes.size(), MaxProbes);
  if (tick != LastTick) {
    for (size_t k = 0; k < count; ++k) AddPoint(static_cast<int>(k), key);
    LastTick = tick;
  }
  // The oldest points go at once, so that a long run keeps one history.
  const double span = std::max(10, State.PointsPerLine);
  for (int k = 0; k < MaxProbes; ++k) {
    TransverseTrace[k]->data()->removeBefore(key - span);
    MagnitudeTrace[k]->data()->removeBefore(key - span);
  }
  Pending = true;
}

void TFieldMonitor::Draw() {
  DrawNow(true);
}

void TFieldMonitor::DrawNow(bool Readouts) {
  Pending = false;
  Scroll(std::max<int64_t>(LastTick, 0));
  if (Readouts) {
    ShowReadouts();
    ReadoutClock.start();
  }
}

void TFieldMonitor::ShowProbeNow(int index) {
  Evaluate();
  // Its trace starts at the tick the others end with.
  if (isVisible() && LastTick >= 0) {
    AddPoint(index, static_cast<double>(LastTick));
    Scroll(LastTick);
  }
  ShowReadouts();
}

void TFieldMonitor::AddPoint(int index, double key) {
  const TFieldValue& v = Values[static_cast<size_t>(index)];
  // No value: a gap in the traces.
  const bool known = v.Known == TFieldKnown::Yes;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TransverseTrace[index]->addData(key, known ? v.Transverse : nan);
  MagnitudeTrace[index]->addData(key, known ? VecLength(v.Total) : nan);
}

void TFieldMonitor::Restart() {
  for (int k = 0; k < MaxProbes; ++k) ClearTrace(k);
  LastTick = -1;
  ShowRows();
  Record();
  Draw();
}

void TFieldMonitor::ClearTrace(int index) {
  TransverseTrace[index]->data()->clear();
  MagnitudeTrace[index]->data()->clear();
  RowHints[index] = -1;
}

void TFieldMonitor::Scroll(int64_t Tick) {
  // One history's length: a pulse crosses the plot in about that time.
  const double span = std::max(10, State.PointsPerLine);
  // Record has already dropped the points older than that.
  const double end = static_cast<double>(std::max<int64_t>(Tick, 0));
  Chart->axisRect(0)->axis(QCPAxis::atBottom)->setRange(end - span, end);
  double top = 0.0;
  for (QCPGraph* trace : TransverseTrace) {
    double low = 0.0, high = 0.0;
    if (ValueSpan(trace, false, low, high)) top = std::max({top, std::fabs(low), std::fabs(high)});
  }
  if (top <= 0.0) top = 1.0;
  Chart->axisRect(0)->axis(QCPAxis::atLeft)->setRange(-1.1 * top, 1.1 * top);
  double least = 0.0, most = 0.0;
  bool any = false;
  for (QCPGraph* trace : MagnitudeTrace) {
    double low = 0.0, high = 0.0;
    if (!ValueSpan(trace, true, low, high)) continue;
    least = any ? std::min(least, low) : low;
    most = any ? std::max(most, high) : high;
    any = true;
  }
  if (!any) least = 0.1, most = 10.0;
  QCPAxis* magnitude = MagnitudeRect->axis(QCPAxis::atLeft);
  magnitude->setRange(least / 1.5, most * 1.5);
  // Over less than about 1.6 decades the log ticker falls back to evenly
  // spaced ticks (2, 2.5, 3, ...), which powers of ten with no digits
  // would all show as the same few labels: those get plain numbers.
  // Set only when it changes: a new format makes the axis measure its
  // margins again at the next replot, and this runs every tick.
  const bool decades = magnitude->range().upper / magnitude->range().lower >= MinLogTickSpan;
  const QString format = decades ? "eb" : "g";
  if (magnitude->numberFormat() != format) {
    magnitude->setNumberFormat(format);
    magnitude->setNumberPrecision(decades ? 0 : 3);
  }
  // Queued: drawn once per frame however many ticks came.
  Chart->replot(QCustomPlot::rpQueuedReplot);
}

void TFieldMonitor::ShowRows() {
  const int count = static_cast<int>(std::min<size_t>(State.Probes.size(), MaxProbes));
  for (int k = 0; k < MaxProbes; ++k) {
    ProbeRows[k]->setVisible(k < count);
    TransverseTrace[k]->setVisible(k < count);
    MagnitudeTrace[k]->setVisible(k < count);
  }
  NoProbes->setVisible(count == 0);
  // At four probes the tool has nothing left to place.
  if (count >= MaxProbes) ProbeTool->setChecked(false);
  ProbeTool->setEnabled(count < MaxProbes);
}

void TFieldMonitor::ShowReadouts() {
  const size_t count = std::min<size_t>(State.Probes.size(), MaxProbes);
  for (size_t k = 0; k < count; ++k) {
    const QString text = ReadoutText(static_cast<int>(k), Values[k]);
    if (Readouts[k]->text() != text) Readouts[k]->setText(text);
  }
}

QString TFieldMonitor::ReadoutText(int index, const TFieldValue& v) const {
  const TVector2D p = State.Probes[static_cast<size_t>(index)];
  const QString where = tr("Probe %1 at (%2, %3)")
                            .arg(index + 1)
                            .arg(QString::number(p.X, 'f', 3), QString::number(p.Y, 'f', 3));
  if (v.Known == TFieldKnown::BeforeHistory) {
    return where + ": " +
           tr("before the recorded history (its field was sent before the oldest "
              "wavefront the plot keeps)");
  }
  if (v.Known == TFieldKnown::AtCharge) return where + ": " + tr("at the charge");
  const TScaleUnit& unit = State.ScaleUnit;
  // The delay in light crossings of one unit is the distance, c being 1.
  const QString distance =
      tr("distance to the retarded position %1 (%2)")
          .arg(Number(v.Distance, 4), Q(WithPrefix(unit.LengthM(v.Distance), "m")));
  const QString delay =
      tr("delay %1 ticks = %2 light crossings (%3)")
          .arg(QString::number(v.DelayTicks, 'f', 1), QString::number(v.Distance, 'f', 3),
               Q(WithPrefix(unit.TimeS(v.Distance), "s")));
  const double total = VecLength(v.Total);
  const QString fields =
      tr("radiation, transverse %1 (%2); total |E| %3 (%4)")
          .arg(Number(v.Transverse, 3), Q(WithPrefix(unit.FieldVPerM(v.Transverse), "V/m")),
               Number(total, 3), Q(WithPrefix(unit.FieldVPerM(total), "V/m")));
  return where + "\n" + distance + "\n" + delay + "\n" + fields;
}

bool TFieldMonitor::AddProbe(TVector2D at) {
  if (State.Probes.size() >= static_cast<size_t>(MaxProbes)) return false;
  State.Probes.push_back(at);
  const int index = static_cast<int>(State.Probes.size()) - 1;
  ClearTrace(index);
  ShowRows();
  ShowProbeNow(index);
  emit ProbesChanged();
  return true;
}

void TFieldMonitor::MoveProbe(int index, TVector2D at) {
  if (index < 0 || static_cast<size_t>(index) >= State.Probes.size()) return;
  State.Probes[static_cast<size_t>(index)] = at;
  // A new place receives another field: its traces begin again.
  ClearTrace(index);
  ShowProbeNow(index);
  emit ProbesChanged();
}

void TFieldMonitor::RemoveProbe(int index) {
  if (index < 0 || static_cast<size_t>(index) >= State.Probes.size()) return;
  State.Probes.erase(State.Probes.begin() + index);
  // The probes after it move up a place, with their colours: start afresh.
  Restart();
  emit ProbesChanged();
}

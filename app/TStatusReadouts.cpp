// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStatusReadouts.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "TFieldChart.h"
#include "TProgramState.h"
#include "TReadout.h"

namespace {

QLabel* Readout(QStatusBar& bar, const char* name) {
  auto* label = new QLabel(&bar);
  label->setObjectName(name);
  label->setContentsMargins(6, 0, 6, 0);  // pixels between neighbouring readouts
  bar.addPermanentWidget(label);
  return label;
}

// Sets a readout's text. A label of fixed size asks for no new layout of the
// status bar when its text changes, so a tick costs only the repaint of the
// labels whose numbers changed. The width only grows (once per wider text),
// so readouts do not jump as digits come and go.
void ShowText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  const QSize wanted = label->sizeHint();
  if (wanted.width() > label->minimumWidth() || wanted.height() != label->minimumHeight()) {
    label->setFixedSize(std::max(wanted.width(), label->minimumWidth()), wanted.height());
  }
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QString KindName(TTrajectoryKind kind) {
  switch (kind) {
    case TTrajectoryKind::Mouse:
      return TStatusReadouts::tr("Mouse");
    case TTrajectoryKind::Line:
      return TStatusReadouts::tr("Line");
    case TTrajectoryKind::Dipole:
      return TStatusReadouts::tr("Dipole");
    case TTrajectoryKind::Circle:
      return TStatusReadouts::tr("Circle");
    case TTrajectoryKind::Racetrack:
      return TStatusReadouts::tr("Racetrack");
    case TTrajectoryKind::Undulator:
      return TStatusReadouts::tr("Undulator");
    case TTrajectoryKind::Bending:
      return TStatusReadouts::tr("Bending");
  }
  return {};
}

}  // namespace

TStatusReadouts::TStatusReadouts(const TProgramState& state, const TFieldChart& chart,
                                 QStatusBar& bar)
    : QObject(&bar),
      State(state),
      Chart(chart),
      Speed(Readout(bar, "SpeedReadout")),
      Time(Readout(bar, "TimeReadout")),
      Model(Readout(bar, "ModelReadout")),
      Zoom(Readout(bar, "ZoomReadout")) {}

void TStatusReadouts::Show() {
  ShowText(Speed, Q(TReadout::Speed(State)));
  // The words are translated, the numbers keep the decimal point.
  ShowText(Time, tr("t %1 ticks = %2 light crossings")
                     .arg(State.ElapsedTicks)
                     .arg(Q(TReadout::Crossings(State))));
  ShowText(Model, tr("%1, model %2 x %3")
                      .arg(KindName(State.TrajectoryKind))
                      .arg(State.PointsPerLine)
                      .arg(State.LineCount));
  const std::string factor = TReadout::Magnification(Chart.xAxis->range().size());
  ShowText(Zoom, factor.empty() ? tr("zoom -") : tr("zoom x %1").arg(Q(factor)));
}

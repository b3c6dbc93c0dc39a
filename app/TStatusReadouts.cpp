// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStatusReadouts.h"

#include <QEvent>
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
      Bar(bar),
      State(state),
      Chart(chart),
      Speed(Readout(bar, "SpeedReadout")),
      Time(Readout(bar, "TimeReadout")),
      TimeSi(Readout(bar, "TimeSiReadout")),
      Model(Readout(bar, "ModelReadout")),
      Zoom(Readout(bar, "ZoomReadout")) {
  // A screen reader reads a readout's text as its name; the description
  // says what the numbers are.
  Speed->setAccessibleDescription(tr("Speed of the charge: beta and gamma"));
  Time->setAccessibleDescription(tr("Time since the reset"));
  Model->setAccessibleDescription(tr("Trajectory and model size"));
  Zoom->setAccessibleDescription(tr("Magnification of the plot"));
  bar.installEventFilter(this);
}

bool TStatusReadouts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Bar && event->type() == QEvent::Resize) FitToBar();
  return QObject::eventFilter(watched, event);
}

void TStatusReadouts::FitToBar() {
  // Room for the readouts: the bar less its size grip and margins, and less
  // the share kept for the sentence at its left, pixels.
  constexpr int ReservedPx = 30;
  constexpr int SpacingPx = 4;  // between neighbouring permanent widgets
  int room = Bar.width() - ReservedPx - static_cast<int>(Bar.width() * SentenceShare);
  bool fits = true;
  for (QLabel* label : Labels()) {
    const int need = label->minimumWidth() + SpacingPx;
    fits = fits && need <= room;
    if (fits) room -= need;
    if (label->isVisibleTo(&Bar) != fits) label->setVisible(fits);
  }
}

void TStatusReadouts::SetLarge(bool Large) {
  QFont font = Bar.font();
  if (Large) {
    if (font.pixelSize() > 0) {
      font.setPixelSize(static_cast<int>(font.pixelSize() * LargeTextScale + 0.5));
    } else {
      font.setPointSizeF(font.pointSizeF() * LargeTextScale);
    }
  }
  for (QLabel* label : Labels()) {
    if (label->font() == font) continue;
    label->setFont(font);
    // Fitted again to the new text size: the width only grows otherwise.
    label->setMinimumSize(0, 0);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    label->setFixedSize(label->sizeHint());
  }
  FitToBar();
}

QFont TStatusReadouts::TextFont() const {
  return Speed->font();
}

QString TStatusReadouts::Caption() const {
  return Model->text() + QStringLiteral("     ") + Speed->text() + QStringLiteral("     ") +
         Time->text();
}

void TStatusReadouts::Show() {
  ShowText(Speed, Q(TReadout::Speed(State)));
  // The words are translated, the numbers keep the decimal point.
  ShowText(Time, tr("t %1 ticks = %2 light crossings")
                     .arg(State.ElapsedTicks)
                     .arg(Q(TReadout::Crossings(State))));
  ShowText(
      TimeSi,
      tr("t %1 at 1 unit = %2").arg(Q(TReadout::TimeSi(State)), Q(TReadout::UnitLength(State))));
  ShowText(Model, tr("%1, model %2 x %3")
                      .arg(KindName(State.TrajectoryKind))
                      .arg(State.PointsPerLine)
                      .arg(State.LineCount));
  const std::string factor = TReadout::Magnification(Chart.xAxis->range().size());
  ShowText(Zoom, factor.empty() ? tr("zoom -") : tr("zoom x %1").arg(Q(factor)));
  FitToBar();
}

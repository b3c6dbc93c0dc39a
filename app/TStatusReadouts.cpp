// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStatusReadouts.h"

#include <QLabel>
#include <QStatusBar>

#include "TFieldChart.h"
#include "TReadout.h"

namespace {

QLabel* Readout(QStatusBar& bar, const char* name) {
  auto* label = new QLabel(&bar);
  label->setObjectName(name);
  bar.addPermanentWidget(label);
  return label;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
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
  Speed->setText(Q(TReadout::Speed(State)));
  Time->setText(Q(TReadout::Time(State)));
  Model->setText(Q(TReadout::Model(State)));
  Zoom->setText(Q(TReadout::Zoom(Chart.xAxis->range().size())));
}

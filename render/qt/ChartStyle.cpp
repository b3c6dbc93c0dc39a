// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartStyle.h"

#include <qcustomplot.h>

#include <QLocale>

void SetBlackChart(QCustomPlot& Chart) {
  // Axis numbers keep the decimal point in every language.
  Chart.setLocale(QLocale::c());
  Chart.setBackground(Qt::black);
  // The axis rectangle covers the whole chart (no margins): a background of
  // its own would fill every pixel a second time in the same colour.
  Chart.axisRect()->setBackground(Qt::NoBrush);
  Chart.axisRect()->setAutoMargins(QCP::msNone);
  Chart.axisRect()->setMargins(QMargins(0, 0, 0, 0));
  Chart.plotLayout()->setMargins(QMargins(0, 0, 0, 0));
  Chart.legend->setVisible(false);
}

void SetFieldChart(QCustomPlot& Chart) {
  SetBlackChart(Chart);
  for (QCPAxis* axis : Chart.axisRect()->axes()) axis->setVisible(false);
  Chart.setNotAntialiasedElements(QCP::aeAll);
}

void SetChartBackground(QCustomPlot& Chart, TColourScheme Scheme) {
  const QColor background = ToQColor(SchemeColours(Scheme).Background);
  Chart.setBackground(background);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "TColourScheme.h"
#include "TRgb.h"

class QCustomPlot;

inline QColor ToQColor(TRgb Colour) {
  return QColor(Colour.R, Colour.G, Colour.B);
}

// The chart's background in Scheme's colour.
void SetChartBackground(QCustomPlot& Chart, TColourScheme Scheme);

// The look shared by the program's charts: a black plot that fills the
// whole control, without margins, title or legend.
void SetBlackChart(QCustomPlot& Chart);

// A chart that shows only the field: a black chart with hidden axes and
// nothing anti-aliased, since field strokes are one-pixel solid lines.
void SetFieldChart(QCustomPlot& Chart);

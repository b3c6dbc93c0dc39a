// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>

#include <QVector>
#include <QWidget>
#include <vector>

#include "TColourScheme.h"
#include "TRadiationPattern.h"
#include "TVector2D.h"

class QLabel;
struct TProgramState;

// "Radiation Power Pattern": a small stay-on-top window framing a polar
// power pattern around the charge. A pattern is fed in from outside: put the
// curve into Series2, set PatternHalfRange to the extent to show, then call
// SetChartScale (showing the window does so as well). ParticleMarker holds the single
// red point at the origin; nothing else adds to it.
class TPatternWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TPatternWindow(TProgramState& state, QWidget* parent = nullptr);

  // Both axes span -PatternHalfRange .. +PatternHalfRange, model units.
  void SetChartScale(QCustomPlot::RefreshPriority refresh = QCustomPlot::rpRefreshHint);

  // Shows where a charge with velocity beta (fraction of the wave speed) and
  // acceleration betaDot (per unit time) radiates: the power per unit solid
  // angle as a polar curve, scaled so that the largest lobe fills the plot.
  // Without acceleration the curve is empty and the text says so.
  void ShowPattern(TVector2D beta, TVector2D betaDot);

  // The text over the plot: speed, gamma and the direction of the peak.
  static QString PatternText(const TRadiationPattern& pattern);

  QCustomPlot* FieldChart;
  QCPGraph* ParticleMarker;  // red point at the origin
  QCPCurve* Series2;         // aqua pattern curve, empty until a pattern is fed in
  // Lines through the charge every 30 degrees (0 to 150), under the curve:
  // the directions of the pattern can be read off.
  std::vector<QCPItemStraightLine*> AngleLines;
  QLabel* LabelPattern;  // beta, gamma and the peak direction
  double PatternHalfRange = 0.0;
  TRadiationPattern Pattern;  // the pattern last shown

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void LoadFromState();
  void SetupChart();
  void PlaceAtTopRight();
  // Background, axes, curve, marker and caption in Scheme's colours.
  void ApplyScheme(TColourScheme Scheme);

  // The field a pattern will be computed from; the frame itself reads nothing.
  TProgramState& State;
  bool PlacedWithFrame = false;
  TColourScheme Colours = TColourScheme::Dark;
  QVector<double> CurveT, CurveX, CurveY;  // reused from pattern to pattern
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "TColourScheme.h"
#include "TDisplayList.h"
#include "TFramePlot.h"
#include "TProgramState.h"

class TFieldLayerable;
class TZoomViewSetupDlg;

// A magnified view that follows the particle: the field lines and wavefronts
// redrawn in a chart whose origin is the particle's current position, with
// the charge disc always at the centre. It stays on top of the main window
// and is repainted after every repaint of the main plot while it shows.
class TZoomView : public QWidget {
  Q_OBJECT
 public:
  // One zoom step: the decimal 1.414, not the square root of 2, so two steps
  // from 16 give slightly less than 32.
  static constexpr double ZoomStep = 1.414;

  explicit TZoomView(TProgramState& state, QWidget* parent = nullptr);

  // "x 16.00": the factor rounded to four significant digits, two decimals.
  static QString ZoomLabel(double factor);

  // Both axes symmetric about the particle: 1/Z across half the width and
  // (height/width)/Z across half the height.
  void SetChartScale(double Z);

  void RequestRepaint();

  void LoadFromState();
  // The state's magnification, on the chart and its label.
  void ShowZoomFactor();
  void FitToWindow();
  void OnZoomIn();
  void OnZoomOut();
  void OnSetup();
  void PaintField(QPainter& painter, bool fastRaster);

  QToolButton* SetupButton;
  QToolButton* ZoomInButton;
  QToolButton* ZoomOutButton;
  QLabel* ZoomFactorLabel;
  QFrame* ButtonBand;
  TFramePlot* FieldChart;
  QCPGraph* ParticleMarker;
  TZoomViewSetupDlg* ZoomViewSetupDlg;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOutChart();
  void PlaceBottomLeft();
  // Multiplies the factor by `step` and shows the result.
  void Zoom(double step);
  // Background and marker in Scheme's colours; the field follows in PaintField.
  void ApplyScheme(TColourScheme Scheme);

  TProgramState& State;
  TFieldLayerable* FieldLayer;
  TDisplayList Frame;
  QImage RasterScratch;
  TColourScheme Colours = TColourScheme::Dark;
};

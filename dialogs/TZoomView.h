// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qcustomplot.h>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "TColourScheme.h"
#include "TDisplayList.h"
#include "TFramePlot.h"
#include "TProgramState.h"

class TFieldLayerable;
class TZoomViewSetupDlg;

// A magnified view that follows the particle: the field lines and wavefronts
// redrawn in a chart whose origin is the particle's current position, with
// the charge disc always at the centre. A tool window of the main window (on
// top of it, not of other programs), repainted after every repaint of the
// main plot while it shows. It opens in a corner of the screen where it hides
// as little of the charge's path as it can.
class TZoomView : public QWidget {
  Q_OBJECT
 public:
  // One zoom step: the square root of 2, so that two steps from 16 give 32
  // (with the decimal 1.414 they gave 31.99).
  static constexpr double ZoomStep = std::numbers::sqrt2;

  explicit TZoomView(TProgramState& state, QWidget* parent = nullptr);

  // "x 16.00": the factor rounded to four significant digits, two decimals.
  static QString ZoomLabel(double factor);

  // The top left corner for a frame of `frame` pixels in `area`: the first of
  // bottom left, bottom right, top left, top right that covers the fewest
  // `path` points (screen pixels).
  static QPoint FreeCorner(const QRect& area, QSize frame, const std::vector<QPoint>& path);

  // Where the charge's path lies on the screen (global pixels); set by the
  // window that shows the path. Unset, the view opens bottom left.
  std::function<std::vector<QPoint>()> PathOnScreen;

  // Both axes symmetric about the particle: 1/Z across half the width and
  // (height/width)/Z across half the height.
  void SetChartScale(double Z);

  void RequestRepaint();
  // Frees the storage of the last frame (after a larger model).
  void ReleaseFrameStorage() { Frame.Release(); }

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
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayOutChart();
  void PlaceBesidePath();
  // Multiplies the factor by `step` and shows the result.
  void Zoom(double step);
  // Background and marker in Scheme's colours; the field follows in PaintField.
  void ApplyScheme(TColourScheme Scheme);
  // The width of the view's screen lines (TFrameComposer::ScreenLineWidthPx).
  int32_t ScreenLineWidth() const;

  TProgramState& State;
  TFieldLayerable* FieldLayer;
  TDisplayList Frame;
  QImage RasterScratch;
  TColourScheme Colours = TColourScheme::Dark;
  // The client size at the last hide: a reopened view keeps it (the user's
  // own size too) instead of being sized anew, when its frame may be known
  // and was not the first time.
  std::optional<QSize> KeptSize;
  int32_t LineWidthPx = 1;  // of the screen's lines when the scheme was applied
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "TColourScheme.h"
#include "TDisplayList.h"
#include "TFramePlot.h"
#include "TKeyDrive.h"
#include "TPlotView.h"
#include "TProbeMarks.h"
#include "TVector2D.h"

class TFieldLayerable;
struct TProgramState;

// The main plot: a chart in the program's colour scheme with hidden axes and no margins, in which x
// runs from -1 to +1 across the width and y from -AspectRatio to +AspectRatio,
// so that one model unit has the same length on both axes and wavefronts are
// round. It holds the particle marker (ParticleMarker) and a top layer on which the
// field is drawn after every repaint. Every conversion between pixels and
// model coordinates goes through its two axes. The chart is composed in one
// opaque buffer (TFramePlot), into which the field is rasterized in place.
//
// Mouse: a left press on or near the marker starts a drag instead of a zoom;
// a rectangle dragged down and to the right zooms into it, one dragged up and
// to the left returns to the full frame; the right button pans and does
// nothing else (no rectangle, no grab).
//
// Probes (TProgramState::Probes) are drawn as small numbered rings in their
// colours, on screen and in pictures. A left press on one drags it, a
// right press on one removes it; with the probe tool on (the Field
// Monitor's), a left click elsewhere places one. The chart only reports
// these (ProbePlaced, ProbeDragged, ProbeRemoveAsked); whoever edits the
// probes repaints it.
//
// Keyboard: the chart takes the focus (Tab). In mouse mode the focused
// chart draws a ring around the charge, and the arrow keys drive it
// (ArrowKey, with Shift for fine moves) instead of stepping the animation.
class TFieldChart : public TFramePlot {
  Q_OBJECT
 public:
  // Marker: a red circle of 14 pixels with a pink fill (as many times wider
  // as the lines in the presentation mode).
  static constexpr int MarkerHalfSize = 7;

  // The chart draws the field of `state` after every repaint, on screen,
  // into pictures and on paper alike.
  explicit TFieldChart(const TProgramState& state, QWidget* parent = nullptr);

  // Called after the field is drawn, on every repaint (the main window asks
  // the zoomed view to follow).
  std::function<void()> AfterDraw;

  // The charge's motion for the arrows over the field (View > Field Plot);
  // without it the arrows have nothing to show. The scale bar's metres come
  // from the state.
  std::function<void(TVector2D& Velocity, TVector2D& Acceleration)> Motion;

  // x from -1 to +1, y from -aspect to +aspect. Both ends of an axis are set
  // together, so no intermediate range can be refused.
  void SetFrame(double aspect);
  // The view's centre and magnification on the frame of the last SetFrame,
  // and back.
  void ShowView(const TPlotView& view);
  TPlotView View() const;

  // The particle marker, point 0 of ParticleMarker.
  void SetMarker(TVector2D pos);
  TVector2D Marker() const;

  // Frees the storage of the last frame (after a larger model).
  void ReleaseFrameStorage() { Frame.Release(); }

  // Pixels of slack around the drawn disc within which a press still grabs
  // the particle: a small, moving target is easy to miss by a few pixels.
  static constexpr int GrabSlackPx = 6;

  // Index of the point of ParticleMarker at pixel (X, Y): 0 for the marker
  // (within MarkerHalfSize, times the line width, + GrabSlackPx pixels of
  // its centre), -1 elsewhere.
  int HitTest(int X, int Y) const;

  // Index of the probe at pixel (X, Y) (within its ring + GrabSlackPx), the
  // last drawn (topmost) first; -1 when none is there.
  int ProbeHitTest(int X, int Y) const;
  // The probe tool: a left click away from the charge and the probes places
  // a probe instead of starting a zoom rectangle.
  void SetProbeTool(bool on);
  bool ProbeTool() const { return ProbeToolOn; }
  // The model point nearest to `model` inside the full frame (x from -1 to
  // 1, y within the aspect), where a probe may stand.
  TVector2D ClampToFullFrame(TVector2D model) const;

  // The model point nearest to `model` inside the frame the chart shows now.
  TVector2D ClampToVisibleFrame(TVector2D model) const;

  TVector2D PixelToModel(QPointF pixel) const;
  QPointF ModelToPixel(TVector2D model) const;

  // Requests a repaint: the chart redraws and the field layer draws on top.
  void Repaint();

  // The keys' zoom and pan: magnify by `factor` about the centre of the
  // view; move it by fractions of its width and height; back to the full
  // frame. Each keeps circles round and repaints.
  void ZoomBy(double factor);
  static constexpr double ZoomStep = 1.25;  // one press of + magnifies by a quarter
  static constexpr double PanStep = 0.1;    // Ctrl+arrow moves a tenth of the view
  void PanBy(double fractionX, double fractionY);
  void ShowFullFrame();

  // The colours the chart draws in: background, marker and field. Every
  // replot first takes the state's scheme; pictures drawn without a replot
  // (printing in its own scheme) set one here, and the next replot returns
  // to the state's.
  void ApplyScheme(TColourScheme Scheme);
  TColourScheme Scheme() const { return Colours; }
  // The width of the screen's lines now: 1, or 2 or 3 in the presentation
  // mode (TFrameComposer::ScreenLineWidthPx); the marker and the disc grow
  // with it.
  int32_t ScreenLineWidth() const;

  // For paper: pictures drawn from now on get lines `lineWidthPx` device
  // pixels wide and curves cut into pieces of at most `maxPiecePx` chart
  // pixels, instead of the exports' width and the plot resolution. Without
  // arguments, back to those.
  void SetPaperStyle(double lineWidthPx, int32_t maxPiecePx);
  void SetPaperStyle();

  QCPGraph* ParticleMarker = nullptr;
  TFieldLayerable* FieldLayer = nullptr;

 signals:
  void MarkerPressed(int X, int Y);  // a left press, on or beside the marker
  void MouseReleased();
  void Zoomed();  // a zoom rectangle has set both axes
  // A probe asked for at model point (X, Y) (the probe tool's click), probe
  // Index dragged to (X, Y), or a right press on probe Index.
  void ProbePlaced(double X, double Y);
  void ProbeDragged(int Index, double X, double Y);
  void ProbeRemoveAsked(int Index);
  // An arrow key went down (`fine`: with Shift) or up on the focused chart
  // in mouse mode; repeats of a held key are not reported.
  void ArrowKey(TKeyDrive::TKey key, bool down, bool fine);
  // The chart lost the focus: held keys count as released.
  void KeysLost();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void RectangleDone(const QRect& rect, QMouseEvent* event);
  // The field layers from the grid, in the chart's current frame.
  void PaintField(QPainter& painter, bool fastRaster);
  // The visible focus: a ring around the charge in mouse mode, a frame
  // inside the chart's edge otherwise. Screen only.
  void PaintFocus(QPainter& painter) const;
  // The probes' rings and numbers over the field, from the cached marks on
  // the screen.
  void PaintProbes(QPainter& painter, bool cached) const;
  // The arrow key of `event` that drives the charge now, if it is one.
  std::optional<TKeyDrive::TKey> DrivingArrow(const QKeyEvent* event) const;

  const TProgramState& State;
  TDisplayList Frame;    // reused from repaint to repaint
  QImage RasterScratch;  // the field layer's on-screen image, reused
  TColourScheme Colours = TColourScheme::Dark;
  int32_t LineWidthPx = 1;        // of the screen's lines when the scheme was applied
  double PaperLineWidthPx = 0.0;  // 0: the exports' width
  int32_t PaperMaxPiecePx = 0;    // 0: the plot resolution

  double Aspect = 0.0;
  QPoint PressPos;
  QPoint PanLast;
  bool Panning = false;
  bool DraggingMarker = false;
  int DraggingProbe = -1;  // the probe held down with the left button
  mutable TProbeMarks ProbeMarks;
  bool ProbeToolOn = false;
};

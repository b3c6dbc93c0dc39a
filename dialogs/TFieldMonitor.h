// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "TColourScheme.h"
#include "TRetardedField.h"
#include "TVector2D.h"

class QTimer;
class QCPAxisRect;
class QCPGraph;
class QCustomPlot;
class QLabel;
class QToolButton;
struct TProgramState;

// "Field Monitor": what the probes (TProgramState::Probes, at most four)
// receive, live. A scrolling time chart shows for each probe the radiation
// field's transverse component (signed, upper plot) and the magnitude of the
// total field (lower plot, logarithmic), over the last PointsPerLine ticks;
// under it each probe's readout: where it is, the distance to the retarded
// position, the delay in ticks and in light crossings, both fields, and
// their SI values at the scale unit. A probe the field has not reached from
// the start of the history says so instead.
//
// The probe tool (a toggle button) lets a click on the main plot place a
// probe; the main plot also drags and removes them (TFieldChart) and hands
// the edits to AddProbe, MoveProbe and RemoveProbe here, which change the
// state and announce ProbesChanged. Each probe row has a remove button too.
//
// A tool window of the main window. It does nothing while hidden: the main
// window calls Record after a tick only while it shows, and showing it
// starts its traces afresh. Open, a tick costs the probes' look-ups; the
// chart and the readouts are drawn ten times a second.
class TFieldMonitor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MaxProbes = 4;

  explicit TFieldMonitor(TProgramState& state, QWidget* parent = nullptr);

  // After a tick: each probe's values at the state's time join its traces.
  // The chart and the readouts show them at the next Draw.
  void Record();
  // Scrolls the chart to the last tick recorded and shows the readouts.
  // While the window shows, the chart scrolls ten times a second and the
  // readouts change four times a second, if anything was recorded.
  void Draw();
  // The field restarted or the probes changed as a whole (reset, set-up):
  // empty traces, one row per probe, the values of now.
  void Restart();

  // The edits of the probes: a new one at `at` (refused at MaxProbes),
  // probe `index` moved to `at` (its traces start again), or removed. Each
  // announces ProbesChanged.
  bool AddProbe(TVector2D at);
  void MoveProbe(int index, TVector2D at);
  void RemoveProbe(int index);

  // The probe's readout: position, distance and delay, both fields, SI
  // values; or that its field was sent before the recorded history.
  QString ReadoutText(int index, const TFieldValue& value) const;

  // The last values shown for each probe (what Record or Restart evaluated).
  const TFieldValue& Shown(int index) const { return Values[static_cast<size_t>(index)]; }

  QToolButton* ProbeTool = nullptr;  // checkable: a click on the plot places a probe
  QCustomPlot* Chart = nullptr;
  QCPAxisRect* MagnitudeRect = nullptr;  // the lower plot; the upper is the chart's own
  std::array<QCPGraph*, MaxProbes> TransverseTrace{};
  std::array<QCPGraph*, MaxProbes> MagnitudeTrace{};
  std::array<QWidget*, MaxProbes> ProbeRows{};
  std::array<QLabel*, MaxProbes> Readouts{};
  std::array<QToolButton*, MaxProbes> RemoveButtons{};
  QLabel* NoProbes = nullptr;  // the hint shown while there is no probe

 signals:
  // State.Probes changed: the main plot redraws its markers.
  void ProbesChanged();
  // The probe tool was switched on or off.
  void ProbeToolToggled(bool on);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildChart();
  void BuildRows();
  void PlaceBesideParent();
  // Background, axes and traces in Scheme's colours.
  void ApplyScheme(TColourScheme Scheme);
  // Evaluates every probe now into Values (row hints kept per probe).
  void Evaluate();
  // The rows and the tool button for the number of probes there are.
  void ShowRows();
  void ShowReadouts();
  // Draw, with the readouts only when Readouts.
  void DrawNow(bool Readouts);
  void ClearTrace(int index);
  // The probe's last evaluated values as the traces' point at Key.
  void AddPoint(int index, double key);
  // A new or moved probe: its value now, in its trace and readout.
  void ShowProbeNow(int index);
  // Scrolls the time axis to end at Tick and fits both value axes.
  void Scroll(int64_t Tick);

  TProgramState& State;
  TColourScheme Colours = TColourScheme::Dark;
  bool PlacedWithFrame = false;
  std::array<TFieldValue, MaxProbes> Values{};
  std::array<int32_t, MaxProbes> RowHints{-1, -1, -1, -1};
  int64_t LastTick = -1;  // the tick whose values the traces end with
  QTimer* DrawPacer = nullptr;
  bool Pending = false;        // recorded since the last Draw
  QElapsedTimer ReadoutClock;  // since the readouts were last shown
};

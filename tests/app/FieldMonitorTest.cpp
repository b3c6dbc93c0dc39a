// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Field Monitor in the real window: probes placed, dragged and removed
// with the mouse on the main plot, drawn there in their colours, and the
// values the monitor shows against the exact retarded field of the circle
// (tests/core/ExactField, its own bisection for the retarded time).
#include <qcustomplot.h>

#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "ChartStyle.h"
#include "PathMotion.h"
#include "ProbeColours.h"
#include "TFieldMonitor.h"
#include "TMainWindow.h"
#include "TestWindow.h"

namespace {

// Pixels within Radius of Centre whose colour is within a small distance of
// Ink: the antialiased ring of a probe has a few dozen.
int PixelsNear(const QImage& image, QPoint centre, int radius, QColor ink) {
  int count = 0;
  for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
    for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
      if (!image.rect().contains(x, y)) continue;
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
              std::abs(c.blue() - ink.blue()) <
          30) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

class FieldMonitorTest : public QObject {
  Q_OBJECT

  TTestWindow Window;
  TProgramState* State = nullptr;
  TMainWindow* Form = nullptr;

  QImage ChartPicture() {
    Form->FieldChart->replot(QCustomPlot::rpImmediateRefresh);
    return Form->FieldChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  QPoint PixelOf(TVector2D at) const { return Form->FieldChart->ModelToPixel(at).toPoint(); }

  // Away from the last press, so that two presses make no double click.
  static void Pause() { QTest::qWait(QApplication::doubleClickInterval() + 10); }

 private slots:
  void init() {
    QVERIFY(Window.Open(QSize(900, 640)));
    State = Window.State.get();
    Form = Window.Form.get();
    Form->OnPause();
  }

  // The whole life of probes by the mouse: the tool places them where the
  // plot is clicked (up to four, then the tool switches off), a press on a
  // probe drags it, a right press removes it, and the remove button of its
  // row too. The plot draws each in its colour, and the monitor has a row
  // for each.
  void probesArePlacedDraggedAndRemovedWithTheMouse() {
    TFieldChart* chart = Form->FieldChart;
    TFieldMonitor* monitor = Form->FieldMonitor;
    Form->OnShowFieldMonitor();
    QVERIFY(QTest::qWaitForWindowExposed(monitor));
    QVERIFY(monitor->NoProbes->isVisible());

    // Without the tool a click places nothing.
    QTest::mouseClick(chart, Qt::LeftButton, {}, PixelOf({0.5, 0.2}));
    QVERIFY(State->Probes.empty());
    Pause();

    QTest::mouseClick(monitor->ProbeTool, Qt::LeftButton);
    QVERIFY(monitor->ProbeTool->isChecked());
    QVERIFY(chart->ProbeTool());
    const TVector2D places[] = {{0.5, 0.2}, {-0.4, -0.3}, {0.3, -0.25}, {-0.6, 0.35}};
    for (size_t k = 0; k < 4; ++k) {
      const QPoint pixel = PixelOf(places[k]);
      QTest::mouseClick(chart, Qt::LeftButton, {}, pixel);
      QCOMPARE(State->Probes.size(), k + 1);
      const TVector2D at = chart->PixelToModel(pixel);
      QCOMPARE(State->Probes[k].X, at.X);
      QCOMPARE(State->Probes[k].Y, at.Y);
      QVERIFY(monitor->ProbeRows[k]->isVisible());
      QVERIFY(monitor->Readouts[k]->text().startsWith(QString("Probe %1 at (").arg(k + 1)));
      Pause();
    }
    QVERIFY(!monitor->NoProbes->isVisible());
    // Four: the tool has nothing left to place, and a fifth click zooms as usual.
    QVERIFY(!monitor->ProbeTool->isChecked());
    QVERIFY(!monitor->ProbeTool->isEnabled());
    QVERIFY(!chart->ProbeTool());

    // Each probe is drawn in its colour where it stands.
    QImage picture = ChartPicture();
    for (size_t k = 0; k < 4; ++k) {
      const QColor ink = ToQColor(ProbeColour(k, State->ColourScheme));
      QVERIFY2(PixelsNear(picture, PixelOf(State->Probes[k]), 9, ink) > 10,
               qPrintable(QString::number(k)));
    }

    // A press on probe 1 drags it; the charge and the view stay.
    const QCPRange view = chart->xAxis->range();
    const QPoint from = PixelOf(State->Probes[0]);
    const QPoint to = PixelOf({0.7, 0.4});
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    const TVector2D moved = chart->PixelToModel(to);
    QCOMPARE(State->Probes[0].X, moved.X);
    QCOMPARE(State->Probes[0].Y, moved.Y);
    QCOMPARE(chart->xAxis->range(), view);
    QVERIFY(!State->Drag.Active);
    picture = ChartPicture();
    const QColor first = ToQColor(ProbeColour(0, State->ColourScheme));
    QVERIFY(PixelsNear(picture, to, 9, first) > 10);
    QCOMPARE(PixelsNear(picture, from, 3, first), 0);
    Pause();

    // A right press on probe 2 removes it; the later ones move up.
    const TVector2D third = State->Probes[2];
    QTest::mousePress(chart, Qt::RightButton, {}, PixelOf(State->Probes[1]));
    QTest::mouseRelease(chart, Qt::RightButton, {}, PixelOf(State->Probes[1]));
    QCOMPARE(State->Probes.size(), size_t{3});
    QCOMPARE(State->Probes[1].X, third.X);
    QCOMPARE(chart->xAxis->range(), view);  // no pan
    QVERIFY(monitor->ProbeTool->isEnabled());
    QVERIFY(!monitor->ProbeRows[3]->isVisible());

    // The remove button of a row.
    QTest::mouseClick(monitor->RemoveButtons[0], Qt::LeftButton);
    QCOMPARE(State->Probes.size(), size_t{2});
    QCOMPARE(State->Probes[0].X, third.X);
    QVERIFY(!monitor->ProbeRows[2]->isVisible());
    monitor->close();
    QVERIFY(!chart->ProbeTool());
  }

  // A probe's values in the monitor after a circle at beta 0.9 has run:
  // the total field and the signed transverse radiation within 1 % of the
  // exact field, the delay the distance over c, the traces ending with the
  // readouts' values, and the SI values at the scale unit in the text.
  void theMonitorShowsTheExactFieldOfTheCircle() {
    State->Presets.Circle.Velocity = 0.9;
    QVERIFY(Form->Driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
    State->TrajectoryKind = TTrajectoryKind::Circle;
    Form->OnReset();
    State->ScaleUnit.MetresPerUnit = 0.025;
    TFieldMonitor* monitor = Form->FieldMonitor;
    const TVector2D places[] = {{0.8, 0.1}, {-0.5, 0.45}, {0.05, -0.6}, {-0.9, -0.2}};
    for (const TVector2D p : places) QVERIFY(monitor->AddProbe(p));
    QVERIFY(!monitor->AddProbe({0.0, 0.0}));  // a fifth is refused
    Form->OnShowFieldMonitor();
    constexpr int Ticks = 417;
    for (int k = 0; k < Ticks; ++k) Form->OnTick();
    monitor->Draw();
    const double dt = State->Field.TimeStep;
    const TTrajectory motion = PathMotion(State->Trajectory.Path, dt);
    const double T = Ticks * dt;
    int strong = 0;
    for (int k = 0; k < 4; ++k) {
      const TFieldValue& v = monitor->Shown(k);
      QCOMPARE(v.Known, TFieldKnown::Yes);
      const TExactFieldParts exact = ExactFieldParts(motion, places[k], T);
      const double total = VecLength(exact.Total);
      QVERIFY2(std::fabs(VecLength(v.Total) - total) < 0.01 * total,
               qPrintable(QString("%1: %2 against %3").arg(k).arg(VecLength(v.Total)).arg(total)));
      // The exact transverse component: the radiation part along n turned
      // by +90 degrees, n from the exact retarded position.
      const TVector2D from = motion(T - exact.Delay).Pos;
      const double R = std::hypot(places[k].X - from.X, places[k].Y - from.Y);
      const TVector2D side{-(places[k].Y - from.Y) / R, (places[k].X - from.X) / R};
      const double transverse = exact.Radiation.X * side.X + exact.Radiation.Y * side.Y;
      if (std::fabs(transverse) >= 0.1 * total) ++strong;
      QVERIFY2(std::fabs(v.Transverse - transverse) <
                   0.01 * std::max(std::fabs(transverse), 0.1 * total),
               qPrintable(QString("%1: %2 against %3").arg(k).arg(v.Transverse).arg(transverse)));
      QVERIFY(std::fabs(v.DelayTicks * dt - exact.Delay) < 1e-2 * dt);
      QVERIFY(std::fabs(v.Distance - exact.Delay) < 1e-2 * dt);
      // The traces end with what the readout shows, at the last tick.
      const auto last = monitor->TransverseTrace[k]->data()->constEnd() - 1;
      QCOMPARE(last->key, static_cast<double>(State->ElapsedTicks));
      QCOMPARE(last->value, v.Transverse);
      QCOMPARE((monitor->MagnitudeTrace[k]->data()->constEnd() - 1)->value, VecLength(v.Total));
      const QString text = monitor->Readouts[k]->text();
      QVERIFY2(text.contains(QString::fromStdString(
                   WithPrefix(State->ScaleUnit.FieldVPerM(VecLength(v.Total)), "V/m"))),
               qPrintable(text));
      QVERIFY2(text.contains(QString::fromStdString(WithPrefix(0.025 * v.Distance, "m"))),
               qPrintable(text));
      QVERIFY2(text.contains(QString::number(v.DelayTicks, 'f', 1) + " ticks"), qPrintable(text));
    }
    // The places see the pulse from the side as well as head-on.
    QVERIFY(strong >= 2);
    // The chart shows one history's length, ending now.
    const QCPRange time = monitor->Chart->axisRect(0)->axis(QCPAxis::atBottom)->range();
    QCOMPARE(time.upper, static_cast<double>(State->ElapsedTicks));
    QCOMPARE(time.size(), static_cast<double>(State->PointsPerLine));
    QCOMPARE(monitor->TransverseTrace[0]->data()->size(), State->PointsPerLine + 1);
  }

  // Where the oldest wavefront has not arrived the monitor says so, leaves
  // a gap in the traces, and shows the number again once it has one.
  void aProbeBeforeTheHistorySaysSo() {
    TFieldMonitor* monitor = Form->FieldMonitor;
    Form->OnShowFieldMonitor();
    QVERIFY(monitor->AddProbe({2.5, 0.0}));
    QVERIFY(monitor->AddProbe({0.5, 0.0}));
    Form->OnTick();
    monitor->Draw();
    QCOMPARE(monitor->Shown(0).Known, TFieldKnown::BeforeHistory);
    QVERIFY2(monitor->Readouts[0]->text().contains("before the recorded history"),
             qPrintable(monitor->Readouts[0]->text()));
    QVERIFY(!monitor->Readouts[0]->text().contains("ticks"));
    QVERIFY(std::isnan((monitor->TransverseTrace[0]->data()->constEnd() - 1)->value));
    QCOMPARE(monitor->Shown(1).Known, TFieldKnown::Yes);
    QVERIFY(monitor->Readouts[1]->text().contains("light crossings"));
    // Dragged into the history, it has a value again.
    monitor->MoveProbe(0, {0.9, 0.3});
    QCOMPARE(monitor->Shown(0).Known, TFieldKnown::Yes);
    QVERIFY(!monitor->Readouts[0]->text().contains("before the recorded history"));
    QCOMPARE(monitor->TransverseTrace[0]->data()->size(), 1);
  }

  // The charts' numbers keep the decimal point in a language that writes a
  // comma, and a narrow range of magnitudes (two probes as far from a
  // charge at rest) is labelled with numbers that differ, not with the same
  // power of ten again and again.
  void axisNumbersKeepThePointAndDifferFromEachOther() {
    // A window made where the language is German.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(Window.Open(QSize(900, 640)));
    QLocale::setDefault(before);
    Form = Window.Form.get();
    State = Window.State.get();
    Form->OnPause();
    TFieldMonitor* monitor = Form->FieldMonitor;
    QVERIFY(monitor->AddProbe({0.5, 0.0}));
    QVERIFY(monitor->AddProbe({0.0, 0.5}));
    Form->OnShowFieldMonitor();
    for (int k = 0; k < 250; ++k) Form->OnTick();
    monitor->Draw();
    monitor->Chart->replot(QCustomPlot::rpImmediateRefresh);
    for (int r = 0; r < 2; ++r) {
      const QVector<QString> labels =
          monitor->Chart->axisRect(r)->axis(QCPAxis::atLeft)->tickVectorLabels();
      QVERIFY2(labels.size() >= 3, qPrintable(QString::number(labels.size())));
      for (int k = 0; k < labels.size(); ++k) {
        QVERIFY2(!labels[k].contains(','), qPrintable(labels[k]));
        for (int m = k + 1; m < labels.size(); ++m) {
          QVERIFY2(labels[k] != labels[m], qPrintable(labels[k] + " twice"));
        }
      }
    }
    // The upper chart's halves, written with the point.
    QVERIFY(monitor->Chart->axisRect(0)->axis(QCPAxis::atLeft)->tickVectorLabels().contains("0.5"));
  }

  // Probes of a set-up (or the command line) are in the window as it opens,
  // and a reset starts the traces again.
  void probesOfTheStateAppearAndAResetRestartsTheTraces() {
    State->Probes = {{0.25, 0.25}, {-0.5, 0.1}};
    TFieldMonitor* monitor = Form->FieldMonitor;
    Form->OnShowFieldMonitor();
    QVERIFY(monitor->ProbeRows[1]->isVisible());
    QVERIFY(!monitor->ProbeRows[2]->isVisible());
    QVERIFY(monitor->Readouts[1]->text().startsWith("Probe 2 at (-0.500, 0.100)"));
    for (int k = 0; k < 5; ++k) Form->OnTick();
    QCOMPARE(monitor->TransverseTrace[1]->data()->size(), 6);
    // The chart follows on its own, at its pace.
    QTRY_COMPARE(monitor->Chart->axisRect(0)->axis(QCPAxis::atBottom)->range().upper,
                 static_cast<double>(State->ElapsedTicks));
    Form->OnReset();
    QCOMPARE(monitor->TransverseTrace[1]->data()->size(), 1);
    // Closed, it records nothing.
    monitor->close();
    for (int k = 0; k < 5; ++k) Form->OnTick();
    QCOMPARE(monitor->TransverseTrace[1]->data()->size(), 1);
  }
};

QTEST_MAIN(FieldMonitorTest)
#include "FieldMonitorTest.moc"

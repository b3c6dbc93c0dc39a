// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real main window (offscreen) driven for a bounded time by seeded random
// but plausible input: menu commands, dialogs filled with junk and accepted
// or cancelled, drags of the charge, zoom rectangles, pans, resizes, model
// sizes, resets, ticks. After every step the state must be sound: grid sizes
// as the state says, every position finite, the charge where its mode puts
// it (on its path, or inside the frame it was dragged in), the marker on it.
//
// EMITRAX_SOAK_SECONDS sets the running time (default 60), EMITRAX_SOAK_SEED
// the seed (default: from the clock). The seed and the number of cases are
// printed; a failure names the seed, the case and its step. The resident
// memory is printed once a minute, with the model size it follows
// (bench/soak_window bounds it; a test on a shared machine does not). Qt Test
// drops messages after its 2,000th warning, the per-minute lines among them:
// a soak of more than a few minutes is run with -maxwarnings 0.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

#include "ResidentMemory.h"
#include "TMainWindow.h"
#include "TZoomView.h"
#include "TestWindow.h"

namespace {

constexpr double DefaultSeconds = 60.0;

double SecondsFromEnvironment() {
  const QByteArray text = qgetenv("EMITRAX_SOAK_SECONDS");
  bool ok = false;
  const double seconds = text.toDouble(&ok);
  return ok && seconds > 0.0 ? seconds : DefaultSeconds;
}

quint64 SeedFromEnvironment() {
  const QByteArray text = qgetenv("EMITRAX_SOAK_SEED");
  bool ok = false;
  const quint64 seed = text.toULongLong(&ok);
  if (ok) return seed;
  return static_cast<quint64>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// What a user might type into a number field, sensible or not.
const QStringList JunkTexts = {"",
                               " ",
                               "0",
                               "-0",
                               "1",
                               "-1",
                               "0.5",
                               "0.99",
                               "0.999",
                               "1.0",
                               "1.5",
                               "2",
                               "5",
                               "10",
                               "20",
                               "45",
                               "100",
                               "1000",
                               "3000",
                               "1e3",
                               "1e-3",
                               "1e308",
                               "1e309",
                               "-1e309",
                               "1e-320",
                               "nan",
                               "inf",
                               "0..3",
                               "0,5",
                               "abc",
                               "0x10",
                               "+7",
                               "12.5",
                               "2147483648",
                               "99999999999",
                               "\u00e9\u4e2d\u0416",
                               "0.000001",
                               "-0.25",
                               QString(300, QChar('9')),
                               QString(40, QChar('.'))};

}  // namespace

class WindowSoakTest : public QObject {
  Q_OBJECT

  std::mt19937_64 Random;
  TTestWindow Window;
  TProgramState* State = nullptr;
  TMainWindow* Form = nullptr;

  bool Stopping = false;
  long DialogActions = 0;
  QPointer<QWidget> ModalSeen;  // the modal window the handler last worked on
  int ModalActions = 0;         // actions on it so far

  // Where the charge may be in mouse mode: the frame it was last dragged in
  // (plus the grab slack), or the origin after a reset.
  QCPRange DragX{0.0, 0.0}, DragY{0.0, 0.0};
  bool Dragged = false;

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
  double UniformReal(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(Random);
  }
  bool Chance(double p) { return UniformReal(0.0, 1.0) < p; }
  template <typename T>
  T* Pick(const QList<T*>& list) {
    return list.isEmpty() ? nullptr : list[Uniform(0, static_cast<int>(list.size()) - 1)];
  }
  QString Junk() { return JunkTexts[Uniform(0, static_cast<int>(JunkTexts.size()) - 1)]; }

  // A point of the chart, now and then outside it (the menu bar, beyond the
  // window).
  QPoint ChartPoint() {
    const QSize size = Form->FieldChart->size();
    if (Chance(0.2)) {
      return QPoint(Uniform(-size.width(), 2 * size.width()),
                    Uniform(-size.height(), 2 * size.height()));
    }
    return QPoint(Uniform(0, size.width() - 1), Uniform(0, size.height() - 1));
  }

  // --- The modal handler ---------------------------------------------------
  // Runs every millisecond while the soak runs. Each run schedules the next
  // one first: the action it takes may open a nested box, which the next run
  // then answers from inside that box's own event loop.
  void HandleModal() {
    if (Stopping) return;
    QTimer::singleShot(1, this, &WindowSoakTest::HandleModal);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal != ModalSeen) {
      ModalSeen = modal;
      ModalActions = 0;
    }
    ++ModalActions;
    ++DialogActions;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(QMessageBox::Ok);
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    if (ModalActions > 30) {  // enough: every showing ends
      dialog->reject();
      return;
    }
    switch (Uniform(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3:
        if (QComboBox* combo = Pick(dialog->findChildren<QComboBox*>())) {
          QLineEdit* edit = combo->lineEdit();
          if (edit == nullptr) break;
          const QString text = Junk();
          edit->setFocus();
          edit->selectAll();
          const bool ascii =
              std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
          if (ascii && text.size() < 12 && Chance(0.5)) {
            QTest::keyClicks(edit, text);  // every prefix reaches the change handlers
          } else {
            edit->insert(text);  // one edit, as pasting does
          }
        }
        break;
      case 4:
      case 5:
        if (QComboBox* combo = Pick(dialog->findChildren<QComboBox*>())) {
          if (combo->count() == 0) break;
          const int index = Uniform(0, combo->count() - 1);
          combo->setCurrentIndex(index);
          emit combo->activated(index);  // chosen from the list
        }
        break;
      case 6:
        if (QAbstractButton* box = Pick(dialog->findChildren<QCheckBox*>())) box->click();
        if (QAbstractButton* radio = Pick(dialog->findChildren<QRadioButton*>())) radio->click();
        break;
      case 7:
        if (QSlider* slider = Pick(dialog->findChildren<QSlider*>())) {
          slider->setValue(Uniform(slider->minimum(), slider->maximum()));
        }
        break;
      case 8:
        if (QPushButton* button = Pick(dialog->findChildren<QPushButton*>())) button->click();
        break;
      default:
        if (Chance(0.5)) {
          dialog->reject();
        } else if (auto* ok = dialog->findChild<QPushButton*>("OkButton")) {
          ok->click();
        }
        break;
    }
  }

  // --- The steps -----------------------------------------------------------

  QString MenuCommand() {
    TMainMenu& m = *Form->Menu;
    // Everything but printing, exporting (which write files) and Exit.
    const QList<QAction*> items = {
        m.ByMouseAction,        m.LineAction,          m.DipoleAction,      m.CircleAction,
        m.UndulatorAction,      m.RacetrackAction,     m.BendingAction,     m.LargeModelAction,
        m.MediumModelAction,    m.SmallModelAction,    m.CustomModelAction, m.ScaleUnitAction,
        m.PlotResolutionAction, m.PhysicalModelAction, m.WaveSpeedAction,   m.WavefrontsAction,
        m.FieldLinesAction,     m.NodePointsAction,    m.ZoomViewAction,    m.PowerPatternAction,
        m.FieldMonitorAction,   m.PrinterSetupAction,  m.ResetAction,       m.RunAction,
        m.PauseAction,          m.HelpAction,          m.ByMouseAction,     m.ResetAction};
    QAction* item = Pick(items);
    item->trigger();
    return "menu " + item->objectName();
  }

  QString DragCharge() {
    TFieldChart* chart = Form->FieldChart;
    const QPointF marker = chart->ModelToPixel(chart->Marker());
    const QPoint press =
        QPointF(marker.x() + Uniform(-10, 10), marker.y() + Uniform(-10, 10)).toPoint();
    if (!QRect(QPoint(), chart->size()).contains(press)) return "drag: marker out of sight";
    if (Chance(0.5)) Form->OnPause();
    QTest::mousePress(chart, Qt::LeftButton, {}, press);
    const bool grabbed = State->Drag.Active;
    const QPoint cursor = ChartPoint();
    Form->CursorPos = [cursor] { return cursor; };
    const int ticks = Uniform(1, 80);
    if (State->Run.Running && Chance(0.5)) {
      QTest::qWait(Uniform(1, 40));
    } else {
      for (int t = 0; t < ticks; ++t) Form->OnTick();
    }
    QTest::mouseMove(chart, cursor);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, cursor);
    if (grabbed && State->TrajectoryKind == TTrajectoryKind::Mouse) {
      // The frame of this drag, widened by the grab radius (a press just
      // beside a marker at the edge grabs it) and by how far the charge may
      // run past the edge: its velocity changes evenly over a tick and
      // follows the mean of four, so after a jump of the cursor it overshoots
      // the clamped target by up to a few ticks at the speed cap (model units).
      const double overshoot = 4.0 * State->Field.TimeStep;
      const double slackX = (TFieldChart::MarkerHalfSize + TFieldChart::GrabSlackPx + 1) *
                                chart->xAxis->range().size() / std::max(1, chart->width()) +
                            overshoot;
      const double slackY = (TFieldChart::MarkerHalfSize + TFieldChart::GrabSlackPx + 1) *
                                chart->yAxis->range().size() / std::max(1, chart->height()) +
                            overshoot;
      const QCPRange x = chart->xAxis->range(), y = chart->yAxis->range();
      const QCPRange wideX(x.lower - slackX, x.upper + slackX);
      const QCPRange wideY(y.lower - slackY, y.upper + slackY);
      if (Dragged) {
        DragX.expand(wideX);
        DragY.expand(wideY);
      } else {
        DragX = wideX;
        DragY = wideY;
      }
      Dragged = true;
    }
    return QString("drag from (%1, %2) to (%3, %4), %5 grabbed")
        .arg(press.x())
        .arg(press.y())
        .arg(cursor.x())
        .arg(cursor.y())
        .arg(grabbed ? "" : "not");
  }

  QString ZoomRectangle() {
    TFieldChart* chart = Form->FieldChart;
    const QPoint from = ChartPoint(), to = ChartPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    return QString("rectangle (%1, %2) to (%3, %4)")
        .arg(from.x())
        .arg(from.y())
        .arg(to.x())
        .arg(to.y());
  }

  QString Pan() {
    TFieldChart* chart = Form->FieldChart;
    QPoint at = ChartPoint();
    const QPoint from = at;
    QTest::mousePress(chart, Qt::RightButton, {}, at);
    for (int k = Uniform(1, 6); k > 0; --k) {
      at = ChartPoint();
      QTest::mouseMove(chart, at);
    }
    QTest::mouseRelease(chart, Qt::RightButton, {}, at);
    return QString("pan (%1, %2) to (%3, %4)").arg(from.x()).arg(from.y()).arg(at.x()).arg(at.y());
  }

  QString Resize() {
    const QSize size = Chance(0.1) ? QSize(Uniform(1, 120), Uniform(1, 120))
                                   : QSize(Uniform(300, 1400), Uniform(200, 1000));
    Form->resize(size);
    return QString("resize %1 x %2").arg(size.width()).arg(size.height());
  }

  QString Ticks() {
    const int ticks = Uniform(1, 60);
    for (int t = 0; t < ticks; ++t) Form->OnTick();
    return QString("%1 ticks").arg(ticks);
  }

  QString ZoomViewButton() {
    TZoomView* view = Form->ZoomView;
    // The magnification stays within a useful band; the buttons are pressed
    // either way.
    QToolButton* button =
        State->ZoomFactor > 1e4 ? view->ZoomOutButton
        : State->ZoomFactor < 1e-2
            ? view->ZoomInButton
            : Pick(QList<QToolButton*>{view->ZoomInButton, view->ZoomOutButton, view->SetupButton});
    button->click();
    return "zoomed view " + button->objectName();
  }

  QString Step() {
    switch (Uniform(0, 11)) {
      case 0:
      case 1:
      case 2:
        return MenuCommand();
      case 3:
      case 4:
        return DragCharge();
      case 5:
        return ZoomRectangle();
      case 6:
        return Pan();
      case 7:
        return Resize();
      case 8:
        return ZoomViewButton();
      case 9:
        QTest::qWait(Uniform(0, 30));
        return "wait";
      default:
        return Ticks();
    }
  }

  // --- The invariants --------------------------------------------------------

  // Empty when the state is sound, otherwise what is wrong.
  QString Fault() {
    const TFieldSimulation& field = State->Field;
    if (field.GridPointsPerLine() != State->PointsPerLine ||
        field.GridLineCount() != State->LineCount) {
      return QString("grid %1 x %2, state %3 x %4")
          .arg(field.GridPointsPerLine())
          .arg(field.GridLineCount())
          .arg(State->PointsPerLine)
          .arg(State->LineCount);
    }
    if (State->NodeInterval < 1 || State->NodeInterval > State->PointsPerLine) {
      return QString("node interval %1").arg(State->NodeInterval);
    }
    for (int32_t r = 0; r <= field.GridPointsPerLine(); ++r) {
      for (int32_t j = 0; j <= field.GridLineCount(); ++j) {
        const TVector2D p = field.NodePos(r, j);
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
          return QString("node (%1, %2) at (%3, %4)").arg(r).arg(j).arg(p.X).arg(p.Y);
        }
      }
    }
    const TVector2D pos = field.Pos;
    if (!std::isfinite(pos.X) || !std::isfinite(pos.Y)) return "the charge is not finite";
    if (!(field.Beta >= 0.0 && field.Beta < 1.0)) return QString("beta %1").arg(field.Beta);
    const TVector2D marker = Form->FieldChart->Marker();
    if (marker.X != pos.X || marker.Y != pos.Y) return "the marker is not on the charge";

    if (IsPresetKind(State->TrajectoryKind)) {
      const TPath& path = State->Trajectory.Path;
      const int32_t k = State->PathIndex;
      if (k < 0 || k > path.StepCount - 2) return QString("path index %1").arg(k);
      const TPathStep& entry = path.Steps[static_cast<size_t>(k)];
      if (entry.X != pos.X || entry.Y != pos.Y) {
        return QString("the charge at (%1, %2) is not on path entry %3")
            .arg(pos.X)
            .arg(pos.Y)
            .arg(k);
      }
    } else {
      const bool atOrigin = pos.X == 0.0 && pos.Y == 0.0;
      const bool inDragFrame = Dragged && DragX.contains(pos.X) && DragY.contains(pos.Y);
      if (!atOrigin && !inDragFrame) {
        return QString("the charge at (%1, %2) is outside the frame it was dragged in")
            .arg(pos.X)
            .arg(pos.Y);
      }
    }
    QAction* checked = Form->Menu->TrajectoryItem(State->TrajectoryKind);
    if (!checked->isChecked()) return "the menu's check mark is not on the trajectory";

    for (const QCPRange& range :
         {Form->FieldChart->xAxis->range(), Form->FieldChart->yAxis->range()}) {
      if (!std::isfinite(range.lower) || !std::isfinite(range.upper) || !(range.size() > 0.0)) {
        return QString("chart range %1 .. %2").arg(range.lower).arg(range.upper);
      }
    }
    return QString();
  }

 private slots:
  void soak() {
    const quint64 seed = SeedFromEnvironment();
    const double seconds = SecondsFromEnvironment();
    Random.seed(seed);
    qInfo("window soak: seed %llu (EMITRAX_SOAK_SEED), %.0f s (EMITRAX_SOAK_SECONDS)",
          static_cast<unsigned long long>(seed), seconds);

    QVERIFY(Window.Open(QSize(900, 600)));
    State = Window.State.get();
    Form = Window.Form.get();
    Form->OnShowZoomView();
    QTimer::singleShot(1, this, &WindowSoakTest::HandleModal);

    QElapsedTimer clock;
    clock.start();
    long cases = 0;
    QString fault;
    QString step;
    qint64 nextReportMs = 0;
    while (clock.elapsed() < seconds * 1000.0) {
      if (clock.elapsed() >= nextReportMs) {
        // The memory follows the model the random input has chosen, so the
        // model is printed beside it.
        qInfo("window soak: %.0f s, %ld cases, resident %.1f MiB (private %.1f), model %d x %d",
              static_cast<double>(clock.elapsed()) / 1000.0, cases,
              static_cast<double>(ResidentKiB()) / 1024.0,
              static_cast<double>(ResidentAnonymousKiB()) / 1024.0, State->PointsPerLine,
              State->LineCount);
        nextReportMs += 60000;
      }
      ++cases;
      step = Step();
      QCoreApplication::processEvents();  // the queued repaints draw the field
      // In mouse mode only a reset leaves PathIndex at 0 (every tick counts
      // it up), with the charge at the origin: the frames of earlier drags no
      // longer bound it.
      if (State->TrajectoryKind == TTrajectoryKind::Mouse && State->PathIndex == 0) {
        Dragged = false;
      }
      fault = Fault();
      if (!fault.isEmpty()) break;
    }
    Stopping = true;
    const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    qInfo("window soak: seed %llu, %ld cases, %ld dialog actions, %.1f s, resident %.1f MiB",
          static_cast<unsigned long long>(seed), cases, DialogActions, elapsed,
          static_cast<double>(ResidentKiB()) / 1024.0);
    QVERIFY2(
        fault.isEmpty(),
        qPrintable(QString("seed %1, case %2 (%3): %4").arg(seed).arg(cases).arg(step, fault)));
    QVERIFY(cases > 0);
  }
};

// Qt Test stops a test function after five minutes; a longer soak asked for
// by EMITRAX_SOAK_SECONDS gets its time and two minutes more. Set before
// main, where Qt Test's watchdog reads it.
const bool SoakWatchdogSet = [] {
  if (!qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) return false;
  const double ms = (SecondsFromEnvironment() + 120.0) * 1000.0;
  return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qint64>(ms)));
}();

QTEST_MAIN(WindowSoakTest)
#include "WindowSoakTest.moc"

// The five simple trajectory setup dialogs, driven as a user drives them.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "TBendingDlg.h"
#include "TCircleTrjDlg.h"
#include "TDipoleOscSetupDlg.h"
#include "TLineTrjDlg.h"
#include "TProgramState.h"
#include "TRaceTrackSetupDlg.h"
#include "TrajectoryDialogDriver.h"

using namespace trajectory_driver;

namespace {

enum Kind { Line, Circle, Dipole, Racetrack, Bending };

std::unique_ptr<QDialog> Make(int kind, TProgramState& state) {
  switch (kind) {
    case Line:
      return std::make_unique<TLineTrjDlg>(state);
    case Circle:
      return std::make_unique<TCircleTrjDlg>(state);
    case Dipole:
      return std::make_unique<TDipoleOscSetupDlg>(state);
    case Racetrack:
      return std::make_unique<TRaceTrackSetupDlg>(state);
    default:
      return std::make_unique<TBendingDlg>(state);
  }
}

using Field = double TFieldSimulation::*;

// Every trajectory parameter a simple dialog could touch, and the derived one.
const std::vector<Field> AllParameters = {
    &TFieldSimulation::LineVelocity,      &TFieldSimulation::LineStart,
    &TFieldSimulation::LineStop,          &TFieldSimulation::CircleVelocity,
    &TFieldSimulation::CircleRadius,      &TFieldSimulation::CircleAngularStep,
    &TFieldSimulation::DipoleVelocity,    &TFieldSimulation::DipoleAmplitude,
    &TFieldSimulation::RacetrackVelocity, &TFieldSimulation::RacetrackRadius,
    &TFieldSimulation::RacetrackStraight, &TFieldSimulation::BendingVelocity,
    &TFieldSimulation::BendingRadius,     &TFieldSimulation::BendingAngle,
};

std::vector<double> Snapshot(const TProgramState& state) {
  std::vector<double> values;
  for (Field f : AllParameters) values.push_back(state.FieldSimulation1.*f);
  return values;
}

struct TEntry {
  const char* Combo;
  const char* Text;  // chosen when it is an item, typed otherwise
  Field Parameter;
  double Expected;
};

// One accepted input per dialog, every row changed, chosen and typed texts mixed.
struct TOkCase {
  const char* Name;
  int Dialog;
  std::vector<TEntry> Entries;
};

const std::vector<TOkCase> OkCases = {
    {"line",
     Line,
     {{"List_Velocity", "0.95", &TFieldSimulation::LineVelocity, 0.95},
      {"List_Start", "-0.8", &TFieldSimulation::LineStart, -0.8},
      {"List_Stop", " 1.25 ", &TFieldSimulation::LineStop, 1.25}}},
    {"circle",
     Circle,
     {{"List_Velocity", "0.6", &TFieldSimulation::CircleVelocity, 0.6},
      {"List_Radius", "0.35", &TFieldSimulation::CircleRadius, 0.35}}},
    {"dipole",
     Dipole,
     {{"List_Velocity", "0.7", &TFieldSimulation::DipoleVelocity, 0.7},
      {"List_Amplitude", "0.25", &TFieldSimulation::DipoleAmplitude, 0.25}}},
    {"racetrack",
     Racetrack,
     {{"List_Velocity", "0.98", &TFieldSimulation::RacetrackVelocity, 0.98},
      {"List_Radius", "0.2", &TFieldSimulation::RacetrackRadius, 0.2},
      {"List_StraightSection", "3e-1", &TFieldSimulation::RacetrackStraight, 0.3}}},
    {"bending",
     Bending,
     {{"List_Velocity", "0.999", &TFieldSimulation::BendingVelocity, 0.999},
      {"List_Radius", "2.0", &TFieldSimulation::BendingRadius, 2.0},
      {"List_Angle", "-15", &TFieldSimulation::BendingAngle, -15.0}}},
};

// A text that does not convert: the rows before it are stored, it and the rows
// after it keep their values, and the dialog closes with Cancel.
struct TFailCase {
  const char* Name;
  int Dialog;
  std::vector<TEntry> Stored;  // rows before the failing one
  const char* FailingCombo;
  const char* FailingText;
  std::vector<Field> Kept;  // the failing row and those after it
};

const std::vector<TFailCase> FailCases = {
    {"line, empty stop item",
     Line,
     {{"List_Velocity", "0.5", &TFieldSimulation::LineVelocity, 0.5},
      {"List_Start", "-1.0", &TFieldSimulation::LineStart, -1.0}},
     "List_Stop",
     "",
     {&TFieldSimulation::LineStop}},
    {"line, letters first",
     Line,
     {},
     "List_Velocity",
     "fast",
     {&TFieldSimulation::LineVelocity, &TFieldSimulation::LineStart, &TFieldSimulation::LineStop}},
    {"racetrack, item 0..3",
     Racetrack,
     {{"List_Velocity", "0.6", &TFieldSimulation::RacetrackVelocity, 0.6}},
     "List_Radius",
     "0..3",
     {&TFieldSimulation::RacetrackRadius, &TFieldSimulation::RacetrackStraight}},
    {"racetrack, empty straight item",
     Racetrack,
     {{"List_Velocity", "0.6", &TFieldSimulation::RacetrackVelocity, 0.6},
      {"List_Radius", "0.05", &TFieldSimulation::RacetrackRadius, 0.05}},
     "List_StraightSection",
     "",
     {&TFieldSimulation::RacetrackStraight}},
    {"bending, empty angle item",
     Bending,
     {{"List_Velocity", "0.5", &TFieldSimulation::BendingVelocity, 0.5},
      {"List_Radius", "3.0", &TFieldSimulation::BendingRadius, 3.0}},
     "List_Angle",
     "",
     {&TFieldSimulation::BendingAngle}},
    {"dipole, decimal comma",
     Dipole,
     {{"List_Velocity", "0.8", &TFieldSimulation::DipoleVelocity, 0.8}},
     "List_Amplitude",
     "0,2",
     {&TFieldSimulation::DipoleAmplitude}},
    {"circle, only blanks",
     Circle,
     {{"List_Velocity", "0.9", &TFieldSimulation::CircleVelocity, 0.9}},
     "List_Radius",
     "  ",
     {&TFieldSimulation::CircleRadius, &TFieldSimulation::CircleAngularStep}},
};

}  // namespace

class TrajectoryDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void formDescription_data();
  void formDescription();
  void formShowFormatsStoredValues_data();
  void formShowFormatsStoredValues();
  void everyShowingRefreshesTheTexts();
  void okStoresEveryRow_data();
  void okStoresEveryRow();
  void failingTextCancelsAfterStoringEarlierRows_data();
  void failingTextCancelsAfterStoringEarlierRows();
  void cancelChangesNothing_data();
  void cancelChangesNothing();
  void circleStoresAngularStep_data();
  void circleStoresAngularStep();
};

// Captions, client sizes, labels, combo names and item lists, exactly.
void TrajectoryDialogsTest::formDescription_data() {
  QTest::addColumn<int>("dialog");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QStringList>("labels");
  QTest::addColumn<QStringList>("combos");
  QTest::addColumn<QList<QStringList>>("items");

  const QStringList ten = {"0.5",  "0.6",  "0.7",  "0.8",   "0.9",
                           "0.95", "0.98", "0.99", "0.995", "0.999"};
  QTest::newRow("line") << int(Line) << "Line Trajectory Setup" << QSize(484, 163)
                        << QStringList{"Particle Velocity/wave veolocity",
                                       "Start Position  x: ", "Stop Position x;"}
                        << QStringList{"List_Velocity", "List_Start", "List_Stop"}
                        << QList<QStringList>{ten,
                                              {"-1.0", "-0.8", "-0.5"},
                                              {"0.3", "0.5", "0.8", "1.0", "1.5", "2.0", ""}};
  QTest::newRow("circle") << int(Circle) << "Circle Trajectory Setup" << QSize(443, 160)
                          << QStringList{"Particle Velocity/wave veolocity", "Circle Radius"}
                          << QStringList{"List_Velocity", "List_Radius"}
                          << QList<QStringList>{ten,
                                                {"0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4",
                                                 "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}};
  QTest::newRow("dipole") << int(Dipole) << "Diople Oscillation" << QSize(443, 156)
                          << QStringList{"Maximum Velocity/wave veolocity",
                                         "Oscillation Amplitude : 2A"}
                          << QStringList{"List_Velocity", "List_Amplitude"}
                          << QList<QStringList>{ten, {"0.1", "0.2", "0.3", "0.4", "0.5"}};
  QTest::newRow("racetrack") << int(Racetrack) << "Dialog" << QSize(354, 165)
                             << QStringList{"Particle Velocity/wave veolocity",
                                            "Bending Radius (m)", "Straight Section (m)"}
                             << QStringList{"List_Velocity", "List_Radius", "List_StraightSection"}
                             << QList<QStringList>{
                                    {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"},
                                    {"0.05", "0.1", "0.2", "0..3", ""},
                                    {"0.05", "0.1", "0.2", "0.3", ""}};
  QTest::newRow("bending") << int(Bending) << "Dialog" << QSize(354, 165)
                           << QStringList{"Particle Velocity/wave veolocity", "Bending Radius (m)",
                                          "Bending Angle (degree)"}
                           << QStringList{"List_Velocity", "List_Radius", "List_Angle"}
                           << QList<QStringList>{
                                  ten,
                                  {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "5.0"},
                                  {"10", "20", "30", "40", "50", "60", "70", "80", "90", ""}};
}

void TrajectoryDialogsTest::formDescription() {
  QFETCH(int, dialog);
  QFETCH(QString, caption);
  QFETCH(QSize, size);
  QFETCH(QStringList, labels);
  QFETCH(QStringList, combos);
  QFETCH(QList<QStringList>, items);

  TProgramState state;
  auto dlg = Make(dialog, state);
  dlg->show();
  QCOMPARE(dlg->windowTitle(), caption);
  QCOMPARE(dlg->size(), size);
  QCOMPARE(dlg->minimumSize(), size);
  QCOMPARE(dlg->maximumSize(), size);
  QVERIFY(dlg->isModal());

  // Labels top to bottom, each next to its combo.
  QList<QLabel*> shown = dlg->findChildren<QLabel*>();
  std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList captions;
  for (QLabel* l : shown) captions << l->text();
  QCOMPARE(captions, labels);

  int previousY = -1;
  for (int i = 0; i < combos.size(); ++i) {
    QComboBox* combo = Combo(*dlg, combos[i].toLatin1().constData());
    QVERIFY2(combo, qPrintable(combos[i]));
    QVERIFY(combo->isEditable());
    QVERIFY(combo->y() > previousY);
    previousY = combo->y();
    QStringList list;
    for (int k = 0; k < combo->count(); ++k) list << combo->itemText(k);
    QCOMPARE(list, items[i]);
  }

  auto* ok = dlg->findChild<QPushButton*>("OKBtn");
  auto* cancel = dlg->findChild<QPushButton*>("CancelBtn");
  QVERIFY(ok && cancel);
  QCOMPARE(ok->text(), QString("OK"));
  QCOMPARE(cancel->text(), QString("Cancel"));
  QVERIFY(ok->isDefault());
  // The buttons stand to the right of the parameter panel.
  QVERIFY(ok->x() > Combo(*dlg, "List_Velocity")->geometry().right());
}

void TrajectoryDialogsTest::formShowFormatsStoredValues_data() {
  QTest::addColumn<int>("dialog");
  QTest::addColumn<QStringList>("combos");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QList<double>>("values");  // stored before showing; empty: start-up values

  QTest::newRow("racetrack at start-up")
      << int(Racetrack) << QStringList{"List_Velocity", "List_Radius", "List_StraightSection"}
      << QStringList{"0.800", "0.100", "0.800"} << QList<double>{};
  QTest::newRow("line at start-up")
      << int(Line) << QStringList{"List_Velocity", "List_Start", "List_Stop"}
      << QStringList{"0.800", "-0.500", "0.500"} << QList<double>{};
  QTest::newRow("bending at start-up")
      << int(Bending) << QStringList{"List_Velocity", "List_Radius", "List_Angle"}
      << QStringList{"0.900", "0.500", "45.000"} << QList<double>{};
  // Six significant digits first, then three decimals; scientific only when
  // the integer part has more than six digits.
  QTest::newRow("rounding") << int(Dipole) << QStringList{"List_Velocity", "List_Amplitude"}
                            << QStringList{"0.010", "1.23457E+06"}
                            << QList<double>{0.00991, 1234567.0};
  QTest::newRow("rounding up, negative")
      << int(Circle) << QStringList{"List_Velocity", "List_Radius"}
      << QStringList{"1.000", "-123456.000"} << QList<double>{0.9999996, -123456.0};
}

void TrajectoryDialogsTest::formShowFormatsStoredValues() {
  QFETCH(int, dialog);
  QFETCH(QStringList, combos);
  QFETCH(QStringList, texts);
  QFETCH(QList<double>, values);

  TProgramState state;
  if (!values.isEmpty()) {
    const std::vector<Field> fields = dialog == Dipole
                                          ? std::vector<Field>{&TFieldSimulation::DipoleVelocity,
                                                               &TFieldSimulation::DipoleAmplitude}
                                          : std::vector<Field>{&TFieldSimulation::CircleVelocity,
                                                               &TFieldSimulation::CircleRadius};
    for (size_t i = 0; i < fields.size(); ++i) state.FieldSimulation1.*fields[i] = values[i];
  }
  auto dlg = Make(dialog, state);
  dlg->show();
  for (int i = 0; i < combos.size(); ++i) {
    QCOMPARE(Combo(*dlg, combos[i].toLatin1().constData())->currentText(), texts[i]);
  }
}

// The same dialog object is reused: each showing reads the parameters anew and
// drops what was typed into the last one.
void TrajectoryDialogsTest::everyShowingRefreshesTheTexts() {
  TProgramState state;
  TLineTrjDlg dlg(state);
  dlg.show();
  Type(Combo(dlg, "List_Start"), "-0.75");
  Click(dlg, "CancelBtn");
  QVERIFY(!dlg.isVisible());

  state.FieldSimulation1.LineVelocity = 0.995;
  dlg.show();
  QCOMPARE(Combo(dlg, "List_Velocity")->currentText(), QString("0.995"));
  QCOMPARE(Combo(dlg, "List_Start")->currentText(), QString("-0.500"));
  QCOMPARE(Combo(dlg, "List_Stop")->currentText(), QString("0.500"));
}

void TrajectoryDialogsTest::okStoresEveryRow_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < OkCases.size(); ++i) QTest::newRow(OkCases[i].Name) << int(i);
}

void TrajectoryDialogsTest::okStoresEveryRow() {
  QFETCH(int, index);
  const TOkCase& c = OkCases[static_cast<size_t>(index)];
  TProgramState state;
  auto dlg = Make(c.Dialog, state);
  dlg->show();
  for (const TEntry& e : c.Entries) Enter(Combo(*dlg, e.Combo), e.Text);
  Click(*dlg, "OKBtn");
  QCOMPARE(dlg->result(), int(QDialog::Accepted));
  QVERIFY(!dlg->isVisible());
  for (const TEntry& e : c.Entries) QCOMPARE(state.FieldSimulation1.*e.Parameter, e.Expected);
}

void TrajectoryDialogsTest::failingTextCancelsAfterStoringEarlierRows_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < FailCases.size(); ++i) QTest::newRow(FailCases[i].Name) << int(i);
}

void TrajectoryDialogsTest::failingTextCancelsAfterStoringEarlierRows() {
  QFETCH(int, index);
  const TFailCase& c = FailCases[static_cast<size_t>(index)];
  TProgramState state;
  const TProgramState before;
  auto dlg = Make(c.Dialog, state);
  dlg->show();
  for (const TEntry& e : c.Stored) Enter(Combo(*dlg, e.Combo), e.Text);
  Enter(Combo(*dlg, c.FailingCombo), c.FailingText);
  QCOMPARE(Combo(*dlg, c.FailingCombo)->currentText(), QString(c.FailingText));
  Click(*dlg, "OKBtn");
  QCOMPARE(dlg->result(), int(QDialog::Rejected));
  QVERIFY(!dlg->isVisible());
  for (const TEntry& e : c.Stored) QCOMPARE(state.FieldSimulation1.*e.Parameter, e.Expected);
  for (Field f : c.Kept) QCOMPARE(state.FieldSimulation1.*f, before.FieldSimulation1.*f);
}

void TrajectoryDialogsTest::cancelChangesNothing_data() {
  QTest::addColumn<int>("dialog");
  QTest::newRow("line") << int(Line);
  QTest::newRow("circle") << int(Circle);
  QTest::newRow("dipole") << int(Dipole);
  QTest::newRow("racetrack") << int(Racetrack);
  QTest::newRow("bending") << int(Bending);
}

void TrajectoryDialogsTest::cancelChangesNothing() {
  QFETCH(int, dialog);
  TProgramState state;
  const std::vector<double> before = Snapshot(state);
  auto dlg = Make(dialog, state);
  dlg->show();
  for (QComboBox* combo : dlg->findChildren<QComboBox*>()) Type(combo, "0.123");
  Click(*dlg, "CancelBtn");
  QCOMPARE(dlg->result(), int(QDialog::Rejected));
  QVERIFY(!dlg->isVisible());
  QVERIFY(Snapshot(state) == before);
}

// CircleAngularStep = CircleVelocity x TimeStep / CircleRadius, radians per
// tick. A zero radius cancels, but velocity and radius are stored by then.
void TrajectoryDialogsTest::circleStoresAngularStep_data() {
  QTest::addColumn<QString>("velocity");
  QTest::addColumn<QString>("radius");
  QTest::addColumn<double>("timeStep");
  QTest::addColumn<int>("result");
  QTest::addColumn<double>("angularStep");

  QTest::newRow("accepted") << "0.5"
                            << "0.25" << 0.01 << int(QDialog::Accepted) << 0.02;
  QTest::newRow("small grid step") << "0.9"
                                   << "0.3" << 0.002 << int(QDialog::Accepted) << 0.006;
  QTest::newRow("zero radius") << "0.7"
                               << "0" << 0.01 << int(QDialog::Rejected) << 0.01;
  QTest::newRow("zero radius, decimals") << "0.7"
                                         << "0.000" << 0.01 << int(QDialog::Rejected) << 0.01;
}

void TrajectoryDialogsTest::circleStoresAngularStep() {
  QFETCH(QString, velocity);
  QFETCH(QString, radius);
  QFETCH(double, timeStep);
  QFETCH(int, result);
  QFETCH(double, angularStep);

  TProgramState state;
  state.FieldSimulation1.TimeStep = timeStep;
  TCircleTrjDlg dlg(state);
  dlg.show();
  Enter(Combo(dlg, "List_Velocity"), velocity);
  Enter(Combo(dlg, "List_Radius"), radius);
  Click(dlg, "OKBtn");
  QCOMPARE(dlg.result(), result);
  QCOMPARE(state.FieldSimulation1.CircleVelocity, velocity.toDouble());
  QCOMPARE(state.FieldSimulation1.CircleRadius, radius.toDouble());
  QVERIFY(qFuzzyCompare(state.FieldSimulation1.CircleAngularStep, angularStep));
}

QTEST_MAIN(TrajectoryDialogsTest)
#include "TrajectoryDialogsTest.moc"

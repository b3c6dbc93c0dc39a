// SPDX-License-Identifier: GPL-3.0-or-later
//
// The five simple trajectory setup dialogs, driven as a user drives them.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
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

// A plain enum, so its values convert to the int columns of the data tables. The order counts:
// commasAndPointsInEveryLocale runs from Line to Bending and uses the value as an index into its
// names.
enum Kind { Line, Circle, Dipole, Racetrack, Bending };

// The dialog reads the state again at each showing and writes to it on OK, so the state must
// outlive it. The tests declare the state first, so it is destroyed last.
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
    // Bending has no case of its own, and a number outside the enum ends here too. A new kind
    // needs its own case, or its tests would quietly run on the bending dialog.
    default:
      return std::make_unique<TBendingDlg>(state);
  }
}

using Field = double* (*)(TTrajectoryParams&);  // a parameter of the presets

// Every trajectory parameter a simple dialog could touch, and the derived one.
const std::vector<Field> AllParameters = {
    [](TTrajectoryParams& p) { return &p.Line.Velocity; },
    [](TTrajectoryParams& p) { return &p.Line.StartX; },
    [](TTrajectoryParams& p) { return &p.Line.StopX; },
    [](TTrajectoryParams& p) { return &p.Circle.Velocity; },
    [](TTrajectoryParams& p) { return &p.Circle.Radius; },
    [](TTrajectoryParams& p) { return &p.Dipole.Velocity; },
    [](TTrajectoryParams& p) { return &p.Dipole.Amplitude; },
    [](TTrajectoryParams& p) { return &p.Racetrack.Velocity; },
    [](TTrajectoryParams& p) { return &p.Racetrack.Radius; },
    [](TTrajectoryParams& p) { return &p.Racetrack.Straight; },
    [](TTrajectoryParams& p) { return &p.Bending.Velocity; },
    [](TTrajectoryParams& p) { return &p.Bending.Radius; },
    [](TTrajectoryParams& p) { return &p.Bending.Angle; },
};

// Takes the parameters in the fixed order of AllParameters, so two snapshots can be compared with
// ==, which demands exactly equal numbers. A parameter missing from that list could change
// unnoticed.
std::vector<double> Snapshot(const TProgramState& state) {
  std::vector<double> values;
  // The accessors take a non-const reference, which a const state cannot give, so they work on a
  // copy.
  TTrajectoryParams params = state.Presets;  // read through the same accessors
  for (Field f : AllParameters) values.push_back(*f(params));
  return values;
}

// One row of a dialog: which combo box to fill, with what, and where the number must arrive.
// Parameter is a function and not a pointer to a double, so the tables need no state until a test
// applies it to its own.
struct TEntry {
  const char* Combo;
  const char* Text;  // chosen when it is an item, typed otherwise
  Field Parameter;
  double Expected;
};

// One accepted input per dialog, every row changed, chosen and typed texts mixed.
struct TOkCase {
  const char* Name;
  // A Kind value, handed to Make.
  int Dialog;
  std::vector<TEntry> Entries;
};

const std::vector<TOkCase> OkCases = {
    {"line",
     Line,
     {{"VelocityCombo", "0.95", [](TTrajectoryParams& p) { return &p.Line.Velocity; }, 0.95},
      {"StartCombo", "-0.8", [](TTrajectoryParams& p) { return &p.Line.StartX; }, -0.8},
      {"StopCombo", " 1.25 ", [](TTrajectoryParams& p) { return &p.Line.StopX; }, 1.25}}},
    {"circle",
     Circle,
     {{"VelocityCombo", "0.6", [](TTrajectoryParams& p) { return &p.Circle.Velocity; }, 0.6},
      {"RadiusCombo", "0.35", [](TTrajectoryParams& p) { return &p.Circle.Radius; }, 0.35}}},
    {"dipole",
     Dipole,
     {{"VelocityCombo", "0.7", [](TTrajectoryParams& p) { return &p.Dipole.Velocity; }, 0.7},
      {"AmplitudeCombo", "0.25", [](TTrajectoryParams& p) { return &p.Dipole.Amplitude; }, 0.25}}},
    {"racetrack",
     Racetrack,
     {{"VelocityCombo", "0.98", [](TTrajectoryParams& p) { return &p.Racetrack.Velocity; }, 0.98},
      {"RadiusCombo", "0.2", [](TTrajectoryParams& p) { return &p.Racetrack.Radius; }, 0.2},
      {"StraightCombo", "3e-1", [](TTrajectoryParams& p) { return &p.Racetrack.Straight; }, 0.3}}},
    {"bending",
     Bending,
     {{"VelocityCombo", "0.999", [](TTrajectoryParams& p) { return &p.Bending.Velocity; }, 0.999},
      {"RadiusCombo", "2.0", [](TTrajectoryParams& p) { return &p.Bending.Radius; }, 2.0},
      {"AngleCombo", "-15", [](TTrajectoryParams& p) { return &p.Bending.Angle; }, -15.0}}},
};

// A text that does not convert: nothing is stored, not even the rows before
// it, and the dialog stays open with a message naming the field.
struct TFailCase {
  const char* Name;
  int Dialog;
  std::vector<TEntry> Stored;  // rows before the failing one, changed but not stored
  // Also the key to the caption: the test looks for the label whose buddy is this combo box.
  const char* FailingCombo;
  const char* FailingText;
  std::vector<Field> Kept;  // the failing row and those after it
};

// Several failing texts are items of the lists themselves: the empty ones and "0..3" are chosen
// from the list, while "fast", "0,2.5" and the two blanks are typed. The rows before the failing
// one hold values that differ from the start-up values, so a store made too early changes the
// snapshot.
const std::vector<TFailCase> FailCases = {
    {"line, empty stop item",
     Line,
     {{"VelocityCombo", "0.5", [](TTrajectoryParams& p) { return &p.Line.Velocity; }, 0.5},
      {"StartCombo", "-1.0", [](TTrajectoryParams& p) { return &p.Line.StartX; }, -1.0}},
     "StopCombo",
     "",
     {[](TTrajectoryParams& p) { return &p.Line.StopX; }}},
    {"line, letters first",
     Line,
     {},
     "VelocityCombo",
     "fast",
     {[](TTrajectoryParams& p) { return &p.Line.Velocity; },
      [](TTrajectoryParams& p) { return &p.Line.StartX; },
      [](TTrajectoryParams& p) { return &p.Line.StopX; }}},
    {"racetrack, item 0..3",
     Racetrack,
     {{"VelocityCombo", "0.6", [](TTrajectoryParams& p) { return &p.Racetrack.Velocity; }, 0.6}},
     "RadiusCombo",
     "0..3",
     {[](TTrajectoryParams& p) { return &p.Racetrack.Radius; },
      [](TTrajectoryParams& p) { return &p.Racetrack.Straight; }}},
    {"racetrack, empty straight item",
     Racetrack,
     {{"VelocityCombo", "0.6", [](TTrajectoryParams& p) { return &p.Racetrack.Velocity; }, 0.6},
      {"RadiusCombo", "0.05", [](TTrajectoryParams& p) { return &p.Racetrack.Radius; }, 0.05}},
     "StraightCombo",
     "",
     {[](TTrajectoryParams& p) { return &p.Racetrack.Straight; }}},
    {"bending, empty angle item",
     Bending,
     {{"VelocityCombo", "0.5", [](TTrajectoryParams& p) { return &p.Bending.Velocity; }, 0.5},
      {"RadiusCombo", "3.0", [](TTrajectoryParams& p) { return &p.Bending.Radius; }, 3.0}},
     "AngleCombo",
     "",
     {[](TTrajectoryParams& p) { return &p.Bending.Angle; }}},
    {"dipole, point and comma",
     Dipole,
     {{"VelocityCombo", "0.8", [](TTrajectoryParams& p) { return &p.Dipole.Velocity; }, 0.8}},
     "AmplitudeCombo",
     "0,2.5",
     {[](TTrajectoryParams& p) { return &p.Dipole.Amplitude; }}},
    {"circle, only blanks",
     Circle,
     {{"VelocityCombo", "0.9", [](TTrajectoryParams& p) { return &p.Circle.Velocity; }, 0.9}},
     "RadiusCombo",
     "  ",
     {[](TTrajectoryParams& p) { return &p.Circle.Radius; }}},
};

}  // namespace

// Most tests follow one path: make a state, build a dialog on it, show it, fill the combo boxes
// through the driver, click a button, then compare the state, the result and the visibility. Where
// a refusal is possible, ShowWarning is replaced by a function that collects the messages, so the
// test can read them and nothing waits for an answer.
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
  void failingTextStoresNothingAndStaysOpen_data();
  void failingTextStoresNothingAndStaysOpen();
  void commasAndPointsInEveryLocale_data();
  void commasAndPointsInEveryLocale();
  void cancelChangesNothing_data();
  void cancelChangesNothing();
  void circleRefusesZeroRadius_data();
  void circleRefusesZeroRadius();
  void speedsAboveTheLimitAreRefused_data();
  void speedsAboveTheLimitAreRefused();
  void textsKeepTheDecimalPointUnderACommaLocale();
};

// Captions, client sizes, labels, combo names and item lists, exactly.
void TrajectoryDialogsTest::formDescription_data() {
  QTest::addColumn<int>("dialog");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QStringList>("labels");
  // The combos and items columns run in parallel: the list at position i belongs to the combo at
  // position i, from top to bottom.
  QTest::addColumn<QStringList>("combos");
  QTest::addColumn<QList<QStringList>>("items");

  // The speed list shared by four of the dialogs. The racetrack has a shorter one of its own that
  // ends at 0.99.
  const QStringList ten = {"0.5",  "0.6",  "0.7",  "0.8",   "0.9",
                           "0.95", "0.98", "0.99", "0.995", "0.999"};
  QTest::newRow("line") << int(Line) << "Line Trajectory Setup" << QSize(484, 163)
                        << QStringList{"Particle Velocity/wave velocity",
                                       "Start Position x (model units)",
                                       "Stop Position x (model units)"}
                        << QStringList{"VelocityCombo", "StartCombo", "StopCombo"}
                        << QList<QStringList>{ten,
                                              {"-1.0", "-0.8", "-0.5"},
                                              {"0.3", "0.5", "0.8", "1.0", "1.5", "2.0", ""}};
  QTest::newRow("circle") << int(Circle) << "Circle Trajectory Setup" << QSize(443, 160)
                          << QStringList{"Particle Velocity/wave velocity",
                                         "Circle Radius (model units)"}
                          << QStringList{"VelocityCombo", "RadiusCombo"}
                          << QList<QStringList>{ten,
                                                {"0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4",
                                                 "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}};
  QTest::newRow("dipole") << int(Dipole) << "Dipole Oscillation" << QSize(443, 156)
                          << QStringList{"Maximum Velocity/wave velocity",
                                         "Oscillation Amplitude A, half the swing (model units)"}
                          << QStringList{"VelocityCombo", "AmplitudeCombo"}
                          << QList<QStringList>{ten, {"0.1", "0.2", "0.3", "0.4", "0.5"}};
  // The items are compared letter by letter, so "0..3" and the empty entries are part of the
  // expected lists. FailCases chooses them from here, and changing them means changing both
  // tables.
  QTest::newRow("racetrack") << int(Racetrack) << "Racetrack" << QSize(354, 165)
                             << QStringList{"Particle Velocity/wave velocity",
                                            "Bending Radius (model units)",
                                            "Straight Section (model units)"}
                             << QStringList{"VelocityCombo", "RadiusCombo", "StraightCombo"}
                             << QList<QStringList>{
                                    {"0.5", "0.6", "0.7", "0.8", "0.9", "0.95", "0.98", "0.99"},
                                    {"0.05", "0.1", "0.2", "0..3", ""},
                                    {"0.05", "0.1", "0.2", "0.3", ""}};
  QTest::newRow("bending") << int(Bending) << "Bending Magnet" << QSize(354, 165)
                           << QStringList{"Particle Velocity/wave velocity",
                                          "Bending Radius (model units)", "Bending Angle (degree)"}
                           << QStringList{"VelocityCombo", "RadiusCombo", "AngleCombo"}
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
  // Shown first, because the sizes and positions checked below are settled only when the layout
  // has run.
  dlg->show();
  QCOMPARE(dlg->windowTitle(), caption);
  QCOMPARE(dlg->size(), size);
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  QCOMPARE(dlg->minimumSize(), size);
  QCOMPARE(dlg->maximumSize(), size);
  QVERIFY(dlg->isModal());

  // Labels top to bottom, each next to its combo.
  QList<QLabel*> shown = dlg->findChildren<QLabel*>();
  // findChildren does not promise the order on screen, so the labels are sorted by height. y() is
  // relative to the parent widget, so the order is right as long as the labels share one parent.
  std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList captions;
  for (QLabel* l : shown) captions << l->text();
  QCOMPARE(captions, labels);

  // Starts below zero so that a first combo at y = 0 still passes. After that each combo must lie
  // strictly lower than the one before.
  int previousY = -1;
  for (int i = 0; i < combos.size(); ++i) {
    QComboBox* combo = Combo(*dlg, combos[i].toLatin1().constData());
    QVERIFY2(combo, qPrintable(combos[i]));
    QVERIFY(combo->isEditable());
    QVERIFY(combo->y() > previousY);
    previousY = combo->y();
    QStringList list;
    for (int k = 0; k < combo->count(); ++k) list << combo->itemText(k);
    // Compares the whole list at once, so a missing, added or reordered item fails, not just a
    // changed one.
    QCOMPARE(list, items[i]);
  }

  auto* ok = dlg->findChild<QPushButton*>("OkButton");
  auto* cancel = dlg->findChild<QPushButton*>("CancelButton");
  QVERIFY(ok && cancel);
  QCOMPARE(ok->text(), QString("OK"));
  QCOMPARE(cancel->text(), QString("Cancel"));
  QVERIFY(ok->isDefault());
  // The buttons stand to the right of the parameter panel.
  QVERIFY(ok->x() > Combo(*dlg, "VelocityCombo")->geometry().right());
}

void TrajectoryDialogsTest::formShowFormatsStoredValues_data() {
  QTest::addColumn<int>("dialog");
  QTest::addColumn<QStringList>("combos");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QList<double>>("values");  // stored before showing; empty: start-up values

  // The empty value list leaves the state alone, so this row and the next two depend on the
  // start-up values of TProgramState and change with them.
  QTest::newRow("racetrack at start-up")
      << int(Racetrack) << QStringList{"VelocityCombo", "RadiusCombo", "StraightCombo"}
      << QStringList{"0.800", "0.100", "0.800"} << QList<double>{};
  QTest::newRow("line at start-up")
      << int(Line) << QStringList{"VelocityCombo", "StartCombo", "StopCombo"}
      << QStringList{"0.800", "-0.500", "0.500"} << QList<double>{};
  QTest::newRow("bending at start-up")
      << int(Bending) << QStringList{"VelocityCombo", "RadiusCombo", "AngleCombo"}
      << QStringList{"0.900", "0.500", "45.000"} << QList<double>{};
  // Six significant digits first, then three decimals; scientific only when
  // the integer part has more than six digits.
  QTest::newRow("rounding") << int(Dipole) << QStringList{"VelocityCombo", "AmplitudeCombo"}
                            << QStringList{"0.010", "1.23457E+06"}
                            << QList<double>{0.00991, 1234567.0};
  // A speed within the limit (0.9999) that three decimals would round to
  // 1.000 keeps its digits, so that OK does not refuse what the dialog
  // itself showed.
  QTest::newRow("rounding up, negative")
      << int(Circle) << QStringList{"VelocityCombo", "RadiusCombo"}
      << QStringList{"0.99985", "-123456.000"} << QList<double>{0.99985, -123456.0};
  // 0.9999996 becomes 1.00000 at six significant digits and so "1.000". The extra digits in the
  // row above belong to the speed; a radius is simply rounded.
  QTest::newRow("rounding up a radius")
      << int(Circle) << QStringList{"VelocityCombo", "RadiusCombo"} << QStringList{"0.500", "1.000"}
      << QList<double>{0.5, 0.9999996};
}

void TrajectoryDialogsTest::formShowFormatsStoredValues() {
  QFETCH(int, dialog);
  QFETCH(QStringList, combos);
  QFETCH(QStringList, texts);
  QFETCH(QList<double>, values);

  TProgramState state;
  if (!values.isEmpty()) {
    // Only the dipole and circle rows bring values of their own. A row with values for another
    // dialog would write into the circle's parameters, so it needs its own branch here, and each
    // list must hold two numbers.
    const std::vector<Field> fields =
        dialog == Dipole
            ? std::vector<Field>{[](TTrajectoryParams& p) { return &p.Dipole.Velocity; },
                                 [](TTrajectoryParams& p) { return &p.Dipole.Amplitude; }}
            : std::vector<Field>{[](TTrajectoryParams& p) { return &p.Circle.Velocity; },
                                 [](TTrajectoryParams& p) { return &p.Circle.Radius; }};
    // The accessor returns a pointer into state.Presets, so the assignment changes the state
    // itself, before the dialog is built on it.
    for (size_t i = 0; i < fields.size(); ++i) *fields[i](state.Presets) = values[i];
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
  // Typed but never confirmed. After the Cancel, the second showing must bring back -0.500 from
  // the parameters instead of this text.
  Type(Combo(dlg, "StartCombo"), "-0.75");
  Click(dlg, "CancelButton");
  QVERIFY(!dlg.isVisible());

  // Changed while the dialog is hidden, as another part of a program could do. Only a dialog that
  // reads the parameters at each showing can display it.
  state.Presets.Line.Velocity = 0.995;
  dlg.show();
  QCOMPARE(Combo(dlg, "VelocityCombo")->currentText(), QString("0.995"));
  QCOMPARE(Combo(dlg, "StartCombo")->currentText(), QString("-0.500"));
  QCOMPARE(Combo(dlg, "StopCombo")->currentText(), QString("0.500"));
}

void TrajectoryDialogsTest::okStoresEveryRow_data() {
  QTest::addColumn<int>("index");
  // The table carries just an index, and the case itself stays in OkCases with its accessors. The
  // name of the case becomes the name of the row in the test output.
  for (size_t i = 0; i < OkCases.size(); ++i) QTest::newRow(OkCases[i].Name) << int(i);
}

void TrajectoryDialogsTest::okStoresEveryRow() {
  QFETCH(int, index);
  const TOkCase& c = OkCases[static_cast<size_t>(index)];
  TProgramState state;
  auto dlg = Make(c.Dialog, state);
  dlg->show();
  // Rows are filled in table order, with list items chosen and other texts typed, and nothing is
  // compared until OK has been clicked.
  for (const TEntry& e : c.Entries) Enter(Combo(*dlg, e.Combo), e.Text);
  Click(*dlg, "OkButton");
  QCOMPARE(dlg->result(), int(QDialog::Accepted));
  QVERIFY(!dlg->isVisible());
  // QCOMPARE allows doubles a tiny relative difference, so the value read from "3e-1" matches 0.3
  // whichever way it was converted.
  for (const TEntry& e : c.Entries) QCOMPARE(*e.Parameter(state.Presets), e.Expected);
}

void TrajectoryDialogsTest::failingTextStoresNothingAndStaysOpen_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < FailCases.size(); ++i) QTest::newRow(FailCases[i].Name) << int(i);
}

void TrajectoryDialogsTest::failingTextStoresNothingAndStaysOpen() {
  QFETCH(int, index);
  const TFailCase& c = FailCases[static_cast<size_t>(index)];
  TProgramState state;
  // Taken before the dialog exists, so a value changed while building or showing it would be
  // noticed as well.
  const std::vector<double> before = Snapshot(state);
  auto dlg = Make(c.Dialog, state);
  QStringList warnings;
  // Make returns a QDialog, but ShowWarning belongs to TTrajectorySetupDlg, the base of the five
  // dialogs. The cast is unchecked, so a dialog with another base must not come through here. The
  // function refers to the local list and may be called only while this test runs.
  static_cast<TTrajectorySetupDlg*>(dlg.get())->ShowWarning = [&](const QString& text) {
    warnings << text;
  };
  dlg->show();
  for (const TEntry& e : c.Stored) Enter(Combo(*dlg, e.Combo), e.Text);
  Enter(Combo(*dlg, c.FailingCombo), c.FailingText);
  // Makes sure that the bad text really arrived in the box, so the refusal below is due to this
  // text and not to an older one.
  QCOMPARE(Combo(*dlg, c.FailingCombo)->currentText(), QString(c.FailingText));
  Click(*dlg, "OkButton");
  QVERIFY(dlg->isVisible());
  QVERIFY(Snapshot(state) == before);
  QCOMPARE(warnings.size(), 1);
  // The message quotes the text without its outer blanks: the two blanks of the circle case appear
  // as '' in it.
  const QString typed = QString(c.FailingText).trimmed();
  QVERIFY2(warnings[0].contains("'" + typed + "' is not a number"), qPrintable(warnings[0]));
  QVERIFY2(warnings[0].contains("Nothing has been changed"), qPrintable(warnings[0]));
  // The message names the field by its caption.
  const QLabel* label = nullptr;
  // A label's buddy is the control it describes, so this finds the caption of the failing row
  // without repeating its text in the table.
  for (QLabel* l : dlg->findChildren<QLabel*>()) {
    if (l->buddy() == Combo(*dlg, c.FailingCombo)) label = l;
  }
  QVERIFY(label);
  QVERIFY2(warnings[0].startsWith(label->text()), qPrintable(warnings[0]));
  // Cancel then leaves everything as it was.
  Click(*dlg, "CancelButton");
  // The refused OK and the Cancel after it together must leave the numbers exactly as they were at
  // the start.
  QVERIFY(Snapshot(state) == before);
}

// A decimal comma or a decimal point in every row, under the C library and
// Qt locales of English, German, French and Spanish users: the same values
// are stored, and the combos show them with a point.
void TrajectoryDialogsTest::commasAndPointsInEveryLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("dialog");
  QTest::addColumn<bool>("comma");
  // Indexed by the Kind value, so the names must keep the order of the enum.
  const char* const names[] = {"line", "circle", "dipole", "racetrack", "bending"};
  // Five locales, five dialogs and two separators give 50 rows. Those of a locale that is not
  // installed are skipped one by one.
  for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
    for (int dialog = Line; dialog <= Bending; ++dialog) {
      for (bool comma : {false, true}) {
        QTest::addRow("%s, %s, %s", locale, names[dialog], comma ? "comma" : "point")
            << QString(locale) << dialog << comma;
      }
    }
  }
}

void TrajectoryDialogsTest::commasAndPointsInEveryLocale() {
  QFETCH(QString, locale);
  QFETCH(int, dialog);
  QFETCH(bool, comma);
  // Copied into a string, because the C library returns a pointer to its own buffer, which the
  // next setlocale call may overwrite.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const QLocale previousQt;
  // setlocale returns null and changes nothing when the locale is unknown, so the test can be
  // skipped here before there is something to restore.
  if (!std::setlocale(LC_ALL, locale.toLatin1().constData())) {
    QSKIP(qPrintable("the locale " + locale + " is not installed"));
  }
  // Qt gets the name without the encoding: "de_DE.UTF-8" becomes "de_DE", and "C" has no dot and
  // stays "C".
  QLocale::setDefault(QLocale(locale.section('.', 0, 0)));
  // Runs on each way out from here, including the return of a failing QCOMPARE. Without it the
  // tests that follow would run in this row's locale.
  const auto restore = qScopeGuard([&] {
    std::setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(previousQt);
  });

  TProgramState state;
  auto dlg = Make(dialog, state);
  QStringList warnings;
  static_cast<TTrajectorySetupDlg*>(dlg.get())->ShowWarning = [&](const QString& text) {
    warnings << text;
  };
  dlg->show();
  // The same list serves for typing and for reading back, so each combo is compared with the value
  // that was typed into it.
  const QList<QComboBox*> combos = dlg->findChildren<QComboBox*>();
  QVERIFY(combos.size() >= 2);
  // Speeds below 1, sizes other than 0: 0.5, 0.25 and -0.375 in turn.
  const char* const values[] = {"0.5", "0.25", "-0.375"};
  const char* const shown[] = {"0.500", "0.250", "-0.375"};
  for (int i = 0; i < combos.size(); ++i) {
    QString text = values[i % 3];
    // Gives "0,5", "0,25" and "-0,375". Each must store the same number as the text with a point,
    // whatever the locale in force says.
    if (comma) text.replace('.', ',');
    Type(combos[i], text);
  }
  Click(*dlg, "OkButton");
  QCOMPARE(warnings, QStringList());
  QCOMPARE(dlg->result(), int(QDialog::Accepted));
  QVERIFY(!dlg->isVisible());
  // Shown again from the stored values, with points.
  dlg->show();
  for (int i = 0; i < combos.size(); ++i) QCOMPARE(combos[i]->currentText(), QString(shown[i % 3]));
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
  // 0.123 is acceptable in each row, the speed included, so Cancel alone is what keeps it out of
  // the parameters.
  for (QComboBox* combo : dlg->findChildren<QComboBox*>()) Type(combo, "0.123");
  Click(*dlg, "CancelButton");
  QCOMPARE(dlg->result(), int(QDialog::Rejected));
  QVERIFY(!dlg->isVisible());
  QVERIFY(Snapshot(state) == before);
}

// A zero radius has no path: refused with a message, nothing stored, the
// dialog open.
void TrajectoryDialogsTest::circleRefusesZeroRadius_data() {
  QTest::addColumn<QString>("velocity");
  QTest::addColumn<QString>("radius");
  QTest::addColumn<bool>("accepted");

  // The accepted row shows that this path works with a normal radius, so the refusals below are
  // due to the zero.
  QTest::newRow("accepted") << "0.5"
                            << "0.25" << true;
  QTest::newRow("zero radius") << "0.7"
                               << "0" << false;
  // The rule looks at the number and not at the text, so "0.000" and "0,0" count as zero just like
  // "0".
  QTest::newRow("zero radius, decimals") << "0.7"
                                         << "0.000" << false;
  QTest::newRow("zero radius, comma") << "0.7"
                                      << "0,0" << false;
}

void TrajectoryDialogsTest::circleRefusesZeroRadius() {
  QFETCH(QString, velocity);
  QFETCH(QString, radius);
  QFETCH(bool, accepted);

  TProgramState state;
  // A second, untouched state supplies the start-up values to compare with, since state begins
  // with the same ones.
  const TProgramState before;
  TCircleTrjDlg dlg(state);
  QStringList warnings;
  dlg.ShowWarning = [&](const QString& text) { warnings << text; };
  dlg.show();
  Enter(Combo(dlg, "VelocityCombo"), velocity);
  Enter(Combo(dlg, "RadiusCombo"), radius);
  Click(dlg, "OkButton");
  QCOMPARE(dlg.isVisible(), !accepted);
  if (accepted) {
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(state.Presets.Circle.Velocity, velocity.toDouble());
    QCOMPARE(state.Presets.Circle.Radius, radius.toDouble());
    QVERIFY(warnings.isEmpty());
  } else {
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("radius 0"), qPrintable(warnings[0]));
    // The typed speed 0.7 is valid by itself, but it must not be stored when the radius in the
    // same dialog is refused.
    QCOMPARE(state.Presets.Circle.Velocity, before.Presets.Circle.Velocity);
    QCOMPARE(state.Presets.Circle.Radius, before.Presets.Circle.Radius);
  }
}

// The speed rule: a speed above 0.9999 of the wave speed, the fastest the
// emission represents, is refused with a message naming the field and the
// range; nothing is stored, the stored speed goes back into the combo and the
// dialog stays open for a correction. Up to the limit OK stores the speed.
void TrajectoryDialogsTest::speedsAboveTheLimitAreRefused_data() {
  QTest::addColumn<int>("dialog");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>(
      "shownAgain");  // the stored speed, as the dialog shows it; empty: taken

  // Stored is the start-up speed of each dialog in the form it is shown, with three decimals. It
  // has to follow the presets in TProgramState.
  const struct {
    const char* Name;
    int Dialog;
    const char* Stored;
  } dialogs[] = {{"line", int(Line), "0.800"},
                 {"circle", int(Circle), "0.900"},
                 {"dipole", int(Dipole), "0.900"},
                 {"racetrack", int(Racetrack), "0.800"},
                 {"bending", int(Bending), "0.900"}};
  // Three rows for each dialog pin the edge: 0.99989 and 0.9999 are taken, 0.99991 is refused, so
  // the limit itself still belongs to the range.
  for (const auto& d : dialogs) {
    QTest::addRow("%s, just below", d.Name) << d.Dialog << "0.99989"
                                            << "";
    QTest::addRow("%s, at the limit", d.Name) << d.Dialog << "0.9999"
                                              << "";
    QTest::addRow("%s, just above", d.Name) << d.Dialog << "0.99991" << d.Stored;
  }
  QTest::newRow("line, 1") << int(Line) << "1"
                           << "0.800";
  QTest::newRow("circle, 1.5") << int(Circle) << "1.5"
                               << "0.900";
  QTest::newRow("dipole, 1.000") << int(Dipole) << "1.000"
                                 << "0.900";
  // 1e3 converts to 1000, so this text fails as too fast and not as unreadable. The message must
  // still repeat it as typed.
  QTest::newRow("racetrack, 1e3") << int(Racetrack) << "1e3"
                                  << "0.800";
  QTest::newRow("bending, 2") << int(Bending) << " 2 "
                              << "0.900";
  // A decimal comma is read as a point, and the rule still holds.
  QTest::newRow("circle, 0,99991") << int(Circle) << "0,99991"
                                   << "0.900";
}

void TrajectoryDialogsTest::speedsAboveTheLimitAreRefused() {
  QFETCH(int, dialog);
  QFETCH(QString, typed);
  QFETCH(QString, shownAgain);

  TProgramState state;
  const std::vector<double> before = Snapshot(state);
  auto dlg = Make(dialog, state);
  QStringList warnings;
  static_cast<TTrajectorySetupDlg*>(dlg.get())->ShowWarning = [&](const QString& text) {
    warnings << text;
  };
  dlg->show();
  // An empty shownAgain marks the accepted rows, which take this branch and return. The code after
  // it handles the refused speeds.
  if (shownAgain.isEmpty()) {
    Type(Combo(*dlg, "VelocityCombo"), typed);
    Click(*dlg, "OkButton");
    QCOMPARE(warnings, QStringList());
    QVERIFY(!dlg->isVisible());
    QVERIFY(Snapshot(state) != before);
    // Shown again with the digits that keep it within the limit.
    dlg->show();
    // With three decimals 0.99989 would read 1.000, which is over the limit. The dialog must show
    // the digits as typed, and the OK that follows without a change must pass.
    QCOMPARE(Combo(*dlg, "VelocityCombo")->currentText(), typed);
    Click(*dlg, "OkButton");
    QCOMPARE(warnings, QStringList());
    QVERIFY(!dlg->isVisible());
    return;
  }
  // Every other row changed too: none of it is stored.
  for (QComboBox* combo : dlg->findChildren<QComboBox*>()) Type(combo, "0.25");
  Type(Combo(*dlg, "VelocityCombo"), typed);
  Click(*dlg, "OkButton");

  QCOMPARE(warnings.size(), 1);
  // Leaves out the first letter, so the check does not depend on whether the field name begins
  // with a capital.
  QVERIFY2(warnings[0].contains("elocity"), qPrintable(warnings[0]));
  // The message repeats the typed text without outer blanks but otherwise unchanged: " 2 " gives
  // (got 2), while "0,99991" keeps its comma.
  QVERIFY2(warnings[0].contains("the speed must lie between 0 and 0.9999 of the wave speed (got " +
                                typed.trimmed() + ")"),
           qPrintable(warnings[0]));
  QVERIFY2(warnings[0].contains("The speed stays " + shownAgain + "."), qPrintable(warnings[0]));
  QVERIFY(dlg->isVisible());
  QVERIFY(Snapshot(state) == before);
  QCOMPARE(Combo(*dlg, "VelocityCombo")->currentText(), shownAgain);

  // Corrected, OK goes through.
  Choose(Combo(*dlg, "VelocityCombo"), "0.99");
  Click(*dlg, "OkButton");
  QVERIFY(!dlg->isVisible());
  // Still the one message from the first OK: the corrected OK added none.
  QCOMPARE(warnings.size(), 1);
}

// QApplication puts the C library into the user's locale; a German user
// still sees and types decimal points, and the items convert.
void TrajectoryDialogsTest::textsKeepTheDecimalPointUnderACommaLocale() {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("the locale de_DE.UTF-8 is not installed");
  TProgramState state;
  // A number with decimals that also differs from the list items: under the German C locale,
  // formatting that followed it would show 0,350.
  state.Presets.Circle.Radius = 0.35;
  TCircleTrjDlg dlg(state);
  dlg.show();
  // The texts are kept in locals and compared after the locale is put back, because a failing
  // QCOMPARE returns at once and would leave the German locale to later code.
  const QString velocity = Combo(dlg, "VelocityCombo")->currentText();
  const QString radius = Combo(dlg, "RadiusCombo")->currentText();
  // An item written with a point must still convert to 0.95. Conversion by the rules of the German
  // C locale would stop at the point.
  QVERIFY(Choose(Combo(dlg, "VelocityCombo"), "0.95"));
  Type(Combo(dlg, "RadiusCombo"), "0.125");
  Click(dlg, "OkButton");
  const double storedVelocity = state.Presets.Circle.Velocity;
  const double storedRadius = state.Presets.Circle.Radius;
  const int result = dlg.result();
  // Put back before the comparisons below, which from here on may fail without affecting the
  // locale.
  std::setlocale(LC_ALL, previous.c_str());

  QCOMPARE(velocity, QString("0.900"));
  QCOMPARE(radius, QString("0.350"));
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(storedVelocity, 0.95);
  QCOMPARE(storedRadius, 0.125);
}

// Supplies main() with a QApplication, which has to exist before the first dialog is built. The
// include below brings in the moc code for the class defined in this .cpp.
QTEST_MAIN(TrajectoryDialogsTest)
#include "TrajectoryDialogsTest.moc"

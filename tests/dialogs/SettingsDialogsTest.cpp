// SPDX-License-Identifier: GPL-3.0-or-later
//
// The model size, plot resolution and physical model dialogs, driven through
// their controls: text typed into the combo boxes, buttons clicked, and the
// program state read back.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "FindChild.h"
#include "TModelSizeDlg.h"
#include "TPhysicalModelDlg.h"
#include "TPlotResolutionDlg.h"
#include "TProgramState.h"

namespace {

// Answers every message box the moment it is shown, by clicking its only
// button, and remembers what it said. The boxes are the real modal ones of the
// dialogs; the click is queued, so it runs inside the box's own event loop and
// a test can never wait on a box forever.
class TMessageBoxCatcher : public QObject {
 public:
  // Holds copies taken while the box is on screen, so a test can check text, icon and buttons
  // after the box has closed and needs no pointer to it.
  struct TSeen {
    QString Text;
    QMessageBox::Icon Icon;
    qsizetype ButtonCount;
  };

  // A filter on qApp sees the events of the application's widgets, so a box is caught without
  // knowing its name or its parent. It works only while the catcher lives, so a test must create
  // it before the click that may raise a box.
  TMessageBoxCatcher() { qApp->installEventFilter(this); }
  ~TMessageBoxCatcher() override { qApp->removeEventFilter(this); }

  // One entry for each Show event of a message box, in the order they came. Tests also read an
  // empty list as proof that no box appeared.
  QList<TSeen> Seen;

 protected:
  // Watches without interfering: the result is that of the base class, which does not consume the
  // event, so the box still handles its own Show event afterwards.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      // The values must stand in the order of the TSeen fields, because the braces initialise them
      // by position.
      Seen.append({box->text(), box->icon(), box->buttons().size()});
      // A QPointer turns null when its box is destroyed, so the queued lambda can test it before
      // touching the box. The filter runs before the box handles its Show event, which is too
      // early for a direct click.
      QPointer<QMessageBox> guarded(box);
      QMetaObject::invokeMethod(
          box,
          [guarded] {
            if (guarded && !guarded->buttons().isEmpty()) guarded->buttons().first()->click();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// Replaces the editable text of a combo box the way a user does: select all,
// then type (an empty text just deletes the selection).
void TypeInto(QComboBox* box, const QString& text) {
  // The keys go straight to the line edit, so neither focus nor an active window is needed. Delete
  // comes before the typing because keyClicks sends nothing for an empty text, and the old text
  // would then stay.
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
  QTest::keyClicks(box->lineEdit(), text);
}

// Types into a combo box of an active dialog with the keyboard focus in it,
// where a completer (if there were one) would complete the text.
void TypeWithFocus(QDialog& dialog, QComboBox* box, const QString& text) {
  dialog.show();
  dialog.activateWindow();
  // activateWindow only asks the window system, which may answer late or not at all.
  // setActiveWindow makes the dialog active for Qt at once, so that setFocus takes effect before
  // the first key.
  QApplication::setActiveWindow(&dialog);
  box->lineEdit()->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
  QTest::keyClicks(box->lineEdit(), text);
}

// The mouse events are delivered before this returns, so a test can check the state on the next
// line. If the button opens a modal box, the call does not return until that box closes.
void Click(QWidget& dialog, const char* buttonName) {
  QTest::mouseClick(Find<QPushButton>(dialog, buttonName), Qt::LeftButton);
}

}  // namespace

// QtTest runs each private slot as a test, in the order declared here, and a slot ending in _data
// supplies the rows for the slot named without that ending. Each test builds its own TProgramState
// and its own dialog, once for each data row, so no result depends on what an earlier test stored.
class SettingsDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void ModelSizeShowsCurrentSizes();
  void ModelSizeOk_data();
  void ModelSizeOk();
  void ModelSizeCancelStoresNothing();

  void PlotResolutionShowsCurrentValue();
  void PlotResolutionOk_data();
  void PlotResolutionOk();
  void PlotResolutionClampedThenSecondOkCloses();
  void PlotResolutionBlankItemNeedsInteger();
  void PlotResolutionSetDefault_data();
  void PlotResolutionSetDefault();
  void PlotResolutionCancelKeepsClampedValue();

  void TypedNumbersAreNotCompletedFromTheList_data();
  void TypedNumbersAreNotCompletedFromTheList();

  void PhysicalModelShowsFlags_data();
  void PhysicalModelShowsFlags();
  void PhysicalModelOkStoresAndReopens();
  void PhysicalModelDefaultIsOnScreenOnly();
  void PhysicalModelThomasPrecessionFollowsTheAberration();
  void PhysicalModelStartIsStoredByOkOnly();
};

void SettingsDialogsTest::ModelSizeShowsCurrentSizes() {
  TProgramState state;
  // 750 and 33 differ from the starting sizes 200 and 40, so a dialog that showed fixed texts
  // would fail here.
  state.PointsPerLine = 750;
  state.LineCount = 33;
  TModelSizeDlg dialog(state);
  QCOMPARE(dialog.windowTitle(), QString("Model Size"));
  dialog.open();
  QCOMPARE(Find<QComboBox>(dialog, "PointsPerLineCombo")->currentText(), QString("750"));
  QCOMPARE(Find<QComboBox>(dialog, "LineCountCombo")->currentText(), QString("33"));

  // Text typed and cancelled does not survive the next showing.
  TypeInto(Find<QComboBox>(dialog, "PointsPerLineCombo"), "999");
  Click(dialog, "CancelButton");
  // Changed after the dialog was built, so the second showing has to read the state again: 750
  // replaces the cancelled 999 and 20 replaces the 33 shown before.
  state.LineCount = 20;
  dialog.open();
  QCOMPARE(Find<QComboBox>(dialog, "PointsPerLineCombo")->currentText(), QString("750"));
  QCOMPARE(Find<QComboBox>(dialog, "LineCountCombo")->currentText(), QString("20"));
}

// Each row streams its values in the order and with the types of the columns added here. The first
// three are texts to type, the next three the sizes expected after OK.
void SettingsDialogsTest::ModelSizeOk_data() {
  QTest::addColumn<QString>("isizeText");
  QTest::addColumn<QString>("jsizeText");
  QTest::addColumn<QString>("intervalText");  // empty: left as the dialog fills it
  QTest::addColumn<int>("expectedPointsPerLine");
  QTest::addColumn<int>("expectedLineCount");
  QTest::addColumn<int>("expectedInterval");
  QTest::addColumn<QString>("expectedError");  // empty: no error box, the dialog closes

  // The interval follows the points per line: a twentieth, at least 10.
  QTest::newRow("typed sizes") << "300"
                               << "30"
                               << "" << 300 << 30 << 15 << "";
  // Blanks around a number are ignored in both boxes. The interval comes from the converted
  // number: 1000 / 20 = 50.
  QTest::newRow("blanks around") << " 1000 "
                                 << "200 "
                                 << "" << 1000 << 200 << 50 << "";
  QTest::newRow("many points") << "5000"
                               << "40"
                               << "" << 5000 << 40 << 250 << "";
  // A twentieth of 8 is 0 in whole numbers and the minimum would raise it to 10, yet 8 is
  // expected: the interval does not exceed the points on the line.
  QTest::newRow("few points") << "8"
                              << "40"
                              << "" << 8 << 40 << 8 << "";
  // A typed interval is stored as it stands. 3 is below the minimum of 10 and differs from the
  // derived 300 / 20 = 15, so both rules apply only to the interval the dialog fills in.
  QTest::newRow("interval typed") << "300"
                                  << "30"
                                  << "3" << 300 << 30 << 3 << "";
  // Not this dialog's to refuse: the opening command checks the grid sizes.
  QTest::newRow("sizes the grid refuses") << "0"
                                          << "-5"
                                          << "0" << 0 << -5 << 0 << "";
  // A refused text: nothing stored (the sizes in effect stay), the dialog open.
  QTest::newRow("letters first") << "abc"
                                 << "30"
                                 << "" << 200 << 40 << 5 << "'abc' is not a valid integer value";
  // The first text is valid here, yet 200 is still expected: the texts must all convert before one
  // of them is stored. The 5 is the starting interval, not a twentieth of 200.
  QTest::newRow("letters second") << "300"
                                  << "x1"
                                  << "" << 200 << 40 << 5 << "'x1' is not a valid integer value";
  // The message puts the typed text between quotes, so an empty text leaves two quotes side by
  // side.
  QTest::newRow("empty first") << ""
                               << "30"
                               << "" << 200 << 40 << 5 << "'' is not a valid integer value";
  // A decimal number is refused rather than rounded or cut to 12.
  QTest::newRow("decimal second") << "300"
                                  << "12.5"
                                  << "" << 200 << 40 << 5 << "'12.5' is not a valid integer value";
  // Both sizes convert and only the last text fails, which shows that the sizes wait for the
  // interval too.
  QTest::newRow("decimal interval")
      << "300"
      << "30"
      << "2,5" << 200 << 40 << 5 << "'2,5' is not a valid integer value";
}

void SettingsDialogsTest::ModelSizeOk() {
  QFETCH(QString, isizeText);
  QFETCH(QString, jsizeText);
  QFETCH(QString, intervalText);
  QFETCH(int, expectedPointsPerLine);
  QFETCH(int, expectedLineCount);
  QFETCH(int, expectedInterval);
  QFETCH(QString, expectedError);

  TProgramState state;  // PointsPerLine 200, LineCount 40, NodeInterval 5
  TModelSizeDlg dialog(state);
  dialog.open();
  // Checked before the typing: the interval shown on opening is the stored 5, not the 200 / 20 =
  // 10 that the rule would derive.
  QCOMPARE(Find<QComboBox>(dialog, "NodeIntervalCombo")->currentText(), QString("5"));
  TypeInto(Find<QComboBox>(dialog, "PointsPerLineCombo"), isizeText);
  TypeInto(Find<QComboBox>(dialog, "LineCountCombo"), jsizeText);
  // The interval is typed last, so a value derived from the points per line cannot replace it.
  // Because an empty text means leaving the box alone, this column cannot express an emptied
  // interval box.
  if (!intervalText.isEmpty()) {
    TypeInto(Find<QComboBox>(dialog, "NodeIntervalCombo"), intervalText);
  }
  TMessageBoxCatcher boxes;
  Click(dialog, "OkButton");

  // OK writes to CustomSize, while the boxes are filled from the sizes in effect. In the refused
  // rows CustomSize must still hold its starting 200, 40 and 5.
  QCOMPARE(state.CustomSize.PointsPerLine, expectedPointsPerLine);
  QCOMPARE(state.CustomSize.LineCount, expectedLineCount);
  QCOMPARE(state.CustomSize.NodeInterval, expectedInterval);
  if (expectedError.isEmpty()) {
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(boxes.Seen.isEmpty());
  } else {
    QVERIFY(dialog.isVisible());
    // QCOMPARE leaves the test function when it fails, so the reads of Seen[0] below are reached
    // only when there is an entry.
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, expectedError);
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen[0].ButtonCount, 1);
  }
}

void SettingsDialogsTest::ModelSizeCancelStoresNothing() {
  TProgramState state;
  TModelSizeDlg dialog(state);
  dialog.open();
  TypeInto(Find<QComboBox>(dialog, "PointsPerLineCombo"), "300");
  // One size is typed and the other picked from the list, so Cancel has to drop both kinds of
  // change. The picked 10 differs from the stored 40.
  Find<QComboBox>(dialog, "LineCountCombo")->setCurrentIndex(0);  // "10" from the list
  TMessageBoxCatcher boxes;
  Click(dialog, "CancelButton");
  QCOMPARE(state.PointsPerLine, 200);
  QCOMPARE(state.LineCount, 40);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(!dialog.isVisible());
  QVERIFY(boxes.Seen.isEmpty());
}

void SettingsDialogsTest::PlotResolutionShowsCurrentValue() {
  TProgramState state;
  state.MaxPiecePx = 42;
  TPlotResolutionDlg dialog(state);
  QCOMPARE(dialog.windowTitle(), QString("Plot Resolution"));
  auto* box = Find<QComboBox>(dialog, "ResolutionCombo");
  // With this attribute off, Qt sends the line edit no input method events, so its text comes from
  // plain key presses.
  QVERIFY(!box->lineEdit()->testAttribute(Qt::WA_InputMethodEnabled));
  // The last item is a single blank. PlotResolutionBlankItemNeedsInteger picks it by this
  // position, so an item added after it would break that test.
  QCOMPARE(box->itemText(box->count() - 1), QString(" "));
  dialog.open();
  QCOMPARE(box->currentText(), QString("42"));
  Click(dialog, "CancelButton");
  // The same dialog is opened again with another value, which shows that the box is filled on each
  // opening and not just once.
  state.MaxPiecePx = 70;
  dialog.open();
  QCOMPARE(box->currentText(), QString("70"));
}

// The rows fall into three groups: a number outside 10 to 100 is moved to the nearer limit and
// keeps the dialog open, a number inside closes it, and a text that is no whole number brings the
// old value back with a warning.
void SettingsDialogsTest::PlotResolutionOk_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("expectedResolution");
  QTest::addColumn<QString>("expectedBoxText");
  QTest::addColumn<bool>("staysOpen");
  QTest::addColumn<bool>("needInteger");

  // Starting from MaxPiecePx 30 and the box showing "30".
  QTest::newRow("below minimum") << "5" << 10 << "10" << true << false;
  QTest::newRow("just below minimum") << "9" << 10 << "10" << true << false;
  QTest::newRow("negative") << "-20" << 10 << "10" << true << false;
  QTest::newRow("above maximum") << "1000" << 100 << "100" << true << false;
  QTest::newRow("just above maximum") << "101" << 100 << "100" << true << false;
  // Both limits belong to the range: 10 and 100 are taken at the first OK, while 9 and 101 are
  // changed and need another.
  QTest::newRow("minimum") << "10" << 10 << "10" << false << false;
  QTest::newRow("maximum") << "100" << 100 << "100" << false << false;
  QTest::newRow("inside") << "55" << 55 << "55" << false << false;
  QTest::newRow("blank") << " " << 30 << "30" << true << true;
  QTest::newRow("empty") << "" << 30 << "30" << true << true;
  QTest::newRow("letters") << "ten" << 30 << "30" << true << true;
  // 12.5 lies inside the range but is not a whole number, so it is treated like letters and not
  // cut to 12.
  QTest::newRow("decimal") << "12.5" << 30 << "30" << true << true;
}

void SettingsDialogsTest::PlotResolutionOk() {
  QFETCH(QString, typed);
  QFETCH(int, expectedResolution);
  QFETCH(QString, expectedBoxText);
  QFETCH(bool, staysOpen);
  QFETCH(bool, needInteger);

  TProgramState state;
  state.MaxPiecePx = 30;
  TPlotResolutionDlg dialog(state);
  dialog.open();
  auto* box = Find<QComboBox>(dialog, "ResolutionCombo");
  TypeInto(box, typed);
  TMessageBoxCatcher boxes;
  Click(dialog, "OkButton");

  // In the clamped rows the state already holds the new value although the dialog is still open:
  // typing 1000 leaves 100 in both the box and the state.
  QCOMPARE(state.MaxPiecePx, expectedResolution);
  QCOMPARE(box->currentText(), expectedBoxText);
  QCOMPARE(dialog.isVisible(), staysOpen);
  // open() resets the result to 0, which is also the value of QDialog::Rejected. Only the
  // visibility check above tells a dialog that stayed open from a cancelled one.
  QCOMPARE(dialog.result(), staysOpen ? 0 : int(QDialog::Accepted));
  if (needInteger) {
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, QString("Need Integer"));
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Warning);
    QCOMPARE(boxes.Seen[0].ButtonCount, 1);
  } else {
    QVERIFY(boxes.Seen.isEmpty());
  }
}

void SettingsDialogsTest::PlotResolutionClampedThenSecondOkCloses() {
  TProgramState state;
  TPlotResolutionDlg dialog(state);
  dialog.open();
  TypeInto(Find<QComboBox>(dialog, "ResolutionCombo"), "1000");
  // No catcher is needed, because clamping raises no box. The box now reads 100, which is inside
  // the range, so the second OK finds nothing to change and closes.
  Click(dialog, "OkButton");
  QVERIFY(dialog.isVisible());
  QCOMPARE(state.MaxPiecePx, 100);
  Click(dialog, "OkButton");
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(state.MaxPiecePx, 100);
}

void SettingsDialogsTest::PlotResolutionBlankItemNeedsInteger() {
  TProgramState state;
  state.MaxPiecePx = 20;
  TPlotResolutionDlg dialog(state);
  dialog.open();
  auto* box = Find<QComboBox>(dialog, "ResolutionCombo");
  box->setCurrentIndex(box->count() - 1);  // the blank item, picked from the list
  TMessageBoxCatcher boxes;
  // A picked blank must fail just as a typed one does: one warning, the stored 20 back in the box,
  // and the dialog still open.
  Click(dialog, "OkButton");
  QCOMPARE(boxes.Seen.size(), 1);
  QCOMPARE(boxes.Seen[0].Text, QString("Need Integer"));
  QCOMPARE(box->currentText(), QString("20"));
  QCOMPARE(state.MaxPiecePx, 20);
  QVERIFY(dialog.isVisible());
}

void SettingsDialogsTest::PlotResolutionSetDefault_data() {
  // The object name of the button that ends the dialog, passed on to Click. The start value is 50
  // and the default 10, so the expected number tells which of the two was kept.
  QTest::addColumn<QString>("closeWith");
  QTest::addColumn<int>("expectedResolution");
  QTest::newRow("then Cancel changes nothing") << "CancelButton" << 50;
  QTest::newRow("then OK stores the default") << "OkButton" << 10;
}

void SettingsDialogsTest::PlotResolutionSetDefault() {
  QFETCH(QString, closeWith);
  QFETCH(int, expectedResolution);

  TProgramState state;
  state.MaxPiecePx = 50;
  TPlotResolutionDlg dialog(state);
  dialog.open();
  Click(dialog, "SetDefaultButton");
  QCOMPARE(Find<QComboBox>(dialog, "ResolutionCombo")->currentText(), QString("10"));
  QCOMPARE(state.MaxPiecePx, 50);  // shown, not stored
  QVERIFY(dialog.isVisible());
  // The byte array made by toLatin1 lives until the end of this statement, so the pointer into it
  // is valid for the whole call.
  Click(dialog, closeWith.toLatin1().constData());
  QVERIFY(!dialog.isVisible());
  QCOMPARE(state.MaxPiecePx, expectedResolution);
}

void SettingsDialogsTest::PlotResolutionCancelKeepsClampedValue() {
  TProgramState state;
  state.MaxPiecePx = 40;
  TPlotResolutionDlg dialog(state);
  dialog.open();
  TypeInto(Find<QComboBox>(dialog, "ResolutionCombo"), "5");
  // This OK stores 10 for the typed 5 and leaves the dialog open. The Cancel after it closes the
  // dialog without undoing that store.
  Click(dialog, "OkButton");
  Click(dialog, "CancelButton");
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(state.MaxPiecePx, 10);  // the clamped value, not the 40 from before
}

// What the user types is what is stored: the lists hold "50", "500", "10",
// ... but a typed 5 or 1 stays 5 or 1 (and then meets the dialog's rules).
void SettingsDialogsTest::TypedNumbersAreNotCompletedFromTheList_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("combo");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("stored");

  QTest::newRow("resolution 5, clamped") << "resolution"
                                         << "ResolutionCombo"
                                         << "5" << 10;
  QTest::newRow("resolution 2, clamped") << "resolution"
                                         << "ResolutionCombo"
                                         << "2" << 10;
  QTest::newRow("points per line 5") << "size"
                                     << "PointsPerLineCombo"
                                     << "5" << 5;
  QTest::newRow("points per line 20") << "size"
                                      << "PointsPerLineCombo"
                                      << "20" << 20;
  // 1 is the beginning of "10", the first item of this list, so completion would turn one field
  // line into ten.
  QTest::newRow("field lines 1") << "size"
                                 << "LineCountCombo"
                                 << "1" << 1;
  QTest::newRow("field lines 5") << "size"
                                 << "LineCountCombo"
                                 << "5" << 5;
}

void SettingsDialogsTest::TypedNumbersAreNotCompletedFromTheList() {
  QFETCH(QString, dialog);
  QFETCH(QString, combo);
  QFETCH(QString, typed);
  QFETCH(int, stored);

  TProgramState state;
  // 30 differs from the 10 expected in the resolution rows, so a dialog that stored nothing would
  // fail.
  state.MaxPiecePx = 30;
  // Either dialog fits behind the base class, since the test needs nothing beyond open() and the
  // child widgets.
  std::unique_ptr<QDialog> form;
  if (dialog == "resolution") {
    form = std::make_unique<TPlotResolutionDlg>(state);
  } else {
    form = std::make_unique<TModelSizeDlg>(state);
  }
  form->open();
  auto* box = Find<QComboBox>(*form, combo.toLatin1().constData());
  TypeWithFocus(*form, box, typed);
  // Must come before OK, which rewrites the box when it clamps: a typed 5 would read 10
  // afterwards, and a completed text could no longer be told apart.
  QCOMPARE(box->currentText(), typed);
  TMessageBoxCatcher boxes;
  Click(*form, "OkButton");
  QVERIFY(boxes.Seen.isEmpty());
  if (dialog == "resolution") {
    QCOMPARE(state.MaxPiecePx, stored);
  } else if (combo == "PointsPerLineCombo") {
    QCOMPARE(state.CustomSize.PointsPerLine, stored);
  } else {
    QCOMPARE(state.CustomSize.LineCount, stored);
  }
}

// All four combinations are tried, so two flags that were swapped or tied together would show up
// in the mixed rows.
void SettingsDialogsTest::PhysicalModelShowsFlags_data() {
  QTest::addColumn<bool>("aberration");
  QTest::addColumn<bool>("track");
  QTest::newRow("both on") << true << true;
  QTest::newRow("aberration only") << true << false;
  QTest::newRow("tracking only") << false << true;
  QTest::newRow("both off") << false << false;
}

void SettingsDialogsTest::PhysicalModelShowsFlags() {
  QFETCH(bool, aberration);
  QFETCH(bool, track);

  TProgramState state;
  TPhysicalModelDlg dialog(state);
  QCOMPARE(dialog.windowTitle(), QString("Physical Model"));
  // Shown once with the opposite flags, so that the controls must be refilled.
  state.LightAberration = !aberration;
  state.TrackEmissionPoint = !track;
  dialog.open();
  Click(dialog, "CancelButton");
  state.LightAberration = aberration;
  state.TrackEmissionPoint = track;
  dialog.open();
  QCOMPARE(Find<QCheckBox>(dialog, "LightAberrationCheck")->isChecked(), aberration);
  QCOMPARE(Find<QCheckBox>(dialog, "TrackEmissionPointCheck")->isChecked(), track);
  // OK without touching anything stores what was shown.
  Click(dialog, "OkButton");
  QCOMPARE(state.LightAberration, aberration);
  QCOMPARE(state.TrackEmissionPoint, track);
}

void SettingsDialogsTest::PhysicalModelOkStoresAndReopens() {
  TProgramState state;  // both flags on
  TPhysicalModelDlg dialog(state);
  dialog.open();
  // These pointers stay good for the second showing, because closing the dialog only hides it and
  // its controls live as long as the dialog object.
  auto* aberration = Find<QCheckBox>(dialog, "LightAberrationCheck");
  auto* track = Find<QCheckBox>(dialog, "TrackEmissionPointCheck");
  // Space toggles a focused check box; a click at the box's centre could land
  // right of its text, which does not toggle it.
  QTest::keyClick(aberration, Qt::Key_Space);
  QTest::keyClick(track, Qt::Key_Space);
  Click(dialog, "OkButton");
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!state.LightAberration);
  QVERIFY(!state.TrackEmissionPoint);

  dialog.open();
  QVERIFY(!aberration->isChecked());
  QVERIFY(!track->isChecked());
}

void SettingsDialogsTest::PhysicalModelDefaultIsOnScreenOnly() {
  TProgramState state;
  // Both flags start off because Default switches them on. Starting from on, the test could not
  // tell whether the button did something.
  state.LightAberration = false;
  state.TrackEmissionPoint = false;
  TPhysicalModelDlg dialog(state);
  dialog.open();
  Click(dialog, "DefaultButton");
  QVERIFY(dialog.isVisible());
  QVERIFY(Find<QCheckBox>(dialog, "LightAberrationCheck")->isChecked());
  QVERIFY(Find<QCheckBox>(dialog, "TrackEmissionPointCheck")->isChecked());
  QVERIFY(!state.LightAberration);
  QVERIFY(!state.TrackEmissionPoint);
  Click(dialog, "CancelButton");
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(!state.LightAberration);
  QVERIFY(!state.TrackEmissionPoint);
}

// The third switch: on by default, stored by OK, usable only while the
// aberration is on (it turns the aberrated directions), and each switch says
// in one line what it does.
// Where a reset starts: from uniform motion at start-up, already on the path
// once chosen; OK stores it, Default shows uniform motion, Cancel keeps it.
void SettingsDialogsTest::PhysicalModelStartIsStoredByOkOnly() {
  TProgramState state;
  QVERIFY(!state.StartOnPath);
  TPhysicalModelDlg dialog(state);
  dialog.open();
  auto* uniform = Find<QRadioButton>(dialog, "StartUniformRadio");
  auto* onPath = Find<QRadioButton>(dialog, "StartOnPathRadio");
  QCOMPARE(onPath->text(), QString("already on the path"));
  QVERIFY(uniform->isChecked());
  // click() works without a mouse position, and choosing one radio button releases the other. The
  // choice is on screen only, so Cancel must leave the state and the next showing at uniform
  // motion.
  onPath->click();
  Click(dialog, "CancelButton");
  QVERIFY(!state.StartOnPath);
  dialog.open();
  QVERIFY(uniform->isChecked());
  onPath->click();
  Click(dialog, "OkButton");
  QVERIFY(state.StartOnPath);
  dialog.open();
  QVERIFY(onPath->isChecked());
  // Default moves the radio button back while the state still says on the path; the OK that
  // follows carries the change over.
  Click(dialog, "DefaultButton");
  QVERIFY(uniform->isChecked());
  QVERIFY(state.StartOnPath);
  Click(dialog, "OkButton");
  QVERIFY(!state.StartOnPath);
}

void SettingsDialogsTest::PhysicalModelThomasPrecessionFollowsTheAberration() {
  TProgramState state;
  QVERIFY(state.ThomasPrecession);
  TPhysicalModelDlg dialog(state);
  dialog.open();
  auto* aberration = Find<QCheckBox>(dialog, "LightAberrationCheck");
  auto* precession = Find<QCheckBox>(dialog, "ThomasPrecessionCheck");
  QCOMPARE(precession->text(), QString("Thomas Precession"));
  QVERIFY(precession->isChecked());
  QVERIFY(precession->isEnabled());
  // These checks tie the test to the wording of the dialog: a label left empty, broken into two
  // lines or reworded in the phrases below fails here.
  for (const char* line :
       {"LightAberrationText", "ThomasPrecessionText", "TrackEmissionPointText"}) {
    auto* label = Find<QLabel>(dialog, line);
    QVERIFY(!label->text().isEmpty());
    QVERIFY(!label->text().contains('\n'));
  }
  QVERIFY(Find<QLabel>(dialog, "ThomasPrecessionText")->text().contains("exact"));
  // Steady lines crowd sideways (the field of a moving charge is squeezed
  // along its motion); only the emission of the nodes is bunched forward.
  const QString aberrationText = Find<QLabel>(dialog, "LightAberrationText")->text();
  QVERIFY(aberrationText.contains("lines crowd towards the plane across its motion"));
  QVERIFY(aberrationText.contains("nodes bunched forward"));
  QVERIFY(!aberrationText.contains("direction of motion"));

  QTest::keyClick(precession, Qt::Key_Space);
  Click(dialog, "OkButton");
  QVERIFY(!state.ThomasPrecession);
  // Switching the precession off must leave the aberration flag as it was.
  QVERIFY(state.LightAberration);

  dialog.open();
  QVERIFY(!precession->isChecked());
  QTest::keyClick(aberration, Qt::Key_Space);
  // The precession box is disabled as soon as the aberration is unticked, without waiting for OK.
  // Default ticks the aberration again, which enables it once more.
  QVERIFY(!precession->isEnabled());
  Click(dialog, "DefaultButton");
  QVERIFY(precession->isChecked());
  QVERIFY(precession->isEnabled());
  QVERIFY(!state.ThomasPrecession);  // shown, not stored
  Click(dialog, "OkButton");
  QVERIFY(state.ThomasPrecession);
}

// Creates the QApplication that widgets need and runs the slots. The class with Q_OBJECT is
// defined in this .cpp, so its generated moc code has to be included below.
QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"

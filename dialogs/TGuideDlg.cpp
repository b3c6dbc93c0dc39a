// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGuideDlg.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "TWindowPlacement.h"

// Shows the built-in help as one scrollable rich-text page with a Close button. The constructor
// asks GuideText for the whole page once and hands it to the text browser; GuideText joins its
// translated pieces in reading order and ends with the table from KeyTable. Both are static and
// touch no dialog, so the text can be had without opening a window. The browser pointer kept in
// Text is the only state: the constructor sets it, and ShowSection later uses it to scroll to a
// named anchor in the page already loaded.
TGuideDlg::TGuideDlg(QWidget* parent) : QDialog(parent) {
  // Object names are fixed identifiers and stay outside tr, so a look-up by name or a style sheet
  // rule works the same in every language.
  setObjectName("GuideDlg");
  setWindowTitle(tr("Emitrax Guide"));
  // The dialog is the browser's parent and deletes it, so Text is a plain pointer that needs no
  // clean-up and stays valid as long as the dialog lives.
  auto* text = new QTextBrowser(this);
  Text = text;
  text->setObjectName("GuideText");
  text->setAccessibleName(tr("Guide text"));
  // The strings are translated at this moment. A translator installed later does not change a
  // guide that already exists; a newly built dialog picks it up.
  text->setHtml(GuideText());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // A Close button has the reject role, so the box emits rejected and not accepted when it is
  // pressed. Connecting accepted instead would leave the button without effect. Esc reaches the
  // same reject through QDialog, so both ways of closing end alike.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // The wanted size comes before the call to Keep: a resize after it would replace whatever size
  // Keep had already set.
  resize(620, 560);
  // At a large scale 620 x 560 can be taller than the screen: shrunk to it,
  // the text scrolls and Close stays in reach.
  TWindowPlacement::Keep(this);
}

// The order of the pieces is the order on the page. Each literal is a translation key, so changing
// a word in one detaches its existing translations. The anchor in the undulator heading must stay
// equal to UndulatorSection in the header, and a translation of that heading must carry it over.
// Figures in the prose are plain text that nothing recomputes. For instance, at speed 0.99 gamma
// is 1 / sqrt(1 - 0.9801), about 7.09, so gamma minus 1 is about 6.09, the "six times" of the
// precession paragraph.
QString TGuideDlg::GuideText() {
  // One translated piece per heading, paragraph and row of keys.
  return tr("<h2>What the window shows</h2>") +
         tr("<p>The red disc is a point charge. Every tick it sends out one node in each of "
            "a number of directions; the nodes fly outward at the wave speed (the speed of "
            "light). Joining the nodes of one direction draws one <b>electric field "
            "line</b>.</p>") +
         tr("<p>A charge at rest has straight radial lines. A charge moving steadily has "
            "straight lines too, pointing away from where it is now, but they crowd towards "
            "the plane across its motion and thin out ahead of it and behind it. What is "
            "bunched forward is the emission of the nodes (the <b>aberration</b> of a "
            "moving source). Where the charge was <b>accelerated</b>, neighbouring nodes "
            "left in different directions: the line shows a <b>kink</b> that travels "
            "outward at the wave speed. That kink is the radiation field.</p>") +
         tr("<p><b>Wavefronts</b> (View &gt; Field Plot) are circles through the nodes of "
            "one tick: each was sent out from where the charge was then. The <b>power "
            "pattern</b> (View &gt; Show Power Pattern) shows in which directions the "
            "charge radiates now, and how strongly.</p>") +
         tr("<h2>The strength of the field</h2>") +
         tr("<p>View &gt; Field Plot &gt; Field Strength colours the plot under the lines. "
            "<b>Total Field |E|</b>: the size of the whole field on a logarithmic scale, "
            "from dark violet (weak) to yellow (strong). <b>Radiation Field</b>: the "
            "radiation part across the direction from where the charge was when it sent "
            "it: red where it points one way, blue the other, so that the crests and "
            "troughs of the wave stand out, falling off only as 1/R. The colour bar at the "
            "right gives the scale (a unit charge, lengths in model units). Where the field "
            "was sent before the oldest emission kept, the plot stays uncoloured.</p>") +
         tr("<h2>Moving the charge</h2>") +
         tr("<p>Press on the charge and drag it: it follows the mouse at up to 0.99 of the "
            "wave speed. Or choose a path in Setup &gt; Trajectory: a line, a dipole "
            "oscillation, a circle, a storage-ring racetrack, an undulator or a bending "
            "magnet.</p>") +
         tr("<h2>Zoom and pan</h2>") +
         tr("<p>Drag a rectangle down and to the right to zoom into it; drag up and to the "
            "left to return to the full frame. Drag with the right button to pan. The "
            "zoomed view (View &gt; Show Zoomed View) follows the charge with its own "
            "magnification.</p>") +
         tr("<h2>The physical model</h2>") +
         tr("<p><b>Light Aberration</b>: a moving charge sends its nodes bunched forward, "
            "as relativity requires; their lines then crowd towards the plane across the "
            "motion, as the exact field does. Off, it emits in the directions of a charge "
            "at rest.<br><b>Thomas Precession</b>: on a curved path the frame in which the "
            "charge emits turns backwards by (&gamma;&minus;1) times the turn of its "
            "motion, and the rest directions of all lines turn with it. With it the lines "
            "of every path in the plane follow the exact field; off, only straight motion "
            "is exact.<br><b>Track "
            "Emission Point</b>: nodes leave from where the charge is. Off, they all leave "
            "from the origin.</p>") +
         tr("<p>Why, at a speed near the wave speed, the lines near a circling charge seem "
            "to turn from frame to frame: their emission frame precesses by "
            "(&gamma;&minus;1) times the orbit's turn, which at &beta; 0.99 is six times "
            "the turn of the charge itself. Between two frames the pattern of directions "
            "near the charge moves on by a large angle, and the eye joins it up as a "
            "turning. The lines farther out, emitted earlier, show the exact field.</p>") +
         tr("<h2><a name=\"undulator\"></a>The undulator calculator</h2>") +
         tr("<p>Setup &gt; Trajectory &gt; Undulator describes the undulator as an "
            "accelerator physicist does. Give the electron's speed &beta; (as a fraction "
            "of the speed of light) or its kinetic energy E; the Lorentz factor &gamma; "
            "follows. Give the undulator period &lambda;<sub>u</sub>, the number of "
            "periods N, and either the K parameter or the peak magnetic field "
            "B<sub>u</sub>: K = 93.37 B<sub>u</sub>[T] &lambda;<sub>u</sub>[m]. Changing "
            "one of a bracketed pair changes the other; a new period keeps the field and "
            "changes K.</p>") +
         tr("<p>The dialog shows the radiation wavelength seen on the axis, "
            "&lambda;<sub>rad</sub> = &lambda;<sub>u</sub> (1 + K&sup2;/2) / "
            "(2&gamma;&sup2;), the largest angle between orbit and axis, &phi; = K / "
            "&gamma; in radians, and the height a of the orbit's wiggle, crest to trough, in "
            "metres. OK builds the "
            "path from N, &lambda;<sub>u</sub> and a, reading the plot's model units as "
            "metres.</p>") +
         tr("<h2>Measuring the field</h2>") +
         tr("<p>View &gt; Field Monitor shows what an observer at a point receives. Press "
            "<b>Place Probe</b> in it, then click on the plot: a numbered ring marks the "
            "probe, up to four, each in its own colour. Drag a probe to move it; "
            "right-click it to remove it. The monitor's chart scrolls with the animation: "
            "above, the radiation field's transverse component at each probe, whose crests "
            "and troughs are the pulses passing by; below, the strength of the whole field "
            "on a logarithmic scale.</p>") +
         tr("<p>Each probe's row gives the distance R to where the charge was when it sent "
            "what arrives now (the retarded position), and the delay R / c, in ticks and in "
            "light crossings, then both fields, each also in SI units at the scale unit. "
            "The radiation part falls off as 1 / R, the rest of the field as "
            "1 / R&sup2;: far away the radiation is all that is left. A probe whose field "
            "was sent before the oldest wavefront the plot keeps says so.</p>") +
         tr("<h2>Units</h2>") +
         tr("<p>The model measures lengths in model units (the plot spans 2 of them "
            "across) and times in light crossings of one unit. Setup &gt; Scale Unit sets "
            "the length L of one model unit, 1 m at start: the status bar then also gives "
            "the time in seconds, and the undulator calculator reads the model's lengths in "
            "metres through it. Light crosses one unit in L / c (3.34 ns for 1 m); an "
            "elementary charge at rest has a field of e / (4&pi;&epsilon;<sub>0</sub> "
            "L&sup2;) one unit away (1.44 nV/m for 1 m). The dialog shows both for the "
            "length typed.</p>") +
         tr("<h2>Sound</h2>") +
         tr("<p>Setup &gt; Sound Effect &gt; Music PLAY makes the radiation audible: a tone "
            "whose loudness and pitch follow the power the charge radiates now (Larmor's "
            "formula). A charge at rest or in steady motion is silent; a harder "
            "acceleration, or the same one at a higher speed, sounds louder and higher. "
            "PAUSE holds the tone, STOP ends it.</p>") +
         tr("<h2>Keys</h2>") + KeyTable();
}

// Takes the bare anchor name, without a leading #, as UndulatorSection has it. A name that matches
// no anchor leaves the view where it is, so a mistyped one shows the guide at its old position and
// reports nothing.
void TGuideDlg::ShowSection(const QString& name) {
  Text->scrollToAnchor(name);
}

// Works in two steps: QT_TR_NOOP only marks the literals so that they are collected for
// translation, and tr looks them up in the loop below. The array is static and filled once, so it
// must hold the untranslated keys; translated text stored there would stay in the language of the
// first call. A new key needs one more pair here and nothing else.
QString TGuideDlg::KeyTable() {
  // Key names as the menus show them in each language (Qt's own translation
  // names the modifiers there: Ctrl is Strg in German).
  static const char* const Keys[][2] = {
      {QT_TR_NOOP("Space"), QT_TR_NOOP("run / pause")},
      {QT_TR_NOOP("Right arrow"), QT_TR_NOOP("one tick while paused")},
      {QT_TR_NOOP("R"), QT_TR_NOOP("reset")},
      {QT_TR_NOOP("Ctrl+E, Ctrl+Shift+E"), QT_TR_NOOP("export an image, an animation")},
      {QT_TR_NOOP("Ctrl+P"), QT_TR_NOOP("print")},
      {QT_TR_NOOP("F1"), QT_TR_NOOP("this guide")},
      {QT_TR_NOOP("Ctrl+Q"), QT_TR_NOOP("quit")},
      {QT_TR_NOOP("Tab"), QT_TR_NOOP("to the next control; on the plot a ring marks the charge")},
      {QT_TR_NOOP("Arrow keys"),
       QT_TR_NOOP("on the plot, in mouse mode: move the charge while held (with Shift: "
                  "finely); let go and it coasts to a stop")},
      {QT_TR_NOOP("+, -"), QT_TR_NOOP("zoom in, zoom out")},
      {QT_TR_NOOP("Ctrl+arrow keys"), QT_TR_NOOP("pan the plot")},
      {QT_TR_NOOP("Home"), QT_TR_NOOP("the full frame")},
      {QT_TR_NOOP("Esc"), QT_TR_NOOP("close a dialog or window")},
  };
  QString table = QStringLiteral("<table>");
  // Rows come out in the order of the array, so related keys stay together only if a new pair is
  // put beside its neighbours.
  for (const auto& key : Keys) {
    // key[0] is the key's name and key[1] what it does; without a translation the first pair gives
    // a row with the cells "Space" and "run / pause". Passing both texts to one arg call fills the
    // two places in a single pass, so a percent sign with a digit inside a translated text is not
    // taken for a place. The texts enter as rich text, unescaped: a translation with an ampersand
    // or an angle bracket must write it as an entity.
    table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(tr(key[0]), tr(key[1]));
  }
  // GuideText appends this directly after the Keys heading, so the table has to be closed here for
  // the page to be complete.
  return table + QStringLiteral("</table>");
}

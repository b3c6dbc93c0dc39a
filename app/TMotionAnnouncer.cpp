// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMotionAnnouncer.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>

namespace {

QString Towards(TMotionNarrator::TCompass direction) {
  using TCompass = TMotionNarrator::TCompass;
  switch (direction) {
    case TCompass::Right:
      return TMotionAnnouncer::tr("to the right");
    case TCompass::UpRight:
      return TMotionAnnouncer::tr("up and to the right");
    case TCompass::Up:
      return TMotionAnnouncer::tr("upwards");
    case TCompass::UpLeft:
      return TMotionAnnouncer::tr("up and to the left");
    case TCompass::Left:
      return TMotionAnnouncer::tr("to the left");
    case TCompass::DownLeft:
      return TMotionAnnouncer::tr("down and to the left");
    case TCompass::Down:
      return TMotionAnnouncer::tr("downwards");
    case TCompass::DownRight:
      return TMotionAnnouncer::tr("down and to the right");
    case TCompass::None:
      break;
  }
  return {};
}

}  // namespace

TMotionAnnouncer::TMotionAnnouncer(QStatusBar& bar) : QObject(&bar), Label(new QLabel(&bar)) {
  Label->setObjectName("MotionDescription");
  Label->setAccessibleDescription(tr("What the charge is doing"));
  Label->setContentsMargins(6, 0, 6, 0);
  // It takes the room the readouts leave and gives it up before them: cut
  // short on a narrow bar, its whole sentence is still its accessible name.
  Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar.addWidget(Label, 1);
}

QString TMotionAnnouncer::Sentence(const TMotionNarrator::TMotion& motion) {
  using TKind = TMotionNarrator::TKind;
  const QString way = Towards(motion.Direction);
  switch (motion.Kind) {
    case TKind::AtRest:
      return tr("The charge is at rest; its field lines are straight.");
    case TKind::Steady:
      return tr("The charge moves steadily %1; its field moves with it and nothing is radiated.")
          .arg(way);
    case TKind::SpeedingUp:
      return tr("The charge is accelerating %1; a pulse of radiation travels outwards.").arg(way);
    case TKind::SlowingDown:
      return tr("The charge is slowing down, moving %1; a pulse of radiation travels outwards.")
          .arg(way);
    case TKind::Turning:
      return tr("The charge is turning; it radiates all the while.");
  }
  return {};
}

QString TMotionAnnouncer::Text() const {
  return Label->text();
}

void TMotionAnnouncer::Update(TVector2D beta, TVector2D betaDot) {
  if (!Narrator.Update(beta, betaDot)) return;
  const QString sentence = Sentence(Narrator.Reported());
  Label->setText(sentence);
  // Cut short on a narrow bar, the whole sentence shows under the pointer.
  Label->setToolTip(sentence);
  ++Count;
  // The label's name is its text: a screen reader hears the change as a
  // name change and, as an alert, even when the focus is elsewhere.
  QAccessibleEvent changed(Label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent alert(Label, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void TMotionAnnouncer::Restart() {
  Narrator.Restart();
}

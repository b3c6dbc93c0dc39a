// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMotionAnnouncer.h"

#include <QAccessible>
#include <QEvent>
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
  // It takes the room the readouts leave and gives it up before them:
  // shortened with an ellipsis on a narrow bar, its whole sentence is still
  // its accessible name, its description and its tooltip.
  Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Label->installEventFilter(this);
  bar.addWidget(Label, 1);
}

bool TMotionAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label &&
      (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
    ShowFitted();
  }
  return QObject::eventFilter(watched, event);
}

void TMotionAnnouncer::ShowFitted() {
  const QString shown =
      Label->fontMetrics().elidedText(Whole, Qt::ElideRight, Label->contentsRect().width());
  if (shown != Label->text()) Label->setText(shown);
  const QString description = shown == Whole ? tr("What the charge is doing")
                                             : tr("What the charge is doing: %1").arg(Whole);
  if (description != Label->accessibleDescription()) Label->setAccessibleDescription(description);
}

void TMotionAnnouncer::SetFont(const QFont& font) {
  Label->setFont(font);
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
  return Whole;
}

void TMotionAnnouncer::Update(TVector2D beta, TVector2D betaDot) {
  if (!Narrator.Update(beta, betaDot)) return;
  Whole = Sentence(Narrator.Reported());
  // Shortened on a narrow bar, the whole sentence shows under the pointer.
  Label->setToolTip(Whole);
  Label->setAccessibleName(Whole);
  ShowFitted();
  ++Count;
  // The label's name is the sentence: a screen reader hears the change as a
  // name change and, as an alert, even when the focus is elsewhere.
  QAccessibleEvent changed(Label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent alert(Label, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void TMotionAnnouncer::Restart() {
  Narrator.Restart();
}

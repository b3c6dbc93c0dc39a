// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLecturePlayer.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <utility>

#include "TLecture.h"

TLecturePlayer::TLecturePlayer(std::function<bool(const QString&)> Show, QAction* Next,
                               QAction* Previous, QLabel* Indicator, QObject* parent)
    : QObject(parent),
      Show(std::move(Show)),
      NextAction(Next),
      PreviousAction(Previous),
      Indicator(Indicator) {
  connect(NextAction, &QAction::triggered, this, &TLecturePlayer::Next);
  connect(PreviousAction, &QAction::triggered, this, &TLecturePlayer::Previous);
  // Index is still -1 here, so this call disables both actions and hides the indicator until Open
  // succeeds.
  Update();
}

// A refusal returns before Files is touched, so the earlier lecture and its position stay. Files
// has to be filled before ShowAt, because Update and Show both read the entry at the new index.
TStatus TLecturePlayer::Open(const QString& Path) {
  const TLecture::TRead read = TLecture::Read(Path.toStdString());
  if (!read.Status) return read.Status;
  Files.clear();
  for (const std::string& file : read.Files) Files.append(QString::fromStdString(file));
  ShowAt(static_cast<int>(read.First));
  return TStatus::Ok();
}

void TLecturePlayer::Next() {
  // Without a lecture Index is -1 and Count() is 0, so 0 < 0 fails and the call does nothing.
  if (Index + 1 < Count()) ShowAt(Index + 1);
}

void TLecturePlayer::Previous() {
  if (Index > 0) ShowAt(Index - 1);
}

void TLecturePlayer::ShowAt(int At) {
  // The position moves first: a set-up that is refused is passed over by
  // the next step, not retried.
  Index = At;
  Update();
  Show(Files[At]);
}

void TLecturePlayer::Update() {
  const bool open = Index >= 0;
  // With three files and Index 2, 3 < 3 is false: Next goes grey, Previous stays enabled and the
  // text reads "3 / 3".
  NextAction->setEnabled(open && Index + 1 < Count());
  PreviousAction->setEnabled(open && Index > 0);
  Indicator->setVisible(open);
  Indicator->setText(open ? QStringLiteral("%1 / %2").arg(Position()).arg(Count()) : QString());
  Indicator->setToolTip(open ? QFileInfo(Files[Index]).fileName() : QString());
}

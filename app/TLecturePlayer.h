// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "TStatus.h"

class QAction;
class QLabel;

// A lecture in the window: the set-ups of a folder or list file (TLecture)
// shown one after the other. Next and Previous (Page Down and Page Up, what
// a presenter's remote sends) move through them, and a small indicator
// ("3 / 7") says where the lecture stands. A set-up that is missing or
// refused is reported by the window and stepped over: the indicator stands
// on it and the next step goes on from there.
class TLecturePlayer : public QObject {
  Q_OBJECT

 public:
  // Show puts the window into one set-up file and returns false when the
  // file was refused (the window has said why). The player enables Next and
  // Previous while a lecture is open and keeps Indicator's text.
  TLecturePlayer(std::function<bool(const QString&)> Show, QAction* Next, QAction* Previous,
                 QLabel* Indicator, QObject* parent = nullptr);

  // Reads Path and shows its first set-up (or the one Path names, when it
  // is a set-up file of the lecture's folder). A refusal, naming Path,
  // keeps the lecture open before.
  TStatus Open(const QString& Path);

  void Next();
  void Previous();

  // The set-up shown, from 1 (0 without a lecture), and how many there are.
  int Position() const { return Index + 1; }
  int Count() const { return static_cast<int>(Files.size()); }
  const QStringList& SetupFiles() const { return Files; }

 private:
  void ShowAt(int At);
  void Update();

  std::function<bool(const QString&)> Show;
  QAction* NextAction;
  QAction* PreviousAction;
  QLabel* Indicator;
  QStringList Files;
  int Index = -1;
};

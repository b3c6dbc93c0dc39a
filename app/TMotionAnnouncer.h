// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "TMotionNarrator.h"

class QLabel;
class QStatusBar;

// The spoken state: one sentence in the status bar ("The charge is
// accelerating to the right; a pulse of radiation travels outwards."),
// written and announced to assistive technology when the motion changes
// (TMotionNarrator decides when), never on every tick.
class TMotionAnnouncer : public QObject {
  Q_OBJECT
 public:
  explicit TMotionAnnouncer(QStatusBar& bar);

  // Once per tick, with the charge's velocity and acceleration.
  void Update(TVector2D beta, TVector2D betaDot);
  // After a reset: the next settled motion is said even if it is the old one.
  void Restart();

  // The sentence for a motion, in the window's language.
  static QString Sentence(const TMotionNarrator::TMotion& motion);
  QString Text() const;
  int Announcements() const { return Count; }

 private:
  TMotionNarrator Narrator;
  QLabel* Label;
  int Count = 0;  // sentences announced since start
};

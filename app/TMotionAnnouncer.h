// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "TMotionNarrator.h"

class QFont;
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

  // The status bar's font for the sentence (the presentation mode's larger
  // one, or the bar's).
  void SetFont(const QFont& font);

  // The sentence for a motion, in the window's language.
  static QString Sentence(const TMotionNarrator::TMotion& motion);
  // The whole sentence said last (the label may show it shortened).
  QString Text() const;
  int Announcements() const { return Count; }

 protected:
  // Fits the sentence again when the label changes its width or font.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the sentence whole if it fits the label, otherwise cut short with
  // an ellipsis, the whole sentence then also in the label's description.
  void ShowFitted();

  TMotionNarrator Narrator;
  QLabel* Label;
  QString Whole;  // the sentence
  int Count = 0;  // sentences announced since start
};

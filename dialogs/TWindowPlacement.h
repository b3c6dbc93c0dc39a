// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Keeps a top-level window where the user can reach it: its frame (title
// bar included) inside the available area of its screen, and, from its
// second showing on, at the place it had when it was last hidden. Window
// managers report the frame only once a window is on screen, so the fit is
// made again right after every showing, when the frame is known.
class TWindowPlacement : public QObject {
  Q_OBJECT

 public:
  // Watches `window` from now on; the placement belongs to the window.
  static void Keep(QWidget* window);

  // The area of the window's screen that windows may use (without task bars
  // and panels); empty when there is no screen.
  static QRect AvailableArea(const QWidget* window);

  // Moves the window, and shrinks it when it is resizable and too large, so
  // that its frame lies inside AvailableArea.
  static void FitOnScreen(QWidget* window);

  // The size a window laid out for `designed` (its client size at 96 dpi)
  // needs to show its texts: `designed`, grown where larger fonts or longer
  // translations ask for more (wrapped labels taller at that width).
  static QSize DesignedOrFitting(QWidget* window, QSize designed);

  // Asks for the window with its frame's top left corner at `corner` and a
  // client area of `client` (within its minimum and maximum sizes): a
  // visible window goes there now, a hidden one when it is next shown,
  // instead of where it would place itself; either is then fitted onto its
  // screen (FitOnScreen). The request holds until the window is hidden.
  static void Request(QWidget* window, QPoint corner, QSize client);
  // Puts the window where a request holding for it asks; false without one.
  // A window that places itself when shown calls this first.
  static bool ApplyRequest(QWidget* window);
  // Forgets the request (when the window is hidden).
  static void DropRequest(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TWindowPlacement(QWidget* window);

  QWidget* Window;
  std::optional<QPoint> HiddenAt;  // frame position at the last hide
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "TWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The request of Request, kept on the window itself so that any window can
// hold one, whatever places it otherwise.
constexpr const char* RequestedPlace = "emitraxRequestedPlace";

}  // namespace

void TWindowPlacement::Request(QWidget* window, QPoint corner, QSize client) {
  window->setProperty(RequestedPlace, QRect(corner, client));
  if (window->isVisible()) ApplyRequest(window);
}

bool TWindowPlacement::ApplyRequest(QWidget* window) {
  const QVariant requested = window->property(RequestedPlace);
  if (!requested.isValid()) return false;
  const QRect place = requested.toRect();
  window->resize(place.size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
  window->move(place.topLeft());  // move() places the frame
  FitOnScreen(window);
  return true;
}

void TWindowPlacement::DropRequest(QWidget* window) {
  window->setProperty(RequestedPlace, QVariant());
}

TWindowPlacement::TWindowPlacement(QWidget* window) : QObject(window), Window(window) {
  window->installEventFilter(this);
}

void TWindowPlacement::Keep(QWidget* window) {
  new TWindowPlacement(window);
}

QRect TWindowPlacement::AvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void TWindowPlacement::FitOnScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  QRect frame = window->frameGeometry();
  // Frame widths around the client area, pixels (0 before the window manager
  // has framed the window).
  const QSize border = frame.size() - window->geometry().size();
  if (frame.width() > area.width() || frame.height() > area.height()) {
    const QSize fitting = (area.size() - border)
                              .boundedTo(window->size())
                              .expandedTo(window->minimumSize())
                              .boundedTo(window->maximumSize());
    if (fitting != window->size()) window->resize(fitting);
    frame = window->frameGeometry();
  }
  const int x = std::clamp(frame.left(), area.left(),
                           std::max(area.left(), area.right() + 1 - frame.width()));
  const int y =
      std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (QPoint(x, y) != frame.topLeft()) window->move(x, y);  // move() places the frame
}

QSize TWindowPlacement::DesignedOrFitting(QWidget* window, QSize designed) {
  QLayout* layout = window->layout();
  if (layout == nullptr) return designed;
  layout->activate();
  const int width = std::max(designed.width(), layout->minimumSize().width());
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                 : layout->minimumSize().height();
  return QSize(width, std::max(designed.height(), height));
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Window) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Hide:
      if (!event->spontaneous()) {
        HiddenAt = Window->pos();
        DropRequest(Window);
      }
      break;
    case QEvent::Show:
      if (event->spontaneous()) break;
      // Where a set-up asks, or back where it was: some window managers
      // would otherwise put the client area where the frame was, a title
      // bar lower every time.
      if (!ApplyRequest(Window)) {
        if (HiddenAt) Window->move(*HiddenAt);
        FitOnScreen(Window);
      }
      QTimer::singleShot(0, Window, [window = QPointer<QWidget>(Window)] {
        if (window && window->isVisible() && !ApplyRequest(window)) FitOnScreen(window);
      });
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

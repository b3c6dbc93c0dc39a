// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

class QPainter;

// The pixels behind a QPainter, for code that writes them itself: the image
// the painter's engine paints (its own device when that is an image, the
// window's backing store when the device is a widget in its paint event or
// the target of QWidget::render), seen from the painter's device.
//
// Found only when writing opaque 32-bit pixels there is what the painter
// would do: a Format_RGB32 or ARGB32_Premultiplied image at pixel ratio 1,
// no transform but a whole-pixel offset, source-over at full opacity, and a
// clip (the painter's and the paint event's) that leaves whole rows of the
// device, if any.
struct TPainterTarget {
  uint32_t* Pixels = nullptr;  // pixel (0, 0) of the painter's device
  int32_t Width = 0;           // the device's size, in pixels
  int32_t Height = 0;
  int32_t Stride = 0;    // pixels from one row to the next
  int32_t FirstRow = 0;  // the rows the clip leaves: FirstRow <= y < EndRow
  int32_t EndRow = 0;

  static std::optional<TPainterTarget> Find(const QPainter& Painter);
};

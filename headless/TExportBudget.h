// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "TStatus.h"

// Up-front estimates of what an export writes, so that a run which cannot
// fit is refused before its first tick instead of filling the disk.
class TExportBudget {
 public:
  // Largest output a single run may write, whatever the free space: beyond
  // it a run is a mistake rather than a lesson (4 GiB).
  static constexpr uint64_t SaneOutputBytes = uint64_t{4} << 30;

  // Bytes per pixel and frame that a GIF or PNG frame of the field takes at
  // the least (a black background with thin lines compresses to about
  // 0.04-0.1; the low end keeps the estimate from refusing what would fit).
  static constexpr double AnimationBytesPerPixel = 0.02;
  // Bytes per pixel and frame of an MP4 or WebM video of the field, at the
  // least. A field moving everywhere (a circle) measured about 0.07 as MP4
  // and 0.14 as WebM; a field at rest costs next to nothing, since the
  // encoders send what changed, so the low end is well below.
  static constexpr double VideoBytesPerPixel = 0.01;
  // Bytes per node line of the grid table, at the least.
  static constexpr uint64_t GridBytesPerNode = 60;

  static uint64_t AnimationBytes(int64_t Frames, int64_t Width, int64_t Height, int64_t Scale);
  static uint64_t VideoBytes(int64_t Frames, int64_t Width, int64_t Height);
  static uint64_t GridBytes(int64_t PointsPerLine, int64_t LineCount);

  // Refuses Bytes that exceed SaneOutputBytes or the free space of the
  // folder that File goes into (File itself for a folder output). Option
  // and What name the output in the message, which gives the estimate.
  static TStatus Check(const std::string& Option, const std::string& What, const std::string& File,
                       bool IsFolder, uint64_t Bytes);

  // "1.8 GB", "640 kB", "12 bytes": decimal units, for messages.
  static std::string SizeText(uint64_t Bytes);
};

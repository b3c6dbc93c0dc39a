// SPDX-License-Identifier: GPL-3.0-or-later

#include "TExportBudget.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "ShownText.h"

// Turns the planned dimensions of an export into a byte estimate, and compares such an estimate
// with a fixed cap and with the free space of the target folder. The three estimators are plain
// arithmetic and touch no disk. Check takes an estimate as Bytes, only queries the file system,
// and returns a refusal as an error status whose sizes are worded by SizeText. No state is kept
// between calls.
uint64_t TExportBudget::AnimationBytes(int64_t Frames, int64_t Width, int64_t Height,
                                       int64_t Scale) {
  // Scale counts on both sides, so 2 quadruples the estimate: 100 frames of 1000 x 500 have
  // 2,000,000 pixels each and come to about 4 MB. The sides are multiplied as doubles, because the
  // full product could overflow an integer.
  const double pixels = static_cast<double>(Width * Scale) * static_cast<double>(Height * Scale);
  return static_cast<uint64_t>(static_cast<double>(Frames) * pixels * AnimationBytesPerPixel);
}

uint64_t TExportBudget::VideoBytes(int64_t Frames, int64_t Width, int64_t Height) {
  const double pixels = static_cast<double>(Width) * static_cast<double>(Height);
  return static_cast<uint64_t>(static_cast<double>(Frames) * pixels * VideoBytesPerPixel);
}

uint64_t TExportBudget::GridBytes(int64_t PointsPerLine, int64_t LineCount) {
  // Both ends count, as in the table's rows and columns: 200 points and 40 lines make 201 x 41 =
  // 8241 nodes, 494,460 bytes.
  return static_cast<uint64_t>((PointsPerLine + 1) * (LineCount + 1)) * GridBytesPerNode;
}

std::string TExportBudget::SizeText(uint64_t Bytes) {
  static constexpr std::array<const char*, 5> Units{"kB", "MB", "GB", "TB", "PB"};
  if (Bytes < 1000) return std::to_string(Bytes) + " bytes";
  double value = static_cast<double>(Bytes);
  // Unit 0 is already kB, since the first division below is unconditional.
  size_t unit = 0;
  value /= 1000.0;
  while (value >= 1000.0 && unit + 1 < Units.size()) {
    value /= 1000.0;
    ++unit;
  }
  // Digits and a point only: the same text in every locale.
  const long tenths = std::lround(value * 10.0);
  std::string text = std::to_string(tenths / 10);
  // 1,840,000,000 becomes 1.84, 18 tenths, "1.8 GB"; from 100 up the tenth is left out, as in "640
  // kB".
  if (value < 100.0) {
    // Two appends: g++ 12 at -O3 warns falsely (-Wrestrict) about
    // `"." + std::to_string(...)`.
    text += '.';
    text += std::to_string(tenths % 10);
  }
  return text + " " + Units[unit];
}

TStatus TExportBudget::Check(const std::string& Option, const std::string& What,
                             const std::string& File, bool IsFolder, uint64_t Bytes) {
  namespace fs = std::filesystem;
  const std::string head = "option " + Option + ": " + What + " would take about " +
                           SizeText(Bytes) + " in " + QuotedText(File);
  if (Bytes > SaneOutputBytes) {
    return TStatus::Error(head + ", more than the " + SizeText(SaneOutputBytes) +
                          " one run may write; give a smaller --frame-count, --plot-size or "
                          "model");
  }
  fs::path folder = IsFolder ? fs::path(File) : fs::path(File).parent_path();
  std::error_code ec;
  // A folder still to be created takes the space of its parent.
  while (!folder.empty() && !fs::exists(folder, ec)) folder = folder.parent_path();
  // A bare file name has no parent path and goes to the current folder.
  if (folder.empty()) folder = ".";
  const fs::space_info space = fs::space(folder, ec);
  // If the free space cannot be queried, the export is let through: only a known shortage refuses
  // it.
  if (!ec && space.available < Bytes) {
    return TStatus::Error(head + ", but its folder has only " + SizeText(space.available) +
                          " free; give a smaller --frame-count, --plot-size or model, or "
                          "another folder");
  }
  return TStatus::Ok();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "TStatus.h"

// The outputs of a run without a window, checked before any work so that a
// refused run writes nothing: every name can be written (its folder exists
// and takes new files, the name is not too long, no loop of links, no
// folder, pipe or device where the file goes), no two outputs are one file
// under two names, and no output file is the frames folder or a frame in
// it.
class TOutputCheck {
 public:
  struct TOutput {
    std::string Option;  // "--image", "--grid", ...
    std::string Name;    // as the user gave it
  };

  // Files: the file outputs given; FramesFolder: the --frames folder, empty
  // when none. A refusal names the options concerned and says why.
  static TStatus Check(const std::vector<TOutput>& Files, const std::string& FramesFolder);

  // The one absolute name of the file that writing Path changes: the links
  // of its last component followed, then "." and "..", links and the
  // working folder resolved as far as the path exists. Two names of one
  // file, existing or not yet, give the same text.
  static std::string Normalised(const std::string& Path);
};

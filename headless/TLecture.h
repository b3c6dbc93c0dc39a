// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TStatus.h"

// A lecture: the set-ups (TSetupFile) of one lesson, shown one after the
// other. It is given either as a folder, whose set-up files (extension
// .emitrax) are taken in the order of their names, digits compared as
// numbers ("2 circle" before "10 undulator"), or as a plain list file: one
// set-up file per line, relative to the list's folder unless absolute, blank
// lines and lines starting with '#' ignored. A set-up file stands for its
// folder, the lecture starting at it (so that a file dialog can choose a
// lecture's folder by one of its files).
//
// Reading checks only that there is something to show. Each set-up is read
// when it is shown, so a file that is missing or refused stops nothing: the
// window says which file and line, and the lecture goes on past it.
class TLecture {
 public:
  // Largest list file read: a lecture of a few hundred set-ups is far below.
  static constexpr size_t MaxListBytes = 64 * 1024;

  struct TRead {
    TStatus Status;
    std::vector<std::string> Files;  // the set-ups, in lecture order
    size_t First = 0;                // index into Files of the set-up shown first
  };

  // The set-ups of the folder or list file Path. Refused, naming Path: a
  // path that cannot be read, a folder without set-up files, a list without
  // entries, a list too large to be one.
  static TRead Read(const std::string& Path);

  // True when A comes before B in a folder's lecture order.
  static bool NameBefore(const std::string& A, const std::string& B);
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The hidden names a run writes under before its results are complete:
// ".emitrax-<pid>-<n>.part" for a file on a file system without unnamed
// files, ".emitrax-frames-<pid>-<random>" for the frames being staged. A run
// removes its own on any failure or interruption; only a killed run (SIGKILL,
// a power cut) leaves them, and the next run writing into the same folder
// removes those whose process no longer exists. Another live process's are
// never touched.
class TStaleTemporaries {
 public:
  // A new name for a temporary file of this process (no folder): short and
  // of fixed form, so it fits wherever the target's name fits.
  static std::string NextPartName();
  // The pattern of QTemporaryDir for a staging folder of this process
  // ("XXXXXX" is replaced by random letters).
  static std::string StagingPattern();
  // Removes from Folder the temporary files and staging folders of
  // processes that have ended. Once per folder and process: a run writing
  // thousands of frames scans each folder once.
  static void RemoveIn(const std::string& Folder);
  // The process id in Name when it is one of the names above, 0 otherwise.
  static long OwnerOf(const std::string& Name);
};

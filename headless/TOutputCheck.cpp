// SPDX-License-Identifier: GPL-3.0-or-later

#include "TOutputCheck.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "ShownText.h"
#include "TAtomicFile.h"
#include "TCommandLine.h"

namespace {

namespace fs = std::filesystem;

// Why Folder cannot take new files, empty when it can.
std::string FolderProblem(const fs::path& Folder) {
  const fs::path dir = Folder.empty() ? fs::path(".") : Folder;
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  if (status.type() == fs::file_type::not_found) return "does not exist";
  // A loop of links, a name too long, a folder on the way that cannot be
  // searched: the system's own words.
  if (ec) return "cannot be reached (" + ec.message() + ")";
  if (status.type() != fs::file_type::directory) return "is not a folder";
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    return std::string("cannot be written (") + std::strerror(errno) + ")";
  }
  return "";
}

// The reason a file output cannot be written, empty when it can.
std::string FileProblem(const std::string& Name) {
  if (std::string problem = TAtomicFile::NameProblem(Name); !problem.empty()) return problem;
  const fs::path file = TAtomicFile::ResolvedTarget(Name);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::directory) return "it is a folder";
  if (fs::exists(status) && status.type() != fs::file_type::regular) {
    return "it is not a regular file (a device, pipe or socket); name a file";
  }
  if (std::string why = FolderProblem(file.parent_path()); !why.empty()) {
    return "the folder " + QuotedText(file.parent_path().string()) + " " + why;
  }
  if (fs::exists(status) && ::access(file.c_str(), W_OK) != 0) {
    return std::string("the file exists and cannot be written (") + std::strerror(errno) + ")";
  }
  return "";
}

// The reason frames cannot be written into Folder, empty when they can.
std::string FramesProblem(const std::string& Folder) {
  if (std::string problem = TAtomicFile::NameProblem(Folder); !problem.empty()) return problem;
  const fs::path folder = Folder;
  std::error_code ec;
  if (fs::exists(folder, ec)) {
    if (!fs::is_directory(folder, ec)) return "it is not a folder";
    if (std::string why = FolderProblem(folder); !why.empty()) return "the folder " + why;
    return "";
  }
  if (std::string why = FolderProblem(folder.parent_path()); !why.empty()) {
    return "its parent folder " + why;
  }
  return "";
}

}  // namespace

std::string TOutputCheck::Normalised(const std::string& Path) {
  std::error_code ec;
  // Absolute first: the existing part of a relative name that does not
  // exist yet would otherwise be empty and the name stay relative.
  const fs::path absolute = fs::absolute(TAtomicFile::ResolvedTarget(Path), ec);
  const fs::path resolved = fs::weakly_canonical(absolute, ec);
  return (ec ? absolute.lexically_normal() : resolved).string();
}

TStatus TOutputCheck::Check(const std::vector<TOutput>& Files, const std::string& FramesFolder) {
  // Clashes are told first: they are what to fix even where a folder is
  // missing too.
  std::vector<std::pair<const TOutput*, fs::path>> files;
  for (const TOutput& output : Files) files.emplace_back(&output, Normalised(output.Name));
  // Two names of one file: "a.png" and "./a.png" or "$PWD/a.png", or a link
  // and its target.
  for (size_t a = 0; a < files.size(); ++a) {
    for (size_t b = a + 1; b < files.size(); ++b) {
      if (files[a].second == files[b].second) {
        return TStatus::Error("options " + files[a].first->Option + " and " +
                              files[b].first->Option + " name the same file " +
                              QuotedText(files[a].second.string()));
      }
    }
  }
  if (!FramesFolder.empty()) {
    // A file output where the folder goes, or named like a frame inside it,
    // would be overwritten by the frames.
    const fs::path where = Normalised(FramesFolder);
    for (const auto& [output, file] : files) {
      if (file == where) {
        return TStatus::Error("options " + output->Option +
                              " and --frames clash: the frames folder would be the file " +
                              QuotedText(file.string()));
      }
      if (file.parent_path() == where && TCommandLine::IsFrameName(file.filename().string())) {
        return TStatus::Error("options " + output->Option +
                              " and --frames clash: " + QuotedText(file.string()) +
                              " is named like a frame in the frames folder and would be "
                              "replaced by one; choose another name or folder");
      }
    }
  }
  for (const TOutput& output : Files) {
    if (std::string why = FileProblem(output.Name); !why.empty()) {
      return TStatus::Error("option " + output.Option + ": cannot write " +
                            QuotedText(output.Name) + ": " + why);
    }
  }
  if (!FramesFolder.empty()) {
    if (std::string why = FramesProblem(FramesFolder); !why.empty()) {
      return TStatus::Error("option --frames: cannot write frames into " +
                            QuotedText(FramesFolder) + ": " + why);
    }
  }
  return TStatus::Ok();
}

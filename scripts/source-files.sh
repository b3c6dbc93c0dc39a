#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the files of the source tree, one per line, relative to its top:
# in a git checkout the tracked files, in an unpacked source archive (no git
# checkout of its own) the list the archive carries (.source-files, written
# by the target dist). With patterns, only the files that match one of them
# (as git's: "*.cpp" matches in every folder).
#   scripts/source-files.sh ['*.cpp' '*.h' ...]
# Fails when there is neither, so that a check over the files never checks
# nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$root"

top=$(git rev-parse --show-toplevel 2>/dev/null || true)
if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$root" ]; then
  git ls-files -- "$@"
  exit 0
fi
if [ ! -f .source-files ]; then
  echo "$root is neither a git checkout nor an unpacked source archive (no .source-files)" >&2
  exit 1
fi
while IFS= read -r file; do
  if [ $# -eq 0 ]; then
    printf '%s\n' "$file"
    continue
  fi
  for pattern in "$@"; do
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    if [[ "$file" == $pattern ]]; then
      printf '%s\n' "$file"
      break
    fi
  done
done <.source-files

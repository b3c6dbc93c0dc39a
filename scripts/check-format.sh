#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a C++ source of the tree (scripts/source-files.sh) differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
files=$(scripts/source-files.sh '*.cpp' '*.h')
[ -n "$files" ] || { echo "no C++ sources found" >&2; exit 1; }
xargs -d '\n' clang-format --dry-run -Werror <<<"$files"
echo "every C++ source is formatted"

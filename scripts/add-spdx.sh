#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Puts the licence identifier at the top of every source of the tree
# (scripts/source-files.sh) where it is missing: "// SPDX-License-Identifier:
# GPL-3.0-or-later" as the first line of C++ files, "# SPDX-..." as the first line of CMake files and as the line
# after "#!" of shell scripts. Running it again changes nothing.
#   scripts/add-spdx.sh           add the lines
#   scripts/add-spdx.sh --check   change nothing; fail naming each file without it
set -euo pipefail
cd "$(dirname "$0")/.."

identifier="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# comment marker and line of the identifier for one file, by its kind
kind_of() {
  case "$1" in
    *.cpp | *.h) echo cpp ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake) echo cmake ;;
    *.sh | .ci/run) echo sh ;;
    *) echo none ;;
  esac
}

missing=()
checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  kind=$(kind_of "$file")
  case "$kind" in
    cpp) marker="//"; line=1 ;;
    cmake) marker="#"; line=1 ;;
    sh) marker="#"; line=2 ;;
    *) continue ;;
  esac
  wanted="$marker $identifier"
  if [ "$(sed -n "${line}p" "$file")" = "$wanted" ]; then
    continue
  fi
  if $check; then
    missing+=("$file")
    continue
  fi
  # Keep a comment that follows in a block of its own.
  next=$(sed -n "${line}p" "$file")
  if [[ "$next" == "$marker"* ]]; then
    separator="$marker"
  else
    separator=""
  fi
  if [ "$line" -eq 1 ]; then
    if [ -s "$file" ]; then
      sed -i "1i $wanted\\
$separator" "$file"
    else
      echo "$wanted" >"$file"
    fi
  else
    if [ "$(head -c 2 "$file")" != "#!" ]; then
      echo "$file: a shell script without #! on its first line; left alone" >&2
      missing+=("$file")
      continue
    fi
    sed -i "1a $wanted\\
$separator" "$file"
  fi
  echo "added: $file"
done < <(scripts/source-files.sh '*.cpp' '*.h' 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' \
           '*.sh' '.ci/run' | tr '\n' '\0')

if [ "$checked" -eq 0 ]; then
  echo "no sources found to check" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  printf '%s\n' "${missing[@]/%/: no \"$identifier\" line at the top}" >&2
  $check && echo "scripts/add-spdx.sh adds the missing lines" >&2
  exit 1
fi
$check && echo "every tracked source carries the licence identifier"
exit 0

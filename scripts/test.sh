#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Emitrax with its tests and runs every test.
# The window tests run on Qt's offscreen platform, so no display is needed.
# The whole suite runs twice: in the C locale and in a German one, whose
# decimal separator is a comma (numbers the user reads or types must not
# depend on it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# Here every warning fails and the benchmarks are built too (both are off for
# someone who only packages the program).
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEMITRAX_BUILD_BENCH=ON \
  -DEMITRAX_WERROR=ON
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
echo "Running the tests again under de_DE.UTF-8"
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --test-dir build/test --output-on-failure -j"$(nproc)"

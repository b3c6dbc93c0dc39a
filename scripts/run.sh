#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what building and running need (only what is missing), builds
# Emitrax and starts it. The tests need more: scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DEMITRAX_BUILD_TESTS=OFF -DEMITRAX_BUILD_BENCH=OFF \
  -DEMITRAX_BUILD_DATA=OFF
cmake --build build/release --target emitrax -j"$(nproc)"
exec build/release/app/emitrax "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what building and running need (only what is missing), builds
# Emitrax and starts it. The tests need more: scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# A compiler warning must not keep a user from starting the program, so the
# user's build does not treat warnings as errors; CI builds this same
# configuration with them as errors.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DEMITRAX_BUILD_BENCH=OFF \
  -DEMITRAX_BUILD_DATA=OFF -DEMITRAX_WERROR=OFF
cmake --build build/release --target emitrax -j"$(nproc)"
exec build/release/app/emitrax "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Emitrax and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DEMITRAX_BUILD_TESTS=OFF -DEMITRAX_BUILD_BENCH=OFF
cmake --build build/release --target emitrax -j"$(nproc)"
exec build/release/app/emitrax "$@"

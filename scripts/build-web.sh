#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the browser edition into build/web: the page (index.html, its script
# and style, its texts), the WebAssembly module (emitrax.js, emitrax.wasm) and
# the icon. Installs what is missing first (Debian's emscripten, node, python3).
# Copy build/web to any static web server, or see scripts/serve-web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
# Debian's emscripten keeps its compiled libraries in a cache under /usr;
# others than root get one of their own.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
  export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/emitrax-emscripten"
fi
# Debian's emscripten runs its optimiser with node and the acorn package
# installed under /usr/share/nodejs, where a node from elsewhere does not look.
export NODE_PATH="${NODE_PATH:+${NODE_PATH}:}/usr/share/nodejs"
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release \
  -DEMITRAX_WEB_OUTPUT="$PWD/build/web" >/dev/null
cmake --build build/web-cmake -j"$(nproc)"
echo "The page is in build/web ($(du -sh build/web | cut -f1)); scripts/serve-web.sh serves it."

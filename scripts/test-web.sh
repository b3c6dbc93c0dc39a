#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser edition's tests, after the desktop's: builds build/web, then
# runs the module's tests under node (its grids against the desktop command
# line's) and the page's in headless chromium (puppeteer-core from npm, the
# version locked in tests/web/package-lock.json).
#   scripts/test-web.sh [DESKTOP_BUILD]   (default build/test, as scripts/test.sh)
# EMITRAX_SHOTS=folder keeps screenshots of the page.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop_build="${1:-build/test}"
scripts/build-web.sh
cmake --build "${desktop_build}" --target emitrax web_reference -j"$(nproc)"
(cd tests/web && npm ci --no-audit --no-fund --silent)
export EMITRAX_WEB="$PWD/build/web"
export EMITRAX_BIN="$PWD/${desktop_build}/app/emitrax"
export EMITRAX_REFERENCE="$PWD/${desktop_build}/tests/web/web_reference"
echo "build/web: $(du -cb build/web/* | tail -1 | cut -f1) bytes, gzipped" \
  "$(for f in build/web/*; do gzip -9c "$f"; done | wc -c) bytes"
node --test tests/web/module.test.mjs
node --test tests/web/page.test.mjs

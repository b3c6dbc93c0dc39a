#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Serves build/web on this machine with Python's built-in web server and
# prints the address to open. Builds it first when it is not there.
#   scripts/serve-web.sh [PORT]    (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8000}"
if [ ! -f build/web/emitrax.wasm ]; then
  scripts/build-web.sh
fi
echo "Emitrax in the browser: http://localhost:${port}/  (Ctrl+C stops the server)"
exec python3 -m http.server "${port}" --bind 127.0.0.1 --directory build/web

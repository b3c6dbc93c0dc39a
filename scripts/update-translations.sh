#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Brings translations/emitrax_*.ts up to date with the texts of the window in
# app/ and dialogs/: new texts come in unfinished (the build then names them
# until they are translated), texts no longer used go. Needs no build folder.
#   scripts/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || true)
if [ -z "$lupdate" ]; then
  bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
  lupdate="$bins/lupdate"
fi
[ -x "$lupdate" ] || { echo "lupdate not found (Debian package qt6-l10n-tools)" >&2; exit 1; }
cmake -DMODE=update -DLUPDATE="$lupdate" -DROOT="$PWD" -P cmake/Translations.cmake

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the program under its own X server and accessibility bus and walks its
# controls through AT-SPI (atspi_check.py), as Orca would see them.
#   atspi-check.sh PROGRAM LANGUAGE
# Exits 77 (skipped) only when the tools are missing: Xvfb, dbus-run-session,
# the AT-SPI bus launcher or python3-pyatspi (scripts/install-deps.sh test).
set -euo pipefail
program=$1
language=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
# Debian's pyatspi is for Debian's python, which another python3 on the PATH
# may hide.
python=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate && break; fi
done
if ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null ||
  [ -z "$launcher" ] || [ -z "$python" ]; then
  echo "skipped: Xvfb, dbus-run-session, at-spi-bus-launcher or python3-pyatspi is missing"
  exit 77
fi
export ATSPI_LAUNCHER=$launcher PROGRAM=$program CHECK_LANGUAGE=$language HERE=$here PYTHON=$python
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORK=$work
status=0
dbus-run-session -- bash -c '
  set -u
  # Xvfb picks a free display itself and writes its number once it accepts
  # connections; a display chosen at random could be taken or not yet up.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  if [ ! -s "$WORK/display" ]; then
    echo "the X server did not start:"; tail -n 20 "$WORK/xvfb.log"
    kill "$xvfb" 2>/dev/null; exit 1
  fi
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  "$ATSPI_LAUNCHER" --launch-immediately >"$WORK/bus.log" 2>&1 &
  bus=$!
  # Qt looks for the accessibility bus once, at start: a program started
  # before the bus answers never appears on it.
  # Asked for by name before the launcher owns it, the session bus would
  # start a second launcher of its own; so first wait for the owner.
  for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" &&
      break
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || echo "the accessibility bus does not answer"
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE="$CHECK_LANGUAGE" \
    LC_ALL=C.UTF-8 "$PROGRAM" >"$WORK/program.log" 2>&1 &
  app=$!
  status=0
  APP_PID=$app "$PYTHON" "$HERE/atspi_check.py" "$CHECK_LANGUAGE" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "--- the program printed:"; tail -n 30 "$WORK/program.log"
    echo "--- the accessibility bus launcher printed:"; tail -n 10 "$WORK/bus.log"
  fi
  kill "$app" "$bus" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
' || status=$?
exit "$status"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian 12 packages Emitrax needs, and only those that are
# missing. Uses sudo when not run as root.
#   scripts/install-deps.sh run    what building and running the program need
#   scripts/install-deps.sh test   that, and what the tests, the benchmarks,
#                                  the package check and screenshots need; it
#                                  also generates the comma-decimal locale the
#                                  tests run under a second time
#   scripts/install-deps.sh web    what building the browser edition and its
#                                  tests need: Debian's emscripten, node with
#                                  npm, chromium, python3
set -euo pipefail

# Building and running the program (Qt Multimedia plays the sound effect);
# lupdate and lrelease build the translations, Qt's own translations
# translate its standard dialogs.
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libqcustomplot-dev
  qt6-multimedia-dev
  qt6-l10n-tools qt6-translations-l10n
  libgif-dev
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev
  fonts-dejavu-core
)
# The tests, the format check, the benchmarks, and the locale whose decimal
# separator is a comma.
test_packages=(git ccache clang-format libgtest-dev libgmock-dev libbenchmark-dev locales)
# Building and checking the installed files and the Debian package: the man
# page, the desktop entry and AppStream checks, dpkg-shlibdeps (needs file),
# lintian.
package_packages=(help2man desktop-file-utils appstream dpkg-dev file lintian)
# Screenshots of the window without a screen; the accessibility check walks
# the program through AT-SPI on its own session bus.
screenshot_packages=(xvfb xauth imagemagick dbus-daemon at-spi2-core python3-pyatspi)

# The browser edition: the WebAssembly compiler, python3 for the page's texts
# and its little web server, node and npm for the module's tests, chromium for
# the page's. A node from elsewhere (with its own npm) is used as it is.
web_packages=(emscripten python3 chromium)
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  web_packages+=(nodejs npm)
fi

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
                  "${screenshot_packages[@]}") ;;
  *) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

explain() {
  cat >&2 <<MSG

Emitrax needs these Debian packages, which are not installed:
  ${missing[*]}
$1
Install them as root, for example:
  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'
or ask the administrator of this machine to install them, then run this
command again. (To use sudo, an administrator adds you to the group sudo:
  usermod -aG sudo $(id -un)   and you log in again.)
MSG
  exit 1
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    explain "You are not root and sudo is not installed."
  fi
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! "${as_root[@]}" apt-get update; then
    explain "apt-get update failed (see above): sudo refused, or no network."
  fi
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
    --no-install-recommends "${missing[@]}"; then
    explain "apt-get install failed (see above)."
  fi
fi

# The tests run a second time under this locale (scripts/test.sh). It is
# listed in /etc/locale.gen, so that locale-gen (which runs again whenever the
# package locales is upgraded, and generates only what is listed) keeps it.
if [ "${1}" = test ]; then
  comma_locale=de_DE.UTF-8
  listed=true
  if [ -f /etc/locale.gen ] && ! grep -qx "${comma_locale} UTF-8" /etc/locale.gen; then
    listed=false
    echo "Adding ${comma_locale} to /etc/locale.gen"
    if grep -qx "# *${comma_locale} UTF-8" /etc/locale.gen; then
      "${as_root[@]}" sed -i "s/^# *\(${comma_locale} UTF-8\)\$/\1/" /etc/locale.gen
    else
      echo "${comma_locale} UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  fi
  if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale ${comma_locale}"
    if ! $listed && [ -x /usr/sbin/locale-gen ]; then
      "${as_root[@]}" /usr/sbin/locale-gen
    else
      "${as_root[@]}" localedef -i de_DE -c -f UTF-8 "${comma_locale}"
    fi
  fi
fi

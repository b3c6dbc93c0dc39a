#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Emitrax
# need, and only those that are missing, and generates the comma-decimal
# locale the tests also run under. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format
  qt6-base-dev qt6-svg-dev libqt6svg6 libqcustomplot-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgif-dev
  fonts-dejavu-core
  xvfb xauth imagemagick
  locales
)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# The tests run a second time under this locale, whose decimal separator is
# a comma (scripts/test.sh).
comma_locale=de_DE.UTF-8

has_comma_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'
}

generate_comma_locale() {
  if ! has_comma_locale; then
    echo "Generating the locale ${comma_locale}"
    "${as_root[@]}" localedef -i de_DE -c -f UTF-8 "${comma_locale}"
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
generate_comma_locale

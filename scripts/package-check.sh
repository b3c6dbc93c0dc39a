#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks what a user installs, from a finished build folder (default
# build/test, which scripts/test.sh makes):
#   1. the desktop entry and the AppStream metadata validate;
#   2. `cmake --install` into a temporary prefix gives every file, and the
#      installed program answers --version with the version and the licence;
#   3. cpack builds the Debian package (depending on Qt, recommending FFmpeg's
#      libraries and Qt's translations) and lintian, pedantic and with its
#      information tags, finds no error and no missing hardening in it;
#   4. the package installs with apt-get, its program prints its version and
#      exports a picture and a video without a display, set-up files have
#      their type; then the package is removed.
# Needs root or sudo for step 4.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/test}")

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'package check FAILED: %s\n' "$*" >&2; exit 1; }

[ -f "$build/CPackConfig.cmake" ] || fail "$build is not a configured build folder"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "installing the package needs root or sudo"
  as_root=(sudo)
fi

work=$(mktemp -d)
installed_package=false
cleanup() {
  if $installed_package; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge emitrax >/dev/null ||
      echo "could not remove the package emitrax again" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The program run as a user runs it from a shell without a display.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

check_version() {  # program
  local out
  out=$("$1" --version) || fail "$1 --version failed"
  printf '%s\n' "$out"
  [ "$(head -n 1 <<<"$out")" = "Emitrax $version" ] || fail "$1 --version does not start with 'Emitrax $version'"
  grep -q "GPL version 3 or later" <<<"$out" || fail "$1 --version does not name the licence"
}

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no package version in $build/CPackConfig.cmake"

step "build the program, the icons and the man page"
cmake --build "$build" -j"$(nproc)" --target emitrax emitrax_install_data

step "validate the desktop entry and the AppStream metadata"
desktop=$(find "$build/packaging" -maxdepth 1 -name '*.desktop')
metainfo=$(find "$build/packaging" -maxdepth 1 -name '*.metainfo.xml')
[ -n "$desktop" ] && [ -n "$metainfo" ] || fail "no desktop entry or metainfo in $build/packaging"
desktop-file-validate "$desktop"
appstreamcli validate --pedantic --no-net "$metainfo"
# Translated from translations/*.ts, like the window.
for language in de fr es; do
  grep -q "^Comment\[$language\]=" "$desktop" || fail "the desktop entry has no Comment[$language]"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

step "cmake --install into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix"
id=$(basename "$desktop" .desktop)
for file in bin/emitrax "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/48x48/apps/$id.png" \
  "share/icons/hicolor/256x256/apps/$id.png" share/man/man1/emitrax.1.gz \
  share/doc/emitrax/copyright share/doc/emitrax/changelog.gz "share/mime/packages/$id.xml" \
  share/icons/hicolor/scalable/mimetypes/application-x-emitrax-setup.svg; do
  [ -s "$prefix/$file" ] || fail "cmake --install did not install $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
man_page=$(zcat "$prefix/share/man/man1/emitrax.1.gz")
grep -q -- '\\-\\-trajectory' <<<"$man_page" || fail "the man page does not list the options of --help"
for section in "KEYS IN THE WINDOW" FILES ENVIRONMENT "SEE ALSO"; do
  grep -q "^\.SH \"\?$section" <<<"$man_page" || fail "the man page has no section $section"
done
check_version "$prefix/bin/emitrax"
[ -n "$(find "$prefix/lib" -name libemitrax_video.so)" ] || fail "cmake --install did not install the video module"

step "build the Debian package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(find "$work/deb" -maxdepth 1 -name "emitrax_${version}_*.deb")
[ -n "$deb" ] || fail "cpack wrote no emitrax_${version}_*.deb"
dpkg-deb --info "$deb"
dpkg-deb --field "$deb" Depends | grep -q libqt6 || fail "the package depends on no Qt library"
# FFmpeg's libraries serve MP4 and WebM only: recommended, not required.
! dpkg-deb --field "$deb" Depends | grep -q libav || fail "the package depends on FFmpeg's libraries"
dpkg-deb --field "$deb" Recommends | grep -q libavcodec ||
  fail "the package does not recommend FFmpeg's libraries"
# Qt's own translations, so that standard dialogs speak the window's language.
dpkg-deb --field "$deb" Recommends | grep -q qt6-translations-l10n ||
  fail "the package does not recommend qt6-translations-l10n"

step "lintian, pedantic with information tags (errors and missing hardening fail)"
lintian --pedantic -I --fail-on error --info "$deb" | tee "$work/lintian.txt"
# A hardening tag fails; the note that the fortify override went unused (a
# build in which the compiler could check some call) does not.
! grep -v 'unused-override' "$work/lintian.txt" | grep -q 'hardening' ||
  fail "lintian reports missing hardening"

step "install the package, run its program, remove it"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
installed_package=true
check_version /usr/bin/emitrax
headless /usr/bin/emitrax --size small --trajectory circle --image "$work/x.png"
[ "$(head -c 8 "$work/x.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the installed program wrote no PNG picture"
headless /usr/bin/emitrax --size small --frame-count 2 --animation "$work/x.webm"
[ -s "$work/x.webm" ] || fail "the installed program wrote no video"
grep -q 'application/x-emitrax-setup:\*\.emitrax' /usr/share/mime/globs2 ||
  fail "the installed package gave set-up files no type"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge emitrax
installed_package=false
[ ! -e /usr/bin/emitrax ] || fail "/usr/bin/emitrax is still there after removing the package"

cp "$deb" "$build/"
step "package check passed: $build/$(basename "$deb")"

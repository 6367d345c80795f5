#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh BUILD_DIR HARDENED
# Builds the Debian package of BUILD_DIR, checks it with lintian (no error or warning), unpacks
# it into a scratch root, validates the desktop entry and the AppStream file it installs, checks
# the program's hardening with hardening-check when the build is HARDENED (ON), and starts the
# unpacked program on the current X display. Its dependencies must be what that program loads:
# every QML module package it reads is declared, and every declared package is one it reads or
# links.
set -euo pipefail

build=$1
hardened=$2
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(echo "$work"/package/*.deb)
root=$work/root
dpkg -x "$package" "$root"

# lintian prints a note on standard error when it runs as root, as the tests may.
lintian --fail-on error,warning "$package" 2>/dev/null >"$work/lintian" ||
  fail "lintian: $(cat "$work/lintian")"

id=org.vantre.Vantre
for file in usr/bin/vantre "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/128x128/apps/$id.png"; do
  [[ -e "$root/$file" ]] || fail "the package does not install /$file"
done
# The program finds Qt where the system keeps it: a library search path of its own would make the
# loader look elsewhere first, and an empty entry in one is the current directory, from which a
# planted library would be loaded. The copy in the build folder may name folders, by absolute
# paths or from its own ($ORIGIN), never relative to where it is started.
search_path() { readelf -d "$1" | sed -n 's/.*(R[UN]*PATH).*\[\(.*\)\]$/\1/p'; }
packaged=$(search_path "$root/usr/bin/vantre")
[[ -z "$packaged" ]] || fail "the packaged program has a library search path: $packaged"
built=$(search_path "$build/src/vantre")
relative=':(:|[^/$])' # an entry empty, or starting with neither / nor $ORIGIN
[[ -z "$built" || ! ":$built:" =~ $relative ]] ||
  fail "the built program searches the current directory for libraries: '$built'"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"

if [[ $hardened == ON ]]; then
  # A program carries the control-flow protection mark only if every object it links does,
  # the C library's start files included, and Debian 12's and 13's have none. There the code
  # itself must still be built for it: its functions begin with the branch target instruction.
  checks=()
  if ! readelf -n "$(g++ -print-file-name=crti.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
    checks+=(--nocfprotection)
    (($(objdump -d "$root/usr/bin/vantre" | grep -c endbr64) > 0)) ||
      fail "the program's code is not built for control-flow protection"
  fi
  # Branch protection is arm64's; Debian 13's hardening-check asks for it on every machine.
  if [[ $(uname -m) != aarch64 && $(hardening-check --help) == *--nobranchprotection* ]]; then
    checks+=(--nobranchprotection)
  fi
  hardening-check "${checks[@]}" "$root/usr/bin/vantre" >"$work/hardening" ||
    fail "hardening-check: $(cat "$work/hardening")"
fi

# The unpacked copy runs: its window comes up at the start-up size.
start "$root/usr/bin/vantre" QML_IMPORT_TRACE=1
size=$(size_of "$window" "${look_width}x$look_height")
[[ "$size" == "${look_width}x$look_height" ]] ||
  fail "the unpacked program's window is $size, expected ${look_width}x$look_height"

# What it reads and links, by owning package. With merged /usr, dpkg knows some files by their
# /lib path; no package owns a few others, such as the locale archive.
owners() {
  local paths
  mapfile -t paths
  ((${#paths[@]})) || return 0
  { dpkg -S "${paths[@]}" "${paths[@]#/usr}" 2>/dev/null || true; } | cut -d: -f1 | sort -u
}
grep -o '/usr/lib/[^ "]*/qt6/qml/[^ "]*qmldir' "$work/stderr" | sort -u | owners >"$work/modules"
maps=/proc/$(app_process)/maps
awk '$6 ~ /^\/usr\// { print $6 }' "$maps" | sort -u | owners >"$work/linked"
# It reads no image file at start: Qt's image reader, left to find a file's format, would load
# every image-format plugin installed (and JPEG's library) to ask each whether it reads the file.
plugins=$(grep -o '/qt6/plugins/imageformats/.*' "$maps" | sort -u || true)
[[ -z "$plugins" ]] || fail "the program loads image-format plugins: $plugins"
# Nor is Wayland's client library loaded on X11: the clipboard borrows the copy Qt's Wayland
# plugin loads.
wayland=$(grep -o '/[^ ]*/libwayland-client[^ ]*' "$maps" | sort -u || true)
[[ -z "$wayland" ]] || fail "the program loads Wayland's client library on X11: $wayland"
stop

dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort -u >"$work/declared"
missing=$(comm -23 "$work/modules" "$work/declared")
[[ -z "$missing" ]] || fail "QML modules the program reads but the package does not declare: $missing"
# A package it uses also stands for the virtual packages that package provides (qt6-base-abi,
# declared where the program uses Qt's private ABI, as the sanitizer build does).
# shellcheck disable=SC2016 # dpkg-query's own field syntax
provided() { xargs -r dpkg-query -W -f='${Provides}\n' | tr ',' '\n' | sed 's/(.*)//; s/ //g; /^$/d'; }
sort -u "$work/modules" "$work/linked" >"$work/used"
provided <"$work/used" >"$work/provided"
unused=$(comm -23 "$work/declared" <(sort -u "$work/used" "$work/provided"))
[[ -z "$unused" ]] || fail "declared dependencies the program neither reads nor links: $unused"

finish "package $(basename "$package") (installs, validates, runs, dependencies match)"

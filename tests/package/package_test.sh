#!/usr/bin/env bash
# package_test.sh BUILD_DIR
# Builds the Debian package of BUILD_DIR, unpacks it into a scratch root, validates the desktop
# entry and the AppStream file it installs, and starts the unpacked program on the current X
# display. Its dependencies must be what that program loads: every QML module package it reads
# is declared, and every declared package is one it reads or links.
set -euo pipefail

build=$1
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(echo "$work"/package/*.deb)
root=$work/root
dpkg -x "$package" "$root"

id=org.vantre.Vantre
for file in usr/bin/vantre "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -e "$root/$file" ]] || fail "the package does not install /$file"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"

# The unpacked copy runs: its window comes up at the start-up size.
QML_IMPORT_TRACE=1 "$root/usr/bin/vantre" 2>"$work/trace" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
size=
for _ in $(seq 50); do
  size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [[ "$size" == 385x835 ]] && break
  sleep 0.1
done
[[ "$size" == 385x835 ]] || fail "the unpacked program's window is $size, expected 385x835"

# What it reads and links, by owning package.
# A file's owner as dpkg knows it: with merged /usr, some packages list their files under /lib.
# (No package owns some files, such as the locale archive.)
owners() {
  local paths
  mapfile -t paths
  ((${#paths[@]})) || return 0
  { dpkg -S "${paths[@]}" "${paths[@]#/usr}" 2>/dev/null || true; } | cut -d: -f1 | sort -u
}
grep -o '/usr/lib/[^ "]*/qt6/qml/[^ "]*qmldir' "$work/trace" | sort -u | owners >"$work/modules"
awk '$6 ~ /^\/usr\// { print $6 }' "/proc/$pid/maps" | sort -u | owners >"$work/linked"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort -u >"$work/declared"
missing=$(comm -23 "$work/modules" "$work/declared")
[[ -z "$missing" ]] || fail "QML modules the program reads but the package does not declare: $missing"
unused=$(comm -23 "$work/declared" <(sort -u "$work/modules" "$work/linked"))
[[ -z "$unused" ]] || fail "declared dependencies the program neither reads nor links: $unused"

((failures == 0)) || exit 1
echo "package $(basename "$package"): installs, validates and runs; dependencies match"

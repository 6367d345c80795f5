#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# icons_test.sh
# The bitmaps kept beside the desktop icon are the ones scripts/draw-icons draws from it now: the
# package's PNG and the window icon's raw pixels, drawn again into a scratch folder and compared
# pixel for pixel, within what another release's SVG renderer may shade differently at the edges.
set -euo pipefail

checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$checkout/scripts/draw-icons" "$work"

# differing PICTURE DRAWN [OPTION...]: how many pixels of the two differ by more than 2 % of a
# channel's range (compare prints the count, ImageMagick 7 with its fraction after it, or why it
# could not compare them).
differing() {
  local said
  said=$(compare -metric AE -fuzz 2% "${@:3}" "$1" "$2" null: 2>&1) || true
  echo "${said%% (*}"
}
raw=(-size 128x128 -depth 8)
status=0
for kept in packaging/org.vantre.Vantre.png src/shell/window-icon.argb32pm; do
  name=$(basename "$kept")
  if [[ $kept == *.argb32pm ]]; then
    pixels=$(differing "BGRA:$checkout/$kept" "BGRA:$work/$name" "${raw[@]}")
  else
    pixels=$(differing "$checkout/$kept" "$work/$name")
  fi
  if [[ "$pixels" != 0 ]]; then
    echo "$kept is not what scripts/draw-icons draws now ($pixels): run scripts/draw-icons"
    status=1
  fi
done
exit "$status"

#!/usr/bin/env bash
# small_screen_e2e.sh VANTRE
# On screens too small for the 385 x 835 window with a window manager's frame, the window
# takes the largest size that fits: the whole frame stays on screen and both controls can be
# clicked. Each screen gets a virtual display and a window manager of its own.
set -euo pipefail

app=$1
here=$(dirname "${BASH_SOURCE[0]}")

if [[ "${2:-}" != --on-this-display ]]; then
  failed=0
  for case in "1366x768 1" "800x600 1" "1920x1080 1.5"; do
    read -r screen scale <<<"$case"
    XVFB_SCREEN=$screen "$here/../support/with-xvfb" "$0" "$app" --on-this-display "$screen" "$scale" ||
      failed=1
  done
  ((failed == 0)) && echo "small screens: passed"
  exit "$failed"
fi

screen=$3
scale=$4
source "$here/../support/window-test.sh"
IFS=x read -r screen_width screen_height <<<"$screen"

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; kill "$manager" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

frame_geometry() {
  xwininfo -frame -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

start "$app" QT_SCALE_FACTOR="$scale"
# Mapped, framed, and then fitted: wait until the frame stops changing.
previous=
for _ in $(seq 50); do
  sleep 0.2
  current=$(frame_geometry)
  [[ "$current" == "$previous" ]] && break
  previous=$current
done
read -r frame_x frame_y frame_width frame_height <<<"$current"
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
where="on $screen at scale $scale"
if ((frame_x < 0 || frame_y < 0 || frame_x + frame_width > screen_width ||
  frame_y + frame_height > screen_height)); then
  fail "$where the framed window (${frame_width}x$frame_height at $frame_x,$frame_y) leaves the screen"
fi
expected_width=$(awk -v s="$scale" 'BEGIN { printf "%d", 385 * s + 0.5 }')
((width == expected_width)) || fail "$where the window is $width wide, expected $expected_width"

# The add button is 56 logical pixels wide, 16 from the bottom right corner; the phrase row
# sits just below the middle of the page under its 56-pixel app bar.
scaled() { awk -v s="$scale" -v v="$1" 'BEGIN { printf "%d", v * s }'; }
xdotool mousemove --window "$window" $((width - $(scaled 44))) $((height - $(scaled 44))) click 1
sleep 0.3
row_y=$(($(scaled 56) + (height - $(scaled 56)) / 2 + $(scaled 12)))
xdotool mousemove --window "$window" $((width / 2)) "$row_y" click 1
sleep 0.3
phrase_pattern='^[a-z]{3,8}(,[a-z]{3,8}){11}$'
[[ $(xclip -o -selection clipboard 2>/dev/null) =~ $phrase_pattern ]] ||
  fail "$where a click on the add button and then on the row copied no phrase"
stop

((failures == 0)) || exit 1

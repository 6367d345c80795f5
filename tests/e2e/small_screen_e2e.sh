#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# small_screen_e2e.sh VANTRE
# The window as a window manager and the screen leave it. On screens too small for the
# 385 x 835 window with a window manager's frame, the window takes the largest size that fits:
# the whole frame stays on screen and both controls can be clicked. Started maximised,
# full-screen or minimised, it ends in normal state at 385 x 835. With no window manager to
# place it, the app's own move brings a window that starts partly off screen inside it. Each
# case gets a virtual display of its own.
set -euo pipefail

app=$1
here=$(dirname "${BASH_SOURCE[0]}")

if [[ "${2:-}" != --on-this-display ]]; then
  failed=0
  for case in "1366x768 1 fit" "800x600 1 fit" "1920x1080 1.5 fit" "1920x1200 1 states" \
    "800x600 1 move"; do
    read -r screen scale check <<<"$case"
    XVFB_SCREEN=$screen "$here/../support/with-xvfb" "$0" "$app" --on-this-display "$screen" \
      "$scale" "$check" || failed=1
  done
  exit "$failed"
fi

screen=$3
scale=$4
check=$5
# shellcheck source=../support/window-test.sh
source "$here/../support/window-test.sh"
IFS=x read -r screen_width screen_height <<<"$screen"
where="on $screen at scale $scale"

# geometry [-frame]: "X Y WIDTH HEIGHT" of the window, or of its frame, in physical pixels.
geometry() {
  xwininfo "$@" -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# start_manager [RULE]: openbox, with RULE (an element of its per-application settings, such as
# <maximized>yes</maximized>) for every window.
manager=
# shellcheck disable=SC2016 # expanded at exit: the window manager running then, if any
at_exit '[[ -n "$manager" ]] && kill "$manager"'
start_manager() {
  cat >"$work/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*">${1:-}</application></applications>
</openbox_config>
XML
  openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
  manager=$!
  # Managing the screen: its check window is set, and it is still running.
  managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && kill -0 "$manager"
  }
  if ! within 30 managing; then
    echo "FAIL: $where: openbox did not start: $(kill -0 "$manager" 2>/dev/null && echo running ||
      echo exited), it printed: $(cat "$work/openbox.log")"
    exit 1
  fi
}
stop_manager() {
  kill "$manager"
  wait "$manager" 2>/dev/null || true
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  manager=
}

expected_width=$(scaled "$look_width" "$scale")

case "$check" in
  fit)
    start_manager
    start "$app" QT_SCALE_FACTOR="$scale"
    # Framed, on screen and as wide as asked: the fit has been applied.
    fitted() {
      read -r frame_x frame_y frame_width frame_height < <(geometry -frame)
      ((frame_x >= 0 && frame_y >= 0 && frame_x + frame_width <= screen_width &&
        frame_y + frame_height <= screen_height)) &&
        [[ $(geometry | cut -d ' ' -f 3) == "$expected_width" ]]
    }
    within 30 fitted ||
      fail "the framed window (${frame_width}x$frame_height at $frame_x,$frame_y, $(geometry | cut -d ' ' -f 3) wide inside) does not fit the screen at ${expected_width} wide"

    read -r _ _ width height < <(geometry)
    controls "$width" "$height" "$scale"
    xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
    xdotool mousemove --window "$window" "$row_x" "$row_y" click 1
    copied() { is_phrase "$(xclip -o -selection clipboard 2>/dev/null)"; }
    within 30 copied || fail "a click on the add button and then on the row copied no phrase"
    stop
    ;;
  states)
    # The window manager's own rules make the window start in each state.
    for state in maximized fullscreen iconic; do
      start_manager "<$state>yes</$state>"
      start "$app"
      normal() {
        ! xprop -id "$window" _NET_WM_STATE | grep -qE 'MAXIMIZED|FULLSCREEN|HIDDEN' &&
          xwininfo -id "$window" | grep -q 'Map State: IsViewable' &&
          [[ $(geometry | cut -d ' ' -f 3,4) == "$look_width $look_height" ]]
      }
      within 30 normal ||
        fail "started $state, the window is $(geometry | cut -d ' ' -f 3,4 | tr ' ' x), $(xprop -id "$window" _NET_WM_STATE | cut -d '=' -f 2 -s), $(xwininfo -id "$window" | awk -F': ' '/Map State/ {print $2}')"
      stop
      stop_manager
    done
    ;;
  move)
    # Qt places the window where it is asked to, half off this screen.
    start "$app" -- -qwindowgeometry "${look_width}x$look_height+600+300"
    placed="$((screen_width - look_width)) 0 $look_width $screen_height"
    placed_inside() { [[ $(geometry) == "$placed" ]]; }
    within 30 placed_inside ||
      fail "a window started at 600,300 is at $(geometry), expected $placed"
    stop
    ;;
esac

finish "small screens"

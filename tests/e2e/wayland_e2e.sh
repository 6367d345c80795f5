#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland_e2e.sh VANTRE VIRTUAL_POINTER CLIPBOARD_RIVAL SCREEN_WATCH
# The built app on a headless wlroots compositor (sway), through Qt's Wayland platform: its
# window is 385 x 835 at scale factors 1 and 2, a click on the add button shows a phrase, and a
# click on the row puts it on the clipboard, read back with wl-paste, with password managers' hint
# beside it. While another client keeps the clipboard, a tap prints an error and shows no "Text
# Copied!" (seen in the compositor's own copies of the screen), and the app stays usable. sway
# refuses to run as root, so as root the compositor runs as the unprivileged user "nobody"; the
# app and the tools connect to its socket by path.
set -euo pipefail

app=$1
virtual_pointer=$2
rival_program=$3
screen_watch=$4
# The scratch folder is the app's runtime folder here.
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

compositor_home

# window_rect: "X Y WIDTH HEIGHT" of the app's window in the layout, in logical pixels.
window_rect() {
  swaymsg -t get_tree -r | jq -r '.. | select(.app_id? == "org.vantre.Vantre") | .rect | "\(.x) \(.y) \(.width) \(.height)"'
}

refusal="The clipboard did not take the text: the compositor cancelled the offer."
for scale in 1 2; do
  cat >"$compositor_dir/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution $((1280 * scale))x$((1000 * scale)) scale $scale
for_window [app_id=".*"] floating enable
default_border none
CONFIG
  "${as_compositor_user[@]}" env -i PATH="$PATH" HOME="$compositor_dir" \
    XDG_RUNTIME_DIR="$compositor_dir" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$compositor_dir/config" >"$work/sway.log" 2>&1 &
  compositor=$!
  listening() { compgen -G "$compositor_dir/sway-ipc.*.sock" >/dev/null && [[ -S "$compositor_dir/wayland-1" ]]; }
  if ! compositor_started 10 listening; then
    fail "at scale $scale sway did not start: $(cat "$work/sway.log")"
    break
  fi
  export SWAYSOCK WAYLAND_DISPLAY="$compositor_dir/wayland-1" XDG_RUNTIME_DIR="$work"
  SWAYSOCK=$(compgen -G "$compositor_dir/sway-ipc.*.sock")

  QT_QPA_PLATFORM=wayland "$app" 2>"$work/stderr" &
  pid=$!
  rect=
  # The window at its start-up size.
  sized() {
    rect=$(window_rect)
    [[ $(cut -d ' ' -f 3,4 <<<"$rect") == "$look_width $look_height" ]]
  }
  app_ids() { swaymsg -t get_tree -r | jq -r '[.. | .app_id? // empty] | join(" ")'; }
  if ! within 10 sized; then
    fail "at scale $scale the window with app_id org.vantre.Vantre is '$rect' (x y width height), expected $look_width x $look_height; app_ids: $(app_ids)"
    finish "Wayland end-to-end"
  fi
  read -r x y width height <<<"$rect"
  # The compositor's layout is in logical pixels, and so are the pointer's moves.
  controls "$width" "$height"

  coproc POINTER { "$virtual_pointer"; }
  read -r ready <&"${POINTER[0]}"
  [[ "$ready" == ready ]] || fail "the virtual pointer did not start"
  pointer() { echo "$*" >&"${POINTER[1]}" && read -r _ <&"${POINTER[0]}"; }
  # The Wayland counterparts of the X11 helpers, through the compositor's pointer and screen.
  # shellcheck disable=SC2120 # REFUSAL is given only where a rival is at work
  tap_row_watching() {
    local refusals
    "$screen_watch" "$((x + note_x))" "$((y + note_y))" "!$look_snackbar" 2000 >/dev/null ||
      fail "a confirmation did not go"
    refusals=$(printed_count "${1:-}")
    watching "$screen_watch" "$((x + note_x))" "$((y + note_y))" "$look_snackbar" 10000
    pointer "$((x + row_x)) $((y + row_y))"
    pointer click
    tap_outcome "${1:-}" "$refusals" "$screen_watch" "$((x + note_x))" "$((y + note_y))" \
      "$look_snackbar" 500
  }
  press_add() {
    pointer "$((x + row_x)) $((y + row_y / 2))"
    "$screen_watch" "$((x + disc_x))" "$((y + disc_y))" "$look_primary" 5000 >/dev/null ||
      fail "the add button is not plain in its corner 5 s after the last confirmation"
    pointer "$((x + add_x)) $((y + add_y))"
    pointer click
  }
  # The app has taken the seat's new pointer once the add button shows it hovering.
  pointer "$((x + add_x)) $((y + add_y))"
  "$screen_watch" "$((x + disc_x))" "$((y + disc_y))" "!$look_primary" 10000 >/dev/null ||
    fail "at scale $scale the add button does not show the pointer over it"
  for round in 1 2; do
    press_add
    tap_copies "tap $round at scale $scale" timeout 5 wl-paste --no-newline
    # Offered beside the text: password managers' hint, for clipboard managers.
    types=" $(timeout 5 wl-paste --list-types | tr '\n' ' ')"
    if ! [[ $types == *" text/plain "* && $types == *" x-kde-passwordManagerHint "* &&
      $(timeout 5 wl-paste -t x-kde-passwordManagerHint) == secret &&
      $(timeout 5 wl-paste --no-newline -t text/plain) == "$copied" ]]; then
      fail "at scale $scale after tap $round the clipboard offers $types"
    fi
  done

  if ((scale == 1)); then
    "$rival_program" >"$work/rival" &
    rival=$!
    at_exit "kill $rival 2>/dev/null"
    within 10 test -s "$work/rival" || fail "the Wayland rival did not take the clipboard"
    echo "the Wayland rival: $(cat "$work/rival")"
    copies_against tap_row_watching "the Wayland rival" "$refusal"
    stop_helper "$rival"
    press_add
    tap_copies "a tap once the Wayland rival had gone" timeout 5 wl-paste --no-newline
  fi
  # Its input closed, the pointer ends.
  pointer_pid=${POINTER_PID:?} pointer_input=${POINTER[1]}
  exec {pointer_input}>&-
  wait "$pointer_pid" 2>/dev/null || true

  kill -0 "$pid" || fail "at scale $scale the app is no longer running"
  # What the rival made the app print is expected; nothing else is.
  printed=$(grep -vxF "$refusal" "$work/stderr" || true)
  [[ -z "$printed" ]] || fail "at scale $scale the app printed: $printed"
  stop
  kill "$compositor"
  wait "$compositor" 2>/dev/null || true
  compositor=
done

finish "Wayland end-to-end"

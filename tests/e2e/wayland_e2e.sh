#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland_e2e.sh VANTRE VIRTUAL_POINTER CLIPBOARD_FRONT SCREEN_WATCH
# The built app on a headless wlroots compositor (sway), through Qt's Wayland platform: its
# window is 385 x 835 at scale factors 1 and 2, a click on the add button shows a phrase, and a
# click on the row puts it on the clipboard, read back with wl-paste, with password managers' hint
# beside it. A write another client takes over before the app has checked it prints an error and
# shows no "Text Copied!" (seen in the compositor's own copies of the screen), and one it lets
# stand is confirmed and pasted, again and again (at scale 1, through the front). The compositor
# and its pointer: support/sway.sh.
set -euo pipefail

app=$1
virtual_pointer=$2
front_program=$3
screen_watch=$4
# The scratch folder is the app's runtime folder here.
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# shellcheck source=../support/sway.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/sway.sh"

refusal="The clipboard did not take the text: the compositor cancelled the offer."
for scale in 1 2; do
  start_sway "$scale" || break
  app_display=$WAYLAND_DISPLAY
  if ((scale == 1)); then
    start_front "$front_program" "$work/front-socket"
    app_display=$front_address
  fi
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$app_display" "$app" 2>"$work/stderr" &
  pid=$!
  find_window "at scale $scale" || finish "Wayland end-to-end"
  start_pointer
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
    contested_taps "$refusal" timeout 5 wl-paste --no-newline
  fi
  stop_pointer

  kill -0 "$pid" || fail "at scale $scale the app is no longer running"
  # What the rival made the app print is expected; nothing else is.
  printed=$(app_printed "$refusal")
  [[ -z "$printed" ]] || fail "at scale $scale the app printed: $printed"
  stop
  stop_sway
done

finish "Wayland end-to-end"

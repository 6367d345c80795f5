#!/usr/bin/env bash
# clipboard_e2e.sh VANTRE CLIPBOARD_RIVAL COLOUR_WATCH
# The copy confirmation against what the X clipboard really holds: while another client keeps
# the selection a tap prints an error and shows no "Text Copied!", and the app stays usable;
# with a clipboard manager running every tap is confirmed and no error is printed.
set -euo pipefail

app=$1
rival_program=$2
colour_watch=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

press_add() {
  xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
  sleep 0.2
}

start "$app"
size_of "$window" 385x835 >/dev/null
sleep 0.5
press_add

# Another client keeps the selection.
"$rival_program" >"$work/rival" &
rival=$!
at_exit 'kill "$rival" 2>/dev/null'
for _ in $(seq 50); do [[ -s "$work/rival" ]] && break; sleep 0.1; done
copies_against tap_row_watching "the rival"
[[ $(xclip -o -selection clipboard) == rival ]] || fail "the rival does not hold the clipboard"
kill "$rival"
wait "$rival" 2>/dev/null || true

# Usable afterwards: the next tap copies and confirms.
tap_row_watching || fail "no confirmation for a tap once the rival had gone"
is_phrase "$(xclip -o -selection clipboard)" || fail "the phrase was not copied"
kill -0 "$pid" || fail "the app is no longer running"
stop

# A clipboard manager takes the selection over when it changes: still no false error.
clipit -n >/dev/null 2>&1 &
manager=$!
at_exit 'kill "$manager"'
sleep 1
start "$app"
size_of "$window" 385x835 >/dev/null
sleep 0.5
for round in 1 2 3 4 5; do
  press_add
  tap_row_watching || fail "tap $round with a clipboard manager running was not confirmed"
  sleep 0.2
  is_phrase "$(xclip -o -selection clipboard)" ||
    fail "tap $round with a clipboard manager running: the clipboard holds no phrase"
done
if grep -v 'XDG_RUNTIME_DIR' "$work/stderr"; then
  fail "errors were printed with a clipboard manager running"
fi
stop

finish "clipboard end-to-end"

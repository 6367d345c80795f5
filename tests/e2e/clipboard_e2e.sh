#!/usr/bin/env bash
# clipboard_e2e.sh VANTRE CLIPBOARD_RIVAL COLOUR_WATCH
# The copy confirmation against what the X clipboard really holds: while another client keeps
# the selection a tap prints an error and shows no "Text Copied!", and the app stays usable;
# with a clipboard manager running every tap is confirmed, no error is printed, and the manager
# keeps the phrase.
set -euo pipefail

app=$1
rival_program=$2
colour_watch=$3
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

start "$app"
size_of "$window" 385x835 >/dev/null
press_add

# Another client keeps the selection.
"$rival_program" >"$work/rival" &
rival=$!
at_exit "kill $rival 2>/dev/null"
within 10 test -s "$work/rival" || fail "the rival did not take the clipboard"
copies_against tap_row_watching "the rival" \
  "The clipboard did not take the text: another X client owns the selection."
[[ $(xclip -o -selection clipboard) == rival ]] || fail "the rival does not hold the clipboard"
kill "$rival"
wait "$rival" 2>/dev/null || true

# Usable afterwards: the next tap copies and confirms.
tap_row_watching || fail "no confirmation for a tap once the rival had gone"
is_phrase "$(xclip -o -selection clipboard)" || fail "the phrase was not copied"
kill -0 "$pid" || fail "the app is no longer running"
stop

# A clipboard manager (CopyQ) reads each new selection the moment it changes: every tap is still
# confirmed, no error is printed, and the manager keeps the phrase.
mkdir -m 700 "$work/manager"
manager() { HOME="$work/manager" XDG_RUNTIME_DIR="$work/manager" copyq "$@" 2>/dev/null; }
manager >/dev/null &
manager_server=$!
# Its server writes its settings as it ends: gone before the scratch folder goes.
at_exit "manager exit >/dev/null; wait $manager_server"
monitoring() { [[ $(manager monitoring) == true ]]; }
within 10 monitoring || fail "the clipboard manager did not start"
start "$app"
size_of "$window" 385x835 >/dev/null
copied=
for round in 1 2 3 4 5; do
  press_add
  tap_row_watching || fail "tap $round with a clipboard manager running was not confirmed"
  copied_anew() {
    local text
    text=$(xclip -o -selection clipboard 2>/dev/null)
    is_phrase "$text" && [[ "$text" != "$copied" ]] && copied=$text
  }
  within 10 copied_anew ||
    fail "tap $round with a clipboard manager running: the clipboard holds no new phrase"
  kept() { [[ $(manager read 0) == "$copied" ]]; }
  within 10 kept || fail "tap $round: the clipboard manager holds '$(manager read 0)', not the phrase"
done
if grep -v 'XDG_RUNTIME_DIR' "$work/stderr"; then
  fail "errors were printed with a clipboard manager running"
fi
stop

finish "clipboard end-to-end"

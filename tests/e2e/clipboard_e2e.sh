#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clipboard_e2e.sh VANTRE CLIPBOARD_FRONT COLOUR_WATCH
# The copy confirmation against what the X clipboard really holds: a write another client takes
# over before the app has checked it prints an error and shows no "Text Copied!", and one it lets
# stand is confirmed and pasted, again and again;
# with a clipboard manager (CopyQ) running every tap is confirmed, no error is printed, and the
# phrase is offered with password managers' hint: a manager that does not know the hint keeps
# the phrase, one that honours it keeps nothing.
set -euo pipefail

app=$1
front_program=$2
colour_watch=$3
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# The app on a display of the front's, whose rival decides each write.
start_front "$front_program"
start "$app" DISPLAY="$front_address"
size_of "$window" "${look_width}x$look_height" >/dev/null
contested_taps "The clipboard did not take the text: another X client owns the selection." \
  xclip -o -selection clipboard
kill -0 "$pid" || fail "the app is no longer running"
stop

# A clipboard manager (CopyQ) reads each new selection the moment it changes: every tap is still
# confirmed, no error is printed, and the text pasted is the phrase. The phrase carries password
# managers' hint: a manager that honours it keeps no copy, one that does not keeps the phrase.
manager() { HOME="$work/manager" XDG_RUNTIME_DIR="$work/manager" copyq "$@" 2>/dev/null; }
# The offered types include the hint with its value; text/plain pastes the phrase unchanged.
offered() {
  local types
  types=$(xclip -o -selection clipboard -t TARGETS)
  grep -qx x-kde-passwordManagerHint <<<"$types" && grep -qx text/plain <<<"$types" &&
    [[ $(xclip -o -selection clipboard -t x-kde-passwordManagerHint) == secret ]] &&
    [[ $(xclip -o -selection clipboard -t text/plain) == "$copied" ]]
}
# start_manager [SCRIPT]: starts the manager with a fresh history (and SCRIPT as a script
# command) and returns once it monitors the clipboard.
start_manager() {
  rm -rf "$work/manager"
  mkdir -m 700 "$work/manager"
  manager >/dev/null &
  manager_server=$!
  # Its server writes its settings as it ends: gone before the scratch folder goes.
  at_exit "manager exit >/dev/null; wait $manager_server"
  monitoring() { [[ $(manager monitoring) == true ]]; }
  within 10 monitoring || fail "the clipboard manager did not start"
  if (($#)); then
    manager eval -- "setCommands([{name: 'Secrets', isScript: true, cmd: str(arguments[1])}])" "$1"
  fi
}
stop_manager() {
  manager exit >/dev/null
  wait "$manager_server"
}

# taps_with_manager HONOURS: five taps with the manager running, each confirmed and pasting a new
# phrase, which the manager keeps unless HONOURS is yes; then it has seen one secret per tap.
taps_with_manager() {
  local honours=$1 round
  start "$app"
  size_of "$window" "${look_width}x$look_height" >/dev/null
  for round in 1 2 3 4 5; do
    press_add
    tap_copies "tap $round with the clipboard manager running" xclip -o -selection clipboard
    offered || fail "tap $round: the clipboard offers $(xclip -o -selection clipboard -t TARGETS | tr '\n' ' ')"
    if [[ $honours == yes ]]; then
      seen() { [[ $(manager eval "settings('secrets seen')") == "$round" ]]; }
      within 10 seen || fail "tap $round: the manager has seen $(manager eval "settings('secrets seen')") secrets"
      [[ $(manager count) == 0 ]] || fail "tap $round: the manager keeps '$(manager read 0)'"
    else
      kept() { [[ $(manager read 0) == "$copied" ]]; }
      within 10 kept || fail "tap $round: the clipboard manager holds '$(manager read 0)', not the phrase"
    fi
  done
  if app_printed | grep -v 'XDG_RUNTIME_DIR'; then
    fail "errors were printed with the clipboard manager running"
  fi
  stop
  if [[ $honours == yes ]]; then
    gone() { [[ $(xclip -o -selection clipboard 2>/dev/null) != "$copied" ]]; }
    within 10 gone || fail "the phrase can still be pasted once the app has quit"
  fi
}

# As installed, where CopyQ has no callbacks for secrets (Debian 12's 6.4, which does not know the
# hint): it keeps the phrase as before. (8.0 and 9.0 honour the hint before those callbacks came;
# no Debian release has them.)
start_manager
if [[ $(manager eval 'typeof mimeSecret') == undefined ]]; then
  echo "$(manager --version | head -n 1) as installed does not know the hint"
  taps_with_manager no
fi
stop_manager

# Where the manager does not know the hint itself, a script command makes it honour it; where it
# does, the command only counts the secrets it was told of.
start_manager "$(cat <<'SCRIPT'
function seen() { settings('secrets seen', Number(settings('secrets seen') || 0) + 1) }
var secretChanged = global.onSecretClipboardChanged
global.onSecretClipboardChanged = function() { seen(); secretChanged() }
var changed = global.onClipboardChanged
global.onClipboardChanged = function() {
  if (str(data('x-kde-passwordManagerHint')) == 'secret') seen(); else changed()
}
var formats = global.clipboardFormatsToSave
global.clipboardFormatsToSave = function() { return formats().concat(['x-kde-passwordManagerHint']) }
SCRIPT
)"
taps_with_manager yes
stop_manager

finish "clipboard end-to-end"

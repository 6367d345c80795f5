#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_e2e.sh VANTRE CLIPBOARD_FRONT
# What a blind user hears: the app driven by keyboard alone with the Orca screen reader running,
# in a D-Bus session and accessibility bus of the test's own, and what Orca speaks read from its
# debug log. The window is announced by its title; the first Tab reaches the phrase row, with no
# tab announced on the way; Space on the add button speaks the new phrase while the focus stays
# there; the row then reads the phrase word by word, and the caption as its description; Enter
# copies it and "Text Copied!" is spoken. A copy another client takes over before the app has
# checked it is reported and nothing is spoken for it; one it lets stand is spoken as done.
set -euo pipefail

# Orca refuses to start beside another Orca of its user (the person's own, or a second suite's):
# the test runs in a process namespace of its own, where it sees no other. Whatever it starts
# there (the buses, the registry, the speech server) ends with it, however it ends: the kernel
# stops a namespace's processes when its first one ends, and unshare stops that one when it is
# stopped itself (at ctest's timeout, say).
if [[ -z "${SCREEN_READER_NAMESPACE:-}" ]]; then
  options=(--pid --mount-proc --kill-child)
  ((EUID == 0)) || options+=(--map-current-user)
  # In a chroot (the Debian roots), / is no mount point, which unshare cannot make private; the
  # root's mounts are private already, in the namespace that entered it.
  mountpoint -q / || options+=(--propagation unchanged)
  SCREEN_READER_NAMESPACE=$$ exec unshare "${options[@]}" -- "$0" "$@"
fi

app=$1
front_program=$2
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# Everything the session starts (the buses, the registry, dconf, the speech server and its
# synthesizer) carries this folder in its environment, and is stopped by it at the end, before
# the namespace ends, so that each ends as it would at a session's close.
export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
session_processes() {
  local process
  for process in /proc/[0-9]*; do
    [[ "${process#/proc/}" != "$$" ]] && grep -qzxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" \
      "$process/environ" 2>/dev/null && echo "${process#/proc/}"
  done
  return 0
}
session_ended() { [[ -z "$(session_processes)" ]]; }
# stop_session: stops them all, and returns once they have ended.
stop_session() {
  local signal processes
  for signal in TERM KILL; do
    mapfile -t processes < <(session_processes)
    ((${#processes[@]})) || return 0
    kill "-$signal" "${processes[@]}" 2>/dev/null
    within 10 session_ended && return
  done
}
at_exit stop_session

DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address)
export DBUS_SESSION_BUS_ADDRESS
# The speech server Orca starts speaks into ALSA's null device: a machine with no sound card or
# sound server still has a working voice (without one, Orca's start can stall on the server).
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
CONF

# Orca's debug log records what it speaks, but reaches a file only in blocks of some kilobytes;
# to a terminal it goes line by line. `script` gives it one and copies it to the log as it comes.
log=$work/orca.log
script --quiet --flush --command "orca -u '$work/orca' --debug-file=/dev/tty" "$log" \
  </dev/null >/dev/null 2>&1 &

# orca_log: the log so far, without the terminal's carriage returns.
orca_log() { tr -d '\r' <"$log" 2>/dev/null; }
# spoken: what Orca has spoken so far, an utterance a line (its log follows each with the voice,
# on the same line or, from Orca 51, beginning there and going on over the next ones).
spoken() {
  orca_log | grep -a "SPEECH OUTPUT: '" |
    sed -E -e "s/.*SPEECH OUTPUT: '//" -e "s/' *(\{.*)?\$//"
}
# spoken_count PATTERN: how many utterances matched PATTERN (an extended regular expression),
# whole. Orca 43, 48 and 51 word a few things differently: "push button." and "button", a period
# or none after a name, a notification's role or none before its text, a window's role ("frame")
# or none after its name.
spoken_count() { spoken | grep -cxE -- "$1" || true; }
# then_says PATTERN COMMAND [ARG...]: runs COMMAND, and waits up to 20 s for Orca to say something
# that matches PATTERN once more than before it.
then_says() {
  local pattern=$1 before
  shift
  before=$(spoken_count "$pattern")
  "$@"
  said_again() { (($(spoken_count "$pattern") > before)); }
  within 20 said_again || fail "Orca said nothing like '$pattern'"
}
button='(push )?button\.?'
# moves_focus KEY NAME [THEN]: presses KEY and waits up to 20 s for Orca to speak the button NAME
# as the focus reaches it, and then THEN (a pattern) if given. Orca 48 reads keys beside the app:
# when the app has moved the focus before Orca handles the key, Orca takes its focus there
# silently. That is reported, not failed.
moves_focus() {
  local key=$1 name=$2 then=${3:-} named_before silent_before then_before
  named_before=$(spoken_count "$name $button")
  silent_before=$(silent_moves "$name")
  [[ -z "$then" ]] || then_before=$(spoken_count "$then")
  xdotool key "$key"
  named() { (($(spoken_count "$name $button") > named_before)); }
  followed() { named || (($(silent_moves "$name") > silent_before)); }
  within 20 followed || fail "Orca did not follow the focus to '$name'"
  if ! named; then
    echo "Orca took its focus to '$name' without speaking it: the app had moved it first"
  elif [[ -n "$then" ]]; then
    said_then() { (($(spoken_count "$then") > then_before)); }
    within 20 said_then || fail "Orca said nothing like '$then' after '$name'"
  fi
}
silent_moves() { orca_log | grep -acF "to [button: '$1']. Notify: False" || true; }
# A new phrase, its words apart; and the copy confirmation.
phrase_heard='(notification )?[a-z]+(, [a-z]+){11}\.?'
confirmation='(notification )?Text Copied!'
confirmations() { spoken_count "$confirmation"; }

orca_on() { (($(spoken_count 'Screen reader on\.') > 0)); }
within 60 orca_on || { fail "Orca did not start: $(orca_log | tail -n 5)"; finish screen_reader_e2e; }

# The app on a display of the front's, whose rival decides each clipboard write.
start_front "$front_program"
shown_and_active() {
  start "$app" DISPLAY="$front_address"
  xdotool windowfocus --sync "$window"
}
then_says 'Vantre( frame)?\.?' shown_and_active
moves_focus Tab "No phrase yet"
moves_focus Tab Increment

# The new phrase, its words apart, spoken while the focus stays on the button.
then_says "$phrase_heard" xdotool key space
heard_phrase=$(spoken | grep -xE "$phrase_heard" | tail -n 1 | sed -E -e 's/^notification //' -e 's/\.$//')
is_phrase "${heard_phrase//, /,}" || fail "Orca spoke '$heard_phrase' for the new phrase"

# The row's name, then its description.
moves_focus Tab "$heard_phrase" 'Tap the text to copy\.?'
then_says "$confirmation" xdotool key Return
[[ $(xclip -o -selection clipboard) == "${heard_phrase//, /,}" ]] ||
  fail "the clipboard holds '$(xclip -o -selection clipboard)', not the phrase spoken"

# Against a rival that takes writes over: a copy it takes over is reported as refused, one it lets
# stand is spoken as done. A refusal that was spoken too would be counted once Orca has followed
# what came after it: the focus moving to the add button.
refusal="The clipboard did not take the text: another X client owns the selection."
start_confirmations=$(confirmations)
for round in 1 2 3; do
  tell_front contest
  before=$(printed_count "$refusal")
  xdotool key Return
  refused() { (($(printed_count "$refusal") > before)); }
  within 20 refused || fail "round $round: a copy the rival took over was not reported as refused"
  tell_front yield
  then_says "$confirmation" xdotool key Return
  [[ $(xclip -o -selection clipboard) == "${heard_phrase//, /,}" ]] ||
    fail "round $round: the clipboard holds '$(xclip -o -selection clipboard)' after a copy the rival let stand"
done
moves_focus Tab Increment
spoken_done=$(($(confirmations) - start_confirmations))
((spoken_done == 3)) || fail "$spoken_done confirmations spoken for the 3 copies the clipboard took"

if spoken | grep -qi 'page tab'; then
  fail "Orca announced a page tab"
fi
if ((failures)); then
  echo "Orca said:"
  spoken | sed 's/^/  /'
fi
finish screen_reader_e2e

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# same_user_e2e.sh VANTRE SAME_USER_INTRUDER COLOUR_WATCH
# Another process of the app's own user cannot reach the phrase: with a phrase drawn and copied,
# a sibling of the app (not its parent) can neither attach to it, read its memory, environment or
# maps, nor raise its core limit; what its launcher opened of its memory, maps and environment
# the moment it started, before it ran a line of its own (as any process of the user may, in the
# first milliseconds), reads nothing of the phrase; and the app, started with core files allowed
# and then crashed by that sibling, leaves no core. Run as root, the app and the sibling run as
# the unprivileged user "nobody", from a folder of that user's, and root's own probe, which may,
# shows that the probe can get in where it is allowed to.
set -euo pipefail

app=$1
intruder=$2
colour_watch=$3
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

as_user=()
home=$(mktemp -d)
at_exit "rm -rf '$home'"
if ((EUID == 0)); then
  as_user=(runuser -u nobody --)
  chown nobody "$home"
fi
# Copies the user can run wherever the build tree lies.
cp "$app" "$home/vantre"
cp "$intruder" "$home/intruder"
chmod 755 "$home/vantre" "$home/intruder"

mkfifo "$work/launcher.in"
"${as_user[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home" \
  "$home/intruder" launch "$home" "$home/vantre" <"$work/launcher.in" >"$work/launcher" \
  2>"$work/stderr" &
launcher=$!
exec {launcher_input}>"$work/launcher.in"
started() { grep -q '^started ' "$work/launcher"; }
within 30 started || { fail "the app was not started: $(cat "$work/launcher" "$work/stderr")"; finish same_user_e2e; }
pid=$(sed -n 's/^started //p' "$work/launcher")
app=$(app_process)
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" | head -n 1 || true)
[[ -n "$window" ]] || { fail "the app showed no window within a minute"; finish same_user_e2e; }

press_add
tap_copies "a tap" xclip -o -selection clipboard

if ! "${as_user[@]}" "$home/intruder" probe "$app" >"$work/probe"; then
  fail "a sibling of the same user got in: $(grep '^allowed' "$work/probe" | paste -sd ';')"
fi
if ((EUID == 0)) && "$home/intruder" probe "$app" >"$work/root-probe"; then
  fail "root's probe got in nowhere, so the probe proves nothing: $(paste -sd ';' "$work/root-probe")"
fi

echo "search $copied" >&"$launcher_input"
searched() { grep -q 'found through' "$work/launcher"; }
within 60 searched || fail "the launcher did not search what it opened at the start"
early=$(grep 'found through' "$work/launcher" || true)
echo "the phrase $early"
[[ $early == "not found "* ]] || fail "the phrase was $early"
exec {launcher_input}>&-

"${as_user[@]}" kill -SEGV "$app"
wait "$launcher" || true
pid=
ended=$(tail -n 1 "$work/launcher")
[[ $ended == "ended by signal 11" ]] || fail "the crashed app: '$ended'"
cores=$(find "$home" -name 'core*')
[[ -z "$cores" ]] || fail "the crash left a core file: $cores"
# Nothing the app could not protect is reported, and no other complaint either.
grep -q 'may still' "$work/stderr" && fail "the app reports: $(grep 'may still' "$work/stderr")"

finish same_user_e2e

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# residue_e2e.sh VANTRE CLIPBOARD_RIVAL COLOUR_WATCH PHRASE_RESIDUE
# No phrase outlives its turn in the app's memory: after 20 phrases, each copied and pasted, and
# another client taking the clipboard, the app's memory, read as root reads it, holds none of the
# 19 earlier phrases in any form PHRASE_RESIDUE looks for (the words in order with any separator,
# as text of any width, or their indexes in the list). Reading it takes root: another user, as
# the app's own, may not.
set -euo pipefail

app=$1
rival_program=$2
colour_watch=$3
phrase_residue=$4
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

as_root=()
((EUID == 0)) || as_root=(sudo -n)

start "$app"
phrases=()
for round in $(seq 20); do
  press_add
  tap_copies "tap $round" xclip -o -selection clipboard
  phrases+=("$copied")
done

"$rival_program" 1000 >"$work/rival" &
rival=$!
at_exit "kill $rival 2>/dev/null"
within 10 test -s "$work/rival" || fail "the rival did not take the clipboard"

if ! "${as_root[@]}" "$phrase_residue" "$pid" "$word_list" "${phrases[@]:0:19}" >"$work/residue"; then
  fail "earlier phrases are still in the app's memory:"
  cat "$work/residue"
fi

finish residue_e2e

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# residue_e2e.sh x11|sway VANTRE COLOUR_WATCH PHRASE_RESIDUE [VIRTUAL_POINTER SCREEN_WATCH]
# No phrase outlives its turn in the app's memory: after 20 phrases, each copied and pasted, and
# another client taking the clipboard, the app's memory, read as root reads it, holds none of the
# 19 earlier phrases in any form PHRASE_RESIDUE looks for (the words in order with any separator,
# as text of any width, or their indexes in the list). On X11, or on Wayland under a headless
# sway (support/sway.sh, with its pointer and screen watcher). Reading it takes root: another
# user, as the app's own, may not.
set -euo pipefail

platform=$1
app=$2
colour_watch=$3
phrase_residue=$4
virtual_pointer=${5:-}
screen_watch=${6:-}
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

as_root=()
((EUID == 0)) || as_root=(sudo -n)

case $platform in
  x11)
    start "$app"
    paste=(xclip -o -selection clipboard)
    take_clipboard() { echo rival | xclip -i -selection clipboard; }
    ;;
  sway)
    # shellcheck source=../support/sway.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../support/sway.sh"
    start_sway 1 || finish residue_e2e
    QT_QPA_PLATFORM=wayland "$app" 2>"$work/stderr" &
    pid=$!
    find_window "on sway" || finish residue_e2e
    start_pointer
    paste=(timeout 5 wl-paste --no-newline)
    take_clipboard() { wl-copy rival; }
    ;;
  *)
    echo "residue_e2e: no platform $platform" >&2
    exit 2
    ;;
esac

phrases=()
for round in $(seq 20); do
  press_add
  tap_copies "tap $round" "${paste[@]}"
  phrases+=("$copied")
done
take_clipboard
rival_holds() { [[ $("${paste[@]}") == rival ]]; }
within 10 rival_holds || fail "another client did not take the clipboard"

if ! "${as_root[@]}" "$phrase_residue" "$(app_process)" "$word_list" "${phrases[@]:0:19}" >"$work/residue"; then
  fail "earlier phrases are still in the app's memory:"
  cat "$work/residue"
fi

finish "residue_e2e on $platform"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# allocators_e2e.sh VANTRE COLOUR_WATCH CLOSE_WINDOW
# The app under another allocator, preloaded as people who keep secrets preload a hardened one:
# jemalloc, tcmalloc, mimalloc and glibc's own debugging malloc (with its checks on). Under each
# it says in one line that freed memory is not wiped, naming the allocator's library, and nothing
# else; shows a phrase, copies it with "Text Copied!" and the phrase pasted; and, asked to close
# as a window manager asks, ends with status 0. With glibc's allocator it says nothing at all.
set -euo pipefail

app=$1
colour_watch=$2
close_window=$3
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

libraries=/usr/lib/$(gcc -print-multiarch)
# run_under NAME LIBRARY [VAR=value...]: the app with LIBRARY preloaded (none when empty).
run_under() {
  local name=$1 library=$2 status=0
  shift 2
  where="under $name"
  start "$app" ${library:+LD_PRELOAD="$library"} "$@"
  press_add
  tap_copies "the copy" xclip -o -selection clipboard
  "$close_window" "$window" || fail "the window could not be asked to close"
  within 10 app_ended || fail "the app did not end within 10 s of being asked to close"
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "the app ended with status $status"
  local said expected=
  said=$(grep -v 'XDG_RUNTIME_DIR' "$work/stderr" || true)
  [[ -z "$library" ]] ||
    expected="Freed memory is not wiped: malloc comes from $library, not from glibc."
  [[ "$said" == "$expected" ]] || fail "the app said '$said', not '$expected'"
  echo "$where: ${said:-nothing said}"
}
app_ended() { ! kill -0 "$pid" 2>/dev/null; }

run_under glibc ""
run_under jemalloc "$libraries/libjemalloc.so.2"
run_under tcmalloc "$libraries/libtcmalloc_minimal.so.4"
# (mimalloc's library is .so.2 on Debian 12, .so.3 on 13.)
run_under mimalloc "$(compgen -G "$libraries/libmimalloc.so.[0-9]" | head -n 1)"
run_under "glibc's debugging malloc" "$libraries/libc_malloc_debug.so.0" MALLOC_CHECK_=3
unset where

finish allocators_e2e

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# no_display.sh VANTRE
# Without a display the app says so in one line and exits with status 1: no abort, no core.
set -uo pipefail

app=$1
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# A display number nothing listens on.
unused=:$((RANDOM % 1000 + 5000))
while [[ -e "/tmp/.X11-unix/X${unused#:}" ]]; do unused=:$((${unused#:} + 1)); done

check() { # NAME EXPECTED-LINE ENV...: EXPECTED-LINE is a pattern for the whole line
  local name=$1 expected=$2
  shift 2
  local status=0 lines
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" 2>"$work/stderr" >/dev/null ||
    status=$?
  lines=$(app_printed | wc -l)
  # shellcheck disable=SC2053 # the expected line is a pattern
  if [[ $status != 1 || $lines != 1 || $(app_printed) != $expected ]]; then
    fail "$name: exit status $status, $lines line(s) on stderr:"
    cat "$work/stderr"
  fi
}

cannot='Vantre cannot start:'
check "an unreachable display" "$cannot no display could be opened (DISPLAY=$unused)." \
  DISPLAY="$unused"
check "no display set" "$cannot no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)."
check "an unreachable Wayland display" \
  "$cannot no display could be opened (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=nowhere-0)." \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0 XDG_RUNTIME_DIR="$work"
check "only a Wayland display set, unreachable" \
  "$cannot no display could be opened (WAYLAND_DISPLAY=nowhere-0)." \
  WAYLAND_DISPLAY=nowhere-0 XDG_RUNTIME_DIR="$work"
# The display is not to blame for a platform plugin that does not exist.
check "an unknown platform plugin" \
  "$cannot Could not find the Qt platform plugin \"foo\" in \"\". Available platform plugins: *, *[a-z]." \
  QT_QPA_PLATFORM=foo DISPLAY="$unused"

finish "no display"

#!/usr/bin/env bash
# no_display.sh VANTRE
# Without a display the app says so in one line and exits with status 1: no abort, no core.
set -uo pipefail

app=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number nothing listens on.
unused=:$((RANDOM % 1000 + 5000))
while [[ -e "/tmp/.X11-unix/X${unused#:}" ]]; do unused=:$((${unused#:} + 1)); done

check() { # NAME EXPECTED-IN-LINE ENV...
  local name=$1 expected=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" 2>"$work/stderr" >/dev/null
  local status=$?
  local lines
  lines=$(wc -l <"$work/stderr")
  if [[ $status != 1 || $lines != 1 ]] || ! grep -qF -- "$expected" "$work/stderr"; then
    echo "FAIL: $name: exit status $status, $lines line(s) on stderr:"
    cat "$work/stderr"
    failures=$((failures + 1))
  fi
}

check "an unreachable display" "DISPLAY=$unused" DISPLAY="$unused"
check "no display set" "neither DISPLAY nor WAYLAND_DISPLAY is set"
check "an unreachable Wayland display" "WAYLAND_DISPLAY=nowhere-0" WAYLAND_DISPLAY=nowhere-0 \
  QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work"

((failures == 0)) || exit 1
echo "no display: passed"

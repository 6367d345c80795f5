#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# seatless_wayland.sh VANTRE
# The app on a Wayland compositor with no input seat at all (weston's headless backend, as kiosk,
# remote and test set-ups have): it shows its window, draws its first frame, prints nothing and
# keeps running. weston refuses to run as root, so as root it runs as the unprivileged user
# "nobody"; the app connects to its socket by path.
set -euo pipefail

app=$1
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

compositor_home
# start_weston BACKEND: weston with that backend; succeeds once its socket is there.
start_weston() {
  "${as_compositor_user[@]}" env -i PATH="$PATH" XDG_RUNTIME_DIR="$compositor_dir" \
    weston --backend="$1" --socket=wayland-seatless --idle-time=0 >"$work/weston.log" 2>&1 &
  compositor=$!
  listening() { [[ -S "$compositor_dir/wayland-seatless" ]]; }
  compositor_started 10 listening && return
  wait "$compositor" 2>/dev/null || true
  compositor=
  return 1
}
# Weston 10 (Debian 12) names its backends by module, 12 and later by name.
if ! start_weston headless-backend.so && ! start_weston headless; then
  fail "weston did not start: $(cat "$work/weston.log")"
  finish "seatless Wayland"
fi

# The client's protocol log shows its first frame: a buffer attached to its surface.
XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$compositor_dir/wayland-seatless" QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client "$app" 2>"$work/stderr" &
pid=$!
# (libwayland 1.22 and later write "wl_surface#7", earlier ones "wl_surface@7").
drawn() { grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$work/stderr"; }
running() { kill -0 "$pid" 2>/dev/null; }
drawn_or_gone() { drawn || ! running; }
within 30 drawn_or_gone || fail "no frame within 30 s"
# What the app printed, but the protocol log (lines that start with its timestamp).
printed=$(app_printed | grep -v '^\[' || true)
if running; then
  drawn || fail "the app drew no frame"
  [[ -z "$printed" ]] || fail "the app printed: $printed"
  stop
else
  wait "$pid" || fail "the app ended with status $?${printed:+, printing: $printed}"
  pid=
fi
finish "seatless Wayland"

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # the controls, the look and the scratch folder: window-test.sh
# Sourced, after window-test.sh, by the tests that drive the app on a headless wlroots compositor
# (sway): the compositor started at a scale (start_sway) and stopped (stop_sway), the app's window
# found in its layout (find_window), the compositor's own pointer (start_pointer, pointer,
# stop_pointer) and the Wayland counterparts of window-test.sh's taps, seen in the compositor's
# copies of its screen. sway refuses to run as root, so as root it runs as the unprivileged user
# "nobody" (compositor_home); the app and the tools connect to its socket by path. Needs
# `virtual_pointer` and `screen_watch`, the programs of tests/support/wayland.

compositor_home

# start_sway SCALE: starts sway with one headless output of 1280 x 1000 logical pixels at SCALE,
# and exports where its clients connect; fails, saying why, if it does not start within 10 s.
start_sway() {
  cat >"$compositor_dir/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution $((1280 * $1))x$((1000 * $1)) scale $1
for_window [app_id=".*"] floating enable
default_border none
CONFIG
  "${as_compositor_user[@]}" env -i PATH="$PATH" HOME="$compositor_dir" \
    XDG_RUNTIME_DIR="$compositor_dir" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$compositor_dir/config" >"$work/sway.log" 2>&1 &
  compositor=$!
  if ! compositor_started 10 sway_listening; then
    fail "at scale $1 sway did not start: $(cat "$work/sway.log")"
    return 1
  fi
  export SWAYSOCK WAYLAND_DISPLAY="$compositor_dir/wayland-1" XDG_RUNTIME_DIR="$work"
  SWAYSOCK=$(compgen -G "$compositor_dir/sway-ipc.*.sock")
}
sway_listening() { compgen -G "$compositor_dir/sway-ipc.*.sock" >/dev/null && [[ -S "$compositor_dir/wayland-1" ]]; }

stop_sway() {
  kill "$compositor"
  wait "$compositor" 2>/dev/null || true
  compositor=
}

# window_rect: "X Y WIDTH HEIGHT" of the app's window in the layout, in logical pixels.
window_rect() {
  swaymsg -t get_tree -r | jq -r '.. | select(.app_id? == "org.vantre.Vantre") | .rect | "\(.x) \(.y) \(.width) \(.height)"'
}

# find_window WHERE: waits up to 10 s for the app's window at its start-up size, and sets where it
# is (x, y, width, height) and where its controls are; stops the test NAME (finish) if it does
# not come, saying WHERE.
find_window() {
  rect=
  if ! within 10 window_sized; then
    fail "$1 the window with app_id org.vantre.Vantre is '$rect' (x y width height), expected $look_width x $look_height; app_ids: $(swaymsg -t get_tree -r | jq -r '[.. | .app_id? // empty] | join(" ")')"
    return 1
  fi
  read -r x y width height <<<"$rect"
  # The compositor's layout is in logical pixels, and so are the pointer's moves.
  controls "$width" "$height"
}
window_sized() {
  rect=$(window_rect)
  [[ $(cut -d ' ' -f 3,4 <<<"$rect") == "$look_width $look_height" ]]
}

# start_pointer: the compositor's pointer (virtual_pointer), once the app has taken it: the add
# button shows it hovering.
start_pointer() {
  coproc POINTER { "${virtual_pointer:?}"; }
  local ready
  read -r ready <&"${POINTER[0]}"
  [[ "$ready" == ready ]] || fail "the virtual pointer did not start"
  pointer "$((x + add_x)) $((y + add_y))"
  "$screen_watch" "$((x + disc_x))" "$((y + disc_y))" "!$look_primary" 10000 >/dev/null ||
    fail "the add button does not show the pointer over it"
}
# pointer X Y | pointer click: moves or clicks the pointer, and returns once it has.
pointer() { echo "$*" >&"${POINTER[1]}" && read -r _ <&"${POINTER[0]}"; }
# stop_pointer: its input closed, the pointer ends.
stop_pointer() {
  local pointer_pid=${POINTER_PID:?} pointer_input=${POINTER[1]}
  exec {pointer_input}>&-
  wait "$pointer_pid" 2>/dev/null || true
}

# The Wayland counterparts of window-test.sh's taps, through the compositor's pointer and screen.
# shellcheck disable=SC2120 # REFUSAL is given only where a rival is at work
tap_row_watching() {
  local refusals
  "${screen_watch:?}" "$((x + note_x))" "$((y + note_y))" "!$look_snackbar" 2000 >/dev/null ||
    fail "a confirmation did not go"
  refusals=$(printed_count "${1:-}")
  watching "$screen_watch" "$((x + note_x))" "$((y + note_y))" "$look_snackbar" 10000
  pointer "$((x + row_x)) $((y + row_y))"
  pointer click
  tap_outcome "${1:-}" "$refusals" "$screen_watch" "$((x + note_x))" "$((y + note_y))" \
    "$look_snackbar" 500
}
press_add() {
  pointer "$((x + row_x)) $((y + row_y / 2))"
  "$screen_watch" "$((x + disc_x))" "$((y + disc_y))" "$look_primary" 5000 >/dev/null ||
    fail "the add button is not plain in its corner 5 s after the last confirmation"
  pointer "$((x + add_x)) $((y + add_y))"
  pointer click
}

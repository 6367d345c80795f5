#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# gnome_e2e.sh VANTRE COLOUR_WATCH FOCUS_THIEF [REMOTE_DESKTOP FRAME_WATCH]
# The built app natively on Wayland under GNOME's compositor (mutter). A mutter that can (48 and
# older) runs nested in the virtual X display, whose pointer drives it through mutter's own input
# and whose pixels show its output; a newer one, which no longer can, runs headless with one
# virtual monitor and is driven as a remote desktop is: its pointer through mutter's remote
# desktop session, its screen through the screen cast linked to it, over PipeWire. mutter is told
# the app id org.vantre.Vantre (its protocol log shows it); the page is 385 x 835 inside the title
# bar Qt draws itself, mutter drawing none; each copy lands on the clipboard (read by an X client
# of mutter's Xwayland, as X programs on GNOME read it) with "Text Copied!"; a copy the app makes
# after another window has taken the keyboard focus, which mutter refuses, is reported; nothing
# else is printed. mutter runs as the unprivileged user "nobody" when the tests run as root.
set -euo pipefail

app=$1
colour_watch=$2
thief_program=$3
remote_desktop=${4:-}
frame_watch=${5:-}
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

compositor_home
mutter --help 2>&1 | grep -q -- --nested && nested=true || nested=false
if $nested; then
  run_mutter=(env MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1000 DISPLAY="$DISPLAY"
    mutter --nested --wayland --wayland-display wayland-1 -- "$compositor_dir/started")
else
  if [[ -z "$remote_desktop" ]]; then
    fail "this mutter runs only headless, and no remote desktop client was given (configure again)"
    exit 1
  fi
  # Headless: PipeWire and its session manager, which carry the screen cast, and mutter.
  cat >"$compositor_dir/session" <<'SESSION'
#!/bin/sh
pipewire >"$HOME/pipewire.log" 2>&1 &
wireplumber >"$HOME/wireplumber.log" 2>&1 &
exec mutter --headless --virtual-monitor 1280x1000 --wayland --wayland-display wayland-1 \
  -- "$HOME/started"
SESSION
  chmod 755 "$compositor_dir/session"
  run_mutter=("$compositor_dir/session")
fi
# Started by mutter once it is ready: records where its X server and its session bus are, and
# stays until mutter ends.
cat >"$compositor_dir/started" <<'STARTED'
#!/bin/sh
printf '%s\n' "$DISPLAY" "$XAUTHORITY" "$DBUS_SESSION_BUS_ADDRESS" >"$XDG_RUNTIME_DIR/started.tmp"
mv "$XDG_RUNTIME_DIR/started.tmp" "$XDG_RUNTIME_DIR/environment"
exec tail --pid="$PPID" -f /dev/null
STARTED
chmod 755 "$compositor_dir/started"
# The helpers that run as mutter's user, who may not reach the build tree (a checkout in a folder
# only its owner can enter, as mktemp makes them): copies in that user's own folder.
cp "$thief_program" "$compositor_dir/"
thief_program=$compositor_dir/$(basename "$thief_program")
if ! $nested; then
  cp "$remote_desktop" "$compositor_dir/"
  remote_desktop=$compositor_dir/$(basename "$remote_desktop")
fi
[[ -z "${as_compositor_user[*]}" ]] || chown -R nobody "$compositor_dir"

# mutter leads a process group of its own, which its session bus, PipeWire, Xwayland and started
# program end with (see compositor_home). Its protocol log is how it tells what the app asked of
# it.
setsid "${as_compositor_user[@]}" env -i PATH="$PATH" HOME="$compositor_dir" \
  XDG_RUNTIME_DIR="$compositor_dir" WAYLAND_DEBUG=server \
  dbus-run-session -- "${run_mutter[@]}" >"$work/compositor.log" 2>&1 &
# shellcheck disable=SC2034 # stopped at exit, with its group, by compositor_home
compositor=$!
ready() { [[ -s "$compositor_dir/environment" && -S "$compositor_dir/wayland-1" ]]; }
compositor_started 60 ready || {
  fail "mutter did not start: $(grep -v '^\[' "$work/compositor.log" | tail -n 20)"
  finish "GNOME end-to-end"
}
{ read -r xwayland; read -r xauthority; read -r session_bus; } <"$compositor_dir/environment"
# X clients of mutter's Xwayland, as its user.
on_xwayland=("${as_compositor_user[@]}" env DISPLAY="$xwayland" XAUTHORITY="$xauthority")

if $nested; then
  # mutter's window on the display (xdotool does not find it by its name).
  window=$(xwininfo -root -children | awk '/ "mutter/ { print $1; exit }')
  [[ -n "$window" ]] || {
    fail "mutter's window is not on the display"
    finish "GNOME end-to-end"
  }
else
  # The remote desktop: its screen, kept in `window` for the pixel watchers and the page's shots,
  # in memory (on a disk, writing each frame back would hold the next frames up).
  window=$(mktemp -p /dev/shm vantre-screen.XXXXXX)
  at_exit "rm -f $window"
  [[ -z "${as_compositor_user[*]}" ]] || chown nobody "$window"
  colour_watch=$frame_watch
  coproc REMOTE {
    "${as_compositor_user[@]}" env DBUS_SESSION_BUS_ADDRESS="$session_bus" \
      XDG_RUNTIME_DIR="$compositor_dir" "$remote_desktop" "$window" 2>"$work/remote.log"
  }
  remote=$REMOTE_PID
  at_exit "kill $remote 2>/dev/null"
  read -r -t 30 started <&"${REMOTE[0]}" || true
  [[ "$started" == ready ]] || {
    fail "the remote desktop did not start: $(cat "$work/remote.log")"
    finish "GNOME end-to-end"
  }
  # remote COMMAND: a command to the remote desktop, once mutter has taken it.
  remote() {
    local answer=
    if echo "$1" >&"${REMOTE[1]}"; then read -r -t 10 answer <&"${REMOTE[0]}" || true; fi
    [[ "$answer" == ok ]] || fail "the remote desktop did not take '$1': $(cat "$work/remote.log")"
  }
  move_pointer() { remote "$1 $2"; }
  click() { remote click; }
  shot=$work/shot.ppm
  take_shot() { cp "$window" "$shot"; }
fi

# As a GNOME session starts it: with a session bus, and the desktop named (Qt 6.8 and newer then
# draw GNOME's title bar, and read the desktop's settings over the bus).
{ read -r bus; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
at_exit "kill $bus_pid"
env XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$compositor_dir/wayland-1" QT_QPA_PLATFORM=wayland \
  XDG_CURRENT_DESKTOP=GNOME DBUS_SESSION_BUS_ADDRESS="$bus" "$app" 2>"$work/stderr" &
pid=$!

find_page "GNOME end-to-end"
# Nested mutter passes the pointer's moves on only once a button has been pressed in its window
# (mutter 43 and 48 alike): a click on its empty desktop, right of the app, starts them.
! $nested || xdotool mousemove --window "$window" $((left + look_width + 200)) "$top" click 1

# What mutter was told the window is: GNOME finds the desktop entry by this name.
# (libwayland writes an object's number after "@", or "#" from 1.23.)
app_ids=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("[^"]*")' "$work/compositor.log" | sort -u || true)
[[ $app_ids =~ ^xdg_toplevel[@#][0-9]+\.set_app_id\(\"org\.vantre\.Vantre\"\)$ ]] ||
  fail "mutter was told the app id(s): ${app_ids:-none}"

for round in 1 2; do
  press_add
  tap_copies "tap $round" "${on_xwayland[@]}" timeout 5 xclip -o -selection clipboard
done

# mutter lets only the client with the keyboard focus set the clipboard, and cancels the offer
# of any other. A tap the app handles only after another window has taken the focus (the app
# held stopped from before the click until the focus thief has the focus back, as a busy machine
# can hold it) is refused by mutter, and reported, with no confirmation.
refusal="The clipboard did not take the text: the compositor cancelled the offer."
coproc THIEF { "${on_xwayland[@]}" "$thief_program"; }
thief=$THIEF_PID # bash unsets THIEF_PID as soon as the thief has ended
at_exit "kill $thief 2>/dev/null"
# thief_says WORD: whether the focus thief says WORD within 10 s (skipping its other lines).
thief_says() {
  local said
  # A thief that could not start has ended, and bash has taken its pipe away.
  [[ -n "${THIEF[0]:-}" ]] || return 1
  while read -r -t 10 said <&"${THIEF[0]}"; do
    [[ "$said" == "$1" ]] && return 0
  done
  return 1
}
thief_says ready || fail "the focus thief did not take the focus"
for round in 1 2 3; do
  # The last confirmation wholly gone first: one still showing when the app is stopped would stay
  # on screen, and read as the confirmation of this refused tap.
  "$colour_watch" "$window" "$note_x" "$note_y" "$look_background" 5000 >/dev/null ||
    fail "round $round: the last confirmation did not go"
  point_at "$row_x" "$row_y" "$row_edge_x" "$row_y" "$look_background" ||
    fail "the phrase row shows no hover"
  kill -STOP "$(app_process)"
  click
  thief_says lost || fail "round $round: the click did not give the app the focus"
  echo take >&"${THIEF[1]}"
  thief_says taken || fail "round $round: the focus thief did not take the focus back"
  before=$(printed_count "$refusal")
  watching "$colour_watch" "$window" "$note_x" "$note_y" "$look_snackbar" 10000
  kill -CONT "$(app_process)"
  ! tap_outcome "$refusal" "$before" "$colour_watch" "$window" "$note_x" "$note_y" \
    "$look_snackbar" 500 ||
    fail "round $round: a tap refused by mutter was confirmed"
  (($(printed_count "$refusal") == before + 1)) ||
    fail "round $round: $(($(printed_count "$refusal") - before)) refusal(s) printed, not one"
done
stop_helper "$thief"
before=$(printed_count "$refusal")
tap_row_watching ||
  fail "no confirmation for a tap once the focus thief had gone ($(($(printed_count "$refusal") - before)) refusal(s) printed)"

kill -0 "$pid" || fail "the app is no longer running"
# The session has no desktop portal: installed, it would start on every test's session bus, and
# Orca stalls beside it. Qt 6.10 and newer say so as they ask it for the desktop's settings and
# give it the app's id.
no_portal='^qt\.qpa\.(theme\.gnome|services): .*org\.freedesktop\.DBus\.Error\.ServiceUnknown.* "?The name org\.freedesktop\.portal\.Desktop was not provided by any \.service files"?\)?$'
printed=$(app_printed "$refusal" | grep -vE "$no_portal" || true)
[[ -z "$printed" ]] || fail "the app printed: $printed"
stop
finish "GNOME end-to-end"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kde_e2e.sh VANTRE COLOUR_WATCH CLIPBOARD_FRONT WINDOW_ICONS PACKAGING WINDOW_ICON_PIXELS
# The built app natively on Wayland under KDE's compositor (kwin_wayland), nested in a virtual X
# display whose pointer drives it through the compositor's own input: KWin knows the window as
# org.vantre.Vantre, and tells the task manager (asked by WINDOW_ICONS) its icon: the desktop
# entry's in PACKAGING (the SVG there, or the PNG beside it where KWin cannot draw SVG), or, where
# Qt gives the window its own icon and KWin takes it (Qt 6.11 and KWin 6.7 do), that icon,
# WINDOW_ICON_PIXELS exactly; its client area is 385 x 835;
# each copy lands on the clipboard (read through KWin's data-control protocol, as KDE's clipboard
# manager reads it) with "Text Copied!"; a write another client takes over before the app has
# checked it is reported, and one it lets stand is confirmed, again and again (the app connects
# through the front that decides it); nothing else is printed. KWin runs as the unprivileged user "nobody" when the tests run
# as root.
set -euo pipefail

app=$1
colour_watch=$2
front_program=$3
window_icons=$4
packaging=$5
window_icon_pixels=$6
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

compositor_home
# The desktop entry and icon, where the compositor looks for them.
share=$compositor_dir/share
install -D -m 644 "$packaging/org.vantre.Vantre.desktop" "$share/applications/org.vantre.Vantre.desktop"
install -D -m 644 "$packaging/org.vantre.Vantre.svg" "$share/icons/hicolor/scalable/apps/org.vantre.Vantre.svg"
install -D -m 644 "$packaging/org.vantre.Vantre.png" "$share/icons/hicolor/128x128/apps/org.vantre.Vantre.png"
# Started by the compositor once it is ready: records the environment it gives its clients, and
# stays until the compositor ends.
cat >"$compositor_dir/started" <<'STARTED'
#!/bin/sh
echo "$DBUS_SESSION_BUS_ADDRESS" >"$XDG_RUNTIME_DIR/started.tmp"
mv "$XDG_RUNTIME_DIR/started.tmp" "$XDG_RUNTIME_DIR/environment"
exec tail --pid="$PPID" -f /dev/null
STARTED
chmod 755 "$compositor_dir/started"
[[ -z "${as_compositor_user[*]}" ]] || chown -R nobody "$compositor_dir"

as_compositor=("${as_compositor_user[@]}" env -i PATH="$PATH" HOME="$compositor_dir"
  XDG_RUNTIME_DIR="$compositor_dir" XDG_DATA_DIRS="$share:/usr/share" DISPLAY="$DISPLAY")
# The installed binary carries file capabilities that these machines refuse; a copy has none.
install -m 755 "$(command -v kwin_wayland)" "$compositor_dir/kwin_wayland"
# KWin leads a process group of its own, which its session bus and started program end with
# (see compositor_home).
setsid "${as_compositor[@]}" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES='kwin_scripting=true' \
  dbus-run-session -- "$compositor_dir/kwin_wayland" --x11-display "$DISPLAY" --width 1280 \
  --height 1000 --socket wayland-1 --no-lockscreen --no-global-shortcuts \
  "$compositor_dir/started" >"$work/compositor.log" 2>&1 &
# shellcheck disable=SC2034 # stopped at exit, with its group, by compositor_home
compositor=$!
ready() { [[ -s "$compositor_dir/environment" && -S "$compositor_dir/wayland-1" ]]; }
compositor_started 60 ready || {
  fail "the compositor did not start: $(tail -n 20 "$work/compositor.log")"
  finish "KDE end-to-end"
}
read -r bus <"$compositor_dir/environment"
# The app, and the clipboard's reader and rival (clients of KWin's data-control protocol, as KDE's
# clipboard manager is), connect to KWin's socket by path.
on_kwin=(env XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$compositor_dir/wayland-1")
# The compositor's window on the display (xdotool does not find it by its name).
window=$(xwininfo -root -children | awk '/ "KDE Wayland Compositor/ { print $1; exit }')
[[ -n "$window" ]] || {
  fail "KWin's window is not on the display"
  finish "KDE end-to-end"
}

start_front "${on_kwin[@]}" "$front_program" "$work/front-socket"
"${on_kwin[@]}" WAYLAND_DISPLAY="$front_address" QT_QPA_PLATFORM=wayland "$app" 2>"$work/stderr" &
pid=$!

find_page "KDE end-to-end"

# The window's identity as KWin has it, printed by a script it runs.
cat >"$compositor_dir/report.js" <<'REPORT'
// KWin 6 lists them with windowList(), KWin 5 with clientList().
(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(function (window) {
  print("window " + window.resourceClass + " " + window.desktopFileName + " " + window.icon);
});
REPORT
chmod 644 "$compositor_dir/report.js"
kwin_call() {
  "${as_compositor[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" gdbus call --session --dest org.kde.KWin \
    --object-path /Scripting --method "org.kde.kwin.Scripting.$1" "${@:2}" >/dev/null
}
kwin_call loadScript "$compositor_dir/report.js" report && kwin_call start
reported() { grep -q 'js: window ' "$work/compositor.log"; }
within 10 reported || fail "KWin did not report its windows"
report=$(grep 'js: window ' "$work/compositor.log" || true)
[[ $report == 'js: window org.vantre.Vantre org.vantre.Vantre '* ]] || fail "KWin reports: $report"
# The icon the task manager shows, asked for as Plasma's task manager asks. KWin 5 answers that
# only Plasma's own programs; there the script's report names it (QIcon(null) for none), which a
# newer Qt's scripting no longer can (it prints every icon as QIcon()).
answer=0
icon=$("${on_kwin[@]}" timeout 10 "$window_icons" org.vantre.Vantre "$window_icon_pixels" \
  2>"$work/window_icons") || answer=$?
if ((answer == 2)) && [[ $report == *' QVariant(QIcon, QIcon("org.vantre.Vantre",'* ]]; then
  icon="named org.vantre.Vantre"
fi
echo "KWin's icon for the window: ${icon:-no answer}"
case $icon in
  # Qt 6.11 sends the window's icon with its colours as straight alpha in a buffer the protocol
  # defines as premultiplied, so the icon's translucent rim shows lighter than drawn: Qt's doing.
  "named org.vantre.Vantre" | "drawn 128x128: the pixels given" | \
    "drawn 128x128: the pixels given, "*" unpremultiplied") ;;
  *) fail "KWin shows the icon: ${icon:-no answer} ($report; $(cat "$work/window_icons"))" ;;
esac

for round in 1 2; do
  press_add
  tap_copies "tap $round" "${on_kwin[@]}" timeout 5 wl-paste --no-newline
done

refusal="The clipboard did not take the text: the compositor cancelled the offer."
contested_taps "$refusal" "${on_kwin[@]}" timeout 5 wl-paste --no-newline

kill -0 "$pid" || fail "the app is no longer running"
printed=$(app_printed "$refusal")
[[ -z "$printed" ]] || fail "the app printed: $printed"
stop
finish "KDE end-to-end"

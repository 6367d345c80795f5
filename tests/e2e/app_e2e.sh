#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# app_e2e.sh VANTRE COLOUR_WATCH FAILING_GETRANDOM TESTED_FIRST_FRAME BITMAP_ICON
# Starts the built app on the current X display and drives its real window: the start-up size
# at scale factors 1 and 2; the window's class (as the desktop entry names it), title and icon
# (the package's BITMAP_ICON, pixel for pixel);
# the light page and the app bar as the renderer test drew them (TESTED_FIRST_FRAME); a tap on
# the blank row that copies the empty text; a real click on the add button that fills the phrase
# row, and taps that copy it. Then with the program's random source failing (FAILING_GETRANDOM
# preloaded), from the start or after the first phrase: each press prints the failure once, the
# row keeps what it showed, a tap copies that, and the app stays usable.
set -euo pipefail

app=$1
colour_watch=$2
failing_getrandom=$3
tested_first_frame=$4
bitmap_icon=$5
desktop_entry=$(dirname "${BASH_SOURCE[0]}")/../../packaging/org.vantre.Vantre.desktop
# shellcheck source=../support/window-test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# pixel X Y: the window's colour there, as RRGGBB.
pixel() {
  import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# empty_text_copied: whether the clipboard holds the empty text, offered as text.
empty_text_copied() {
  [[ -z "$(xclip -o -selection clipboard)" ]] &&
    xclip -o -selection clipboard -t TARGETS | grep -qx 'text/plain'
}

# A band across the phrase row, inside it.
row_band=${look_width}x40+0+$((row_y - 20))
# row_stddev: how much the pixels of the row's band vary (near 0 for a blank row).
row_stddev() {
  import -window "$window" -crop "$row_band" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:
}

size=${look_width}x$look_height
for scale in 1 2; do
  expected=$((look_width * scale))x$((look_height * scale))
  start "$app" QT_SCALE_FACTOR="$scale"
  actual=$(size_of "$window" "$expected")
  [[ "$actual" == "$expected" ]] || fail "at scale factor $scale the window is $actual, expected $expected"
  stop
done

start "$app"
size_of "$window" "$size" >/dev/null
[[ $(xdotool getwindowname "$window") == Vantre ]] ||
  fail "the window's title is '$(xdotool getwindowname "$window")', not Vantre"
# The desktop knows the window by the app's id, as its entry does, and shows its icon.
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == 'WM_CLASS(STRING) = "vantre", "org.vantre.Vantre"' ]] || fail "the window's $class"
grep -qx 'StartupWMClass=org.vantre.Vantre' "$desktop_entry" ||
  fail "the desktop entry does not name the window's class"
IFS=, read -ra icon < <(xprop -id "$window" -notype 32c _NET_WM_ICON | cut -d '=' -f 2 | tr -d ' ')
((${#icon[@]} == 2 + 128 * 128)) || fail "the window's icon is ${icon[0]:-no} x ${icon[1]:-icon}, not 128 x 128"
# icon_mismatch: the first pixel (from the top left, row by row) whose opacity differs from the
# package's icon, or whose colour differs by more than rounding once laid on black (a pixel all
# but transparent keeps its colour only roughly); nothing if none does.
icon_mismatch() {
  paste -d ' ' <(printf '%s\n' "${icon[@]:2}") \
    <(convert "$bitmap_icon" -depth 8 RGBA:- | od -An -v -tu1 -w4) | awk '
    function shown(channel, alpha) { return int(channel * alpha / 255 + 0.5) }
    function off(a, b) { return a > b + 1 || b > a + 1 }
    {
      a = int($1 / 16777216); r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256
      if (!found && (a != $5 || off(shown(r, a), shown($2, a)) || off(shown(g, a), shown($3, a)) ||
          off(shown(b, a), shown($4, a)))) {
        found = 1
        printf "pixel %d,%d: %d %d %d %d, expected %d %d %d %d\n", (NR - 1) % 128, int((NR - 1) / 128), r, g, b, a, $2, $3, $4, $5
      }
    }'
}
mismatch=$(icon_mismatch)
[[ -z "$mismatch" ]] || fail "the window's icon is not the app's: $mismatch"
page_shown() { [[ $(pixel 8 300) == "$look_background" ]]; }
within 10 page_shown || fail "the page is #$(pixel 8 300), not the light #$look_background"
bar_area=${look_width}x$look_bar_height+0+0
convert "$tested_first_frame" -crop "$bar_area" +repage "$work/tested-bar.png"
# bar_as_tested: whether the app bar is drawn as the renderer test drew it ("Vantre" in white on
# blue); sets bar_difference to the count of pixels that differ.
bar_as_tested() {
  import -window "$window" -crop "$bar_area" +repage "$work/bar.png"
  # Newer ImageMagick adds the normalised count in brackets.
  bar_difference=$(compare -metric AE "$work/bar.png" "$work/tested-bar.png" null: 2>&1 | cut -d ' ' -f 1 || true)
  [[ "$bar_difference" == 0 ]]
}
within 10 bar_as_tested ||
  fail "the app bar differs from the one the renderer test drew (reading \"Vantre\") in $bar_difference pixels"
blank=$(row_stddev)
awk -v s="$blank" 'BEGIN { exit !(s < 0.001) }' || fail "the phrase row is not blank at start (stddev $blank)"

# A tap on the blank row replaces what the clipboard held with the empty text, and confirms.
echo -n "held before" | xclip -selection clipboard -i
tap_row_watching || fail "a tap on the blank row showed no confirmation"
within 10 empty_text_copied ||
  fail "after a tap on the blank row the clipboard holds '$(xclip -o -selection clipboard)'"

# save_row PICTURE: saves the row's band as it shows now.
save_row() { import -window "$window" -crop "$row_band" +repage "$1"; }
# row_shows_other PICTURE: whether the row's band differs from PICTURE; keeps what it saw in
# $work/row.png.
row_shows_other() {
  save_row "$work/row.png"
  ! cmp -s "$work/row.png" "$1"
}
off_controls
save_row "$work/blank.png"
press_add
within 10 row_shows_other "$work/blank.png" || fail "the phrase row is still blank after a press"
filled=$(row_stddev)
awk -v s="$filled" 'BEGIN { exit !(s > 0.01) }' || fail "the phrase row shows no phrase after a press (stddev $filled)"
cp "$work/row.png" "$work/first.png"
press_add
within 10 row_shows_other "$work/first.png" || fail "a second press left the phrase row as it was"

# A tap on the row puts exactly the phrase on the clipboard, as another program reads it.
for round in 1 2; do
  save_row "$work/shown.png"
  tap_copies "tap $round" xclip -o -selection clipboard
  text=$(xclip -o -selection clipboard | od -An -c | tr -d ' \n')
  [[ "$text" != *'\n'* ]] || fail "the clipboard text ends with a line feed"
  press_add
  within 10 row_shows_other "$work/shown.png" || fail "press $round after a copy left the row as it was"
done

kill -0 "$pid" || fail "the app is no longer running"
if app_printed | grep -v 'XDG_RUNTIME_DIR'; then
  fail "the app printed errors"
fi
stop

# The random source fails, from the start or once a phrase shows: each press prints the
# failure's text once, on a line of its own, and leaves the row as it was; a tap copies what the
# row shows, and the app goes on.
failure='The system random source failed: getrandom: Input/output error'
# printed_lines: what the app printed, but Qt's note on the runtime folder.
printed_lines() { app_printed | grep -vx 'QStandardPaths: XDG_RUNTIME_DIR not set.*' || true; }
for good_draws in 0 1; do
  where="with the random source failing after $good_draws phrase(s)"
  start "$app" LD_PRELOAD="$failing_getrandom${LD_PRELOAD:+:$LD_PRELOAD}" FAILING_GETRANDOM_AFTER=$good_draws
  size_of "$window" "$size" >/dev/null
  within 10 page_shown || fail "the page is #$(pixel 8 300)"
  shown=
  off_controls
  save_row "$work/blank.png"
  if ((good_draws)); then
    press_add
    within 10 row_shows_other "$work/blank.png" || fail "the first press showed no phrase"
    tap_row_watching || fail "a tap on the first phrase showed no confirmation"
    copied_phrase() { shown=$(xclip -o -selection clipboard) && is_phrase "$shown"; }
    within 10 copied_phrase || fail "the first phrase was not copied"
  fi
  off_controls
  save_row "$work/before.png"
  for press in 1 2; do
    press_add
    printed() { (($(printed_lines | wc -l) >= press)); }
    within 10 printed || fail "press $press printed nothing"
  done
  off_controls
  row_shows_other "$work/before.png" && fail "a failed press changed the row"
  echo -n "held before" | xclip -selection clipboard -i
  tap_row_watching || fail "a tap on the row showed no confirmation"
  holds_shown() { [[ "$(xclip -o -selection clipboard)" == "$shown" ]]; }
  within 10 holds_shown || fail "a tap copied '$(xclip -o -selection clipboard)', not the phrase shown ('$shown')"
  # The tap was handled after both presses: whatever they printed is there by now.
  mapfile -t lines < <(printed_lines)
  [[ ${#lines[@]} == 2 && ${lines[0]} == "$failure" && ${lines[1]} == "$failure" ]] ||
    fail "two presses printed: $(printf '[%s] ' "${lines[@]}")"
  kill -0 "$pid" || fail "the app ended"
  stop
done
where=

finish "app end-to-end"

#!/usr/bin/env bash
# app_e2e.sh VANTRE COLOUR_WATCH FAILING_GETRANDOM TESTED_FIRST_FRAME
# Starts the built app on the current X display and drives its real window: the start-up size
# at scale factors 1 and 2; the window's title, the light page and the app bar as the renderer
# test drew them (TESTED_FIRST_FRAME); a tap on the blank row that copies the empty text; a
# real click on the add button that fills the phrase row, and taps that copy it. Then with the
# program's random source failing (FAILING_GETRANDOM preloaded): each press prints the failure
# once, no phrase shows, and the app stays usable.
set -euo pipefail

app=$1
colour_watch=$2
failing_getrandom=$3
tested_first_frame=$4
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
row_band=385x40+0+$((row_y - 20))
# row_stddev: how much the pixels of the row's band vary (near 0 for a blank row).
row_stddev() {
  import -window "$window" -crop "$row_band" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:
}

for case in "1 385x835" "2 770x1670"; do
  read -r scale expected <<<"$case"
  start "$app" QT_SCALE_FACTOR="$scale"
  actual=$(size_of "$window" "$expected")
  [[ "$actual" == "$expected" ]] || fail "at scale factor $scale the window is $actual, expected $expected"
  stop
done

start "$app"
size_of "$window" 385x835 >/dev/null
sleep 0.5 # first frames
[[ $(xdotool getwindowname "$window") == Vantre ]] ||
  fail "the window's title is '$(xdotool getwindowname "$window")', not Vantre"
[[ $(pixel 8 300) == FAFAFA ]] || fail "the page is #$(pixel 8 300), not the light #FAFAFA"
import -window "$window" -crop 385x56+0+0 +repage "$work/bar.png"
convert "$tested_first_frame" -crop 385x56+0+0 +repage "$work/tested-bar.png"
# Newer ImageMagick adds the normalised count in brackets.
bar_difference=$(compare -metric AE "$work/bar.png" "$work/tested-bar.png" null: 2>&1 | cut -d ' ' -f 1 || true)
[[ "$bar_difference" == 0 ]] ||
  fail "the app bar differs from the one the renderer test drew (reading \"Vantre\") in $bar_difference pixels"
blank=$(row_stddev)
awk -v s="$blank" 'BEGIN { exit !(s < 0.001) }' || fail "the phrase row is not blank at start (stddev $blank)"

# A tap on the blank row replaces what the clipboard held with the empty text, and confirms.
echo -n "held before" | xclip -selection clipboard -i
tap_row_watching || fail "a tap on the blank row showed no confirmation"
within 10 empty_text_copied ||
  fail "after a tap on the blank row the clipboard holds '$(xclip -o -selection clipboard)'"
# The add button moves up while the confirmation shows.
"$colour_watch" "$window" "$note_x" "$note_y" '!323232' 2000 || fail "the confirmation did not go"

xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
sleep 0.5
filled=$(row_stddev)
awk -v s="$filled" 'BEGIN { exit !(s > 0.01) }' || fail "the phrase row is still blank after a press (stddev $filled)"
import -window "$window" -crop "$row_band" +repage "$work/first.png"

xdotool click 1
sleep 0.5
import -window "$window" -crop "$row_band" +repage "$work/second.png"
cmp -s "$work/first.png" "$work/second.png" && fail "a second press left the phrase row as it was"

# A tap on the row puts exactly the phrase on the clipboard, as another program reads it.
copied=()
for round in 1 2; do
  xdotool mousemove --window "$window" "$row_x" "$row_y" click 1
  sleep 0.3
  text=$(xclip -o -selection clipboard | od -An -c | tr -d ' \n')
  phrase=$(xclip -o -selection clipboard)
  [[ "$text" != *'\n'* ]] || fail "the clipboard text ends with a line feed"
  is_phrase "$phrase" || fail "the clipboard holds '$phrase', not a phrase"
  copied+=("$phrase")
  xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
  sleep 0.4
done
[[ "${copied[0]}" != "${copied[1]}" ]] || fail "the second tap copied the first phrase again"

kill -0 "$pid" || fail "the app is no longer running"
if [[ -s "$work/stderr" ]] && grep -v 'XDG_RUNTIME_DIR' "$work/stderr"; then
  fail "the app printed errors"
fi
stop

# The random source fails: each press prints the failure's text once, on a line of its own, and
# shows no phrase; the app goes on.
start "$app" LD_PRELOAD="$failing_getrandom${LD_PRELOAD:+:$LD_PRELOAD}"
size_of "$window" 385x835 >/dev/null
sleep 0.5 # first frames
failure='The system random source failed: getrandom: Input/output error'
for press in 1 2; do
  xdotool mousemove --window "$window" "$add_x" "$add_y" click 1
  printed() { (($(grep -cvx 'QStandardPaths: XDG_RUNTIME_DIR not set.*' "$work/stderr") >= press)); }
  within 10 printed || fail "press $press with a failing random source printed nothing"
done
sleep 0.3 # anything more it would print
mapfile -t printed_lines < <(grep -v 'XDG_RUNTIME_DIR' "$work/stderr")
[[ ${#printed_lines[@]} == 2 && ${printed_lines[0]} == "$failure" && ${printed_lines[1]} == "$failure" ]] ||
  fail "two presses with a failing random source printed: $(printf '[%s] ' "${printed_lines[@]}")"
blank=$(row_stddev)
awk -v s="$blank" 'BEGIN { exit !(s < 0.001) }' || fail "a phrase shows though the random source failed"
tap_row_watching || fail "with a failing random source a tap on the row showed no confirmation"
within 10 empty_text_copied || fail "with a failing random source the row did not copy the empty text"
kill -0 "$pid" || fail "the app ended when its random source failed"
stop

finish "app end-to-end"

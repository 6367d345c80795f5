#!/usr/bin/env bash
# app_e2e.sh VANTRE
# Starts the built app on the current X display and drives its real window: the start-up size
# at scale factors 1 and 2, and a real click on the add button that fills the phrase row.
set -euo pipefail

app=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/window-test.sh"

# band_stddev WINDOW Y: how much the pixels of a 30-pixel band across the window vary at Y
# (near 0 for a blank band).
band_stddev() {
  import -window "$1" -crop "385x30+0+$2" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:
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
# The phrase row sits just below the caption at the vertical centre: this band is inside it.
row_y=436
blank=$(band_stddev "$window" "$row_y")
awk -v s="$blank" 'BEGIN { exit !(s < 0.001) }' || fail "the phrase row is not blank at start (stddev $blank)"

# The add button is 56 x 56, 16 pixels from the bottom right corner.
xdotool mousemove --window "$window" 341 791 click 1
sleep 0.5
filled=$(band_stddev "$window" "$row_y")
awk -v s="$filled" 'BEGIN { exit !(s > 0.01) }' || fail "the phrase row is still blank after a press (stddev $filled)"
import -window "$window" -crop "385x60+0+$row_y" +repage "$work/first.png"

xdotool click 1
sleep 0.5
import -window "$window" -crop "385x60+0+$row_y" +repage "$work/second.png"
cmp -s "$work/first.png" "$work/second.png" && fail "a second press left the phrase row as it was"

# A tap on the row puts exactly the phrase on the clipboard, as another program reads it.
phrase_pattern='^[a-z]{3,8}(,[a-z]{3,8}){11}$'
copied=()
for round in 1 2; do
  xdotool mousemove --window "$window" 192 "$((row_y + 12))" click 1
  sleep 0.3
  text=$(xclip -o -selection clipboard | od -An -c | tr -d ' \n')
  phrase=$(xclip -o -selection clipboard)
  [[ "$text" != *'\n'* ]] || fail "the clipboard text ends with a line feed"
  [[ "$phrase" =~ $phrase_pattern ]] || fail "the clipboard holds '$phrase', not a phrase"
  [[ $(tr ',' '\n' <<<"$phrase" | sort -u | wc -l) == 12 ]] || fail "'$phrase' repeats a word"
  copied+=("$phrase")
  xdotool mousemove --window "$window" 341 791 click 1
  sleep 0.4
done
[[ "${copied[0]}" != "${copied[1]}" ]] || fail "the second tap copied the first phrase again"

kill -0 "$pid" || fail "the app is no longer running"
if [[ -s "$work/stderr" ]] && grep -v 'XDG_RUNTIME_DIR' "$work/stderr"; then
  fail "the app printed errors"
fi
stop

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "app end-to-end: passed"

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end tests, most of which drive a program's real window: a scratch
# folder, a started program that is stopped whatever happens, a count of failures and the
# closing line, waits for a condition, where the app's controls are (and its page in a nested
# compositor's output or a remote screen), what a phrase is, the pointer and the screen (on X11
# unless a test defines its own), the window's size as the X server has it, a tap that watches
# for the confirmation, and one that checks what it copied. A test that sets
# `where` has it named in the messages of the helpers. What they assume of the app's look is in
# look.sh.

# shellcheck source=look.sh
source "$(dirname "${BASH_SOURCE[0]}")/look.sh"

work=$(mktemp -d)
pid=
exit_steps=()
# at_exit COMMAND: run (by eval) when the test ends, before the program is stopped.
at_exit() { exit_steps+=("$1"); }
run_exit_steps() {
  local step
  for step in "${exit_steps[@]}"; do eval "$step" || true; done
  # The program may have ended by itself (its display gone).
  [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap run_exit_steps EXIT
failures=0
# A command that stops the test, in a function too, says which one it was; not from inside a
# command substitution, whose output the message would become part of.
set -E
trap '((BASHPID != $$)) || echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: \"$BASH_COMMAND\" exited with $?"' ERR

fail() {
  echo "FAIL: ${where:+$where: }$*"
  failures=$((failures + 1))
}

# finish NAME: the closing line, "NAME: passed", or the count of failures and a failed status.
finish() {
  if ((failures)); then
    echo "$1${where:+ $where}: $failures failed"
    exit 1
  fi
  echo "$1${where:+ $where}: passed"
}

# start PROGRAM [VAR=value...] [-- ARG...]: starts PROGRAM with those variables (and arguments),
# its errors going to $work/stderr, as `pid`, and sets `window` once its window (app_process's)
# is mapped; stops the test if no window comes within a minute.
start() {
  local program=$1
  shift
  local variables=()
  while (($#)) && [[ "$1" != -- ]]; do
    variables+=("$1")
    shift
  done
  (($#)) && shift
  env "${variables[@]}" "$program" "$@" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$(app_process)" | head -n 1 || true)
  if [[ -z "$window" ]]; then
    echo "FAIL: ${where:+$where: }$(basename "$program") $* showed no window within a minute"
    exit 1
  fi
}

# app_process: the process that draws the app's window and holds its phrases: the child that the
# app's first process (pid) makes once it is protected, a moment after it starts, or pid itself
# where it makes none (under a debugger).
app_process() {
  local child
  within 10 app_forked || true
  child=$(ps -o pid= --ppid "$pid" | tr -d ' ' | head -n 1)
  echo "${child:-$pid}"
}
app_forked() { [[ -n "$(ps -o pid= --ppid "$pid")" ]] || ! kill -0 "$pid" 2>/dev/null; }

# within SECONDS COMMAND [ARG...]: whether COMMAND succeeds within SECONDS, tried every 50 ms.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# stop_helper PID: stops a helper the test started (a rival, a focus thief) and waits for it; one
# that has already ended, which the test has reported where it mattered, is no second failure.
stop_helper() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# compositor_home: what a Wayland compositor, which refuses to run as root, needs: a runtime folder
# of its own (compositor_dir), removed at exit together with the compositor then running
# (compositor; with its process group, if it leads one), and the command prefix that runs it as the unprivileged user "nobody" when the
# tests run as root (as_compositor_user).
compositor_home() {
  as_compositor_user=()
  compositor_dir=$(mktemp -d)
  # shellcheck disable=SC2034 # set by the sourcing test once it starts one, read at exit
  compositor=
  if ((EUID == 0)); then
    # shellcheck disable=SC2034 # the sourcing test runs its compositor with it
    as_compositor_user=(runuser -u nobody --)
    chown nobody "$compositor_dir"
  fi
  # shellcheck disable=SC2016 # expanded at exit: the compositor running then, if any
  at_exit '[[ -z "$compositor" ]] || stop_compositor; rm -rf "$compositor_dir"'
}
# stop_compositor: ends the compositor's process group (or the compositor alone, if it leads
# none). Whatever of the group still runs 10 s later is killed: headless mutter 43, its PipeWire
# gone with it, stays on its own, busy, and slows every test after it.
stop_compositor() {
  kill -- "-$compositor" 2>/dev/null || kill "$compositor" 2>/dev/null || true
  within 10 group_ended || kill -KILL -- "-$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
}
group_ended() {
  ps -eo pgid=,stat= | awk -v group="$compositor" '$1 == group && $2 !~ /^Z/ { running = 1 }
    END { exit running }'
}

# compositor_started SECONDS COMMAND [ARG...]: waits up to SECONDS for COMMAND (the compositor's
# sign that it is ready) to succeed; fails at once when the compositor (compositor) has ended.
compositor_started() {
  local seconds=$1
  shift
  within "$seconds" ready_or_ended "$@" && "$@"
}
ready_or_ended() { "$@" || ! kill -0 "$compositor" 2>/dev/null; }

# scaled VALUE [SCALE]: VALUE logical pixels in pixels of SCALE (1 unless given), rounded.
scaled() { awk -v v="$1" -v s="${2:-1}" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# controls WIDTH HEIGHT [SCALE [LEFT TOP]]: where the app's controls are in a page of that size
# whose top left corner is at LEFT TOP (0 0 unless given), in its units (SCALE: a logical pixel's
# size in them, 1 unless given): the add button's centre (add_x, add_y), the button one keyline
# from the bottom right corner, and a point of its disc clear of the icon (disc_x, disc_y); the
# phrase row (row_x, row_y), just below the middle of the page under its app bar, and a point of
# its edge clear of its text (row_edge_x, row_y); and a point of the confirmation (note_x,
# note_y), in the bottom left corner.
controls() {
  local width=$1 height=$2 scale=${3:-1} left=${4:-0} top=${5:-0}
  local bar centre
  bar=$(scaled "$look_bar_height" "$scale")
  centre=$(scaled $((look_keyline + look_button_size / 2)) "$scale")
  add_x=$((left + width - centre))
  add_y=$((top + height - centre))
  disc_x=$((add_x + $(scaled 16 "$scale")))
  disc_y=$add_y
  row_x=$((left + width / 2))
  row_y=$((top + bar + (height - bar) / 2 + $(scaled 12 "$scale")))
  row_edge_x=$((left + $(scaled 4 "$scale")))
  note_x=$((left + $(scaled 20 "$scale")))
  note_y=$((top + height - $(scaled 8 "$scale")))
}
controls "$look_width" "$look_height"

# find_page NAME: waits until the app's page shows at its start-up size in `window` (a nested
# compositor's output, or a remote desktop's screen), as the compositor draws it, and sets where
# its corner (left, top) and its controls are there; stops the test NAME if it does not within a
# minute (as `start` waits for a window).
find_page() {
  page=
  within 60 page_sized || {
    fail "the app's page is '$page' (x y width height), expected $look_width x $look_height"
    finish "$1"
  }
  read -r left top _ <<<"$page"
  controls "$look_width" "$look_height" 1 "$left" "$top"
}
page_sized() {
  page=$(page_area) && [[ $(cut -d ' ' -f 3,4 <<<"$page") == "$look_width $look_height" ]]
}

# move_pointer X Y, click and take_shot (a picture of `window` in `shot`): on X11, through
# xdotool and xwd; a test whose screen is reached another way defines its own.
move_pointer() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { xdotool click 1; }
shot=$work/shot.xwd
take_shot() { xwd -id "$window" -silent >"$shot"; }

# page_area: "X Y WIDTH HEIGHT" of the app's page in a shot of `window`: the app bar's colour,
# whose box gives the page's left edge and width (the bar spans the page; anything of that colour
# in a title bar above lies within it), the top of that colour down the middle, and the last
# pixel of the page's colour down its left edge. Fails at once while the shot has no bar: its
# box is then empty and placed past the shot's right edge, and a column cropped there would be
# the whole shot as text (over a million lines, seconds of CPU per poll on a busy machine).
page_area() {
  take_shot || return 1
  local bar
  bar=$(convert "$shot" -fill black +opaque "#$look_primary" \
    -fill white -opaque "#$look_primary" -format '%@' info: 2>/dev/null)
  [[ $bar =~ ^([1-9][0-9]+)x[0-9]+\+([0-9]+)\+[0-9]+$ ]] || return 1
  local width=${BASH_REMATCH[1]} left=${BASH_REMATCH[2]} top bottom
  read -r top _ < <(colour_span "$((left + width / 2))" "#$look_primary")
  read -r _ bottom < <(colour_span "$((left + 4))" "#$look_background")
  echo "$left $top $width $((bottom - top))"
}

# colour_span X COLOUR: the first row of COLOUR down column X of the last shot, and the row
# after its last.
colour_span() {
  convert "$shot" -crop "1x100000+$1+0" +repage txt:- 2>/dev/null |
    awk -F '[,:]' -v colour="$2" '$0 ~ colour { if (first == "") first = $2; last = $2 }
      END { print first, last + 1 }'
}

word_list=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)/bip39-english.txt
# is_phrase TEXT: whether TEXT is a phrase: twelve different words of the list, joined by commas,
# nothing else.
is_phrase() {
  [[ "$1" =~ ^[a-z]{3,8}(,[a-z]{3,8}){11}$ ]] &&
    (($(tr ',' '\n' <<<"$1" | sort -u | wc -l) == 12)) &&
    ! tr ',' '\n' <<<"$1" | grep -qvxFf "$word_list"
}

# tap_copies WHAT READ...: taps the phrase row (tap_row_watching) and checks that the
# confirmation showed and that within 10 s the command READ... (which prints the clipboard's
# text) gives a phrase other than the one copied before, which it keeps as `copied`. WHAT names
# the tap in the failures.
copied=
tap_copies() {
  local what=$1
  shift
  tap_row_watching || fail "$what showed no confirmation"
  within 10 holds_new_phrase "$@" ||
    fail "after $what the clipboard holds '$clipboard', not a new phrase"
  copied=$clipboard
}
holds_new_phrase() {
  clipboard=$("$@" 2>/dev/null || true)
  is_phrase "$clipboard" && [[ "$clipboard" != "$copied" ]]
}

# size_of WINDOW EXPECTED: "WIDTHxHEIGHT" in physical pixels once two readings 0.1 s apart are
# both EXPECTED, or whatever it is after 5 seconds.
size_of() {
  local previous='' current
  for _ in $(seq 50); do
    current=$(xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [[ "$current" == "$previous" && "$current" == "$2" ]] && break
    previous=$current
    sleep 0.1
  done
  echo "$current"
}

# tap_row_watching [REFUSAL]: taps the phrase row once the last confirmation has gone; succeeds
# if the confirmation (its dark grey) showed (see tap_outcome). Needs `colour_watch`, the pixel
# watcher.
# shellcheck disable=SC2120 # REFUSAL is given only where a rival is at work
tap_row_watching() {
  local refusals
  "${colour_watch:?}" "$window" "$note_x" "$note_y" "!$look_snackbar" 2000 >/dev/null ||
    fail "a confirmation did not go"
  point_at "$row_x" "$row_y" "$row_edge_x" "$row_y" "$look_background" ||
    fail "the phrase row shows no hover"
  refusals=$(printed_count "${1:-}")
  watching "$colour_watch" "$window" "$note_x" "$note_y" "$look_snackbar" 10000
  click
  tap_outcome "${1:-}" "$refusals" "$colour_watch" "$window" "$note_x" "$note_y" \
    "$look_snackbar" 500
}

# tap_outcome REFUSAL BEFORE WATCH...: after a tap, with `watcher` watching up to 10 s for the
# confirmation (a slow machine's compositor can take seconds to answer the app), succeeds if it
# showed. Given the line REFUSAL, printed BEFORE times until the tap, it stops waiting once the
# app has printed one more, and then runs the command WATCH (a watcher for the confirmation, for
# half a second): a confirmation beside the refusal would show within it.
tap_outcome() {
  local refusal=$1 before=$2
  shift 2
  if [[ -n "$refusal" ]]; then
    within 10 tap_ended "$refusal" "$before" || true
    if kill -0 "$watcher" 2>/dev/null; then
      kill "$watcher"
      wait "$watcher" 2>/dev/null || true
      "$@" >/dev/null
      return
    fi
  fi
  wait "$watcher"
}
tap_ended() { ! kill -0 "$watcher" 2>/dev/null || (($(printed_count "$1") > $2)); }

# app_printed [LINE...]: what the app has printed but the LINEs given (whole) and the line it
# prints at start where freed memory is not wiped (the sanitizer build, another allocator or C
# library), which allocators_e2e looks at.
app_printed() {
  local line others=()
  for line; do others+=(-e "$line"); done
  tr -d '\r' <"$work/stderr" | grep -v '^Freed memory is not wiped: ' |
    if ((${#others[@]})); then grep -vxF "${others[@]}"; else cat; fi || true
}

# printed_count LINE: how many times the app has printed LINE, whole.
printed_count() { tr -d '\r' <"$work/stderr" | grep -cxF -- "$1" || true; }

# point_at X Y PROBE_X PROBE_Y PLAIN: moves the pointer to X Y and succeeds once the pixel at
# PROBE_X PROBE_Y is no longer PLAIN, the control there showing the pointer over it: a click
# then lands where the app knows the pointer is (a nested compositor can hold a move back and
# deliver the click after it where the pointer was before). Needs `colour_watch`.
point_at() {
  move_pointer "$1" "$2"
  "$colour_watch" "$window" "$3" "$4" "!$5" 5000 >/dev/null
}

# watching WATCHER ARG...: starts a pixel watcher (colour_watch or screen_watch) in the background
# as `watcher`, and returns once it has read its pixel the first time.
watching() {
  : >"$work/watching"
  "$@" >>"$work/watching" &
  watcher=$!
  within 10 watcher_started || true
}
watcher_started() { [[ -s "$work/watching" ]] || ! kill -0 "$watcher" 2>/dev/null; }

# off_controls: moves the pointer onto the page above the phrase row and returns once neither
# control shows it: the row's edge is the page's colour again and the add button's disc is plain
# in its corner (while a confirmation shows, and until it has faded out, the button stands above
# it). Needs `colour_watch`.
off_controls() {
  move_pointer "$row_x" "$((row_y / 2))"
  "$colour_watch" "$window" "$row_edge_x" "$row_y" "$look_background" 5000 >/dev/null ||
    fail "the phrase row still shows the pointer 5 s after it left"
  "$colour_watch" "$window" "$disc_x" "$disc_y" "$look_primary" 5000 >/dev/null ||
    fail "the add button is not plain in its corner 5 s after the last confirmation"
}

# press_add: clicks the add button once it is plain in its corner and shows the pointer over it.
press_add() {
  off_controls
  point_at "$add_x" "$add_y" "$disc_x" "$disc_y" "$look_primary" ||
    fail "the add button shows no hover"
  click
}

# start_front PROGRAM [ARG...]: starts a clipboard front (PROGRAM), stopped at exit: a program
# whose rival takes each clipboard write the app makes over before the app can check it, or lets
# it stand, as told (tell_front), and which ends when its input does (stop_front); a display
# server or compositor of its own in front of the real one, or a Windows program. Sets
# `front_address`, where the app is to connect, from the front's line "ready [ADDRESS]".
start_front() {
  mkfifo "$work/front.in"
  "$@" <"$work/front.in" >"$work/front.out" 2>"$work/front.err" &
  front=$!
  exec {front_commands}>"$work/front.in"
  at_exit "kill $front 2>/dev/null; wait $front 2>/dev/null"
  within 60 front_ready_or_ended
  grep -q '^ready' "$work/front.out" || {
    fail "the clipboard front did not start: $(cat "$work/front.err")"
    return 1
  }
  # shellcheck disable=SC2034 # the sourcing test connects the app there
  front_address=$(sed -n 's/^ready *//p' "$work/front.out")
}
front_ready_or_ended() { grep -q '^ready' "$work/front.out" || front_ended; }
front_ended() { ! kill -0 "$front" 2>/dev/null; }
# stop_front: ends the front's input, and returns once the front has ended (stopped after 10 s,
# should a program started since keep its input open).
stop_front() {
  exec {front_commands}>&-
  within 10 front_ended || kill "$front" 2>/dev/null || true
  wait "$front" 2>/dev/null || true
}

# tell_front contest|yield: tells the front whether its rival takes the app's writes over, and
# returns once the front says it does.
tell_front() {
  local answer=contesting before
  [[ $1 == contest ]] || answer=yielding
  before=$(front_said "$answer")
  echo "$1" >&"$front_commands"
  within 10 front_says_more "$answer" "$before" || fail "the clipboard front did not say '$answer'"
}
front_says_more() { (($(front_said "$1") > $2)); }

# front_said LINE: how many times the front has said LINE, whole (a Windows program ends its lines
# with a carriage return too).
front_said() { tr -d '\r' <"$work/front.out" | grep -cxF -- "$1" || true; }

# contested_taps REFUSAL READ...: three rounds, each of a write the front's rival takes over and
# one it lets stand, tapped with tap_row_watching. The first is refused: the line REFUSAL printed
# once, no confirmation, and the rival's text ("rival") is what READ... then prints of the
# clipboard. The second is confirmed, prints nothing, and READ... prints the new phrase.
contested_taps() {
  local refusal=$1 round before
  shift
  for round in 1 2 3; do
    press_add
    tell_front contest
    before=$(printed_count "$refusal")
    ! tap_row_watching "$refusal" || fail "round $round: a write the rival took over was confirmed"
    (($(printed_count "$refusal") == before + 1)) ||
      fail "round $round: $(($(printed_count "$refusal") - before)) refusal(s) printed for a write the rival took over"
    tell_front yield
    clipboard=$("$@" 2>/dev/null || true)
    [[ $clipboard == rival ]] ||
      fail "round $round: the clipboard holds '$clipboard' after a write the rival took over"
    press_add
    before=$(printed_count "$refusal")
    tap_copies "round $round: a write the rival let stand" "$@"
    (($(printed_count "$refusal") == before)) ||
      fail "round $round: a write the rival let stand was reported as refused"
  done
}

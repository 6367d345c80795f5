# Sourced by the tests that drive a program's real window on the current X display: a scratch
# folder, a started program that is stopped whatever happens, a count of failures, waits for a
# condition, and the window's size as the X server has it. A test that sets `where` has it named
# in the messages of the helpers.

work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
# A command that stops the test, in a function too, says which one it was.
set -E
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: \"$BASH_COMMAND\" exited with $?"' ERR

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# start PROGRAM [VAR=value...] [-- ARG...]: starts PROGRAM with those variables (and arguments),
# its errors going to $work/stderr, and sets `window` once its window is mapped; stops the test
# if no window comes within a minute.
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
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1 || true)
  if [[ -z "$window" ]]; then
    echo "FAIL: ${where:+$where: }$(basename "$program") $* showed no window within a minute"
    exit 1
  fi
}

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

# size_of WINDOW EXPECTED: "WIDTHxHEIGHT" in physical pixels, once it is EXPECTED or has
# stopped changing.
size_of() {
  local previous= current
  for _ in $(seq 50); do
    current=$(xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [[ "$current" == "$previous" && "$current" == "$2" ]] && break
    previous=$current
    sleep 0.1
  done
  echo "$current"
}

# tap_row_watching: taps the phrase row once the last confirmation has gone; succeeds if the
# confirmation (its dark grey in the window's bottom left corner) showed within 800 ms. Needs
# `colour_watch`, the pixel watcher.
tap_row_watching() {
  "$colour_watch" "$window" 20 827 '!323232' 2000 || fail "a confirmation did not go"
  "$colour_watch" "$window" 20 827 323232 800 &
  local watcher=$!
  sleep 0.05
  xdotool mousemove --window "$window" 192 437 click 1
  wait "$watcher"
}

# copies_against TAP RIVAL: 16 taps by the command TAP (which succeeds when the confirmation
# showed) while RIVAL keeps the clipboard, taking it back the moment it loses it. A write the
# rival takes back before the app has checked it is reported, one it takes back later was rightly
# confirmed: every tap ends one way or the other, never both, never neither. About half are
# reported, so that none of 16 is comes about once in 65,000 runs.
copies_against() {
  local tap=$1 rival=$2 refused=0 attempt before confirmed errors
  for attempt in $(seq 16); do
    before=$(grep -c "The clipboard did not take the text" "$work/stderr" || true)
    confirmed=yes
    "$tap" || confirmed=no
    errors=$(($(grep -c "The clipboard did not take the text" "$work/stderr" || true) - before))
    case "$confirmed $errors" in
      "no 1") refused=$((refused + 1)) ;;
      "yes 0") ;;
      *) fail "tap $attempt against $rival: confirmed $confirmed, $errors error(s) printed" ;;
    esac
  done
  ((refused > 0)) || fail "every write was confirmed while $rival kept the clipboard"
}

# Sourced by the tests that drive a program's real window on the current X display: a scratch
# folder, a started program that is stopped whatever happens, a count of failures, and the
# window's size as the X server has it.

work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
# A command that stops the test says which one it was.
trap 'echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: \"$BASH_COMMAND\" exited with $?"' ERR

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# start PROGRAM [VAR=value...]: starts PROGRAM with those variables, its errors going to
# $work/stderr, and sets `window` once its window is mapped.
start() {
  local program=$1
  shift
  env "$@" "$program" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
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

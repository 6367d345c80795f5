# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the start-up benchmarks, which define `run NAME`: one timed launch of the program
# NAME, printing the timer's line.

# time_in_turn RUNS RESULTS NAME...: one unmeasured launch of each program first, so all find
# the same warm caches; then RUNS rounds, in turn, so that the machine's drift falls on all
# alike. Each program's lines go to RESULTS/NAME. (Its locals are named so as not to hide the
# caller's variables from `run`, which bash would let them.)
time_in_turn() {
  local turn_rounds=$1 turn_results=$2 turn_round turn_name
  shift 2
  for turn_name in "$@"; do run "$turn_name" >/dev/null; done
  for turn_round in $(seq "$turn_rounds"); do
    echo "round $turn_round of $turn_rounds" >&2
    for turn_name in "$@"; do run "$turn_name" >>"$turn_results/$turn_name"; done
  done
}

median() { # FILE COLUMN
  cut -d ' ' -f "$2" "$1" | sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the start-up benchmarks, which define `run NAME`: one timed launch of the program
# NAME, printing the timer's line.

# time_in_turn RUNS RESULTS NAME...: one unmeasured launch of each program first, so all find
# the same warm caches; then RUNS rounds, in turn, so that the machine's drift falls on all
# alike. Each program's lines go to RESULTS/NAME, a line a round. (Its locals are named so as not
# to hide the caller's variables from `run`, which bash would let them.)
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
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf (m == int(m)) ? "%d\n" : "%.1f\n", m }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# round_ratios A B COLUMN [COLUMN2]: the ratio of A's figure to B's in each round (from the files
# A and B, a line a round), one a line; a figure is COLUMN, or COLUMN plus COLUMN2 where given.
round_ratios() {
  paste -d ' ' <(figures "$1" "$3" "${4:-}") <(figures "$2" "$3" "${4:-}") |
    awk '{ printf "%.4f\n", $1 / $2 }'
}
figures() { awk -v c="$2" -v d="$3" '{ print $c + (d == "" ? 0 : $d) }' "$1"; }

# spread: the median of the numbers on standard input, and their range: "M (from A to B)".
spread() {
  sort -n | awk '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.3f (from %.3f to %.3f over %d rounds)", m, v[1], v[NR], NR }'
}

# median_interval: the median of the numbers on standard input, and the 95 % confidence interval
# of that median from their order statistics, which holds whatever their distribution:
# "M (95 % interval A to B, N rounds)".
median_interval() {
  sort -n | awk '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          k = int(NR / 2 - 0.98 * sqrt(NR)); if (k < 1) k = 1
          printf "%.3f (95 %% interval %.3f to %.3f, %d rounds)", m, v[k], v[NR + 1 - k], NR }'
}

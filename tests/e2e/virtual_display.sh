#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# virtual_display.sh
# The virtual display the window tests run on keeps every client that connects: three loops of
# short-lived clients side by side, so that now and then none is connected. An X server that
# resets once its last client has gone drops a client that connects during the reset (seen as a
# window manager that exits at once, or a tool's "Can't open display"): about 1 in 100
# connections on the 2-core machine.
set -euo pipefail

if [[ "${1:-}" != --on-this-display ]]; then
  exec "$(dirname "${BASH_SOURCE[0]}")/../support/with-xvfb" "$0" --on-this-display
fi

# connect: 100 connections one after the other; prints how many were refused or dropped.
connect() {
  local dropped=0
  for _ in $(seq 100); do
    xprop -root -len 1 WM_NAME >/dev/null 2>&1 || dropped=$((dropped + 1))
  done
  echo "$dropped"
}
dropped=$( (connect & connect & connect & wait) | awk '{ sum += $1 } END { print sum }')
if ((dropped)); then
  echo "FAIL: the virtual display dropped $dropped of 300 connections"
  exit 1
fi
echo "virtual display: passed"

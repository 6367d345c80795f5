#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pe_hardening.sh PROGRAM.exe
# Checks that a Windows program built by MinGW-w64 is hardened as far as a PE program can be:
# address-space layout randomisation (with 64-bit entropy) and a non-executable stack and heap,
# as its header marks them for the loader, and the stack protector and _FORTIFY_SOURCE, whose
# failure handlers are linked in only when the code calls them. And that its header holds no time
# of linking, so that it is the same linked again (cmake/Reproducible.cmake).
set -euo pipefail

program=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

header=$(x86_64-w64-mingw32-objdump -p "$program")
for mark in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  grep -qw "$mark" <<<"$header" || fail "the header does not mark $mark"
done
# The COFF header follows the "PE\0\0" signature, at the offset the DOS header gives at 60; its
# time stamp is 4 bytes into it.
coff=$(($(od -An -tu4 -j60 -N4 "$program") + 4))
stamp=$(od -An -tu4 -j$((coff + 4)) -N4 "$program")
((stamp == 0)) || fail "the header holds a time of linking ($(date -u -d "@$stamp"))"
symbols=$(x86_64-w64-mingw32-nm "$program")
grep -qw __stack_chk_fail <<<"$symbols" || fail "no stack protector (__stack_chk_fail is not linked)"
grep -qw __chk_fail <<<"$symbols" || fail "no fortified functions (__chk_fail is not linked)"

((failures == 0)) || exit 1
echo "$(basename "$program"): hardened (ASLR, DEP, stack protector, fortified functions), no link time"

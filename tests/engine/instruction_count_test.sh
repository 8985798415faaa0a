#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The instruction counter: callgrind's count of each bench position and the qemu plugin's
# count of the same program under the emulator for this machine agree within 1%, so that the
# plugin's counts of the device's builds can stand beside callgrind's.
#   instruction_count_test.sh COUNT_SH TOOL
count=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A search that fails (here at a depth the tool refuses) is a failure of the count, with the
# tool's own reason, never a count.
for how in "" "--qemu qemu-x86_64 --sysroot /"; do
    # shellcheck disable=SC2086
    if sh "$count" --depth 9 $how "$tool" >"$work/out" 2>"$work/err"; then
        echo "FAIL: count.sh${how:+ $how} counted searches that failed:"; cat "$work/out"; exit 1
    fi
    grep -q 'count.sh: the search of .* failed (exit status 2): .*--depth' "$work/err" ||
        { echo "FAIL: count.sh${how:+ $how} said:"; cat "$work/err"; exit 1; }
done
sh "$count" --depth 3 "$tool" >"$work/callgrind" || exit 1
sh "$count" --depth 3 --qemu qemu-x86_64 --sysroot / "$tool" >"$work/qemu" || exit 1
cat "$work/callgrind"
awk 'NR == FNR { c[$1] = $3; n++; next }
     { seen++
       if (!($1 in c) || $3 <= 0 || c[$1] <= 0) { print "no count for " $1; bad = 1; next }
       d = ($3 - c[$1]) / c[$1]
       if (d < -0.01 || d > 0.01) { printf "%s: qemu %d, callgrind %d\n", $1, $3, c[$1]; bad = 1 } }
     END { if (seen != 7 || n != 7) { print "expected six positions and the bench"; bad = 1 }
           exit bad }' "$work/callgrind" "$work/qemu"

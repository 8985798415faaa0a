#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of the bench's searches, one process per position on one thread:
#   tools/engine/instructions/count.sh [--depth D] TOOL                  valgrind's callgrind
#   tools/engine/instructions/count.sh [--depth D] --qemu QEMU --sysroot DIR TOOL
# TOOL is a glimmerwick-engine; with --qemu it is a build for another processor, run under
# that user-mode emulator (qemu-aarch64, qemu-arm) with the sysroot's libraries and the
# counting plugin, qemu_count.cpp beside this script, built afresh for each run with the
# machine's c++ ($CXX). Prints each position's count and the whole bench's, in millions,
# and the exact counts after them: one `glimmerwick-engine search --depth D --threads 1`
# process each (7 by default), start and exit included. The positions come from the bench's
# own table, tools/engine/common/bench_positions.h. They run side by side, one per core.
# Exit status 2 for bad arguments or a missing counter; 1 when a search fails (its reason
# is shown) or gives no count.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
depth=7
qemu=
sysroot=
while [ $# -gt 1 ]; do
    case "$1" in
        --depth) depth=$2; shift 2 ;;
        --qemu) qemu=$2; shift 2 ;;
        --sysroot) sysroot=$2; shift 2 ;;
        *) break ;;
    esac
done
usage="usage: count.sh [--depth D] [--qemu QEMU --sysroot DIR] TOOL"
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
tool=$1
[ -x "$tool" ] || { echo "count.sh: $tool is not a program" >&2; exit 2; }
if [ -n "$qemu" ]; then
    [ -d "$sysroot" ] || { echo "count.sh: --qemu needs --sysroot DIR" >&2; exit 2; }
    command -v "$qemu" >/dev/null || { echo "count.sh: no $qemu" >&2; exit 2; }
else
    command -v valgrind >/dev/null || { echo "count.sh: no valgrind (apt-get install valgrind)" >&2; exit 2; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
plugin=$work/qemu_count.so
if [ -n "$qemu" ]; then
    ${CXX:-c++} -std=c++20 -O2 -Wall -Wextra -shared -fPIC -o "$plugin" "$here/qemu_count.cpp"
fi

# name and FEN of each position, one a line: {"corner-w", "b1rn... w"},
sed -n 's/^ *{"\([^"]*\)", "\([^ "]*\) \([wb]\)"},$/\1 \2 \3/p' \
    "$here/../common/bench_positions.h" >"$work/positions"
[ -s "$work/positions" ] || { echo "count.sh: no positions found in bench_positions.h" >&2; exit 1; }

# Writes $work/name.count, and $work/name.status with the search's exit status: a count of a
# search that failed counts nothing worth having.
count_one() {  # name fen side
    status=0
    if [ -n "$qemu" ]; then
        QEMU_LD_PREFIX=$sysroot "$qemu" -plugin "$plugin,out=$work/$1.count" \
            "$tool" search --fen "$2" --side "$3" --depth "$depth" --threads 1 \
            >"$work/$1.out" 2>"$work/$1.err" || status=$?
    else
        valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "$tool" search --fen "$2" --side "$3" --depth "$depth" --threads 1 \
            >"$work/$1.out" 2>"$work/$1.err" || status=$?
        sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/instructions \1/p' "$work/$1.err" \
            >"$work/$1.count"
    fi
    echo "$status" >"$work/$1.status"
}
jobs=$(nproc)
n=0
while read -r name fen side; do
    count_one "$name" "$fen" "$side" &
    n=$((n + 1))
    if [ "$n" -ge "$jobs" ]; then
        wait
        n=0
    fi
done <"$work/positions"
wait

total=0
while read -r name fen side; do
    status=$(cat "$work/$name.status" 2>/dev/null || echo none)
    if [ "$status" != 0 ]; then
        why=$(grep -v '^==[0-9]*==' "$work/$name.err" 2>/dev/null | head -n 1 || true)
        echo "count.sh: the search of $name failed (exit status $status)${why:+: $why}" >&2
        exit 1
    fi
    c=$(sed -n 's/^instructions //p' "$work/$name.count" 2>/dev/null || true)
    [ -n "$c" ] || { echo "count.sh: $name gave no count" >&2; exit 1; }
    total=$((total + c))
    printf '%-10s %8d M %14d\n' "$name" $(((c + 500000) / 1000000)) "$c"
done <"$work/positions"
printf '%-10s %8d M %14d\n' bench $(((total + 500000) / 1000000)) "$total"

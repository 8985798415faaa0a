#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The analysis tool: answers on good input, one clear line and status 2 on bad input.
tool="$1"
fails=0
check_fault() {
    err=$("$tool" "$@" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | wc -l)
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ -z "$err" ]; then
        echo "FAIL: $* -> status $status, stderr: $err"
        fails=$((fails + 1))
    fi
}
check_output() {
    expected="$1"
    shift
    out=$("$tool" "$@" 2>&1)
    if [ "$out" != "$expected" ]; then
        echo "FAIL: $* -> '$out', expected '$expected'"
        fails=$((fails + 1))
    fi
}

check_fault
check_fault frobnicate
check_fault moves --bogus
check_fault moves --fen
check_fault moves --fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP'
check_fault moves --fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8'
check_fault moves --fen 'rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR'
check_fault moves --fen 'rnbqkbnr/ppp4pp/8/8/8/8/PPPPPPPP/RNBQKBNR'
check_fault moves --fen 'rnbqkbnx/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR'
check_fault moves --fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x'
check_fault moves --fen 'QQQQQQQQ/QQQQQQQQ/QQ6/8/8/8/8/8'
check_fault moves --side x
check_fault perft
check_fault perft --depth 8
check_fault perft --depth -1
check_fault perft --depth 2x
check_fault search --depth 99999999999999999999
check_fault search --threads 0 --depth 1
check_fault moves extra
# Input with control bytes, a line break or bytes that are not UTF-8 is quoted with
# escapes: the fault is still exactly one line.
nl=$(printf '\n_')
nl=${nl%_}
check_fault moves --fen "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR$nl"
check_fault moves --fen "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w$nl"
check_fault "$(printf 'mo\033[2J\rves\377')"
check_fault moves "$(printf 'a\nb')"
check_fault moves "--$(printf '\001\nx')"
check_output 'glimmerwick-engine: unknown command: "mo\x1b[2J\x0dves\xff"' "$(printf 'mo\033[2J\rves\377')"
check_output 'glimmerwick-engine: bad position: unexpected character "\n" in the position' \
    moves --fen "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR$nl"
check_output 'glimmerwick-engine: unexpected argument: "é\"\\"' moves 'é"\'

check_output 400 perft --depth 2
check_output "803 703" eval
check_output "703 803" eval --side b
check_output "703 803" eval --fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1'
check_output "1
Ra8*e8++" check --fen 'r3K3/8/8/8/8/8/8/7k' --side w
check_output "0" check
"$tool" --help | grep -q '^usage: glimmerwick-engine' || { echo "FAIL: --help"; fails=$((fails + 1)); }
"$tool" --version | grep -qx 'glimmerwick-engine [0-9][0-9.]*' || { echo "FAIL: --version"; fails=$((fails + 1)); }

if [ "$fails" -ne 0 ]; then
    echo "$fails failed"
    exit 1
fi
echo "analysis tool input checks passed"

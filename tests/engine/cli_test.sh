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
# Like check_fault, and the line says what is wrong.
check_fault_says() {
    says="$1"
    shift
    err=$("$tool" "$@" 2>&1 >/dev/null)
    status=$?
    case "$err" in
        *"$says"*) ;;
        *) echo "FAIL: $* -> '$err' does not say '$says'"; fails=$((fails + 1)) ;;
    esac
    check_fault "$@"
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

# Replaying PGN: a game as the game writes it, then faults in files of every kind.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
tags='[Event "Casual game"]
[Site "?"]
[Date "2024.05.06"]
[Round "-"]
[White "Human"]
[Black "Glimmerwick (difficulty 2)"]
[Result "1-0"]
[Variant "Glimmerwick"]
'
printf '%s\n1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0\n\n' "$tags" >"$dir/game.pgn"
check_output "1. e4 rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR
1... h5 rnbqkbnr/ppppppp1/8/7p/4P3/8/PPPP1PPP/RNBQKBNR
2. Qf3+ rnbqkbnr/ppppppp1/8/7p/4P3/5Q2/PPPP1PPP/RNB1KBNR
2... f6 rnbqkbnr/ppppp1p1/5p2/7p/4P3/5Q2/PPPP1PPP/RNB1KBNR
3. Qf5+ rnbqkbnr/ppppp1p1/5p2/5Q1p/4P3/8/PPPP1PPP/RNB1KBNR
3... e6 rnbqkbnr/pppp2p1/4pp2/5Q1p/4P3/8/PPPP1PPP/RNB1KBNR
4. Qg6+ rnbqkbnr/pppp2p1/4ppQ1/7p/4P3/8/PPPP1PPP/RNB1KBNR
4... Ke7 rnbq1bnr/ppppk1p1/4ppQ1/7p/4P3/8/PPPP1PPP/RNB1KBNR
5. Qxf6# rnbq1bnr/pppp4/8/7p/4P3/8/PPPP1PPP/RNB1KBNR" replay --pgn "$dir/game.pgn" --game 1
# Two games, the second from a shuffled start with comments, a variation and marks.
cp "$dir/game.pgn" "$dir/two.pgn"
printf '[Variant "Glimmerwick"]\n[SetUp "1"]\n[FEN "nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN b - - 0 7"]\n\n7... e5 {a comment} (7... d5 8. d4) 8. e4!? ; the rest of the line\n$1 * \n' >>"$dir/two.pgn"
out=$("$tool" replay --pgn "$dir/two.pgn" | grep -v '^[1-4]\.')
expected="game 1
5. Qxf6# rnbq1bnr/pppp4/8/7p/4P3/8/PPPP1PPP/RNB1KBNR
game 2
7... e5 nrbkqbrn/pppp1ppp/8/4p3/8/8/PPPPPPPP/NRBKQBRN
8. e4 nrbkqbrn/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/NRBKQBRN"
[ "$out" = "$expected" ] || { echo "FAIL: two games -> '$out'"; fails=$((fails + 1)); }

bad() {  # bad NAME CONTENT (printf format)
    # shellcheck disable=SC2059
    printf "$2" >"$dir/$1.pgn"
}
bad unknown_tag '[Event "x"]\n[Mood "fine"]\n\n1. e4 *\n'
check_fault_says 'game 1: unknown tag [Mood]' replay --pgn "$dir/unknown_tag.pgn"
printf '%s\n1. e4 e5 2. Ke3 1-0\n' "$tags" >"$dir/illegal.pgn"
check_fault_says 'game 1, move 2. Ke3: is not a move this variant allows here' replay --pgn "$dir/illegal.pgn"
printf '%s\n1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# Kd6 1-0\n' "$tags" >"$dir/over.pgn"
check_fault_says 'game 1, move 5... Kd6: the game is over, a king is gone' replay --pgn "$dir/over.pgn"
bad ambiguous '[SetUp "1"]\n[FEN "4k3/8/8/8/8/8/8/1N1K1N2 w - - 0 1"]\n\n1. Nd2 *\n'
check_fault_says 'game 1, move 1. Nd2: could be more than one move' replay --pgn "$dir/ambiguous.pgn"
bad capture_mark '1. exd4 *\n'
check_fault_says 'move 1. exd4: is not a move' replay --pgn "$dir/capture_mark.pgn"
bad wrong_x '1. Nxf3 *\n'
check_fault_says 'move 1. Nxf3: has an x or =Q that does not fit' replay --pgn "$dir/wrong_x.pgn"
bad unreadable '1. e4 e5 2. Zz9 *\n'
check_fault_says 'move 2. Zz9: cannot be read as a move' replay --pgn "$dir/unreadable.pgn"
bad number '1. e4 e5 3. d4 *\n'
check_fault_says 'line 1: move number 3 out of turn, the next is 2' replay --pgn "$dir/number.pgn"
bad truncated_moves '[Event "x"]\n\n1. e4 e5 2. Nf3'
check_fault_says 'game 1: cut off before its result' replay --pgn "$dir/truncated_moves.pgn"
bad truncated_tag '[Event "Casual ga'
check_fault_says 'line 1: a text that never ends' replay --pgn "$dir/truncated_tag.pgn"
bad truncated_comment '1. e4 {a long\ncomment'
check_fault_says 'line 1: a comment that never ends' replay --pgn "$dir/truncated_comment.pgn"
printf '%s\n1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0\n' "$tags" | head -c 200 >"$dir/cut.pgn"
check_fault "replay" --pgn "$dir/cut.pgn"
printf '\211PNG\r\n\032\n\000\000\000\rIHDR' >"$dir/binary.pgn"
check_fault_says 'line 2: byte 0x1a, not text: is this a PGN file?' replay --pgn "$dir/binary.pgn"
printf '1. e4 e5\000 *\n' >"$dir/nul.pgn"
check_fault_says 'byte 0x00' replay --pgn "$dir/nul.pgn"
bad latin '1. e4 \351 *\n'
check_fault_says 'line 1: unexpected byte 0xe9' replay --pgn "$dir/latin.pgn"
bad variant '[Variant "Standard"]\n\n1. e4 *\n'
check_fault_says 'game 1: a game of the variant "Standard", not of Glimmerwick' replay --pgn "$dir/variant.pgn"
bad result '[Result "0-1"]\n\n1. e4 1-0\n'
check_fault_says 'game 1: ends in 1-0 but its Result tag says 0-1' replay --pgn "$dir/result.pgn"
bad fen_without_setup '[FEN "8/8/8/8/8/8/8/K6k w - - 0 1"]\n\n*\n'
check_fault_says 'needs [SetUp "1"]' replay --pgn "$dir/fen_without_setup.pgn"
bad bad_fen '[SetUp "1"]\n[FEN "8/8/8/8/8/8/8/K6"]\n\n*\n'
check_fault_says 'game 1: bad FEN' replay --pgn "$dir/bad_fen.pgn"
bad twice '[Event "a"]\n[Event "b"]\n\n*\n'
check_fault_says 'twice' replay --pgn "$dir/twice.pgn"
bad stray '1. e4 ] *\n'
check_fault_says 'line 1: unexpected "]"' replay --pgn "$dir/stray.pgn"
bad empty ''
check_fault_says 'no game in it' replay --pgn "$dir/empty.pgn"
check_fault_says 'there is no game 2, only 1' replay --pgn "$dir/game.pgn" --game 2
check_fault_says 'cannot read' replay --pgn "$dir/missing.pgn"
check_fault_says 'replay needs --pgn FILE' replay
check_fault replay --pgn "$dir/game.pgn" --game 0
check_fault replay --pgn "$dir/game.pgn" --game x
check_fault replay --pgn

# Files that are not regular files are refused at once: nothing is read from a device that
# never ends, a FIFO that may never answer, or a folder.
mkfifo "$dir/fifo.pgn"
for f in /dev/zero /dev/urandom "$dir" "$dir/fifo.pgn"; do
    check_fault_says 'not a regular file' replay --pgn "$f"
done
# No game is longer than its record: 511 moves of both sides, the last a draw.
knights() {  # knights() PLIES RESULT: the knights go out and back
    i=0
    while [ "$i" -lt "$1" ]; do
        [ $((i % 2)) -eq 0 ] && printf '%d. ' $((i / 2 + 1))
        case $((i % 4)) in 0) printf 'Nf3 ' ;; 1) printf 'Nf6 ' ;; 2) printf 'Ng1 ' ;; 3) printf 'Ng8 ' ;; esac
        i=$((i + 1))
    done
    printf '%s\n' "$2"
}
knights 511 1/2-1/2 >"$dir/full.pgn"
"$tool" replay --pgn "$dir/full.pgn" --game 1 | tail -1 | grep -q '^256\. Ng1 ' ||
    { echo "FAIL: a game of 511 moves"; fails=$((fails + 1)); }
knights 512 '*' >"$dir/too_long.pgn"
check_fault_says 'game 1, move 256... Ng8: the game is over, its record holds 511 moves' \
    replay --pgn "$dir/too_long.pgn"
bad huge_number '1. e4 e5 1000000. d4 *\n'
check_fault_says 'line 1: move number 1000000 out of turn, the next is 2' replay --pgn "$dir/huge_number.pgn"
bad long_token "1. $(head -c 2000 /dev/zero | tr '\0' N) *\n"
check_fault_says 'line 1: a token longer than 1000 characters' replay --pgn "$dir/long_token.pgn"
# The result is the one the moves reach, whatever the Result tag and the last token agree on.
for r in 1-0 1/2-1/2 '*'; do
    bad no_white_king "[Result \"$r\"]\n[SetUp \"1\"]\n[FEN \"k7/8/8/8/8/8/8/8 w - - 0 1\"]\n\n$r\n"
    check_fault_says "game 1: ends in $r but its moves end it in 0-1" replay --pgn "$dir/no_white_king.pgn"
done
bad going_on '[Result "1-0"]\n\n1. e4 1-0\n'
check_fault_says 'game 1: ends in 1-0 but its moves leave it going on (*)' replay --pgn "$dir/going_on.pgn"
# A side has at most one king.
check_fault_says 'more than one white king' moves --fen 'KKKKKKKK/KKKKKKKK/8/8/8/8/8/k7'
check_fault_says 'more than one black king' moves --fen 'K6k/7k/8/8/8/8/8/8'
bad kings '[SetUp "1"]\n[FEN "kk6/8/8/8/8/8/8/K7 w - - 0 1"]\n\n*\n'
check_fault_says 'game 1: bad FEN: more than one black king' replay --pgn "$dir/kings.pgn"

# Without --threads, one thread per core the tool may run on: pinned to two cores, two.
if command -v taskset >/dev/null && taskset -c 0,1 true 2>/dev/null; then
    out=$(taskset -c 0,1 "$tool" bench --depth 1 | grep '^time')
    case "$out" in
        *" on 2 threads") ;;
        *) echo "FAIL: bench pinned to cores 0 and 1 -> '$out'"; fails=$((fails + 1)) ;;
    esac
fi

if [ "$fails" -ne 0 ]; then
    echo "$fails failed"
    exit 1
fi
echo "analysis tool input checks passed"

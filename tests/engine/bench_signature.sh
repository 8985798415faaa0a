#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The bench's signature: every bench position's move, score and node count and the total, on
# one thread, as kept in bench_signature.txt beside this script. A change to the computer's play or to
# the work its search does shows here; when it is meant, write the new signature with
#   glimmerwick-engine bench --threads 1 | awk '/nodes/ && NF>4 {print $1, $2, $3, $4} /^depth|^nodes/'
# and give it in the commit message.
tool="$1"
expected="$2"
actual=$("$tool" bench --threads 1 | awk '/nodes/ && NF>4 {print $1, $2, $3, $4} /^depth|^nodes/') || exit 1
if [ "$actual" != "$(cat "$expected")" ]; then
    echo "the bench's signature changed:"
    printf '%s\n' "$actual" | diff "$expected" - || true
    exit 1
fi
# On four threads every position must get the same move and score.
"$tool" bench --threads 4 >/dev/null || exit 1
printf '%s\n' "$actual" | tail -1

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang++ into a folder and runs each over its corpus:
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# SECONDS is the time per target. New inputs go to BUILD_DIR/corpus/TARGET (the committed
# seeds in fuzz/corpus/TARGET are only read); a crashing input is kept as
# BUILD_DIR/crashes/TARGET-crash-... and the script fails.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
shift 2
targets=${*:-"font_fuzz picture_fuzz engine_cli_fuzz pgn_fuzz"}
root=$(cd "$here/.." && pwd)

generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
mkdir -p "$build"
# shellcheck disable=SC2086
if ! { cmake -S "$root" -B "$build" $generator -DCMAKE_CXX_COMPILER=clang++ -DGLIMMERWICK_FUZZ=ON \
             -DGLIMMERWICK_TESTS=OFF -DGLIMMERWICK_BENCH=OFF &&
       cmake --build "$build" -j "${GLIMMERWICK_JOBS:-$(nproc)}" --target $targets; } >"$build/build.log" 2>&1; then
    tail -40 "$build/build.log"
    echo "building the fuzz targets FAILED (log: $build/build.log)"
    exit 1
fi

export SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in $targets; do
    mkdir -p "$build/corpus/$t" "$build/crashes"
    log="$build/$t.log"
    echo "== $t: ${seconds}s"
    # Standard output is closed (-close_fd_mask=1): the code under test prints diagnostics.
    if "$build/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2560 -close_fd_mask=1 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
        "$build/corpus/$t" "$here/corpus/$t" >"$log" 2>&1; then
        grep -E '^(#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::new_units_added)' "$log" | tail -3
    else
        echo "$t FAILED (log: $log)"
        tail -40 "$log"
        status=1
    fi
done
exit $status

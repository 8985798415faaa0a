#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building and playing need, builds the game alone (in build-play, without the
# tests and benchmarks) and starts it in a window that suits the screen.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh play
cmake -S . -B build-play -G Ninja -DGLIMMERWICK_TESTS=OFF -DGLIMMERWICK_BENCH=OFF >/dev/null
cmake --build build-play --target glimmerwick
# The largest window that fits the screen, unless a scale is asked for.
scale="--scale=auto"
for a in "$@"; do
    case "$a" in --scale | --scale=*) scale="" ;; esac
done
exec ./build-play/glimmerwick --windowed ${scale:+"$scale"} "$@"

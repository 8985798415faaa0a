#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and starts the game in a window that suits the screen.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh build
# The largest window that fits the screen, unless a scale is asked for.
scale="--scale=auto"
for a in "$@"; do
    case "$a" in --scale | --scale=*) scale="" ;; esac
done
exec ./build/glimmerwick --windowed ${scale:+"$scale"} "$@"

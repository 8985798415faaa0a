#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and starts the game in a window.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh build
exec ./build/glimmerwick --windowed "$@"

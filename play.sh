#!/bin/sh
# Sets up what is missing, builds, and starts the game in a window.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh build
if [ -x build/glimmerwick ]; then
    exec ./build/glimmerwick --windowed "$@"
fi
# The game window is not built yet: show the analysis tool on the start position.
./build/tools/glimmerwick-engine moves
exec ./build/tools/glimmerwick-engine search --depth 3

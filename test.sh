#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: the normal build and the
# sanitizer build (AddressSanitizer with its leak check, and UndefinedBehaviorSanitizer).
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)

./scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")

./scripts/build.sh build-asan -DGLIMMERWICK_SANITIZE=ON -DGLIMMERWICK_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

# The engine alone, as on a machine without SDL: pkg-config finds nothing here, so the build
# fails if anything still looks for SDL.
PKG_CONFIG_LIBDIR=/nonexistent ./scripts/build.sh build-engine -DGLIMMERWICK_GAME=OFF
(cd build-engine && ctest --output-on-failure -j "$jobs")

# The device's builds, arm64 and armhf: cross-built, every suite under qemu, the game under
# qemu and Xvfb against the native game, and the packages.
./scripts/cross.sh arm64
./scripts/cross.sh armhf

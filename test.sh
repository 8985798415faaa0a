#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: the normal build and the
# sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer).
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)

./scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")

./scripts/build.sh build-asan -DGLIMMERWICK_SANITIZE=ON -DGLIMMERWICK_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

# The device's build: arm64 cross-built, every suite under qemu, the game under qemu and
# Xvfb against the native game, and the package (armhf: ./scripts/cross.sh armhf).
./scripts/cross.sh arm64

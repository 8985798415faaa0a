#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: the normal build, the
# sanitizer build (AddressSanitizer with its leak check, and UndefinedBehaviorSanitizer), the
# thread-checking build (ThreadSanitizer), the browser's build in a real browser, the engine
# alone, and the device's builds.
set -eu
cd "$(dirname "$0")"
./scripts/setup.sh test
jobs=$(nproc)

./scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs" -LE web)

# The game in the browser: the web build, and its page in a headless Chromium against the
# native game; the scenarios that time the page run alone (tests/web/CMakeLists.txt).
./scripts/web.sh build-web
./scripts/build.sh build -DGLIMMERWICK_WEB_DIR="$(pwd)/build-web"
(cd build && ctest --output-on-failure -j "$jobs" -L web)

./scripts/build.sh build-asan -DGLIMMERWICK_SANITIZE=ON -DGLIMMERWICK_BENCH=OFF
# The soak and the monkey run shorter here: the normal build runs them whole.
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    GLIMMERWICK_STRESS_SECONDS=30 GLIMMERWICK_MONKEY_SECONDS=20 \
    ctest --output-on-failure -j "$jobs")

# The thread checker, with clang: g++'s crashes loading the multi-versioned evaluation. Any
# report fails its test. Its runs go without address randomisation where the checker cannot
# map its memory beside the kernel's layout. The threads' suites, the game's and the
# end-to-end ones; the longest end-to-end runs shorter, as the checker is slow. The
# scenarios of the board's marks, the pad's faults and the kept files' faults start no thread
# that the other scenarios do not (the thinking frames, the nested games, the search's
# workers), so they are left to the other builds.
CC=clang CXX=clang++ ./scripts/build.sh build-tsan -DGLIMMERWICK_TSAN=ON -DGLIMMERWICK_BENCH=OFF
tsan_supp="$(pwd)/tests/sanitizers/tsan.supp"
tsan_run=""
build-tsan/glimmerwick --version >/dev/null 2>&1 || tsan_run="setarch $(uname -m) -R"
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$tsan_supp" \
    GLIMMERWICK_STRESS_SECONDS=20 GLIMMERWICK_MONKEY_SECONDS=20 GLIMMERWICK_NESTING=200 \
    $tsan_run ctest --output-on-failure -j "$jobs" -LE '^(fuzz|package|artwork|licence|layers|names|setup|format)$' \
    -E '^e2e[.](assist_|flip_|moves_page_|aids_scaled|pad_(held|stuck|vanished|kept)|finished_game_survives_kills|stale_game_cleared|two_games_at_once|load_beside_kept|random_type_kept|full_screen_not_kept|unusable_files|double_press)')

# The engine alone, as on a machine without SDL: pkg-config finds nothing here, so the build
# fails if anything still looks for SDL.
PKG_CONFIG_LIBDIR=/nonexistent ./scripts/build.sh build-engine -DGLIMMERWICK_GAME=OFF
(cd build-engine && ctest --output-on-failure -j "$jobs")

# The device's builds, arm64 and armhf: cross-built, every suite under qemu, the game under
# qemu and Xvfb against the native game, and the packages.
./scripts/cross.sh arm64
./scripts/cross.sh armhf

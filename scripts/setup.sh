#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one purpose needs, and any others named after it, when
# any is missing: setup.sh [PURPOSE] [PACKAGE...]
#   play      building and playing the game
#   package   building the Debian package (packaging/build-deb.sh)
#   test      everything the suite needs (the default)
#   cross     the suite and the device's builds under emulation (scripts/cross.sh)
#   web       the browser build and its tests
# While another program holds the package manager's lock (a desktop's background updater,
# say), it says so and waits for it, up to GLIMMERWICK_LOCK_WAIT seconds (600).
set -eu
play="cmake g++ ninja-build pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev"
package="$play dpkg-dev file python3 python3-pil"
test="$package libgtest-dev libbenchmark-dev libx11-dev fonts-dejavu-core xfonts-base xvfb xauth
x11-utils xdotool x11-apps imagemagick man-db desktop-file-utils clang clang-format libclang-rt-14-dev lintian
appstream mandoc python3-debian librsvg2-bin strace"
cross="$test qemu-user"
web="cmake ninja-build python3 python3-pil emscripten nodejs chromium chromium-driver python3-selenium"
case "${1:-}" in
    play) packages=$play ;;
    package) packages=$package ;;
    test) packages=$test ;;
    cross) packages=$cross ;;
    web) packages=$web ;;
    *) packages=$test; set -- test "$@" ;;
esac
shift
packages="$packages $*"

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
wait_limit=${GLIMMERWICK_LOCK_WAIT:-600}
case "$wait_limit" in
    "" | *[!0-9]*) echo "GLIMMERWICK_LOCK_WAIT must be a number of seconds" >&2; exit 2 ;;
esac
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get, tried again each second while another program holds one of its locks (apt's own
# lock timeout covers only dpkg's lock, not the package lists' that an update takes).
apt_get() {
    waited=0
    # shellcheck disable=SC2086
    while ! $sudo apt-get -qq -o DPkg::Lock::Timeout=0 "$@" 2>"$errors"; do
        # Every lock apt takes is a file named lock or lock-frontend, in every language.
        if ! grep -q '/lock' "$errors"; then
            cat "$errors" >&2
            return 100
        fi
        if [ "$waited" -ge "$wait_limit" ]; then
            echo "Gave up waiting for the package manager after $waited seconds: $(sed -n '1s/^E: //p' "$errors")" >&2
            return 100
        fi
        if [ "$waited" -eq 0 ]; then
            echo "Waiting up to $wait_limit seconds for another program to let go of the package manager:"
            sed -n '1s/^E: //p' "$errors"
        fi
        sleep 1
        waited=$((waited + 1))
    done
    cat "$errors" >&2
}
apt_get update
# shellcheck disable=SC2086
apt_get install -y --no-install-recommends $missing

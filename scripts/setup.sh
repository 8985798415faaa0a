#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing need, and any others named
# on the command line, when any is missing: setup.sh [PACKAGE...]
set -eu
packages="cmake g++ ninja-build pkg-config libsdl1.2-dev libsdl-image1.2-dev libgtest-dev
libbenchmark-dev libx11-dev python3 python3-pil fonts-dejavu-core xfonts-base xvfb xauth x11-utils xdotool
x11-apps imagemagick dpkg-dev man-db desktop-file-utils clang libclang-rt-14-dev
lintian appstream mandoc python3-debian librsvg2-bin strace $*"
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
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing

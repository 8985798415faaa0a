#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in DIR: the games layout (the programs in /usr/games, the
# pictures in /usr/share/games/glimmerwick), compiled and linked with Debian's hardening
# flags (fortify, stack protector, relro, now), then packed by CPack.
# usage: build-deb.sh DIR [cmake options...]
set -eu
dir="$1"
shift
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
cd "$(dirname "$0")/.."
# From the source folder, so that dpkg-buildflags maps it to "." in the debugging data.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all${DEB_BUILD_MAINT_OPTIONS:+ $DEB_BUILD_MAINT_OPTIONS}"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
./scripts/build.sh "$dir" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_INSTALL_DATADIR=share/games -DGLIMMERWICK_TESTS=OFF -DGLIMMERWICK_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
(cd "$dir" && cpack -G DEB)

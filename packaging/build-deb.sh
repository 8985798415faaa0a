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
# The same commit gives the same bytes wherever and whenever it is built: every date in the
# package is the Debian changelog's (as Debian's own tools take it), and neither the source
# folder nor the build folder is kept in the programs (dpkg-buildflags maps the folder it
# runs in, the source folder, to "."; the build folder is mapped too, and the programs get
# no source-tree lookup).
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog.Debian -STimestamp)
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS="hardening=+all${DEB_BUILD_MAINT_OPTIONS:+ $DEB_BUILD_MAINT_OPTIONS}"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$dir=build"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
./scripts/build.sh "$dir" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_INSTALL_DATADIR=share/games -DGLIMMERWICK_TESTS=OFF -DGLIMMERWICK_BENCH=OFF \
    -DGLIMMERWICK_SOURCE_DATA=OFF \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
(cd "$dir" && cpack -G DEB)

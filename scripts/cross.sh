#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game for an ARM device, built, tested under emulation and packaged:
#   scripts/cross.sh armhf|arm64
# Installs the cross compiler and qemu when missing; unpacks Debian's packages of that
# architecture into build-ARCH/sysroot, once (the machine's own packages stay as they are);
# builds build-ARCH; runs the tests that need no X server under qemu, then the game itself
# under qemu and Xvfb against the native game; writes build-ARCH/glimmerwick_VERSION_ARCH.deb
# (the package the suite built and checked).
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
    armhf) triplet=arm-linux-gnueabihf qemu=qemu-arm ;;
    arm64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 ;;
    *) echo "usage: scripts/cross.sh armhf|arm64" >&2; exit 2 ;;
esac
arch=$1
jobs=$(nproc)
build=$PWD/build-$arch
sysroot=$build/sysroot

./scripts/setup.sh cross "g++-$triplet"

# What the build links against, with everything it depends on, as Debian's packages of the
# device's architecture. They are unpacked, never installed: libsdl1.2-dev of two
# architectures cannot be installed side by side. apt works in a folder of its own, with the
# machine's sources and keys but an empty list of installed packages, so that it fetches the
# whole closure.
packages="libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libx11-dev libgtest-dev libbenchmark-dev libstdc++6"
make_sysroot() {
    apt=$build/apt
    rm -rf "$sysroot" "$apt"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$sysroot/DEBIAN"
    : >"$apt/status"
    set -- -qq -o "APT::Architecture=$arch" -o "APT::Architectures::=$arch" \
        -o "Dir::State=$apt" -o "Dir::State::status=$apt/status" -o "Dir::Cache=$apt" \
        -o Debug::NoLocking=true
    apt-get "$@" update
    # shellcheck disable=SC2086
    apt-get "$@" install --download-only --no-install-recommends -y $packages
    # The libraries' symbols and shlibs files go to the sysroot's DEBIAN folder, which makes
    # the sysroot look like a package being built to dpkg-shlibdeps: that is where it then
    # looks up the package and version each library the programs need comes from.
    for deb in "$apt"/archives/*.deb; do
        dpkg-deb -x "$deb" "$sysroot"
        rm -rf "$apt/control"
        dpkg-deb -e "$deb" "$apt/control"
        for f in symbols shlibs; do
            [ -f "$apt/control/$f" ] && cat "$apt/control/$f" >>"$sysroot/DEBIAN/$f"
        done
    done
    # Links that point to absolute paths would point into the machine's own root.
    find "$sysroot" -type l -lname '/*' | while read -r link; do
        ln -sfnr "$sysroot$(readlink "$link")" "$link"
    done
    rm -rf "$apt"
    printf '%s\n' "$packages" >"$sysroot/.packages"
}
if [ "$(cat "$sysroot/.packages" 2>/dev/null)" = "$packages" ]; then
    echo "Reusing $sysroot"
else
    echo "Making $sysroot"
    make_sysroot
fi

# The native game, whose screens the emulated game's must match.
cmake -S . -B "$build/native" -G Ninja -DGLIMMERWICK_TESTS=OFF -DGLIMMERWICK_BENCH=OFF >/dev/null
cmake --build "$build/native" -j "$jobs" --target glimmerwick

cross="--no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/debian-cross.cmake -DGLIMMERWICK_ARCH=$arch -DGLIMMERWICK_SYSROOT=$sysroot"
# shellcheck disable=SC2086
./scripts/build.sh "$build" $cross -DGLIMMERWICK_NATIVE_GAME="$build/native/glimmerwick"
# Every suite under the emulator (package.build makes the package with the README's recipe
# for the device), then the game under Xvfb alone, so that nothing slows it.
(cd "$build" && ctest --output-on-failure -j "$jobs" -LE e2e && ctest --output-on-failure -L e2e)

rm -f "$build"/glimmerwick_*.deb
cp "$build"/tests/package/deb/glimmerwick_*_"$arch".deb "$build"/
deb=$(echo "$build"/glimmerwick_*_"$arch".deb)
fail() {
    echo "$deb: $*" >&2
    exit 1
}
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "not for $arch"
for lib in libc6 libstdc++6 libsdl1.2debian libsdl-image1.2 libsdl-mixer1.2; do
    dpkg-deb --field "$deb" Depends | grep -q "$lib (>=" || fail "no versioned dependency on $lib"
done
unpacked=$build/unpacked
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
[ "$(cmake/emulate.sh "$qemu" "$sysroot" "$unpacked/usr/games/glimmerwick-engine" perft --depth 2)" = 400 ] ||
    fail "its glimmerwick-engine does not count perft 2 under the emulator"
rm -rf "$unpacked"
echo "Made $deb"

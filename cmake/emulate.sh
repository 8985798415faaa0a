#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program built for another processor under qemu's user-mode emulation, with the
# libraries of a sysroot:   emulate.sh QEMU SYSROOT PROGRAM [ARG...]
# The program is told that this script is its own path (argv[0]). A program that starts
# itself again through argv[0], as GoogleTest's death tests do, so comes back here and runs
# under the emulator again, where the kernel would refuse the foreign binary.
set -eu
if [ -n "${GLIMMERWICK_EMULATED:-}" ]; then
    program=$GLIMMERWICK_EMULATED  # started again by an emulated program
else
    if [ $# -lt 3 ]; then
        echo "usage: emulate.sh QEMU SYSROOT PROGRAM [ARG...]" >&2
        exit 2
    fi
    GLIMMERWICK_QEMU=$1
    QEMU_LD_PREFIX=$2
    program=$3
    shift 3
    export GLIMMERWICK_QEMU QEMU_LD_PREFIX
fi
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
exec "$GLIMMERWICK_QEMU" -0 "$self" -E "GLIMMERWICK_EMULATED=$program" "$program" "$@"

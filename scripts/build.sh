#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build folder: build.sh DIR [cmake options...]
set -eu
dir="$1"
shift
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"

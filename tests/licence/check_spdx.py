#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file (C++, Python, shell, CMake) does not name its licence in its
first lines: SPDX-License-Identifier: GPL-3.0-or-later.

    check_spdx.py ROOT
"""
import os
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
SUFFIXES = (".cpp", ".h", ".py", ".sh", ".cmake", "CMakeLists.txt")
SKIP = {".git", "gfx", "docs", "corpus"}


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIP and not d.startswith("build")]
        for f in files:
            path = os.path.join(folder, f)
            if f.endswith(SUFFIXES) or os.path.relpath(path, root) in (".ci/run",):
                yield path


def main():
    if len(sys.argv) != 2:
        print("usage: check_spdx.py ROOT", file=sys.stderr)
        return 2
    root = sys.argv[1]
    missing = []
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            head = [f.readline() for _ in range(3)]
        if not any(TAG in line for line in head):
            missing.append(os.path.relpath(path, root))
    for m in sorted(missing):
        print(f"{m}: no '{TAG}' line at the top", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

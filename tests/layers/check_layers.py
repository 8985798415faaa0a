#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file includes a header of a higher layer.

The layers, bottom up: base, the system's calls wrapped once; engine; gfx and font beside
each other; sound, on gfx's files; gui; game. A file under src/L, tests/L, tools/L or bench/L
belongs to layer L and may include only headers of its own layer or of the layers below it.
The engine's own sources include nothing but the standard library and the system's few
headers named in SYSTEM, not even base: its tools and tests may.

    check_layers.py ROOT      checks the tree at ROOT
    check_layers.py --self    shows on a scratch tree that an upward include is caught
"""
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from source_tree import source_files  # noqa: E402

RANK = {"base": -1, "engine": 0, "gfx": 1, "font": 1, "sound": 2, "gui": 3, "game": 4}
TREES = ("src", "tests", "tools", "bench")
# Where quoted includes are looked for besides the including file's own folder.
INCLUDE_ROOTS = ("src", "tools/engine", "tests/gfx")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
# The system's headers the engine may include, for what the standard library lacks: the
# cores a thread may run on (the C library's CPU affinity) and NEON's bit count on 32-bit ARM
# (the compiler's).
SYSTEM = {"sched.h", "arm_neon.h"}


def layer_of(root, path):
    parts = os.path.relpath(path, root).split(os.sep)
    if len(parts) > 2 and parts[0] in TREES and parts[1] in RANK:
        return parts[1]
    return None


def resolve(root, path, name):
    for base in [os.path.dirname(path)] + [os.path.join(root, r) for r in INCLUDE_ROOTS]:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def faults(root):
    found = []
    for rel in source_files(root):
        tree = rel.split("/")[0]
        if tree not in TREES or not rel.endswith((".h", ".cpp")):
            continue
        path = os.path.join(root, rel)
        here = layer_of(root, path)
        if here is None:
            continue
        text = open(path, encoding="utf-8").read()
        for name in QUOTED.findall(text):
            target = resolve(root, path, name)
            there = layer_of(root, target) if target else None
            if there is None:
                continue
            if there != here and RANK[there] >= RANK[here]:
                found.append(f'{rel}: "{name}" is in {there}, above or beside {here}')
            elif here == "engine" and tree == "src" and there == "base":
                found.append(f'{rel}: "{name}" is in base, which the engine does without')
        if here == "engine" and tree == "src":
            for name in ANGLED.findall(text):
                if ("/" in name or "." in name) and name not in SYSTEM:
                    found.append(f"{rel}: <{name}> is not the standard library")
    return found


def self_check():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text):
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as out:
                out.write(text)
        write("src/engine/board.h", "#include <array>\n")
        write("src/gui/panel.h", '#include "engine/board.h"\n')
        write("src/game/main.cpp", '#include "gui/panel.h"\n')
        write("src/base/regular_file.h", "#include <sys/stat.h>\n")
        write("src/gfx/files.cpp", '#include "base/regular_file.h"\n')
        write("tools/engine/cli/main.cpp", '#include "base/regular_file.h"\n')
        if faults(root):
            return "a tree whose includes all point down was refused"
        write("src/engine/search.cpp", '#include "gui/panel.h"\n#include <SDL.h>\n')
        write("tests/gfx/blit_test.cpp", '#include "font/font.h"\n')
        write("src/font/font.h", "\n")
        # what configuring a build folder inside a layer's folder leaves there
        write("src/gui/b/CMakeCache.txt", "")
        write("src/gui/b/CMakeFiles/CompilerIdCXX/CMakeCXXCompilerId.cpp", '#include "game/x.h"\n')
        write("src/game/x.h", "\n")
        write("src/sound/sound.cpp", '#include "gui/panel.h"\n')
        write("src/engine/apply.cpp", '#include "base/regular_file.h"\n')
        write("src/base/open.cpp", '#include "engine/board.h"\n')
        got = faults(root)
        if len(got) != 6:
            return "expected 6 faults, found: " + "; ".join(got)
    return None


def main():
    if sys.argv[1:] == ["--self"]:
        problem = self_check()
        if problem:
            print(problem, file=sys.stderr)
            return 1
        return 0
    if len(sys.argv) != 2:
        print("usage: check_layers.py ROOT | --self", file=sys.stderr)
        return 2
    found = faults(sys.argv[1])
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

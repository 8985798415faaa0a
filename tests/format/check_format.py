#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a C++ source file is not as clang-format makes it with the tree's .clang-format.
Only the sources are read, never a build folder's.

    check_format.py CLANG_FORMAT ROOT     checks the tree at ROOT, naming each file that
                                          differs and its first differing line
    check_format.py CLANG_FORMAT --self   shows on a scratch tree that a file off the format
                                          is caught and one in it passes
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from source_tree import source_files  # noqa: E402

SUFFIXES = (".cpp", ".h")


def off_format(clang_format, root):
    files = sorted(rel for rel in source_files(root) if rel.endswith(SUFFIXES))
    found = []
    # A few hundred files a call, so that a long tree stays within the command line's limit.
    for start in range(0, len(files), 200):
        batch = files[start:start + 200]
        r = subprocess.run([clang_format, "--dry-run", "--style=file"] + batch, cwd=root,
                           capture_output=True, text=True, timeout=600)
        for line in r.stderr.splitlines():
            # file:line:column: warning: code should be clang-formatted [-Wclang-format-violations]
            if "-Wclang-format-violations" in line:
                rel = line.split(":", 1)[0]
                if not found or found[-1][0] != rel:
                    found.append((rel, line.split(":")[1]))
        if r.returncode != 0 and not found:
            sys.exit(f"{clang_format} failed: {r.stderr.strip()}")
    return found


def self_check(clang_format):
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with tempfile.TemporaryDirectory() as root:
        shutil.copy(os.path.join(here, ".clang-format"), root)
        os.makedirs(os.path.join(root, "src", "game"))
        with open(os.path.join(root, "src", "game", "good.cpp"), "w") as f:
            f.write("int eins();\n")
        if off_format(clang_format, root):
            return "a file in the format was refused"
        with open(os.path.join(root, "src", "game", "bad.cpp"), "w") as f:
            f.write("int  zwei( );\n")
        if [rel for rel, _ in off_format(clang_format, root)] != ["src/game/bad.cpp"]:
            return "a file off the format passed"
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    clang_format = sys.argv[1]
    if sys.argv[2] == "--self":
        fault = self_check(clang_format)
        if fault:
            sys.exit(fault)
        print("a file off the format is caught")
        return
    found = off_format(clang_format, sys.argv[2])
    for rel, line in found:
        print(f"{rel}:{line}: not as clang-format makes it (clang-format -i {rel})")
    if found:
        sys.exit(1)
    print("every C++ file is in the format")


if __name__ == "__main__":
    main()

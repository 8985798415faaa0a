#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file (C++, Python, shell, CMake) does not name its licence in its
first lines: SPDX-License-Identifier: GPL-3.0-or-later. Only the sources are read, never
what CMake generated in a build folder, whatever that folder is called.

    check_spdx.py ROOT      checks the tree at ROOT
    check_spdx.py --self    shows on scratch trees, with git and without, that an unlicensed
                            source is caught and a build folder named b is passed over
"""
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from source_tree import source_files  # noqa: E402

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
SUFFIXES = (".cpp", ".h", ".py", ".sh", ".cmake", "CMakeLists.txt")
SKIP = {"gfx", "docs", "corpus"}


def sources(root):
    for rel in source_files(root):
        if SKIP.intersection(rel.split("/")[:-1]):
            continue
        if rel.endswith(SUFFIXES) or rel == ".ci/run":
            yield rel


def missing(root):
    found = []
    for rel in sources(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            head = [f.readline() for _ in range(3)]
        if not any(TAG in line for line in head):
            found.append(rel)
    return sorted(found)


def self_check():
    licensed = f"// {TAG}\n"
    tree = {"src/game/main.cpp": licensed, "src/game/bare.cpp": "int x;\n",
            "CMakeLists.txt": f"# {TAG}\n", "gfx/note.py": "",
            # what configuring in a folder named b leaves there
            "b/CMakeCache.txt": "", "b/CMakeFiles/3.25.1/CMakeCXXCompiler.cmake": "set(x)\n",
            "b/CMakeFiles/CompilerIdCXX/CMakeCXXCompilerId.cpp": "int main() {}\n",
            "b/tests/CTestTestfile.cmake": "add_test()\n"}
    for git in (False, True):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as out:
                    out.write(text)
            want = ["src/game/bare.cpp"]
            if git:
                quiet = {"capture_output": True, "check": True}
                subprocess.run(["git", "init", "-q", root], **quiet)
                subprocess.run(["git", "-C", root, "add", "src", "CMakeLists.txt"], **quiet)
                with open(os.path.join(root, "src/game/new.h"), "w") as out:
                    out.write("#pragma once\n")  # not added yet, still a source
                want.append("src/game/new.h")
            got = missing(root)
            if got != want:
                return f"{'with' if git else 'without'} git: expected {want}, found {got}"
    return None


def main():
    if sys.argv[1:] == ["--self"]:
        problem = self_check()
        if problem:
            print(problem, file=sys.stderr)
            return 1
        return 0
    if len(sys.argv) != 2:
        print("usage: check_spdx.py ROOT | --self", file=sys.stderr)
        return 2
    found = missing(sys.argv[1])
    for m in found:
        print(f"{m}: no '{TAG}' line at the top", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

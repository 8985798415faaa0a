# SPDX-License-Identifier: GPL-3.0-or-later
"""The files of a source tree, for the checks that walk it: those git tracks or would track
(not ignored), or, where the tree is no git checkout, every file; in both cases none in a
CMake build folder (one that holds a CMakeCache.txt), whatever it is called and wherever it
lies, nor in a folder named build*."""
import os
import subprocess


def _from_git(root):
    try:
        r = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others",
                            "--exclude-standard"], capture_output=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if r.returncode != 0:
        return None
    top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"],
                         capture_output=True, text=True).stdout.strip()
    if not top or os.path.realpath(top) != os.path.realpath(root):
        return None  # root is a folder inside some other checkout
    return [p for p in r.stdout.decode("utf-8", "replace").split("\0") if p]


def _from_walk(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
        for f in files:
            yield os.path.relpath(os.path.join(folder, f), root)


def _build_folders(root, paths):
    """The folders among paths' parents that CMake configured."""
    found, seen = set(), set()
    for p in paths:
        d = os.path.dirname(p)
        while d and d not in seen:
            seen.add(d)
            if os.path.isfile(os.path.join(root, d, "CMakeCache.txt")):
                found.add(d)
            d = os.path.dirname(d)
    return found


def source_files(root):
    paths = _from_git(root)
    if paths is None:
        paths = list(_from_walk(root))
    builds = _build_folders(root, paths)

    def in_build(p):
        d = os.path.dirname(p)
        while d:
            if d in builds:
                return True
            d = os.path.dirname(d)
        return False

    return sorted(p for p in paths
                  if not in_build(p) and os.path.isfile(os.path.join(root, p)))

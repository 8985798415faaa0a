#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The analysis tool built for node answers as the native one: each bench position's move,
score and node count, and the total (the node signature); a bad command gets the same
line and exit status.

usage: engine_signature.py WEB_ENGINE NATIVE_ENGINE"""

import re
import subprocess
import sys


def run(engine, *args):
    done = subprocess.run([engine, *args], capture_output=True, text=True, timeout=300)
    # Times differ from run to run and machine to machine: everything else must not.
    text = re.sub(r"\s+[\d.]+ ms", " MS", done.stdout)
    text = re.sub(r"^(nps|time) .*$", r"\1 ...", text, flags=re.M)
    return text, done.stderr, done.returncode


def main():
    if len(sys.argv) != 3:
        print("usage: engine_signature.py WEB_ENGINE NATIVE_ENGINE", file=sys.stderr)
        return 2
    web, native = sys.argv[1:]
    failed = False
    for args in (["bench", "--depth", "5", "--threads", "1"], ["perft", "--depth", "3"],
                 ["nosuch"]):
        got, want = run(web, *args), run(native, *args)
        if got != want:
            print(f"{' '.join(args)}: under node\n{got}\nnatively\n{want}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    print("engine_signature: the same answers under node")
    return 0


if __name__ == "__main__":
    sys.exit(main())

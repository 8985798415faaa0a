#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Replaying a large PGN file takes about the memory of replaying one of its games: the file
# is read a game at a time. Peak memory does not depend on how busy the machine is.
import os
import resource
import subprocess
import sys
import tempfile

tool = sys.argv[1]
megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 20
# Room above one game's peak for the reading buffers and the sanitizers' own bookkeeping;
# kept far below the file's size.
allowed_kb = 8 * 1024


def game(plies):
    moves = ["Nf3", "Nf6", "Ng1", "Ng8"]
    text = []
    for i in range(plies):
        if i % 2 == 0:
            text.append("%d." % (i // 2 + 1))
        text.append(moves[i % 4])
    return '[Event "x"]\n[Variant "Glimmerwick"]\n\n' + " ".join(text) + " *\n\n"


# The address checker keeps freed memory aside for a while before it is used again (its
# quarantine, 256 MB): kept small here, as the test measures what replay itself holds.
child_env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "")
                 + ":quarantine_size_mb=1:thread_local_quarantine_size_kb=64")


def peak_kb(path):
    """The largest peak of any child so far, after replaying path."""
    with open(os.devnull, "w") as null:
        status = subprocess.run([tool, "replay", "--pgn", path], stdout=null,
                                env=child_env).returncode
    if status != 0:
        sys.exit("replay of %s gave status %d" % (path, status))
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss


with tempfile.TemporaryDirectory() as folder:
    one = os.path.join(folder, "one.pgn")
    many = os.path.join(folder, "many.pgn")
    g = game(500)
    with open(one, "w") as f:
        f.write(g)
    with open(many, "w") as f:
        for _ in range(megabytes * 1024 * 1024 // len(g)):
            f.write(g)
    single = peak_kb(one)
    large = peak_kb(many)  # the largest of both runs
    print("peak: %d kB for one game, %d kB for %d MB of them" % (single, large, megabytes))
    if large > single + allowed_kb:
        sys.exit("replaying %d MB took %d kB, more than one game's %d kB + %d kB"
                 % (megabytes, large, single, allowed_kb))

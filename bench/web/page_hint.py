#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's depth-7 hint on the bench's corner position against the native analysis
tool's, side by side in one run: native on one thread, the one-thread page, native on four
threads, the threaded page, round after round. The page's time is the browser's own clock,
from the press on "hint" to the first change of the area the hint is written in; the
native time is the tool's own. Also the longest stall of the page during each hint, and
the hint each gave (every one must be the same).

usage: page_hint.py WEB_DIR NATIVE_ENGINE [ROUNDS]      (5 rounds unless given)"""

import os
import re
import statistics
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from harness import row_y  # noqa: E402
from page import Page  # noqa: E402
from scenarios import HINT, RESTART, START, set_difficulty  # noqa: E402

CORNER = "b1rn1rnk/1pq1pp2/2p3pp/p3P2B/1R6/P3N1PN/5P1P/Q6K w"  # the bench's corner-w
DIFFICULTY = 5  # whose hint searches 7 plies deep
HINT_AREA = (280, 115, 38, 18)


def native(engine, threads):
    out = subprocess.run([engine, "hint", "--depth", "7", "--threads", str(threads), "--fen",
                          CORNER], capture_output=True, text=True, check=True).stdout
    ms = float(re.search(r"^time (\d+) ms", out, re.M).group(1))
    return ms / 1000, re.search(r"^move (\S+)", out, re.M).group(1)


def timed_hint(page):
    page.move_pointer(270, row_y(HINT))
    page.wait_stable()
    page.watch_hint()
    page.watch_stalls()
    page.click(270, row_y(HINT))
    shown = page.wait_stable(quiet=1.0)
    x, y, w, h = HINT_AREA
    return page.hint_seconds(), page.longest_stall(), shown.crop((x, y, x + w, y + h))


def page_hint(web, threaded):
    """Two hints in a fresh page, the first the page's first search, the second after
    "restart game": the first's seconds, the second's, the page's longest stall (ms) and
    the picture of the hint's area."""
    with Page(web, ["--fen", CORNER, "--nosound"], isolated=threaded,
              build=None if threaded else "one") as page:
        want = "Playing (threads)" if threaded else "Playing"
        if page.status() != want:
            raise SystemExit(f"the page says {page.status()!r}, not {want!r}")
        set_difficulty(page, DIFFICULTY)
        page.press_row(START)
        first, stall_1, picture_1 = timed_hint(page)
        page.press_row(RESTART)
        page.wait_stable()
        second, stall_2, picture_2 = timed_hint(page)
        if picture_1.tobytes() != picture_2.tobytes():
            raise SystemExit("the page's two hints differ")
        return first, second, max(stall_1, stall_2), picture_2


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    web, engine = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    times = {k: [] for k in ("native 1", "page 1", "page 1 first", "native 4", "page threads",
                             "page thr first")}
    stalls, moves, pictures = [], set(), []
    for _ in range(rounds):
        for threads, threaded in ((1, False), (4, True)):
            seconds, move = native(engine, threads)
            times[f"native {threads}"].append(seconds)
            moves.add(move)
            first, seconds, stall, picture = page_hint(web, threaded)
            times["page threads" if threaded else "page 1"].append(seconds)
            times["page thr first" if threaded else "page 1 first"].append(first)
            stalls.append(stall)
            pictures.append(picture.tobytes())
    med = {k: statistics.median(v) for k, v in times.items()}
    for k, v in times.items():
        print(f"{k:13} median {med[k] * 1000:6.0f} ms   " +
              " ".join(f"{t * 1000:.0f}" for t in v))
    for hint, one, threads in (("first", "page 1 first", "page thr first"),
                               ("second", "page 1", "page threads")):
        print(f"the {hint} hint: one thread, the page {med[one] / med['native 1']:.2f} times "
              f"native; threads, the page {med[threads] / med['native 4']:.2f} times native "
              "on four")
    print(f"the page's longest stall during a hint: {max(stalls):.0f} ms")
    same = len(moves) == 1 and len(set(pictures)) == 1
    print(f"the native hint {'/'.join(sorted(moves))}; every page showed "
          f"{'the same hint' if len(set(pictures)) == 1 else 'different hints'}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())

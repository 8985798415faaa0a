# SPDX-License-Identifier: GPL-3.0-or-later
"""The game built for another processor, run under its emulator and Xvfb beside the native
game: it starts, draws the menu exactly as the native game does, plays one move (the
computer's answer drawn exactly as natively too) and ends with status 0 on a close request.
Both play with sound into SDL's disk audio driver, and both are heard: the press of "start"
and the slides of the two moves, each sample for sample.

usage: emulated_smoke.py GAME NATIVE_GAME WM_CLOSE SHOT_DIR
GAME is a script that starts the foreign game under the emulator; the screenshots of both
games go to SHOT_DIR."""

import os
import sys
import tempfile

from harness import Game, row_y, same
from scenarios import START, check
from sound_scenarios import disk_audio, heard, sound, times

# The emulated game runs some ten times slower: it may sit still for longer while it thinks.
QUIET = {"native": 0.4, "emulated": 2.0}


def menu_and_one_move(kind, game, closer, shots):
    quiet = QUIET[kind]
    folder = tempfile.TemporaryDirectory()
    raw = os.path.join(folder.name, "heard.raw")
    with folder, Game(game, closer, ["--windowed", "--sound"], env=disk_audio(raw)) as g:
        menu = g.wait_stable(quiet=quiet)
        menu.save(os.path.join(shots, f"{kind}_menu.png"))
        g.click(270, row_y(START))
        g.wait_stable(quiet=quiet)
        g.click_square("e2")
        g.click_square("e4")
        answered = g.wait_stable(quiet=quiet, timeout=120)
        answered.save(os.path.join(shots, f"{kind}_move.png"))
        so_far = heard(raw, settle=quiet)
        check(times(so_far, sound("press.wav")) == 1 and times(so_far, sound("slide.wav")) == 2,
              f"{kind} game: the press and the two slides were not heard\n{g.output()}")
        g.request_close()
        status = g.wait_exit(timeout=30)
        check(status == 0, f"{kind} game: exit status {status}\n{g.output()}")
        return menu, answered


def main():
    game, native, closer, shots = sys.argv[1:5]
    want_menu, want_move = menu_and_one_move("native", native, closer, shots)
    menu, move = menu_and_one_move("emulated", game, closer, shots)
    check(same(menu, want_menu), f"the menus differ: see {shots}")
    check(not same(move, menu), "the move changed nothing on the screen")
    check(same(move, want_move), f"the screens after e2-e4 differ: see {shots}")
    print("emulated game: same menu and move as the native game, status 0")


if __name__ == "__main__":
    main()

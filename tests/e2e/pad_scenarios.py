# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game under Xvfb played with a gamepad: a stand-in for SDL's joystick calls
(pad_stub.cpp) is preloaded into the game and reads the pad's state from a file that these
scenarios write, so that the game reads it as it reads a real pad.

usage: pad_scenarios.py NAME GAME WM_CLOSE PAD_STUB"""

import os
import sys
import tempfile
import time

from harness import Game, same
from keeping import folders
from scenarios import (BOARD, DIFFICULTY, START, WHITE_MOVES, WHITE_PGN, WHITE_RECORD, arrows,
                       check, check_saved_game, close_and_expect_zero, dated, finish_and_check,
                       key_play, printed, set_difficulty, until, wait_for_the_end)

# SDL's hat bits, and the axis values of a stick pushed to its ends.
HAT = {"Up": 1, "Right": 2, "Down": 4, "Left": 8}
AXIS = {"Up": (1, -1), "Down": (1, 1), "Left": (0, -1), "Right": (0, 1)}
DPAD = {"Up": 12, "Down": 13, "Left": 14, "Right": 15}  # the d-pad's standard buttons


class PadHand:
    """A player's hand on a pad: presses and holds by the keys' names, each arrow from the
    hat, the stick and the d-pad's buttons in turn. set_state hands the whole state over."""

    def __init__(self, buttons, escape, hat=True, axis_end=(-32768, 32767)):
        self.axis_end = axis_end  # an axis's value at either end
        self.axes = [0, 0, 0, 0]
        self.hats = [0] if hat else []
        self.buttons = [0] * 17
        self.named = {"Return": buttons[0], "BackSpace": buttons[1], "Escape": escape}
        self.sources = ["hat", "axis", "dpad"] if hat else ["axis", "dpad"]
        self.turn = 0

    def arrow(self, name, down, source=None):
        source = source or self.sources[self.turn % len(self.sources)]
        if source == "hat":
            self.hats[0] = HAT[name] if down else 0
        elif source == "axis":
            axis, sign = AXIS[name]
            self.axes[axis] = self.axis_end[sign > 0] if down else 0
        else:
            self.buttons[DPAD[name]] = 1 if down else 0
        return source

    def press(self, *names, hold=0.06, gap=0.06):
        """Presses and lets go each in turn, as keys() does with keys."""
        for n in names:
            if n in HAT:
                source = self.arrow(n, True)
                self.set_state()
                time.sleep(hold)
                self.arrow(n, False, source)
                self.turn += 1
            else:
                self.buttons[self.named[n]] = 1
                self.set_state()
                time.sleep(hold)
                self.buttons[self.named[n]] = 0
            self.set_state()
            time.sleep(gap)

    def hold(self, name, seconds, source="hat"):
        self.arrow(name, True, source)
        self.set_state()
        time.sleep(seconds)
        self.arrow(name, False, source)
        self.set_state()


class FilePad(PadHand):
    """The stand-in's file: renamed over, so that the game never reads half of it."""

    def __init__(self, path):
        super().__init__(buttons=(0, 1), escape=6)
        self.path = path
        self.set_state()

    def set_state(self):
        words = ["axes", len(self.axes), *self.axes, "hats", len(self.hats), *self.hats,
                 "buttons", len(self.buttons), *self.buttons]
        with open(self.path + ".new", "w") as f:
            f.write(" ".join(map(str, words)) + "\n")
        os.replace(self.path + ".new", self.path)

    def unplug(self):
        """The pad as SDL has it once unplugged: what it read last, for good."""
        os.remove(self.path)


def pad_play(g, pad, move, king="e1"):
    frm, to = move[:2], move[2:4]
    pad.press(*arrows(king, frm), "Return", *arrows(frm, to), "Return")
    return g.wait_stable()


def pad_game(g, pad, shots):
    """The keys' whole game with the pad alone, each arrow from the hat, the stick and the
    d-pad's buttons in turn: the difficulty (B lowers it), "start", the game with the
    native record and saved game, and B's Escape ... the menu again."""
    g.wait_stable()
    pad.press("Up")  # shows the cursor on "start"
    pad.press("Up", "Up", "Up", "BackSpace", "Return", "Return", "Return")  # 0, 6, 0, 1, 2
    pad.press("Down", "Down", "Down")
    g.move_pointer(10, 230)
    menu = g.wait_stable()
    pad.press("Return")  # start: the cursor on the king
    g.wait_stable()
    for m in WHITE_MOVES:
        pad_play(g, pad, m)
    wait_for_the_end(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    with open(g.pgn) as f:
        saved = f.read()
    check(dated(saved) == WHITE_PGN, "saved game differs:\n" + saved)
    check_saved_game(g.pgn, WHITE_RECORD)
    pad.press("Escape")  # the cursor on "main menu"
    check(not same(g.wait_stable(), menu), "Escape alone left the game")
    pad.press("Return")
    check(same(g.wait_stable(), menu), "Escape and Return did not bring back the menu")
    close_and_expect_zero(g)


def pad_held(g, pad, shots):
    """A held hat, stick or d-pad button repeats as a held arrow does: to the last rank."""
    pad.press("Up", "Return")  # "start", the cursor on the king
    start = g.wait_stable()
    g.keys("Up", "Up", "Up", "Up", "Up", "Up", "Up")
    top = g.wait_stable()
    g.keys(*["Down"] * 7)
    check(same(g.wait_stable(), start), "the keys did not bring the cursor back")
    for source in ("hat", "axis", "dpad"):
        pad.hold("Up", 1.2, source)  # repeats after half a second, up to the top
        check(same(g.wait_stable(), top), f"a held {source} did not repeat to the last rank")
        pad.press("Down")
        check(not same(g.wait_stable(), top), f"{source}: the cursor did not come down")
        pad.hold("Down", 1.2, source)
        check(same(g.wait_stable(), start), f"a held {source} did not repeat down to the king")
    close_and_expect_zero(g)


def pad_stuck(g, pad, shots):
    """A stick stuck at its end, and a button held, from the start; a hat's diagonal; then the
    other stick's axis stuck in the game: the cursor runs, then stops once it has been held
    for five seconds, and the keys play the whole game."""
    g.keys("Up")  # the cursor on "start", where the stuck stick and A leave it
    shown = g.wait_stable(quiet=1.0)
    g.keys("Down", "Up")
    check(same(g.wait_stable(), shown), "a stuck stick or button moved the cursor")
    g.keys("Return")  # start, difficulty 0
    king = g.wait_stable()
    for diagonal in (3, 6, 12, 9):  # up-right, down-right, down-left, up-left from the centre
        pad.hats[0] = diagonal
        pad.set_state()
        time.sleep(0.7)
        check(same(g.shot(), king), f"the hat's diagonal {diagonal} moved the cursor")
        pad.hats[0] = 0
        pad.set_state()
    pad.press("Up")  # the hat still moves it
    check(not same(g.wait_stable(), king), "the hat did not move the cursor")
    pad.press("Down")
    check(same(g.wait_stable(), king), "the hat did not bring it back")
    pad.axes[1] = -32768  # the stick now stuck up as well
    pad.set_state()
    time.sleep(6)  # it ran to the top, and has counted as stuck since
    g.keys("Down", "Down", "Down", "Down", "Down", "Down", "Down")
    check(same(g.wait_stable(quiet=1.0), king), "the stuck stick still moves the cursor")
    g.keys("Escape", "Return")  # main menu: the keys play a whole game beside the stuck pad
    g.wait_stable()
    g.keys("Up", "Up", "Up", "Return", "Return", "Down", "Down", "Down", "Return")
    g.wait_stable()
    for m in WHITE_MOVES:
        key_play(g, m)
    wait_for_the_end(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    close_and_expect_zero(g)


def pad_vanished(g, pad, shots):
    """A pad unplugged with its hat held and A down: SDL keeps what it read last. The cursor
    runs and stops, A pressed once, and the pointer plays the whole game."""
    set_difficulty(g, 2)
    g.press_row(START)
    pad.hats[0] = HAT["Left"]
    pad.buttons[0] = 1
    pad.set_state()
    time.sleep(0.2)
    pad.unplug()
    time.sleep(6)  # it ran to the a-file and has counted as stuck since
    edge = g.wait_stable()
    g.keys("Right", "Right")
    moved = g.wait_stable(quiet=1.0)
    check(not same(moved, edge), "the keys did not move the cursor")
    time.sleep(1)
    check(same(g.shot(), moved), "the unplugged pad still moves the cursor")
    finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
    close_and_expect_zero(g)


def pad_kept(launch, pad, folder):
    """--pad-buttons is kept by --remember, and the next start takes the pad's buttons from
    there: A's default button does nothing, the one given presses."""
    env = folders(folder)
    with launch(["--remember", "--pad-buttons", "3,2,4,5"], env) as g:
        close_and_expect_zero(g)
    settings = os.path.join(env["XDG_CONFIG_HOME"], "glimmerwick", "settings")
    with open(settings) as f:
        kept = f.read()
    check(kept.endswith("sound off\npad-buttons 3,2,4,5,12,13,14,15\n"), "settings file:\n" + kept)
    with launch(["--remember"], env) as g:
        menu = g.wait_stable()
        pad.named["Return"] = 0
        pad.press("Return")
        check(same(g.wait_stable(), menu), "the default A acted")
        pad.named["Return"] = 3
        pad.press("Return", "Return")  # the cursor shown on "start", then pressed
        check(not same(g.wait_stable(), menu, (220, 0, 320, 240)), "the kept A did not start")
        close_and_expect_zero(g)


SCENARIOS = {f.__name__: f for f in (pad_game, pad_held, pad_stuck, pad_vanished)}


def stuck_from_the_start(pad):
    """The stick at its right end and A down when the game first reads the pad."""
    pad.axes[0] = 32767
    pad.buttons[0] = 1
    pad.set_state()


BEFORE = {"pad_stuck": stuck_from_the_start}


def main():
    name, game, closer, stub = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as folder:
        pgn = os.path.join(folder, "games.pgn")
        pad = FilePad(os.path.join(folder, "pad"))
        BEFORE.get(name, lambda pad: None)(pad)
        # The sanitizers' runtime comes after the preloaded stand-in, which it allows.
        asan = os.environ.get("ASAN_OPTIONS", "")
        prefix = ["env", f"LD_PRELOAD={stub}", f"GLIMMERWICK_PAD_FILE={pad.path}",
                  f"ASAN_OPTIONS={asan + ':' if asan else ''}verify_asan_link_order=0"]

        def launch(args=(), env=None):
            return Game(game, closer, ["--windowed", "--pgn", pgn, *args], prefix=prefix, env=env)

        if name == "pad_kept":
            pad_kept(launch, pad, folder)
        else:
            with launch() as g:
                g.pgn = pgn
                SCENARIOS[name](g, pad, None)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()

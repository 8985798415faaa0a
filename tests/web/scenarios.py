#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's page in a real browser against the native game.

usage: scenarios.py NAME WEB_DIR GAME WM_CLOSE
WEB_DIR is the web build's folder (scripts/web.sh), GAME and WM_CLOSE the native game and
the X harness's closer, whose screens and records the page's must match. The canvas may
blend a colour up to 2 levels away from the native one."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Game, row_y  # noqa: E402
from scenarios import (BACK, COLOR, DIFFICULTY, EXIT, HINT, MAIN_MENU,  # noqa: E402
                       RESTART, RULES, START, TYPE, WHITE_MOVES, WHITE_PGN, WHITE_RECORD, check,
                       dated, finish_and_check, key_play, set_difficulty, until)
from sound_scenarios import BLASTS, blast_for, destroyed_by_last_move  # noqa: E402
from board_aids import centre  # noqa: E402
from page import Page  # noqa: E402
from pad_scenarios import PadHand, pad_play  # noqa: E402

LEVELS = 2  # how far the canvas's blending may take a colour
EMBLEM = (230, 0, 90, 60)  # where the thinking frames show
BOARD_AREA = (15, 15, 200, 200)


def near(a, b, what):
    worst = max(hi for _, hi in ImageChops.difference(a, b).getextrema())
    check(worst <= LEVELS, f"{what}: the page differs from the native game by {worst} levels")


def screens(web, game, closer):
    """The menu, the rules page, a game after the computer's first answer and the end, as
    the native game shows them, played on a canvas that the page shows twice as large."""
    # The page starts the game as the desktop entry does: the native game with its marks
    # and turned board too.
    with Game(game, closer, ["--windowed", "--assist", "--flip"]) as native, Page(web) as page:
        check(page.scale() == 2, f"the canvas is shown {page.scale()} times as large, not 2")
        for g in (native, page):
            g.move_pointer(10, 230)
        near(page.wait_stable(), native.wait_stable(), "the menu")
        near(page.press_row(RULES), native.press_row(RULES), "the rules page")
        for g in (native, page):
            g.press_row(RULES)
            set_difficulty(g, 2)
            g.press_row(START)
        near(page.play("e2e4"), native.play("e2e4"), "the game after e2-e4")
        ends = [finish_and_check(g, WHITE_MOVES[1:], WHITE_RECORD) for g in (native, page)]
        near(ends[1], ends[0], "the end of the game")


def board_aids(web, game, closer):
    """The page's marks and turned board, asked for as the desktop entry asks, are the
    native game's: the queen's targets and what taking on h5 would destroy, chosen by touch
    and pointed at; then black's side turned, a move on it by touch, and the moves page
    shown by a tap on "last"."""
    with Game(game, closer, ["--windowed", "--assist", "--flip"]) as native, Page(web) as page:
        check(page.js("return document.getElementById('assist').checked"), "assist unticked")
        check(page.js("return document.getElementById('flip').checked"), "flip unticked")
        for g in (native, page):
            g.move_pointer(10, 230)
            set_difficulty(g, 2)
            g.press_row(START)
            g.play("e2e4")
        page.touch(*centre("d1"))
        native.click(*centre("d1"))
        near(page.wait_stable(), native.wait_stable(), "the queen's targets")
        for g in (native, page):
            g.move_pointer(*centre("h5"))
        near(page.wait_stable(), native.wait_stable(), "the explosion on h5")
        for g in (native, page):
            g.press_row(MAIN_MENU)
            g.move_pointer(10, 230)
        near(page.press_row(COLOR), native.press_row(COLOR), "black's menu, turned")
        for g in (native, page):
            g.press_row(START)
        near(page.wait_stable(), native.wait_stable(), "black's first turn, turned")
        for sq in ("e7", "e5"):
            page.touch(*centre(sq, True))
            native.click(*centre(sq, True))
        near(page.wait_stable(), native.wait_stable(), "after e7-e5 on the turned board")
        # A tap on "last" shows the moves page, L in the window; a tap on it goes back.
        page.touch(260, 99)
        native.keys("l")
        near(page.wait_stable(), native.wait_stable(), "the moves page")
        page.touch(100, 100)
        native.click(100, 100)
        near(page.wait_stable(), native.wait_stable(), "the board again")
        # Unticked, the box asks for --noassist, which wins over the kept choice.
        page.js("document.getElementById('assist').click()")
        page.until(lambda: "--noassist" in page.js("return location.search"), 20,
                   "unticking assist did not ask for --noassist")


def exit_and_again(page):
    """"exit" leaves the page saying that the game has ended; it starts again in place."""
    page.click(270, row_y(EXIT))
    page.until(page.ended, 20, "exit did not end the game")
    check("status 0" in page.status(), "exit ended with " + page.status())
    page.js("document.getElementById('again').click()")
    page.wait_started("the game did not start again")


def bad_switch(web, game, closer):
    """A switch without a usable value ends the game with the native line, on the page."""
    with Page(web, ["--scale", "10"], wait=False) as page:
        page.until(page.ended, 30, "the game did not end")
        said = page.js("return document.getElementById('ended').firstChild.textContent")
        want = "The game ended: The switch --scale needs auto or a number from 1 to 9"
        check(said == want, "the page says: " + said)
        check("status 2" in page.status(), "the page says: " + page.status())


def pointer_game(web, game, closer):
    """A whole game by pointer, the record in the page; exit, and a new game in place."""
    with Page(web) as page:
        set_difficulty(page, 2)
        page.press_row(START)
        finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
        page.press_row(6)  # back to the menu
        exit_and_again(page)
        set_difficulty(page, 2)
        page.press_row(START)
        page.play("e2e4")


def keys_game(web, game, closer):
    """A whole game by keys, kept with --pgn in the browser's storage: still there after
    the page is loaded again, and offered as a download."""
    with tempfile.TemporaryDirectory() as profile:
        with Page(web, ["--pgn", "games.pgn"], profile=profile) as page:
            page.wait_stable()
            page.keys("Up")  # the cursor on "start"
            page.keys("Up", "Up", "Up", "Return", "Return", "Down", "Down", "Down")
            page.keys("KP_Enter")  # start, at difficulty 2, the cursor on the king
            page.wait_stable()
            for m in WHITE_MOVES:
                key_play(page, m)
            check(until(lambda: "white wins" in page.output(), 30), "no result")
            check(page.output() == WHITE_RECORD, "record differs:\n" + page.output())
            saved = page.read_file("games.pgn") or ""
            check(dated(saved) == WHITE_PGN,
                  "saved game differs:\n" + saved)
            page.wait_kept()
            page.open(["--pgn", "games.pgn"])
            check(page.read_file("games.pgn") == saved, "the kept game did not stay")
            check(page.offered_download() == saved, "the download is not the kept file")


SFX = os.path.join(os.getcwd(), "sfx")
KEPT_GAME = ".local/state/glimmerwick/game"  # in the game's home folder
GAMES = ".local/share/glimmerwick/games.pgn"


def sound(web, game, closer):
    """The page as the desktop's menu entry starts the game, with sound: the page may not be
    heard before the first press, which is heard; N mutes; two presses and a start, then
    quiet moves, are heard as the presses and the slides; the capture that ends the game
    sounds its explosion, as heavy as the pieces it destroys, and the win. With --nosound
    no audio is opened."""
    with Page(web, sounds=True) as page:
        page.until(lambda: page.sounds_decoded() == 10, 10, "the sounds were not decoded")
        state = page.js("return game.glimmerwickAudio.context.state")
        check(state == "suspended", "the page may be heard before any press: " + state)
        page.press_row(COLOR)  # wakes the page, and is heard
        check(page.sounds_played(SFX) == ["press.wav"], "heard %s" % page.sounds_played(SFX))
        page.keys("n")
        page.press_row(COLOR)
        check(page.sounds_played(SFX) == ["press.wav"], "heard while muted")
        page.keys("n")  # white again, and heard from now on
        page.js("soundWatch.played = []")
        set_difficulty(page, 2)
        page.press_row(START)
        page.play(WHITE_MOVES[0])  # and the computer's quiet answer
        heard = page.sounds_played(SFX)
        want = ["press.wav"] * 3 + ["slide.wav"] * 2
        check(heard == want, f"heard {heard}, not {want}")
        finish_and_check(page, WHITE_MOVES[1:], WHITE_RECORD)
        heard = page.sounds_played(SFX)
        blast = blast_for(destroyed_by_last_move(WHITE_RECORD))
        for b in BLASTS:
            check(heard.count(b) == (b == blast), f"{b} heard {heard.count(b)} times")
        check(heard[-2:] == [blast, "win.wav"], f"the game ended with {heard[-2:]}")
        check("warning.wav" not in heard and "?" not in heard, f"heard {heard}")
    with Page(web, ["--nosound"], sounds=True) as page:
        page.press_row(START)
        page.play("e2e4")
        check(page.js("return game.glimmerwickAudio === undefined && "
                      "soundWatch.decoded.length === 0"), "the audio was opened")
    print(f"sound: heard {len(heard)} sounds, {blast} for the capture")


def remembered(web, game, closer):
    """The page as the desktop's menu entry starts the game keeps the game in the browser:
    loaded again, it stands where it was, and "back" works on the whole record; it plays on
    to the same end, and the finished game is kept for download; "main menu" clears the
    kept game at once, so that a page loaded again straight after it opens the menu."""
    with tempfile.TemporaryDirectory() as profile:
        with Page(web, profile=profile) as page:
            set_difficulty(page, 2)
            page.press_row(START)
            for m in WHITE_MOVES[:2]:
                before = page.play(m)
            page.wait_kept()
            page.open()
            near(page.wait_stable(), before, "the game loaded again")
            page.press_row(BACK)  # takes back d1f3 and its answer, then plays it again
            finish_and_check(page, WHITE_MOVES[1:], WHITE_RECORD)
            check(page.read_file(KEPT_GAME) is None, "the finished game is still kept")
            check(dated(page.read_file(GAMES) or "") == WHITE_PGN, "saved game differs:\n" +
                  (page.read_file(GAMES) or "nothing"))
            check("difficulty 2\n" in (page.read_file(".config/glimmerwick/settings") or ""),
                  "the difficulty was not kept")
            page.wait_kept()
            page.open()
            check(dated(page.offered_download()) == WHITE_PGN, "the download is not the game")
            page.press_row(START)
            page.play("e2e4")
            check(page.read_file(KEPT_GAME) is not None, "the new game is not kept")
            menu = page.press_row(MAIN_MENU)
            page.wait_kept()
            page.open()
            check(page.read_file(KEPT_GAME) is None, "the kept game came back")
            page.move_pointer(270, row_y(MAIN_MENU))  # where the pointer was
            near(page.wait_stable(), menu, "the page loaded again after \"main menu\"")
            # The size chosen under the canvas is kept too, and "fit the window" undoes it.
            for choice, scale in (("3", 3), ("0", 2)):
                page.choose_scale(choice)
                check(page.scale() == scale, f"size {choice}: shown {page.scale()} times")
                page.open()
                check(page.scale() == scale, f"size {choice} was not kept")
                check(page.js("return document.getElementById('scale').value") == choice,
                      "the list does not show the size kept")
    print("remembered: kept, loaded again and cleared")


def reload_after_last_move(web, game, closer):
    """The page loaded again straight after the winning move, before its result shows: the
    finished game was saved with that move, before the kept game went, so that it is there
    once and nothing is kept in progress."""
    with tempfile.TemporaryDirectory() as profile:
        with Page(web, profile=profile) as page:
            set_difficulty(page, 2)
            page.press_row(START)
            for m in WHITE_MOVES[:-1]:
                page.play(m)
            last = WHITE_MOVES[-1]
            page.click_square(last[:2])
            page.wait_stable()
            page.click_square(last[2:])
            # The kept game goes with the last move; the page then writes its storage.
            page.until(lambda: page.read_file(KEPT_GAME) is None, 10, "the kept game stayed")
            page.wait_kept()
            check(" wins!" not in page.output(), "the result showed before the page was loaded "
                  "again:\n" + page.output())
            page.open()
            page.wait_stable()
            saved = page.read_file(GAMES) or "nothing"
            check(dated(saved) == WHITE_PGN, "saved games differ:\n" + saved)
            check(page.read_file(KEPT_GAME) is None, "a game is kept")
    print("reload_after_last_move: saved once")


def random_type_kept(web, game, closer):
    """A kept random type and a kept game of that type: the page, which starts the game with
    --sound, keeps the type random at every load."""
    with tempfile.TemporaryDirectory() as profile:
        with Page(web, profile=profile) as page:
            page.press_row(TYPE)
            page.press_row(START)
            page.play("e2e4")
            page.wait_kept()
            for load in (1, 2):
                page.open()
                page.wait_stable()
                settings = page.read_file(".config/glimmerwick/settings") or ""
                check("type random\n" in settings, f"load {load}: settings:\n{settings}")


def deep_hint(web, game, closer):
    """The computer's move at difficulty 6 and a depth-7 hint after it keep the page alive:
    the thinking frames run and the page's own loop never waits 100 ms."""
    with Page(web) as page:
        page.press_row(DIFFICULTY, button=3)  # 0 down to 6
        page.press_row(START)
        page.watch_stalls()
        page.play("e2e4")
        answer = page.longest_stall()
        page.watch_changes(EMBLEM)
        page.watch_stalls()
        start = time.time()
        page.click(270, row_y(HINT))
        page.wait_stable(quiet=1.0)
        took = time.time() - start - 1.0
        stall, frames = page.longest_stall(), page.changes()
        print(f"deep_hint: longest stall {answer:.0f} ms during the answer, {stall:.0f} ms "
              f"during the hint ({took:.2f} s, {frames} changes of the emblem)")
        check(frames >= 2, "the thinking frames did not run")
        check(max(answer, stall) < 100, f"the page stalled for {max(answer, stall):.0f} ms")


def touch(web, game, closer):
    """A tap is a left press, a long press and a two-finger tap right presses; the context
    menu does not open on the canvas."""
    with Page(web) as page:
        page.move_pointer(270, row_y(DIFFICULTY))
        zero = page.wait_stable()  # difficulty 0, its button lit
        page.touch(270, row_y(DIFFICULTY))
        one = page.wait_stable()
        check(one.tobytes() != zero.tobytes(), "a tap did nothing")
        page.touch(270, row_y(DIFFICULTY), hold=0.8)
        check(page.wait_stable().tobytes() == zero.tobytes(), "a long press was no right press")
        page.touch(270, row_y(DIFFICULTY))
        check(page.wait_stable().tobytes() == one.tobytes(), "the second tap did otherwise")
        page.touch(270, row_y(DIFFICULTY), fingers=2)
        check(page.wait_stable().tobytes() == zero.tobytes(), "two fingers were no right press")
        # A cancelled touch presses nothing, not even a long press later, and leaves the
        # next tap alone.
        page.touch(270, row_y(DIFFICULTY), cancel=True)
        time.sleep(0.8)
        check(page.wait_stable().tobytes() == zero.tobytes(), "a cancelled touch pressed")
        page.touch(270, row_y(DIFFICULTY))
        check(page.wait_stable().tobytes() == one.tobytes(), "the tap after a cancelled touch")
        opened = page.js("return arguments[0].dispatchEvent(new MouseEvent('contextmenu',"
                         " {bubbles: true, cancelable: true}))", page.canvas())
        check(not opened, "the context menu opens on the canvas")


def motion(web, game, closer):
    """The slides, the quake and the fade are seen frame by frame: the canvas shows what
    each update shows, not the drawing between two updates."""
    with Page(web) as page:
        set_difficulty(page, 2)
        page.press_row(START)
        page.click_square("e2")
        page.wait_stable()
        page.watch_changes(BOARD_AREA)
        page.click_square("e4")
        page.wait_stable()
        slides = page.changes()  # the human's slide and the computer's
        for m in WHITE_MOVES[1:-1]:
            page.play(m)
        page.watch_changes(BOARD_AREA)
        page.play(WHITE_MOVES[-1])  # a capture: slide, quake and fade
        capture = page.changes()
        print(f"motion: {slides} frames for two slides, {capture} for a capture")
        check(slides >= 10, f"two slides showed {slides} frames")
        check(capture >= 20, f"a capture showed {capture} frames")


def held_key(web, game, closer):
    """A held key acts once, as in the window: the page's repeats are left out."""
    with Page(web) as page:
        page.keys("Up", "Return")  # "start", the cursor then on the king
        page.wait_stable()
        page.keys("Right")
        once = page.wait_stable()  # on f1
        page.keys("Left")
        page.wait_stable()
        page.hold_arrow("Right", 1.0)
        check(page.wait_stable().tobytes() == once.tobytes(), "a held key was repeated")


# A gamepad in place of the browser's: navigator.getGamepads gives one pad in the standard
# layout once `padStand.connected` is set, as a browser does once a button was pressed.
PAD_STAND_IN = """
window.padStand = {connected: false, axes: [0, 0, 0, 0], buttons: new Array(17).fill(0)};
navigator.getGamepads = function () {
    if (!padStand.connected) return [null, null, null, null];
    return [{id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
             timestamp: performance.now(), axes: padStand.axes.slice(),
             buttons: padStand.buttons.map((v) => ({pressed: v > 0, touched: v > 0, value: v}))},
            null, null, null];
};
"""


class PagePad(PadHand):
    """The stand-in's pad, in the standard layout: no hat, select as Escape."""

    def __init__(self, page):
        super().__init__(buttons=(0, 1), escape=8, hat=False, axis_end=(-1.0, 1.0))
        self.page = page
        self.connected = False

    def set_state(self):
        self.page.js("padStand.connected = arguments[0]; padStand.axes = arguments[1];"
                     " padStand.buttons = arguments[2];", self.connected, self.axes, self.buttons)

    def wake(self):
        """The press after which the browser reports the pad; the game does nothing with it."""
        self.connected = True
        self.buttons[0] = 1
        self.set_state()
        time.sleep(0.7)  # the game looks for new pads every half second
        self.buttons[0] = 0
        self.set_state()
        time.sleep(0.1)


def pad_game(web, game, closer):
    """A whole game with the pad alone, the d-pad's buttons and the stick in turn, giving the
    native record; the pressed button that made the browser report the pad does nothing;
    a held d-pad repeats to the last rank."""
    with Page(web, scripts=[PAD_STAND_IN]) as page:
        pad = PagePad(page)
        menu = page.wait_stable()
        pad.wake()
        check(page.wait_stable().tobytes() == menu.tobytes(), "the waking press acted")
        pad.press("Up")  # the cursor on "start"
        pad.press("Up", "Up", "Up", "BackSpace", "Return", "Return", "Return")  # 0, 6, 0, 1, 2
        pad.press("Down", "Down", "Down", "Return")  # start, at difficulty 2
        king = page.wait_stable()
        pad.hold("Up", 1.2, "dpad")
        top = page.wait_stable()
        page.keys(*["Down"] * 7)
        check(page.wait_stable().tobytes() == king.tobytes(), "a held d-pad did not repeat")
        page.keys(*["Up"] * 7)
        check(page.wait_stable().tobytes() == top.tobytes(), "a held d-pad went elsewhere")
        page.keys(*["Down"] * 7)
        page.wait_stable()
        for m in WHITE_MOVES:
            pad_play(page, pad, m)
        check(until(lambda: "white wins" in page.output(), 30), "no result")
        check(page.output() == WHITE_RECORD, "record differs:\n" + page.output())


# Counts the timers the page sets from now on: the idle game's sleeps are each one.
TIMER_COUNT = """
window.timersSet = 0;
if (!window.plainSetTimeout) {
    window.plainSetTimeout = window.setTimeout;
    window.setTimeout = function () { timersSet++; return plainSetTimeout.apply(this, arguments); };
}
"""


def idle(web, game, closer):
    """On either build the idle game sleeps until the page has input: at the menu and on the
    human's turn it sets a few timers a second, where it set one every 10 ms, and a press
    acts at once; with a pad reported it reads the pad every 10 ms again."""
    for isolated in (False, True):
        with Page(web, isolated=isolated, scripts=[PAD_STAND_IN]) as page:
            menu = page.wait_stable()
            for state in ("the menu", "the human's turn"):
                page.js(TIMER_COUNT)
                time.sleep(3)
                rate = page.js("return timersSet") / 3
                check(rate < 20, f"{state}: {rate:.0f} timers a second")
                if state == "the menu":
                    page.press_row(START)
                    check(page.wait_stable().tobytes() != menu.tobytes(), "start did nothing")
            PagePad(page).wake()
            page.js(TIMER_COUNT)
            time.sleep(2)
            rate = page.js("return timersSet") / 2
            check(rate > 50, f"with a pad: {rate:.0f} timers a second")


def pad_faults(web, game, closer):
    """A stick stuck at its end when the pad appears moves nothing; a pad that vanishes with
    its d-pad held stops at once; the pointer plays the whole game beside it."""
    with Page(web, scripts=[PAD_STAND_IN]) as page:
        pad = PagePad(page)
        pad.axes[0] = 1.0
        pad.wake()  # the pad appears with the stick at its end, and it stays there
        page.keys("Up")  # the cursor on "start"
        shown = page.wait_stable(quiet=1.0)
        page.keys("Down", "Up")
        check(page.wait_stable().tobytes() == shown.tobytes(), "the stuck stick moved the cursor")
        set_difficulty(page, 2)
        started = page.press_row(START)
        pad.press("Up")  # the pad beside the stuck stick: shows the cursor on the king
        king = page.wait_stable()
        check(king.tobytes() != started.tobytes(), "the pad's d-pad did not show the cursor")
        pad.buttons[12] = 1  # the d-pad's up held: one step
        pad.set_state()
        time.sleep(0.3)
        pad.connected = False  # and the pad gone before it repeats
        pad.set_state()
        time.sleep(0.1)
        gone = page.shot()
        check(gone.tobytes() != king.tobytes(), "the d-pad did not move the cursor")
        time.sleep(1.0)
        check(page.wait_stable().tobytes() == gone.tobytes(),
              "the vanished pad's d-pad still moved the cursor")
        finish_and_check(page, WHITE_MOVES, WHITE_RECORD)


def threads(web, game, closer):
    """The threaded page (cross-origin isolated) gives the one-thread page's hint at depth 7
    after the computer's answer at depth 6."""
    hints, times = [], []
    for build in ("one", None):
        with Page(web, isolated=True, build=build) as page:
            want = "Playing" if build else "Playing (threads)"
            check(page.status() == want, f"the page says {page.status()!r}")
            page.press_row(DIFFICULTY, button=3)
            page.press_row(START)
            page.play("e2e4")
            page.move_pointer(270, row_y(HINT))
            page.wait_stable()
            page.watch_hint()
            page.click(270, row_y(HINT))
            hints.append(page.wait_stable(quiet=1.0))
            times.append(page.hint_seconds())
    near(hints[1], hints[0], "the threaded page's hint")
    print(f"threads: the depth-7 hint showed after {times[0]:.2f} s on one thread, "
          f"{times[1]:.2f} s with threads ({times[0] / max(times[1], 0.001):.2f} times as fast)")


def nest(page, count):
    """count nested games: a take-back, then restarts in bursts."""
    page.play("e2e4")
    page.press_row(BACK)
    for done in range(1, count, 100):
        page.burst(270, row_y(RESTART), min(100, count - done))
        page.wait_stable(quiet=0.2)
        if page.ended():
            return done
    return count


def nesting(web, game, closer):
    """A thousand nested games (restart and take-back) in one page, then a whole game."""
    count = int(os.environ.get("GLIMMERWICK_NESTING", "1000"))
    with Page(web) as page:
        set_difficulty(page, 2)
        page.press_row(START)
        check(nest(page, count) == count, "the page stopped: " + page.status())
        finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
    print(f"nesting: {count} nested games")


def overflow(web, game, closer):
    """Games nested until the browser's stack is exhausted: the page says that the game
    stopped, and a new one starts in place (without --remember, which would open the game
    where it stopped)."""
    with Page(web, ["--nosound"]) as page:
        page.press_row(START)
        reached = nest(page, 20000)
        check(page.ended(), "20000 nested games and no overflow: the test should nest more")
        said = page.js("return document.getElementById('ended').firstChild.textContent")
        check(said.startswith("The game stopped: "), "the page says: " + said)
        page.js("document.getElementById('again').click()")
        page.wait_started("no new game")
        set_difficulty(page, 2)
        page.press_row(START)
        finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
    print(f"overflow: stopped after about {reached} nested games ({said})")


def offline(web, game, closer):
    """After one visit the page opens and plays a whole game with the network gone, the
    one-thread page and the threaded one alike (the isolation headers kept with the page)."""
    for isolated, want in ((False, "Playing"), (True, "Playing (threads)")):
        with tempfile.TemporaryDirectory() as profile:
            with Page(web, isolated=isolated, profile=profile) as page:
                page.wait_offline_ready()
                page.go_offline()
                page.open()
                check(page.status() == want, f"offline, the page says {page.status()!r}")
                set_difficulty(page, 2)
                page.press_row(START)
                finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
    print("offline: a whole game on each build, without the network")


def page_files(web):
    """The page's files, as its service worker lists them."""
    with open(os.path.join(web, "service-worker.js")) as f:
        line = next(l for l in f if l.startswith("const files = "))
    return json.loads(line[len("const files = "):].rstrip().rstrip(";"))


def page_copy(web, folder):
    """Copies the page's files and its server into folder; returns the page's files."""
    files = page_files(web)
    for name in files + ["serve.py", "service-worker.js"]:
        shutil.copy(os.path.join(web, name), folder)
    return files


def second_build(folder, files):
    """Turns the page in folder into a second build: another page script, which sets
    window.secondBuild, and its own service worker."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "page.js"), "a") as f:
        f.write("\nwindow.secondBuild = true;\n")
    subprocess.run([sys.executable, os.path.join(here, "..", "..", "scripts", "page_cache.py"),
                    os.path.join(here, "..", "..", "web", "service-worker.js"), folder] + files,
                   check=True)


def new_build(web, game, closer):
    """A second build served at the same address replaces the first at the next visit: the
    page runs the new build's files, and the browser keeps these alone, every one whole."""
    with tempfile.TemporaryDirectory() as folder:
        files = page_copy(web, folder)
        with Page(folder) as page:
            page.wait_offline_ready()
            first = page.caches()
            check(len(first) == 1, f"the first visit left the caches {list(first)}")
            second_build(folder, files)
            page.open()
            check(page.js("return window.secondBuild === true"), "the page runs the first build")
            kept = page.caches()
            check(len(kept) == 1 and kept.keys() != first.keys(),
                  f"caches {list(kept)} after {list(first)}")
            sizes = {n: os.path.getsize(os.path.join(folder, n)) for n in files}
            check(next(iter(kept.values())) == sizes,
                  f"the cache holds {next(iter(kept.values()))}, not the build's {sizes}")
            page.press_row(START)
            page.play("e2e4")
    print(f"new_build: {list(first)[0]} replaced by {list(kept)[0]}")


def newer_build_in_another_tab(page, folder, files, first):
    """Serves a newer build from the folder and opens it in a second tab, which takes the
    page over, then closes that tab and goes back to the first."""
    second_build(folder, files)
    page.driver.switch_to.new_window("tab")
    page.open()
    check(page.js("return window.secondBuild === true"), "the new tab runs the first build")
    page.driver.close()
    page.driver.switch_to.window(first)


def taken_over(web, game, closer):
    """A tab of the first visit whose page a newer build takes over from another tab goes on
    with its game, and its "Play again" loads the page of the newer build, not the first
    page with the newer build's game files."""
    with tempfile.TemporaryDirectory() as folder:
        files = page_copy(web, folder)
        with Page(folder) as page:
            page.wait_offline_ready()
            first = page.driver.current_window_handle
            newer_build_in_another_tab(page, folder, files, first)
            check(page.js("return window.secondBuild !== true"), "the first tab was reloaded")
            exit_and_again(page)
            check(page.js("return window.secondBuild === true"),
                  "Play again started the first page again, on the newer build's files")
    print("taken_over: Play again loaded the newer build's page")


# Run before the page's own script: a page loaded with sessionStorage.hold set stops when it
# starts its game (its page script and game script loaded, the game's other files not yet)
# until window.releaseGame() is called. Only that one load is held.
HOLD_GAME = """
if (sessionStorage.getItem("hold") === "1") {
    sessionStorage.removeItem("hold");
    let factory;
    let release;
    const released = new Promise((done) => { release = done; });
    window.releaseGame = release;
    Object.defineProperty(window, "GlimmerwickGame", {
        configurable: true,
        set(v) { factory = v; },
        get() {
            return (m) => { window.held = true; return released.then(() => factory(m)); };
        },
    });
}
"""


def taken_over_loading(web, game, closer):
    """A page that a newer build takes over from another tab while it loads the game's files
    loads again, all of them the newer build's, rather than going on with the rest of them
    from the newer build."""
    with tempfile.TemporaryDirectory() as folder:
        files = page_copy(web, folder)
        with Page(folder, scripts=[HOLD_GAME]) as page:
            page.wait_offline_ready()
            first = page.driver.current_window_handle
            page.js("sessionStorage.setItem('hold', '1'); location.reload()")
            page.until(lambda: page.js("return window.held === true"), 30,
                       "the page did not stop as it started its game")
            newer_build_in_another_tab(page, folder, files, first)
            page.js("if (window.releaseGame) window.releaseGame()")
            page.wait_started("the first tab's game did not start")
            check(page.js("return window.secondBuild === true"),
                  "the first tab went on loading its game from the newer build")
    print("taken_over_loading: the page loaded again, all of it the newer build's")


def manifest(web, game, closer):
    """The page is installable: Chromium finds its manifest valid and the page installable,
    the manifest lets it stand alone in either orientation, and every icon it names (the
    favicon too) loads at the size it says."""
    with Page(web) as page:
        page.wait_offline_ready()
        got = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(not got.get("errors"), f"manifest errors: {got.get('errors')}")
        text = got.get("data") or ""
        m = json.loads(text)
        check(m.get("display") == "standalone", f"display {m.get('display')}")
        check(m.get("orientation") in (None, "any", "natural"),
              f"the orientation is held to {m.get('orientation')}")
        check(m.get("name") == "Glimmerwick" and m.get("theme_color"), "name or theme missing")
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(not errors.get("installabilityErrors"),
              f"not installable: {errors.get('installabilityErrors')}")
        icons = [(i["src"], i["sizes"]) for i in m["icons"]]
        sizes = {s for _, s in icons}
        check({"192x192", "512x512"} <= sizes, f"icons of {sizes} only")
        favicon = page.js("return document.querySelector('link[rel=icon]').href")
        for src, size in icons + [(favicon, "48x48")]:
            loaded = page.driver.execute_async_script("""
                const [src, done] = arguments;
                const img = new Image();
                img.onload = () => done(img.naturalWidth + "x" + img.naturalHeight);
                img.onerror = () => done("not loaded");
                img.src = new URL(src, location.href).href;""", src)
            check(loaded == size, f"{src}: {loaded}, not {size}")
    print(f"manifest: installable, {len(icons)} icons")


def quiet(web, game, closer):
    """At a normal start and game, on either build, the page's console holds what the native
    game prints in the same game (its record) and nothing else: no note of the browser's
    SDL, no missing file, no warning."""
    with Game(game, closer) as native:
        set_difficulty(native, 2)
        native.press_row(START)
        finish_and_check(native, WHITE_MOVES, WHITE_RECORD)
        lines = set(native.output().split("\n"))
    for isolated in (False, True):
        with Page(web, isolated=isolated) as page:
            set_difficulty(page, 2)
            page.press_row(START)
            finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
            for entry in page.driver.get_log("browser"):
                said = entry["message"].split(" ", 2)[-1]
                check(entry["source"] == "console-api" and said.strip('"') in lines,
                      f"the console says: {entry['level']} {entry['message']}")


def two_tabs(web, game, closer):
    """Two tabs of the page in one browser: the first keeps the games; the second, opened
    while the first is open, says that it keeps nothing, plays a whole game, and leaves the
    first's finished game and settings as they were (it used to write its own empty view
    of the files over them)."""
    with tempfile.TemporaryDirectory() as profile:
        with Page(web, profile=profile) as page:
            first = page.driver.current_window_handle
            page.driver.switch_to.new_window("tab")
            page.open()
            second = page.driver.current_window_handle
            check("another tab" in page.status(), f"the second tab says {page.status()!r}")
            page.driver.switch_to.window(first)
            check(page.status() == "Playing", f"the first tab says {page.status()!r}")
            set_difficulty(page, 2)
            page.press_row(START)
            finish_and_check(page, WHITE_MOVES, WHITE_RECORD)
            page.wait_kept()
            kept = page.read_file(GAMES)
            settings = page.read_file(".config/glimmerwick/settings")
            check(dated(kept or "") == WHITE_PGN, "the first tab kept no game")
            page.driver.switch_to.window(second)
            set_difficulty(page, 3)
            page.press_row(START)
            page.play("e2e4")
            page.press_row(MAIN_MENU)
            page.wait_stable()
            page.driver.close()
            page.driver.switch_to.window(first)
            page.open()  # the first tab's files, read again from the browser's storage
            check(page.status() == "Playing", f"the first tab says {page.status()!r}")
            check(page.read_file(GAMES) == kept, "the first tab's finished game was lost")
            check(page.read_file(".config/glimmerwick/settings") == settings,
                  "the second tab's settings were kept")
    print("two_tabs: the second tab kept nothing, the first's game stayed")


# Screens the page is sized for: CSS pixels, device pixels to one, touch; then the canvas's
# width in CSS pixels and whether the controls fold away. A laptop gets whole multiples of
# 320x240 in device pixels, a phone the whole width upright and the whole height sideways.
# Device emulation starts from the page's own default window, set in page.py.
SIZES = [
    ("phone upright", 390, 844, 3, True, 390, False),
    ("phone sideways", 844, 390, 3, True, 520, True),
    ("small phone upright", 360, 640, 2, True, 360, False),
    ("tablet sideways", 1024, 768, 2, True, 960, True),  # six device pixels to one
    ("laptop", 1280, 800, 1, False, 960, False),
    ("laptop, short", 1366, 768, 1, False, 960, False),
    ("desktop", 1920, 1080, 1, False, 1280, False),
]


def sizes(web, game, closer):
    """The canvas fills what each screen allows (SIZES), the game's pixels whole squares of
    device pixels where that leaves little empty; on a touch screen every control is at
    least 48 CSS pixels (about 9 mm) high, and the controls that fold away open from their
    button. A press on the canvas lands where it does on the native game's. With
    GLIMMERWICK_WEB_SHOTS=FOLDER each screen's screenshot is saved there."""
    shots = os.environ.get("GLIMMERWICK_WEB_SHOTS")
    with Page(web) as page:
        for name, w, h, dpr, touch_screen, want_w, want_folded in SIZES:
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": w, "height": h, "deviceScaleFactor": dpr, "mobile": touch_screen})
            page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": touch_screen, "maxTouchPoints": 5})
            page.open()
            box = page.js("const r = arguments[0].getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height]", page.canvas())
            folded = page.js("return document.body.classList.contains('folded')")
            said = f"{name} ({w}x{h}, {dpr} to one): canvas {box[2]:.1f}x{box[3]:.1f}"
            print(f"sizes: {said}{', controls folded' if folded else ''}")
            check(abs(box[2] - want_w) < 0.01 and abs(box[3] - want_w * 0.75) < 0.01,
                  f"{said}, not {want_w} wide")
            check(folded == want_folded, f"{said}: folded {folded}")
            check(box[0] >= -0.01 and box[0] + box[2] <= w + 0.01 and box[1] >= -0.01 and
                  box[1] + box[3] <= h + 0.01, f"{said}: off the screen at {box[:2]}")
            if shots:
                page.driver.save_screenshot(os.path.join(shots, name.replace(" ", "_")
                                                         .replace(",", "") + ".png"))
            if folded:
                page.js("document.getElementById('fold').click()")
                check(page.js("return getComputedStyle(document.getElementById('controls'))"
                              ".display") != "none", f"{name}: the folded controls do not open")
            if touch_screen:
                small = page.js("""
                    return [...document.querySelectorAll(
                        '#controls label, #controls button, #controls select, #fold')]
                        .filter((e) => e.offsetParent !== null &&
                                       e.getBoundingClientRect().height < 48)
                        .map((e) => e.id || e.textContent.trim());""")
                check(not small, f"{name}: controls under 48 pixels high: {small}")
            page.press_row(COLOR)  # black: the press lands on the button at any size
            page.press_row(COLOR)
    print("sizes: every screen as it should be")


SCENARIOS = {f.__name__: f for f in (screens, board_aids, bad_switch, pointer_game, keys_game, sound,
                                     remembered, reload_after_last_move, random_type_kept,
                                     deep_hint, touch, motion, held_key, threads, pad_game,
                                     idle, pad_faults, nesting, overflow, offline, new_build,
                                     taken_over, taken_over_loading, manifest, quiet, sizes,
                                     two_tabs)}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in SCENARIOS:
        print("usage: scenarios.py NAME WEB_DIR GAME WM_CLOSE; NAME one of " +
              ", ".join(SCENARIOS), file=sys.stderr)
        return 2
    name, web, game, closer = sys.argv[1:]
    if not os.path.isfile(os.path.join(web, "glimmerwick.html")):
        print(f"{web}: no web build there (scripts/web.sh builds it)", file=sys.stderr)
        return 2
    SCENARIOS[name](web, game, closer)
    print(f"{name}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's page in a real browser against the native game.

usage: scenarios.py NAME WEB_DIR GAME WM_CLOSE
WEB_DIR is the web build's folder (scripts/web.sh), GAME and WM_CLOSE the native game and
the X harness's closer, whose screens and records the page's must match. The canvas may
blend a colour up to 2 levels away from the native one."""

import os
import sys
import tempfile
import time

from PIL import ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Game, row_y  # noqa: E402
from scenarios import (BACK, COLOR, DIFFICULTY, EXIT, HINT, MAIN_MENU,  # noqa: E402
                       RESTART, RULES, START, WHITE_MOVES, WHITE_PGN, WHITE_RECORD, check,
                       dated, finish_and_check, key_play, set_difficulty, until)
from sound_scenarios import BLASTS, blast_for, destroyed_by_last_move  # noqa: E402
from board_aids import centre  # noqa: E402
from page import Page  # noqa: E402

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


SCENARIOS = {f.__name__: f for f in (screens, board_aids, bad_switch, pointer_game, keys_game, sound,
                                     remembered, deep_hint, touch, motion, held_key, threads,
                                     nesting, overflow)}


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

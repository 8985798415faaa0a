# SPDX-License-Identifier: GPL-3.0-or-later
"""The board's aids under Xvfb, played through the pointer and the keys: --assist's marks
and --flip's turned board, each against the same game played without the switch.

usage: board_aids.py NAME GAME WM_CLOSE [SHOT_DIR]"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

from harness import MARGIN, SQUARE, Game, same
from scenarios import (CHANGE, COLOR, HINT, START, WHITE_MOVES, WHITE_PGN, WHITE_RECORD, arrows,
                       check, finish_and_check, printed, set_difficulty, square, until)

BOARD_PICTURE = Image.open(os.path.join(os.path.dirname(__file__), "..", "..", "gfx",
                                        "board.png")).convert("RGB")
NAMES = [f + r for f in "abcdefgh" for r in "12345678"]


def box(col, row):
    """The screen box of the square in screen column col and row row."""
    x, y = MARGIN + SQUARE * col, MARGIN + SQUARE * row
    return (x, y, x + SQUARE, y + SQUARE)


def at_square(name, turned=False):
    c, r = square(name)
    return (7 - c, 7 - r) if turned else (c, r)


def centre(name, turned=False):
    c, r = at_square(name, turned)
    return MARGIN + SQUARE * c + SQUARE // 2, MARGIN + SQUARE * r + SQUARE // 2


def differing(a, b):
    """The squares (by name) whose pixels differ between two screens of an unturned board."""
    return {n for n in NAMES if not same(a, b, box(*at_square(n)))}


def both(games, act):
    for g in games:
        act(g)
    return [g.wait_stable() for g in games]


def mean(shot, bx):
    pixels = list(shot.crop(bx).getdata())
    return tuple(sum(p[i] for p in pixels) / len(pixels) for i in range(3))


@contextlib.contextmanager
def plain_and_aided(game, closer):
    """The same game without and with --assist, side by side: the pointer off the board and
    the difficulty 2; both closed after, each with status 0."""
    with Game(game, closer, ["--windowed"]) as plain, \
            Game(game, closer, ["--windowed", "--assist"]) as aid:
        games = (plain, aid)
        for g in games:
            g.move_pointer(10, 230)
            set_difficulty(g, 2)
        yield games
        for g in games:
            g.request_close()
            check(g.wait_exit() == 0, "the game did not end with status 0")


def assist_pointer(game, closer, shots):
    """The marks with the pointer: every square that differs from the same game without
    --assist is one the rules say is marked, and each of those squares does differ."""
    with plain_and_aided(game, closer) as games:
        a = both(games, lambda g: g.press_row(START))
        check(same(a[0], a[1]), "a game's first screen differs with --assist")
        # e2-e4, h7-h5: the last move's squares; the king's one target (a dot) on e2.
        a = both(games, lambda g: g.play("e2e4"))
        check(differing(*a) == {"h7", "h5", "e2"}, f"after h7-h5: {sorted(differing(*a))}")
        # The queen: the dots on e2, f3, g4, the ring on h5 (still the last move's too).
        a = both(games, lambda g: g.click(*centre("d1")))
        check(differing(*a) == {"h7", "h5", "e2", "f3", "g4"}, f"queen: {sorted(differing(*a))}")
        # Over h5: its block tinted (h5's own already is), the queen's square crossed.
        a = both(games, lambda g: g.move_pointer(*centre("h5")))
        blast = {"g4", "h4", "g5", "h5", "g6", "h6"}
        check(differing(*a) == {"h7", "e2", "f3", "d1"} | blast, f"over h5: {sorted(differing(*a))}")
        if shots:
            a[1].save(f"{shots}/assist-blast.png")
        # Off the capture again: the marks of the queen alone.
        a = both(games, lambda g: g.move_pointer(*centre("a5")))
        check(differing(*a) == {"h7", "h5", "e2", "f3", "g4"}, f"off h5: {sorted(differing(*a))}")


def assist_after_hint(game, closer, shots):
    """A hint moves the selection with the pointer off, so without the marks; they come back
    as soon as the pointer moves over the board."""
    with plain_and_aided(game, closer) as games:
        for g in games:
            g.press_row(START)
            g.play("e2e4")
        a = both(games, lambda g: g.press_row(HINT))
        check(differing(*a) == set(), f"marks during the hint: {sorted(differing(*a))}")
        a = both(games, lambda g: g.move_pointer(*centre("a5")))
        check({"h7", "h5"} <= differing(*a), f"after the hint: {sorted(differing(*a))}")


def assist_keys(game, closer, shots):
    """The key cursor on a capture target shows its explosion as the pointer does."""
    with plain_and_aided(game, closer) as games:
        for g in games:
            g.press_row(START)
        both(games, lambda g: g.play("e2e4"))
        # The cursor shows on the king, goes to the queen, selects it, and goes to h5.
        a = both(games, lambda g: g.keys("Up", *arrows("e1", "d1"), "Return", *arrows("d1", "h5")))
        blast = {"g4", "h4", "g5", "h5", "g6", "h6"}
        check(differing(*a) == {"h7", "e2", "f3", "d1"} | blast, f"cursor on h5: {sorted(differing(*a))}")
        # Return captures as without the marks; the computer answers Rh8xh2: its from
        # square and the block its explosion cleared are marked, and the king's targets.
        a = both(games, lambda g: g.keys("Return"))
        want = {"h8", "g1", "h1", "g2", "h2", "g3", "h3", "d1", "e2"}
        check(differing(*a) == want, f"after Qxh5 Rxh2: {sorted(differing(*a))}")


def assist_own_king(game, closer, shots):
    """A capture whose explosion takes the own king shows the king's square in the warning
    red; the other squares of the block only in the lighter tint."""
    fen = ["--fen", "4k3/8/8/8/8/8/3p4/3QK3"]
    with Game(game, closer, ["--windowed", "--assist", *fen]) as g:
        g.move_pointer(10, 230)
        g.press_row(START)
        g.click(*centre("d1"))
        g.move_pointer(*centre("d2"))
        shot = g.wait_stable()
        if shots:
            shot.save(f"{shots}/assist-own-king.png")
        def corner(im, name):  # the bottom left of a square, where no piece reaches
            x, y, _, y1 = box(*at_square(name))
            return mean(im, (x + 1, y1 - 4, x + 4, y1 - 1))
        king = corner(shot, "e1")
        block = corner(shot, "c3")
        free = corner(BOARD_PICTURE, "c3")
        check(king[0] > 2 * king[1] and king[0] > 150, f"the king's square is not red: {king}")
        check(block[0] > free[0] and block[2] < free[2], f"the block is not tinted: {block} {free}")
        check(block[0] - block[1] < king[0] - king[1], "the king's square is no stronger than the block")
        g.request_close()
        check(g.wait_exit() == 0, "the game did not end with status 0")


def assist_not_in_motion(game, closer, shots):
    """No mark stands on the board while the computer thinks and moves: the human's own last
    move (e2, empty) shows plain until the answer is on the board."""
    with Game(game, closer, ["--windowed", "--assist"]) as g:
        g.move_pointer(10, 230)
        set_difficulty(g, 4)
        g.press_row(START)
        g.click(*centre("e2"))
        g.click(*centre("e4"))
        e2 = box(*at_square("e2"))
        plain = BOARD_PICTURE.crop(e2)
        check(until(lambda: same(g.shot().crop(e2), plain), 20), "the pawn never left e2")
        seen = 0
        end = time.time() + 60
        while time.time() < end:
            shot = g.shot()
            if not same(shot.crop(e2), plain):
                break  # the human's turn again: the king's dot on e2
            seen += 1
            time.sleep(0.01)
        check(seen > 5, f"the computer's turn was seen in {seen} shots only")
        final = g.wait_stable()
        check(not same(final.crop(e2), plain), "e2 has no dot on the human's next turn")
        g.request_close()
        check(g.wait_exit() == 0, "the game did not end with status 0")


GFX = os.path.join(os.path.dirname(__file__), "..", "..", "gfx")


def flat_board(folder):
    """A data folder whose board has plain squares, light and dark (the margins as they
    are): a turned board's squares then show exactly what the unturned board's mirrored
    squares show, where the wood's grain of each square would differ."""
    gfx = os.path.join(folder, "gfx")
    shutil.copytree(GFX, gfx)
    board = BOARD_PICTURE.copy()
    for c in range(8):
        for r in range(8):
            board.paste((222, 184, 135) if (c + r) % 2 == 0 else (139, 90, 43), box(c, r))
    board.save(os.path.join(gfx, "board.png"))
    return folder


def press_off(g, row):
    """Presses a panel row and takes the pointer off the panel again, so that no button is
    lit by it when the screens are compared."""
    g.press_row(row)
    g.move_pointer(10, 230)
    return g.wait_stable()


def mirrored(a, b, what):
    """Screen a shows the board turned, b the same position unturned: every square, every
    rank number and file letter of a stands where b has it mirrored; the panel is the same."""
    for c in range(8):
        for r in range(8):
            check(same(a.crop(box(c, r)), b.crop(box(7 - c, 7 - r))), f"{what}: square {c},{r}")
        rank = lambda im, r: im.crop((0, MARGIN + SQUARE * r, MARGIN, MARGIN + SQUARE * (r + 1)))
        check(same(rank(a, c), rank(b, 7 - c)), f"{what}: rank label {c}")
        file_ = lambda im, f: im.crop((MARGIN + SQUARE * f, 215, MARGIN + SQUARE * (f + 1), 240))
        check(same(file_(a, c), file_(b, 7 - c)), f"{what}: file label {c}")
    check(same(a, b, (215, 0, 320, 240)), f"{what}: the panel differs")


@contextlib.contextmanager
def turned_and_plain(game, closer):
    """The same game with --flip and without, side by side on a board of flat squares (so
    that mirrored squares compare exactly), the pointer off the board; both closed after,
    each with status 0."""
    with tempfile.TemporaryDirectory() as folder, \
            Game(game, closer, ["--windowed", "--data", flat_board(folder)]) as plain, \
            Game(game, closer, ["--windowed", "--flip", "--data", folder]) as turned:
        games = (turned, plain)
        for g in games:
            g.move_pointer(10, 230)
        yield games
        for g in games:
            g.request_close()
            check(g.wait_exit() == 0, "the game did not end with status 0")


def flip_pointer(game, closer, shots):
    """Black seen from black's side: the menu and a game played by the pointer on the turned
    board show every square where the unturned game has it mirrored."""
    with turned_and_plain(game, closer) as games:
        turned, plain = games
        a = both(games, lambda g: press_off(g, COLOR))
        mirrored(*a, "the menu with black")
        if shots:
            a[0].save(f"{shots}/flip-menu.png")
        a = both(games, lambda g: press_off(g, START))  # white's first move by the computer
        mirrored(*a, "black's first turn")
        for move in ("e7e5", "d8h4"):
            for g, t in ((turned, True), (plain, False)):
                g.click(*centre(move[:2], t))
                g.click(*centre(move[2:], t))
            a = [g.wait_stable() for g in games]
            mirrored(*a, f"after {move}")
        if shots:
            a[0].save(f"{shots}/flip-game.png")


def turn_keys(keys):
    return [{"Up": "Down", "Down": "Up", "Left": "Right", "Right": "Left"}.get(k, k) for k in keys]


def flip_keys(game, closer, shots):
    """The arrows move the key cursor on the screen: on the turned board the other way on
    the board. Moves played so stay mirrored; right of the screen's last column the cursor
    goes into the panel."""
    with turned_and_plain(game, closer) as games:
        turned, plain = games
        for g in games:
            g.press_row(COLOR)
            g.press_row(START)
        both(games, lambda g: None)
        for move in ("e7e6", "d8g5"):
            keys = ["Up", *arrows("e8", move[:2]), "Return", *arrows(move[:2], move[2:]), "Return"]
            turned.keys(*turn_keys(keys))
            plain.keys(*keys)
            a = [g.wait_stable() for g in games]
            mirrored(*a, f"after {move} by keys")
        # From the king (e8: the screen's column 3 of its bottom row) the fifth step to the
        # right goes into the panel, onto the button beside that row, as from h1 unturned.
        # (The cursor is shown already: a step off the board's edge leaves it where it is.)
        turned.keys("Down")
        plain.keys("Up")
        a = [g.wait_stable() for g in games]
        panel = (215, 0, 320, 240)
        turned.keys(*["Right"] * 4)
        check(same(turned.wait_stable(), a[0], panel), "the cursor left the board early")
        turned.keys("Right")
        plain.keys(*arrows("e8", "h1"), "Right")
        b = [g.wait_stable() for g in games]
        if shots:
            b[0].save(f"{shots}/flip-keys-turned.png")
            b[1].save(f"{shots}/flip-keys-plain.png")
        check(not same(b[0], a[0], panel), "the cursor did not go into the panel")
        check(same(b[0], b[1], panel), "the cursor is not on the button beside the bottom row")


def flip_change_color(game, closer, shots):
    """"change color" in a game as white turns the board: black's side from then on."""
    with turned_and_plain(game, closer) as games:
        turned, plain = games
        a = both(games, lambda g: press_off(g, START))
        check(same(*a), "white's board is turned")
        a = both(games, lambda g: press_off(g, CHANGE))  # the computer plays white's move
        if shots:
            a[0].save(f"{shots}/flip-change-turned.png")
            a[1].save(f"{shots}/flip-change-plain.png")
        mirrored(*a, "after change color")


BOARD = (15, 15, 215, 215)
LAST = (260, 99)  # the "last" line of a game's panel


def moves_page_keys(game, closer, shots):
    """L shows the moves in place of the board and goes back; a press on the board goes
    back; with --assist a press on "last" shows them too; a button's letter goes back and
    presses the button. In a game that goes on, the arrows do not step."""
    with Game(game, closer, ["--windowed", "--assist"]) as g:
        g.move_pointer(10, 230)
        set_difficulty(g, 2)
        g.press_row(START)
        g.play("e2e4")
        board = g.play("d1f3")
        g.keys("l")
        page = g.wait_stable()
        if shots:
            page.save(f"{shots}/moves-page.png")
        check(not same(page, board, BOARD), "L did not show the moves page")
        g.keys("Left")
        check(same(g.wait_stable(), page), "an arrow stepped in a game that goes on")
        g.keys("l")
        check(same(g.wait_stable(), board), "L did not bring the board back")
        g.click(*LAST)
        check(same(g.wait_stable(), page), "a press on \"last\" did not show the same page")
        g.click(100, 100)
        check(same(g.wait_stable(), board), "a press on the page did not bring the board back")
        g.keys("l")
        g.wait_stable()
        g.keys("b")  # back: the page goes, the take-back is made
        g.move_pointer(10, 230)
        after = g.wait_stable()
        check(not same(after, board, BOARD) and not same(after, page, BOARD),
              "a button's letter did not leave the page and press the button")
        g.request_close()
        check(g.wait_exit() == 0, "the game did not end with status 0")


def knight_game(moves):
    """A game in progress of knights going out and back, moves plies long."""
    steps = ["Nf3", "Nf6", "Ng1", "Ng8"]
    text = ""
    for i in range(moves):
        if i % 2 == 0:
            text += f"{i // 2 + 1}. "
        text += steps[i % 4] + " "
    return (WHITE_PGN.replace('[Result "1-0"]', '[Result "*"]').replace("DATE", "2024.05.06")
            .replace("1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0", text + "*"))


def moves_page_loaded(game, closer, shots):
    """A game opened with --load: more lines than fit scroll with the arrows and the wheel;
    Left and Right step through its positions (the knights' start again after every four
    moves), and L returns to where the game stands."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "knights.pgn")
        with open(path, "w") as f:
            f.write(knight_game(30))  # 15 lines
        with Game(game, closer, ["--windowed"]) as menu_game:
            menu_game.move_pointer(10, 230)
            start = menu_game.wait_stable()
        with Game(game, closer, ["--windowed", "--load", path]) as g:
            g.move_pointer(10, 230)
            board = g.wait_stable()
            g.keys("l")
            newest = g.wait_stable()  # the last 11 lines
            g.keys("Up")
            up = g.wait_stable()
            check(not same(up, newest, BOARD), "Up did not scroll")
            g.keys("Up", "Up", "Up", "Up")
            top = g.wait_stable()
            g.keys("Up")
            check(same(g.wait_stable(), top), "the page scrolled beyond its first line")
            g.keys(*["Down"] * 20)
            check(same(g.wait_stable(), newest), "Down did not scroll back to the newest line")
            g.move_pointer(100, 100)
            subprocess_click(g, 4)
            check(same(g.wait_stable(), up), "the wheel did not scroll up")
            subprocess_click(g, 5)
            check(same(g.wait_stable(), newest), "the wheel did not scroll down")
            # 30 plies: the first step back shows the position after 29 (Nf3), the next
            # after 28, where the knights stand at their start, as after 24.
            g.keys("Left")
            after29 = g.wait_stable()
            if shots:
                after29.save(f"{shots}/moves-step.png")
            g.keys("Left")
            after28 = g.wait_stable()
            check(same(after28, start, BOARD), "the knights' start is not the start position")
            g.keys(*["Left"] * 4)
            check(same(g.wait_stable(), after28, BOARD), "four moves back is not the same position")
            g.keys("Right")
            after25 = g.wait_stable()
            check(same(after25, after29, BOARD), "Nf3 is not shown after 25 moves as after 29")
            changed = {n for n in NAMES if not same(after25, after28, box(*at_square(n)))}
            check(changed == {"g1", "f3"}, f"Nf3 changed {sorted(changed)}")
            g.keys("l")
            check(same(g.wait_stable(), board), "L did not return to where the game stands")
            g.request_close()
            check(g.wait_exit() == 0, "the game did not end with status 0")


def moves_page_finished(game, closer, shots):
    """In a finished game the arrows step back to the start and on to the end, and the
    record printed at the end is unchanged by it."""
    with Game(game, closer, ["--windowed"]) as g:
        g.move_pointer(10, 230)
        start = g.wait_stable()
        set_difficulty(g, 2)
        g.press_row(START)
        end = finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
        g.keys("l")
        g.wait_stable()
        g.keys(*["Left"] * 9)
        check(same(g.wait_stable(), start, BOARD), "nine moves back is not the start")
        g.keys("Left")
        check(same(g.wait_stable(), start, BOARD), "the steps went before the start")
        g.keys(*["Right"] * 9)
        last = g.wait_stable()
        g.keys("l")
        check(same(g.wait_stable(), end), "L did not return to the end of the game")
        check(same(last, end, (15, 15, 215, 65)), "nine moves on is not the end position")
        g.request_close()
        check(g.wait_exit() == 0, "the game did not end with status 0")
        check(printed(g) == WHITE_RECORD, "the record changed:\n" + g.output())


def subprocess_click(g, button):
    """A press of a pointer button (4 and 5: the wheel) where the pointer is."""
    subprocess.run(["xdotool", "click", str(button)], env=g.env, check=True, timeout=20)


def resize_to(g, w, h):
    """The desktop makes the window w x h; the picture is then at the largest whole scale
    that fits, centred, or along a side shorter than the screen's from the window's edge."""
    subprocess.run(["xdotool", "windowsize", "--sync", g.window, str(w), str(h)], env=g.env,
                   check=True, timeout=20)
    g.scale = max(1, min(w // 320, h // 240, 9))
    g.origin = (max(0, (w - 320 * g.scale) // 2), max(0, (h - 240 * g.scale) // 2))


def resized_window(game, closer, shots):
    """A window resized to sizes between the scales: the picture at the largest whole scale
    that fits, centred on black, each pixel a whole block of the scale-1 screen; a window
    smaller than the screen shows the picture's top left part; the pointer plays where the
    picture shows (the black border presses nothing); back to 320x240 the window is as it
    was."""
    steps = [(400, 300), (200, 150), (700, 600), (1000, 200), (1000, 730), (2900, 2200),
             (320, 240)]
    with Game(game, closer, ["--windowed"]) as small, \
            Game(game, closer, ["--windowed"], screen=(2900, 2200)) as g:
        for x in (small, g):
            x.move_pointer(10, 230)
            set_difficulty(x, 2)
            x.press_row(START)
        ref = small.play("e2e4")
        g.play("e2e4")
        for n, (w, h) in enumerate(steps):
            resize_to(g, w, h)
            # A press in the black border left of the board does nothing.
            if g.origin[0] > 0:
                subprocess.run(["xdotool", "mousemove", str(g.origin[0] // 2),
                                str(g.origin[1] + 100 * g.scale), "click", "1"],
                               env=g.env, check=True, timeout=20)
            g.move_pointer(10, 230)
            g.wait_stable()
            full = g.root_shot().crop((0, 0, w, h))
            want = Image.new("RGB", (w, h))
            want.paste(ref.resize((320 * g.scale, 240 * g.scale), Image.NEAREST), g.origin)
            if shots and n == 4:
                full.save(f"{shots}/resized.png")
            check(same(full, want), f"{w}x{h}: not the screen at scale {g.scale}, centred on black")
        # Played on at 320x240 after all the sizes, as the window that never changed.
        for x in (small, g):
            x.play("d1f3")
        check(same(g.shot(), small.shot()), "the game went otherwise after the resizing")
        resize_to(g, 1000, 730)
        g.wait_stable()
        for x in (small, g):
            x.play("f3f5")
        check(same(g.shot(), small.shot()), "a move played through the resized window went otherwise")
        for x in (small, g):
            x.request_close()
            check(x.wait_exit() == 0, "the game did not end with status 0")


def aids_scaled(game, closer, shots):
    """At scales 2 and 9 the marks and the turned board are the scale-1 screen blown up, and
    the pointer selects, points at and plays on the turned board as at scale 1."""
    args = ["--windowed", "--assist", "--flip"]
    for scale in (2, 9):
        with Game(game, closer, args) as small, \
                Game(game, closer, [*args, "--scale", str(scale)], scale=scale) as big:
            games = (small, big)
            for g in games:
                g.move_pointer(10, 230)
                set_difficulty(g, 2)
                g.press_row(COLOR)
                g.press_row(START)
            for step in (("click", "e7"), ("click", "e5"), ("click", "d8"), ("move", "h4")):
                for g in games:
                    (g.click if step[0] == "click" else g.move_pointer)(*centre(step[1], True))
                a = [g.wait_stable() for g in games]
                check(same(a[1], a[0]), f"scale {scale}: after {step} not the scale-1 screen")
            for g in games:
                g.request_close()
                check(g.wait_exit() == 0, "the game did not end with status 0")


SCENARIOS = {f.__name__: f for f in (assist_pointer, assist_after_hint, assist_keys, assist_own_king,
                                     assist_not_in_motion, flip_pointer, flip_keys,
                                     flip_change_color, moves_page_keys, moves_page_loaded,
                                     moves_page_finished, resized_window, aids_scaled)}


def main():
    name, game, closer = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    SCENARIOS[name](game, closer, shots)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()

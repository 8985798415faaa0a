# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios: the real game under Xvfb, played through the pointer and the keys.

usage: scenarios.py NAME GAME WM_CLOSE [SHOT_DIR]
The computer's play is deterministic, so a scripted game is checked move by move
through the record the game prints when it ends. The scenarios that read a saved game back
find the analysis tool in GLIMMERWICK_ENGINE."""

import os
import random
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

from harness import Game, row_y, same

# Difficulty 2, the human white: the computer's answers to these moves end the game in
# nine plies.
WHITE_MOVES = ["e2e4", "d1f3", "f3f5", "f5g6", "g6f6"]
WHITE_RECORD = """
 human      : white
 difficulty : 2
 type       : standard
    | white    | black   
 ---|----------+----------
  1 | Pe2-e4   | Ph7-h5  
  2 | Qd1-f3+  | Pf7-f6  
  3 | Qf3-f5+  | Pe7-e6  
  4 | Qf5-g6+  | Ke8-e7  
  5 | Qg6*f6++ |
 white wins!

"""

# Difficulty 0 after "change color" at the first move: the computer plays white.
BLACK_MOVES = ["c7c6", "f7f6", "d7d5", "d5e4", "d8d4", "d4f2"]
BLACK_RECORD = """
 human      : black
 difficulty : 0
 type       : standard
    | white    | black   
 ---|----------+----------
  1 | Pd2-d4   | Pc7-c6  
  2 | Bc1-g5+  | Pf7-f6  
  3 | Pe2-e4   | Pd7-d5  
  4 | Ke1-d2   | Pd5*e4+ 
  5 | Kd2-e3+  | Qd8-d4+ 
  6 | Ke3-f3   | Qd4*f2++
 black wins!

"""

# Menu rows and game rows of the panel.
COLOR, DIFFICULTY, TYPE, RULES, START, EXIT = 1, 2, 3, 4, 5, 6
HINT, BACK, CHANGE, RESTART, MAIN_MENU = 2, 3, 4, 5, 6
BOARD = (15, 15, 215, 215)


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def until(seen, seconds):
    """Polls seen() until it holds or the time is up; returns whether it held."""
    end = time.time() + seconds
    while time.time() < end:
        if seen():
            return True
        time.sleep(0.01)
    return False


def set_difficulty(g, level):
    for _ in range(level):
        g.press_row(DIFFICULTY)


def printed(g):
    # A fast display overflows the dirty list during a fade, which the game reports.
    return "".join(l for l in g.output().splitlines(True) if l != "Too many blits!\n")


def wait_for_the_end(g):
    """Waits until the result, which follows a second after the last move, is shown and
    printed."""
    result = re.compile(r"^ (white wins|black wins|draw)!$", re.M)
    check(until(lambda: result.search(printed(g)), 30), "no result:\n" + g.output())
    return g.wait_stable()


def finish_and_check(g, moves, record):
    for m in moves:
        g.play(m)
    end = wait_for_the_end(g)
    check(printed(g) == record, "record differs:\n" + g.output())
    return end


def close_and_expect_zero(g):
    g.request_close()
    status = g.wait_exit()
    check(status == 0, f"exit status {status}\n{g.output()}")


def close_in_menu(g, shots):
    menu = g.wait_stable()
    if shots:
        menu.save(f"{shots}/menu.png")
    close_and_expect_zero(g)
    check(g.output() == "", "unexpected output: " + g.output())


def whole_game(g, shots):
    set_difficulty(g, 2)
    g.press_row(START)
    running = g.play(WHITE_MOVES[0])
    if shots:
        running.save(f"{shots}/game.png")
    end = finish_and_check(g, WHITE_MOVES[1:], WHITE_RECORD)
    if shots:
        end.save(f"{shots}/end.png")
    close_and_expect_zero(g)  # closing in the end-of-game wait


def close_during_turn(g, shots):
    g.press_row(START)
    g.play("e2e4")
    close_and_expect_zero(g)
    check(g.output() == "", "a record was printed")


def hint(g, shots):
    set_difficulty(g, 2)
    g.press_row(START)
    shown = g.press_row(HINT)  # the marker ends on the hinted move's from-square
    if shots:
        shown.save(f"{shots}/hint.png")
    g.click_square("e4")  # completes the hinted e2-e4
    g.wait_stable()
    finish_and_check(g, WHITE_MOVES[1:], WHITE_RECORD)
    close_and_expect_zero(g)


def take_back(g, shots):
    set_difficulty(g, 2)
    g.press_row(START)
    fresh = g.wait_stable()
    g.play("e2e4")
    g.play("d1f3")
    g.press_row(BACK)
    g.press_row(BACK)
    again = g.wait_stable()
    check(same(again, fresh, BOARD), "two take-backs did not restore the start")
    g.press_row(BACK)  # nothing left to take back: nothing happens
    finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
    close_and_expect_zero(g)


def change_color(g, shots):
    g.press_row(START)
    before = g.press_row(CHANGE)
    # "you are black now" stays a second, then the computer moves.
    check(until(lambda: not same(g.shot(), before, BOARD), 30), "the computer did not move")
    g.wait_stable()
    finish_and_check(g, BLACK_MOVES, BLACK_RECORD)
    close_and_expect_zero(g)


def restart(g, shots):
    set_difficulty(g, 2)
    g.press_row(START)
    g.play("e2e4")
    g.press_row(RESTART)
    finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
    g.press_row(RESTART)  # also after the end: a fresh game with the same settings
    g.play("e2e4")
    close_and_expect_zero(g)


def main_menu(g, shots):
    menu = g.wait_stable()
    g.press_row(START)
    g.play("e2e4")
    back_in_menu = g.press_row(MAIN_MENU)
    g.move_pointer(10, 230)  # off the panel, as at the start
    back_in_menu = g.wait_stable()
    check(same(back_in_menu, menu), "the menu does not look as at the start")
    set_difficulty(g, 2)
    g.press_row(START)
    finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
    close_and_expect_zero(g)


def double_press(g, shots, delay=0.25):
    """A double press (250 ms apart, within the desktop's double-click time) on a button
    that switches the panel acts once: the second press does not act on the new panel, where
    "exit" lies where "main menu" was and "restart game" where "start" was. A board press at
    once after it, and a panel press later, act as ever."""
    def double(row):
        subprocess.run(["xdotool", "mousemove", *g.at(270, row_y(row)), "click", "--repeat", "2",
                        "--delay", str(int(delay * 1000)), "1"], env=g.env, check=True, timeout=20)

    menu = g.wait_stable()
    g.press_row(START)
    g.play("e2e4")
    double(MAIN_MENU)
    time.sleep(0.5)
    check(g.proc.poll() is None, "the second press exited:\n" + g.output())
    check(same(g.wait_stable(), menu, BOARD), "not the menu")
    set_difficulty(g, 2)
    double(START)
    g.play(WHITE_MOVES[0])  # at once: a board press is not held back
    g.play(WHITE_MOVES[1])
    time.sleep(0.5)
    finish_and_check(g, WHITE_MOVES[2:], WHITE_RECORD)  # no restart came between
    g.press_row(MAIN_MENU)
    time.sleep(0.5)  # past the double-click time: a press acts on the new panel
    g.click(270, row_y(EXIT))
    check(g.wait_exit() == 0, f"exit status {g.proc.returncode}")


def rules_page(g, shots):
    menu = g.wait_stable()
    page = g.press_row(RULES)
    if shots:
        page.save(f"{shots}/rules.png")
    check(not same(page, menu, BOARD), "the rules page did not replace the board")
    g.press_row(RULES)
    g.move_pointer(10, 230)
    check(same(g.wait_stable(), menu), "the board did not come back")
    close_and_expect_zero(g)


def random_position(g, shots):
    menu = g.wait_stable()
    shuffled = g.press_row(TYPE)
    ranks_8_and_1 = [(15, 15, 215, 40), (15, 190, 215, 215)]
    middle = (15, 40, 215, 190)
    check(same(shuffled, menu, middle), "the pawns or the middle changed")
    check(not all(same(shuffled, menu, r) for r in ranks_8_and_1), "nothing was shuffled")
    standard = g.press_row(TYPE)
    check(same(standard, menu, BOARD), "type standard did not restore the back ranks")
    g.press_row(TYPE)
    g.press_row(START)
    close_and_expect_zero(g)


EMBLEM = (235, 0, 310, 62)
E3 = (15 + 4 * 25, 15 + 5 * 25, 15 + 5 * 25, 15 + 6 * 25)


def film(g, seconds, every=0.0):
    """Shots taken for `seconds`, one every `every` seconds or as fast as they come."""
    frames = []
    end = time.time() + seconds
    while time.time() < end:
        frames.append(g.shot())
        time.sleep(every)
    return frames


def motion(g, shots):
    """A slide shows on the screen, and the thinking animation when the search is long."""
    set_difficulty(g, 6)
    g.press_row(START)
    g.click_square("e2")
    g.click_square("e4")
    frames = film(g, 1.5)
    rested = g.wait_stable()
    # Some frame showed the pawn between e2 and e4 (neither square alone has it).
    check(any(not same(f, rested, E3) for f in frames), "no slide was seen")
    # A search longer than 50 ms shows thinking frames in place of the emblem (the frames
    # themselves are checked on the dummy driver; a fast machine may finish sooner).
    if shots:
        for f in frames:
            if not same(f, rested, EMBLEM):
                f.save(f"{shots}/thinking.png")
                break
    close_and_expect_zero(g)


def capture_shots(g, shots):
    """Screenshots of a slide and of a quake, for the documentation."""
    g.press_row(START)
    g.click_square("e2")
    g.click_square("e4")
    slide = g.shot()
    g.wait_stable()
    g.play("d1h5")
    g.play("h5h3")
    g.click_square("e4")
    g.click_square("f5")  # takes the pawn on f5: a quake, then the blast fades away
    frames = film(g, 1.2, every=0.12)
    if shots:
        slide.save(f"{shots}/slide.png")
        frames[3].save(f"{shots}/quake.png")
        frames[6].save(f"{shots}/fade.png")
    g.wait_stable()
    close_and_expect_zero(g)


# A close request is served at once in every state: within this many seconds of the request
# the process is gone.
CLOSE_WITHIN = 0.1


def moving(g, box, pause=0.02):
    """Whether the screen changes inside box between two shots `pause` seconds apart."""
    first = g.shot()
    time.sleep(pause)
    return not same(first, g.shot(), box)


# Each state: brings a fresh game into it and returns whether it is there now (a starved game
# may skip the frames of a short state; the state is then tried again in a new game).
def state_menu(g):
    g.wait_stable()
    return True


def state_rules_page(g):
    g.press_row(RULES)
    return True


def state_human_turn(g):
    g.press_row(START)
    return True


def state_slide(g):
    g.press_row(START)
    g.click_square("e2")
    before = g.wait_stable()
    g.click_square("e4")
    # The pawn on its way shows on e3, which is empty before and after the slide.
    return until(lambda: not same(g.shot(), before, E3), 1.0)


def state_explosion(g):
    set_difficulty(g, 2)
    g.press_row(START)
    for m in WHITE_MOVES[:-1]:
        g.play(m)
    g.click_square(WHITE_MOVES[-1][:2])
    g.wait_stable()
    clicked = time.time()
    g.click_square(WHITE_MOVES[-1][2:])  # the queen takes on f6: no search follows
    # The slide lasts a quarter of a second by the game's clock; the quake and the fade
    # then take about a second, moving the board all the while.
    time.sleep(max(0.0, clicked + 0.5 - time.time()))
    return moving(g, BOARD)


def state_search(g):
    # The deepest search the game makes: the hint at difficulty 6, seven plies. The request
    # goes out right after the press (on a fast machine that search may be over first).
    set_difficulty(g, 6)
    g.press_row(START)
    g.click(270, row_y(HINT))
    return True


def state_hint(g):
    g.press_row(START)
    before = g.wait_stable()
    g.click(270, row_y(HINT))
    # The marker leaves the king for the hinted move, then alternates for 1.4 s of pauses.
    if not until(lambda: not same(g.shot(), before, BOARD), 2.0):
        return False
    time.sleep(0.2)
    return True


def state_end(g):
    set_difficulty(g, 2)
    g.press_row(START)
    finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
    return True


CLOSE_STATES = [("menu", state_menu), ("rules page", state_rules_page),
                ("human's turn", state_human_turn), ("slide", state_slide),
                ("explosion", state_explosion), ("search", state_search),
                ("hint", state_hint), ("end of a game", state_end)]


def timed_exit_env(env=None):
    """At exit the address checker scans the whole memory for leaks (a quarter of a second)
    and the thread checker waits a second for late races; that time is not the game's. The
    other scenarios keep both; those that time an exit leave them out, with env besides."""
    return {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0",
            "TSAN_OPTIONS": os.environ.get("TSAN_OPTIONS", "") + ":atexit_sleep_ms=0",
            **(env or {})}


def close_at_once(game, closer, args=("--windowed",), env=None):
    """A close in every state ends the game with status 0 within CLOSE_WITHIN seconds of the
    request. args and env: the game's switches and variables besides the checkers'."""
    no_exit_checks = timed_exit_env(env)
    failures = []
    for name, reach in CLOSE_STATES:
        for attempt in range(3):
            with Game(game, closer, args, env=no_exit_checks) as g:
                if not reach(g):
                    continue
                status, took, waited = g.close_timed()
                # On a busy machine the time the game or the X server waited for a processor
                # is the machine's, not the game's.
                served = took - waited
                print(f"close in {name}: {took * 1000:.0f} ms, of which {waited * 1000:.0f} ms "
                      f"waiting for a processor; status {status}")
                if status != 0 or served > CLOSE_WITHIN:
                    failures.append(f"{name}: status {status} after {took * 1000:.0f} ms "
                                    f"({waited * 1000:.0f} ms waiting)\n" + g.output())
                break
        else:
            failures.append(f"{name}: never reached in three games")
    check(not failures, "\n".join(failures))



# Idle, the game sleeps until the display has something for it: a few wake-ups a second for
# the whole process, where a poll every 10 ms and a timer thread polling every millisecond
# made about a thousand.
IDLE_SECONDS = 4
IDLE_WAKE_UPS = 20  # a second, at most


def wake_ups(pid):
    """The voluntary context switches of all the process's threads so far."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                total += sum(int(line.split()[1]) for line in f
                             if line.startswith("voluntary_ctxt_switches"))
        except OSError:
            pass  # a thread that ended meanwhile
    return total


def idle_wake_ups(game, closer, shots):
    """At the menu, on the human's turn (after a search, whose threads wait too) and at a
    game's end the whole process wakes at most IDLE_WAKE_UPS times a second, counted over
    IDLE_SECONDS; a SIGTERM then still ends it at once."""
    with Game(game, closer, env=timed_exit_env()) as g:
        idle_in_three_states(g)


def idle_in_three_states(g):
    rates = {}

    def count(state):
        time.sleep(0.5)  # the last frame's wake-ups are over
        before = wake_ups(g.proc.pid)
        time.sleep(IDLE_SECONDS)
        rates[state] = (wake_ups(g.proc.pid) - before) / IDLE_SECONDS
        print(f"{state}: {rates[state]:.1f} wake-ups a second")

    g.wait_stable()
    count("menu")
    set_difficulty(g, 2)
    g.press_row(START)
    g.play(WHITE_MOVES[0])
    count("human's turn")
    for m in WHITE_MOVES[1:]:
        g.play(m)
    wait_for_the_end(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    count("end of a game")
    check(all(r <= IDLE_WAKE_UPS for r in rates.values()), f"too many wake-ups: {rates}")
    pidfd = os.pidfd_open(g.proc.pid)
    try:
        waited = g.kept_waiting()
        sent = time.monotonic()
        g.proc.terminate()
        gone = select.poll()
        gone.register(pidfd, select.POLLIN)
        check(gone.poll(5000), "still running 5 s after SIGTERM")
        took = time.monotonic() - sent
        waited = g.kept_waiting() - waited
    finally:
        os.close(pidfd)
    status = g.wait_exit()
    print(f"SIGTERM at the end: {took * 1000:.0f} ms, of which {waited * 1000:.0f} ms waiting "
          f"for a processor; status {status}")
    check(status == 0 and took - waited <= CLOSE_WITHIN, g.output())

# The keys.
def square(name):
    return ord(name[0]) - ord("a"), 8 - int(name[1])


def arrows(frm, to):
    """The arrow keys that take the key cursor from one square to another."""
    (fx, fy), (tx, ty) = square(frm), square(to)
    return (["Right"] * (tx - fx) + ["Left"] * (fx - tx) +
            ["Down"] * (ty - fy) + ["Up"] * (fy - ty))


def key_play(g, move, king="e1"):
    """Plays a move written like e2e4 with keys from the cursor on the king, where each of the
    human's turns starts it, and waits for the computer's answer."""
    frm, to = move[:2], move[2:4]
    g.keys(*arrows(king, frm), "Return", *arrows(frm, to), "Return")
    return g.wait_stable()


def dated(text):
    """A saved game with its date, whatever the day, as WHITE_PGN writes it: DATE."""
    return re.sub(r'\[Date "\d{4}\.\d\d\.\d\d"\]', '[Date "DATE"]', text)


WHITE_PGN = """[Event "Casual game"]
[Site "?"]
[Date "DATE"]
[Round "-"]
[White "Human"]
[Black "Glimmerwick (difficulty 2)"]
[Result "1-0"]
[Variant "Glimmerwick"]

1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0

"""


def placement_board(placement):
    board = {}
    for y, rank in enumerate(placement.split("/")):
        x = 0
        for c in rank:
            if c.isdigit():
                x += int(c)
            else:
                board[(x, y)] = c
                x += 1
    return board


def rules_apply(board, frm, to):
    """A move carried out by the rules of the game, written down here once more so that the
    game's saved positions are checked against something other than its own engine."""
    board = dict(board)
    piece = board.pop(frm)
    if to in board:  # a capture: the piece and everything around the target go
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                board.pop((to[0] + dx, to[1] + dy), None)
        return board
    if piece in "Pp" and to[1] in (0, 7):
        piece = "Q" if piece == "P" else "q"
    if piece in "Kk" and abs(to[0] - frm[0]) == 2:
        rook_from = (7 if to[0] > frm[0] else 0, to[1])
        board[((frm[0] + to[0]) // 2, to[1])] = board.pop(rook_from)
    board[to] = piece
    return board


def record_moves(record):
    """The (from, to) squares of every move of a printed record, in order."""
    return [(square(a), square(b))
            for a, b in re.findall(r"[PBNRQK]([a-h][1-8])[-*]([a-h][1-8])", record)]


def check_saved_game(path, record):
    """The analysis tool reads the saved game back: one line per move, and every position
    the one the printed record leads to by the rules."""
    replay = subprocess.run([os.environ["GLIMMERWICK_ENGINE"], "replay", "--pgn", path,
                             "--game", "1"], capture_output=True, text=True, timeout=60)
    check(replay.returncode == 0, f"replay failed: {replay.stderr}")
    lines = replay.stdout.splitlines()
    moves = record_moves(record)
    check(len(lines) == len(moves), f"{len(lines)} moves read back, {len(moves)} played")
    board = placement_board("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR")
    for line, (frm, to) in zip(lines, moves):
        board = rules_apply(board, frm, to)
        check(placement_board(line.split()[2]) == board, f"position after {line!r}")


def keys_game(g, shots):
    """Difficulty set with the keys (Backspace lowers it), "start" with the pointer, then the
    whole game with keys only; the saved game is read back; Escape leaves for the menu."""
    g.wait_stable()
    g.keys("Up")  # shows the cursor on "start"
    g.keys("Up", "Up", "Up", "BackSpace", "Return", "Return", "Return")  # 0, 6, 0, 1, 2
    g.keys("Down", "Down", "Down")
    g.move_pointer(270, row_y(START))
    menu = g.wait_stable()
    g.click(270, row_y(START))  # the pointer takes the cursor away
    g.wait_stable()
    g.keys("KP_Up")  # the first key shows the cursor on the king again
    for m in WHITE_MOVES:
        key_play(g, m)
    wait_for_the_end(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    with open(g.pgn) as f:
        saved = f.read()
    check(dated(saved) == WHITE_PGN,
          "saved game differs:\n" + saved)
    check_saved_game(g.pgn, WHITE_RECORD)
    g.keys("Escape")  # the cursor on "main menu": the game is still there
    check(not same(g.wait_stable(), menu), "Escape alone left the game")
    g.keys("Return")  # the menu with the game's settings, the cursor on "start"
    check(same(g.wait_stable(), menu), "Escape and Return did not bring back the menu")
    close_and_expect_zero(g)


def pgn_cannot_write(g, shots):
    """A file that cannot be written: one line on standard error, and the game goes on."""
    set_difficulty(g, 2)
    g.press_row(START)
    said = f"glimmerwick: cannot save the game in {g.pgn}: No such file or directory\n"
    finish_and_check(g, WHITE_MOVES, said + WHITE_RECORD)
    g.press_row(RESTART)
    g.play("e2e4")
    close_and_expect_zero(g)


def saved_white_game(path):
    with open(path) as f:
        return dated(f.read())


def last_explosion(g):
    """Plays the white game up to its last move, makes it, and returns a moment later, in
    the last explosion, before the result is shown."""
    check(state_explosion(g), "the last explosion was not seen")
    check(" wins!" not in g.output(), "the end was shown already:\n" + g.output())


def close_in_last_explosion(g, shots):
    """A close during the last explosion: the game is finished, so its record is printed and
    it is saved before the process ends."""
    last_explosion(g)
    close_and_expect_zero(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    check(saved_white_game(g.pgn) == WHITE_PGN, "saved game differs:\n" + saved_white_game(g.pgn))


def signal_in_last_explosion(g, sig):
    """The same for a signal that asks the game to end."""
    last_explosion(g)
    g.proc.send_signal(sig)
    status = g.wait_exit()
    check(status == 0, f"exit status {status}\n{g.output()}")
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    check(saved_white_game(g.pgn) == WHITE_PGN, "saved game differs:\n" + saved_white_game(g.pgn))


def sigterm_in_last_explosion(g, shots):
    signal_in_last_explosion(g, signal.SIGTERM)


def sighup_in_last_explosion(g, shots):
    """A closed terminal or an ended desktop session."""
    signal_in_last_explosion(g, signal.SIGHUP)


def sigquit_in_last_explosion(g, shots):
    signal_in_last_explosion(g, signal.SIGQUIT)


def pgn_fifo(g, shots):
    """A FIFO without a reader as the file: one line, and the game goes on at once."""
    set_difficulty(g, 2)
    g.press_row(START)
    said = f"glimmerwick: cannot save the game in {g.pgn}: not a regular file\n"
    finish_and_check(g, WHITE_MOVES, said + WHITE_RECORD)
    g.press_row(RESTART)
    g.play("e2e4")
    close_and_expect_zero(g)


def pgn_size_limit(g, shots):
    """A file-size limit that the next game would cross: the write fails, the file keeps the
    game it held, and the game goes on."""
    with open(g.pgn) as f:
        before = f.read()
    set_difficulty(g, 2)
    g.press_row(START)
    said = f"glimmerwick: cannot save the game in {g.pgn}: File too large\n"
    finish_and_check(g, WHITE_MOVES, said + WHITE_RECORD)
    with open(g.pgn) as f:
        check(f.read() == before, "the file changed")
    check_saved_game(g.pgn, WHITE_RECORD)
    g.press_row(RESTART)
    g.play("e2e4")
    close_and_expect_zero(g)


def win_and_save(g):
    """Plays the white game to its end at difficulty 2 and waits until it is saved (--pgn)."""
    set_difficulty(g, 2)
    g.press_row(START)
    for m in WHITE_MOVES:
        g.play(m)
    check(until(lambda: os.path.exists(g.pgn) and saved_white_game(g.pgn) == WHITE_PGN, 30),
          "the game was not saved:\n" + g.output())


def closed_stdout(g, shots):
    """A standard output whose reader is gone: the game is saved, the record alone is lost
    with one line, and the game goes on."""
    win_and_save(g)
    said = "glimmerwick: cannot print the game's record: Broken pipe\n"
    check(until(lambda: printed(g) == said, 5), "standard error differs:\n" + g.output())
    g.press_row(RESTART)
    g.play("e2e4")
    close_and_expect_zero(g)
    check(printed(g) == said, "standard error differs:\n" + g.output())


def full_stdout(g, shots):
    """A standard output into a pipe that is full and never read: the game is saved, the
    record alone is given up with one line, and the keys and SIGTERM work as ever."""
    win_and_save(g)
    said = "glimmerwick: cannot print the game's record: standard output is full\n"
    check(until(lambda: printed(g) == said, 5), "standard error differs:\n" + g.output())
    menu_before = g.wait_stable()
    g.keys("Escape", "Return")  # "main menu" by the keys
    check(not same(g.wait_stable(), menu_before), "the keys did nothing")
    g.press_row(START)
    g.play("e2e4")
    g.proc.terminate()
    status = g.wait_exit()
    check(status == 0, f"exit status {status}\n{g.output()}")
    check(printed(g) == said, "standard error differs:\n" + g.output())


def read_until(fd, end, seconds=30):
    """What a descriptor gives until it holds end (or the time is up)."""
    got = b""
    stop = time.time() + seconds
    while end not in got and time.time() < stop:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            got += os.read(fd, 4096)
    return got.decode()


def record_to_pipe_and_terminal(game, closer, shots):
    """A standard output into a pipe that is read, or a terminal: the record arrives whole,
    as into a file."""
    for kind in ("pipe", "terminal"):
        read_end, write_end = os.openpty() if kind == "terminal" else os.pipe()
        try:
            with Game(game, closer, ["--windowed"], stdout=write_end) as g:
                set_difficulty(g, 2)
                g.press_row(START)
                for m in WHITE_MOVES:
                    g.play(m)
                # A terminal ends its lines with a carriage return too.
                newline = b"\r\n" if kind == "terminal" else b"\n"
                record = read_until(read_end, b"wins!" + newline * 2)
                check(record.replace("\r\n", "\n") == WHITE_RECORD,
                      f"{kind}: record differs:\n{record!r}")
                close_and_expect_zero(g)
                check(printed(g) == "", f"{kind}: said:\n" + g.output())
        finally:
            os.close(read_end)
            os.close(write_end)


def scaled_pointer_game(g, shots):
    """At scale 3 the pointer's presses land where they do at scale 1."""
    whole_game(g, None)


def window_of(g):
    """The game window's size and the properties the desktop reads."""
    info = subprocess.run(["xwininfo", "-id", g.window], env=g.env, capture_output=True,
                          text=True, check=True, timeout=20).stdout
    size = tuple(int(re.search(rf"{k}: +(\d+)", info).group(1)) for k in ("Width", "Height"))
    props = subprocess.run(["xprop", "-id", g.window, "-notype", "-f", "_NET_WM_ICON", "32c",
                            "WM_CLASS", "_NET_WM_ICON", "WM_NAME"], env=g.env,
                           capture_output=True, text=True, check=True, timeout=20).stdout
    return size, props


def emblem_longs():
    """The emblem as the window's icon holds it: width, height, then ARGB pixels."""
    pic = Image.open("gfx/atom.png").convert("RGBA")
    longs = [pic.width, pic.height]
    for r, gr, b, a in pic.getdata():
        longs.append(a << 24 | r << 16 | gr << 8 | b)
    return longs


def window_sizes(game, closer, shots):
    """The window's size on screens of several sizes, for auto, for a scale that fits and for
    one that does not (which says so); the desktop knows the window by its class, its name
    and the emblem as its icon."""
    cut = "--scale {}: a {}x{} window does not fit the {}x{} screen; scale {} instead\n"
    cases = [
        ((320, 240), ["--scale", "auto"], (320, 240), ""),
        ((320, 240), ["--scale", "2"], (320, 240), cut.format(2, 640, 480, 320, 240, 1)),
        ((1024, 768), ["--scale", "auto"], (960, 720), ""),
        ((1024, 768), ["--scale", "2"], (640, 480), ""),
        ((1024, 768), ["--scale=4"], (960, 720), cut.format(4, 1280, 960, 1024, 768, 3)),
        ((1920, 1080), ["--scale", "auto"], (1280, 960), ""),
        ((1920, 1080), [], (320, 240), ""),
    ]
    icon = emblem_longs()
    for screen, args, size, said in cases:
        with Game(game, closer, ["--windowed", *args], screen=screen) as g:
            got, props = window_of(g)
            what = f"{args} on {screen[0]}x{screen[1]}"
            check(got == size, f"{what}: a {got} window, not {size}")
            check('WM_CLASS = "glimmerwick", "glimmerwick"' in props, f"{what}: {props}")
            check('WM_NAME = "Glimmerwick"' in props, f"{what}: {props}")
            found = re.search(r"_NET_WM_ICON = ([\d, ]+)", props)
            check(found is not None and [int(n) for n in found.group(1).split(",")] == icon,
                  f"{what}: the icon is not the emblem")
            close_and_expect_zero(g)
            check(printed(g) == said, f"{what} said: {g.output()!r}")


def reference_shots(game, closer, steps):
    """The game's screens at scale 1 in a window after each step of presses."""
    seen = []
    with Game(game, closer) as g:
        for step in steps:
            step(g)
            seen.append(g.wait_stable())
        close_and_expect_zero(g)
    return seen


def blown_up_and_centred(g, small):
    """The full virtual screen holds the scale-1 screen blown up and centred, the rest black."""
    root = g.root_shot()
    want = Image.new("RGB", root.size)
    want.paste(small.resize((320 * g.scale, 240 * g.scale), Image.NEAREST), g.origin)
    return same(root, want)


def full_screen(game, closer, shots):
    """--fullscreen on a 1024x768 screen without a 320x240 mode: the game at scale 3, centred,
    the rest black, the pointer's presses on the right squares to the end of a game."""
    steps = [lambda g: None, lambda g: set_difficulty(g, 2), lambda g: g.press_row(START),
             lambda g: g.play(WHITE_MOVES[0])]
    small = reference_shots(game, closer, steps)
    with Game(game, closer, ["--fullscreen"], screen=(1024, 768)) as g:
        g.full_screen(3)
        for i, step in enumerate(steps):
            step(g)
            g.wait_stable()
            check(blown_up_and_centred(g, small[i]), f"step {i} is not the screen at 3, centred")
        if shots:
            g.root_shot().save(f"{shots}/full-screen.png")
        finish_and_check(g, WHITE_MOVES[1:], WHITE_RECORD)
        close_and_expect_zero(g)


def press_then_f11(g, x, y):
    """A press and F11 at once after it: the switch comes while the game answers the press
    (the slide, the computer's search, the hint's search and its marker)."""
    subprocess.run(["xdotool", "mousemove", *g.at(x, y), "click", "1", "key", "F11"],
                   env=g.env, check=True, timeout=20)


def f11(game, closer, shots):
    """F11 between the window and the full screen in the menu and in a game, right after each
    move and after "hint": the picture goes along, the game and its record stay."""
    with Game(game, closer, ["--windowed", "--scale", "auto"], screen=(1024, 768)) as g:
        g.scale = 3
        menu = g.wait_stable()
        g.keys("F11")
        g.full_screen(3)
        check(same(g.wait_stable(), menu) and blown_up_and_centred(g, g.shot()),
              "the menu did not go to the full screen")
        if shots:
            g.root_shot().save(f"{shots}/f11-menu.png")
        set_difficulty(g, 2)
        g.press_row(START)
        full = True
        for m in WHITE_MOVES:
            g.click_square(m[:2])
            x, y = square(m[2:4])
            press_then_f11(g, 15 + 25 * x + 12, 15 + 25 * y + 12)
            full = not full
            if full:
                g.full_screen(3)
            else:
                g.windowed(3)
            g.wait_stable()
            check(window_of(g)[0] == (960, 720), "the window's size changed")
            if m == WHITE_MOVES[1]:
                before = g.shot()
                press_then_f11(g, 270, row_y(HINT))
                full = not full
                if full:
                    g.full_screen(3)
                else:
                    g.windowed(3)
                check(until(lambda: not same(g.shot(), before, (290, 110, 320, 125)), 10),
                      "no hint after F11")
                g.wait_stable()
        end = wait_for_the_end(g)
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
        check(blown_up_and_centred(g, end) if full else
              same(g.window_shot(), end.resize((960, 720), Image.NEAREST)),
              "the end is not shown whole")
        close_and_expect_zero(g)


# A position whose hint at difficulty 6 (seven plies) keeps the computer thinking a while.
CORNER = "b1rn1rnk/1pq1pp2/2p3pp/p3P2B/1R6/P3N1PN/5P1P/Q6K w"


def f11_in_search(game, closer, shots):
    """F11 while the computer works out a hint on one core: the switch is made by the
    search's own pump, the hint it finds is the one the search finds without it, and the game
    goes on in the full screen."""
    with Game(game, closer, ["--windowed", "--scale", "auto", "--fen", CORNER],
              screen=(1024, 768), prefix=("taskset", "-c", "0")) as g:
        g.scale = 3
        g.wait_stable()
        set_difficulty(g, 6)
        g.press_row(START)
        before = g.wait_stable()
        start = time.monotonic()
        subprocess.run(["xdotool", "mousemove", *g.at(270, row_y(HINT)), "click", "1",
                        "sleep", "0.1", "key", "F11"], env=g.env, check=True, timeout=20)
        full_at = hint_at = None
        while time.monotonic() - start < 20 and hint_at is None:
            root = g.root_shot()
            now = time.monotonic() - start
            # The full screen's picture is centred: the screen's corner is black.
            if full_at is None and root.getpixel((5, 5))[:3] == (0, 0, 0):
                full_at = now
                g.full_screen(3)
            if full_at is not None and not same(g.shot(), before, (290, 110, 320, 125)):
                hint_at = now
        check(full_at is not None and hint_at is not None, "no full screen or no hint")
        print(f"full screen after {full_at:.2f} s, the hint after {hint_at:.2f} s"
              f" ({'during' if full_at < hint_at else 'after'} the search)")
        g.wait_stable()
        check(blown_up_and_centred(g, g.shot()), "the hint is not shown whole on the full screen")
        # The search's answer is the bench's for this position: the rook takes on b7.
        g.click_square("b7")
        g.wait_stable()
        check(printed(g) == "" and not same(g.shot(), before), "the hint's move was not played")
        if shots:
            g.root_shot().save(f"{shots}/f11-in-search.png")
        close_and_expect_zero(g)


def letters(g, shots):
    """Every command by its letter, and a whole game with keys alone."""
    menu = g.wait_stable()
    g.keys("d", "d", "shift+d", "d", "c", "c", "t", "t")  # difficulty 2, white, standard
    check(same(g.wait_stable(), menu, BOARD), "the board changed")
    g.keys("r")
    rules = g.wait_stable()
    check(not same(rules, menu, BOARD), "R shows no rules page")
    g.keys("r")
    settings = g.wait_stable()
    check(same(settings, menu, BOARD), "R again shows no board")
    g.keys("s", "Up")  # the game, and the key cursor shown on the king
    start = g.wait_stable()
    g.hold("Up", 1.5)  # repeats after half a second, up to the top
    held = g.wait_stable()
    g.keys(*["Down"] * 7, *["Up"] * 7)
    check(same(g.wait_stable(), held), "a held arrow did not repeat to the last rank")
    g.keys(*["Down"] * 7)
    check(same(g.wait_stable(), start), "the cursor is not back on the king")
    key_play(g, WHITE_MOVES[0])
    g.keys("b")  # the move and the answer taken back
    check(same(g.wait_stable(), start, BOARD), "B took nothing back")
    g.keys("h")  # the hint, shown by the marker, then the game with the arrows
    g.wait_stable()
    for m in WHITE_MOVES:
        key_play(g, m)
    wait_for_the_end(g)
    check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    g.keys("r")
    check(same(g.wait_stable(), start, BOARD), "R did not restart")
    g.keys("c")  # the computer takes white and moves
    check(until(lambda: not same(g.shot(), start, BOARD), 10), "C did not change colour")
    g.wait_stable(quiet=1.5)  # past the second of "you are black now", which takes no keys
    g.keys("m")
    check(same(g.wait_stable(), settings, BOARD), "M did not bring back the menu")
    g.keys("q")
    status = g.wait_exit(timeout=10)
    check(status == 0, f"Q: exit status {status}\n{g.output()}")


SCENARIOS = {f.__name__: f for f in [close_in_menu, whole_game, close_during_turn, hint,
                                      take_back, change_color, restart, main_menu,
                                      rules_page, random_position, motion, capture_shots,
                                      keys_game, pgn_cannot_write,
                                      scaled_pointer_game, close_in_last_explosion,
                                      sigterm_in_last_explosion, sighup_in_last_explosion,
                                      sigquit_in_last_explosion, pgn_fifo, pgn_size_limit,
                                      closed_stdout, full_stdout, letters, double_press]}

# The game's switches for the scenarios that need their own, and the window's scale.
PGN_FILE = "PGN_FILE"
SETUP = {
    "keys_game": (["--windowed", "--pgn", PGN_FILE], 1),
    "pgn_cannot_write": (["--windowed", "--pgn", "/nonexistent-folder/games.pgn"], 1),
    "scaled_pointer_game": (["--windowed", "--scale", "3"], 3),
    "close_in_last_explosion": (["--windowed", "--pgn", PGN_FILE], 1),
    "sigterm_in_last_explosion": (["--windowed", "--pgn", PGN_FILE], 1),
    "sighup_in_last_explosion": (["--windowed", "--pgn", PGN_FILE], 1),
    "sigquit_in_last_explosion": (["--windowed", "--pgn", PGN_FILE], 1),
    "pgn_fifo": (["--windowed", "--pgn", PGN_FILE], 1),
    "pgn_size_limit": (["--windowed", "--pgn", PGN_FILE], 1),
    "closed_stdout": (["--windowed", "--pgn", PGN_FILE], 1),
    "full_stdout": (["--windowed", "--pgn", PGN_FILE], 1),
}

# Pipes a scenario keeps open for the whole run (their write end is the game's stdout).
KEPT_OPEN = []


def prepare(name, pgn):
    """What a scenario needs before the game starts: the game's command prefix and its
    standard output."""
    if name == "pgn_fifo":
        os.mkfifo(pgn)
    if name == "pgn_size_limit":
        # Games in the file, and room for 85 bytes more: less than a game. The limit holds
        # for the game's output too, which the games before make room for.
        held = WHITE_PGN.replace("DATE", "2024.05.06") * 60
        with open(pgn, "w") as f:
            f.write(held)
        return ["prlimit", f"--fsize={len(held) + 85}"], None
    if name == "closed_stdout":
        read_end, write_end = os.pipe()
        os.close(read_end)
        return [], write_end
    if name == "full_stdout":
        # Filled up without waiting, then blocking again as a pipe is: the game must not rely
        # on its descriptor's flags.
        read_end, write_end = os.pipe()
        KEPT_OPEN.append(read_end)
        os.set_blocking(write_end, False)
        try:
            while True:
                os.write(write_end, b"x" * 4096)
        except BlockingIOError:
            pass
        os.set_blocking(write_end, True)
        return [], write_end
    return [], None


def scaled_screens(game, closer, shots):
    """The same keys at scales 1, 2 and 3: every screen at 2 and 3 is the one at 1 blown up,
    pixel for pixel. The pictures at scale 2 show the key cursor in the menu, on the board
    and on the panel."""
    steps = [[], ["Up"], ["Up", "Up", "Up", "Return", "Return", "Down", "Down", "Down"],
             ["Return"], ["Up", "Return", "Up", "Up", "Return"],
             ["Right", "Right", "Right", "Right", "Right"]]
    seen = {}
    for scale in (1, 2, 3):
        args = ["--windowed"] if scale == 1 else ["--windowed", "--scale", str(scale)]
        with Game(game, closer, args, scale=scale) as g:
            seen[scale] = []
            for keys in steps:
                if keys:
                    g.keys(*keys)
                g.wait_stable()
                seen[scale].append(g.window_shot())
            close_and_expect_zero(g)
    for scale in (2, 3):
        for i, (small, big) in enumerate(zip(seen[1], seen[scale])):
            check(big.size == (320 * scale, 240 * scale), f"window {big.size} at scale {scale}")
            blown_up = small.resize(big.size, Image.NEAREST)
            check(same(big, blown_up), f"step {i} at scale {scale} is not scale 1 blown up")
    if shots:
        for name, i in (("keys-menu", 2), ("keys-game", 4), ("keys-panel", 5)):
            seen[2][i].save(f"{shots}/{name}.png")


def stress(game, closer, seconds):
    """Long searches with the pointer moving and pressing all over the window, each game
    ended by a close request: no crash, no X error, no hang, status 0."""
    rnd = random.Random(1)
    end = time.time() + seconds
    runs = 0
    while time.time() < end:
        with Game(game, closer) as g:
            g.press_row(DIFFICULTY, button=3)  # 0 down to 6
            if rnd.random() < 0.5:
                g.press_row(COLOR)  # the computer opens with a depth-6 search
            g.click(270, row_y(START))
            busy_until = time.time() + rnd.uniform(0.2, 3.0)
            while time.time() < busy_until and g.proc.poll() is None:
                x, y = rnd.randrange(320), rnd.randrange(240)
                if rnd.random() < 0.3:
                    g.click(x, y, rnd.choice([1, 1, 1, 3]), strict=False)
                else:
                    g.move_pointer(x, y, strict=False)
            if g.proc.poll() is None:
                g.request_close(strict=False)
            status = g.wait_exit(timeout=10)
            out = g.output()
            check(status == 0, f"run {runs}: exit status {status}\n{out}")
            check("X Error" not in out and "Problem" not in out, f"run {runs}: {out}")
            runs += 1
    print(f"stress: {runs} games")


def records_well_formed(out):
    """Every record the game printed has the settings, the header, numbered move lines of
    8-character moves, and a result line."""
    lines = [l for l in out.split("\n") if l != "Too many blits!"]
    i, records = 0, 0
    while i < len(lines):
        if lines[i] != " human      : white" and lines[i] != " human      : black":
            check(lines[i] == "", f"stray output: {lines[i]!r}")
            i += 1
            continue
        check(re.fullmatch(r" difficulty : [0-6]", lines[i + 1]) is not None, lines[i + 1])
        check(lines[i + 2] in (" type       : standard", " type       : random"), lines[i + 2])
        check(lines[i + 3] == "    | white    | black   ", lines[i + 3])
        check(lines[i + 4] == " ---|----------+----------", lines[i + 4])
        i += 5
        number = 1
        move = r"[PBNRQK][a-h][1-8][-*][a-h][1-8][+ ][+ ]"
        while re.fullmatch(r" [ 0-9]{2,3} \| .*", lines[i]):
            check(re.fullmatch(rf" *{number} \| {move} \|( {move})?", lines[i]) is not None,
                  f"move line {lines[i]!r}")
            number += 1
            i += 1
        check(lines[i] in (" white wins!", " black wins!", " draw!"), f"result {lines[i]!r}")
        records += 1
        i += 1
    return records


def monkey(game, closer, seconds):
    """Presses, keys and moves at random over board and panel, nested games included; whenever
    the game exits (its "exit" button) it starts again; the last run ends with a close."""
    rnd = random.Random(2)
    end = time.time() + seconds
    runs = records = 0
    while time.time() < end:
        with Game(game, closer) as g:
            g.click(270, row_y(START))
            while time.time() < end and g.proc.poll() is None:
                r = rnd.random()
                if r < 0.7:
                    # A move attempt: a square, then one near it (often a legal move).
                    x, y = rnd.randrange(8), rnd.randrange(8)
                    tx = min(7, max(0, x + rnd.randint(-2, 2)))
                    ty = min(7, max(0, y + rnd.randint(-2, 2)))
                    for cx, cy in ((x, y), (tx, ty)):
                        g.click(15 + 25 * cx + 12, 15 + 25 * cy + 12, strict=False)
                elif r < 0.8:
                    g.click(270, row_y(rnd.randrange(1, 7)), rnd.choice([1, 1, 3]), strict=False)
                elif r < 0.9:
                    keys = ["Up", "Down", "Left", "Right", "Up", "Down", "Left", "Right",
                            "Return", "space", "KP_Enter", "BackSpace", "Escape"]
                    g.keys(*rnd.choices(keys, k=rnd.randint(1, 6)), strict=False)
                else:
                    g.move_pointer(rnd.randrange(320), rnd.randrange(240), strict=False)
                time.sleep(rnd.choice([0, 0.02, 0.1]))
            if g.proc.poll() is None:
                g.request_close(strict=False)
            status = g.wait_exit(timeout=10)
            check(status == 0, f"run {runs}: exit status {status}\n{g.output()}")
            records += records_well_formed(g.output())
            runs += 1
    print(f"monkey: {runs} runs, {records} records")


def nesting(game, closer, count):
    """Thousands of nested games (restart, and take-backs) in one process, then a whole game:
    it still plays and prints a sound record, and closes with status 0."""
    with Game(game, closer) as g:
        set_difficulty(g, 2)
        g.press_row(START)
        done = 0
        while done < count:
            g.play("e2e4")
            g.press_row(BACK)  # a take-back nests a game too
            burst = min(500, count - done - 1)
            subprocess.run(["xdotool", "mousemove", "--window", g.window, "270",
                            str(row_y(RESTART)), "click", "--repeat", str(burst), "--delay", "15",
                            "1"], env=g.env, check=True, timeout=600)
            g.wait_stable()
            done += burst + 1
        g.wait_stable()
        finish_and_check(g, WHITE_MOVES, WHITE_RECORD)
        close_and_expect_zero(g)
    print(f"nesting: {count} nested games")


def main():
    name, game, closer = sys.argv[1:4]
    if name == "monkey":
        monkey(game, closer, float(os.environ.get("GLIMMERWICK_MONKEY_SECONDS", "40")))
        return
    if name == "close_at_once":
        close_at_once(game, closer)
        print(f"{name}: passed")
        return
    if name == "nesting":
        nesting(game, closer, int(os.environ.get("GLIMMERWICK_NESTING", "1000")))
        return
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    if name == "stress":
        stress(game, closer, float(os.environ.get("GLIMMERWICK_STRESS_SECONDS", "60")))
    elif name in ("scaled_screens", "window_sizes", "full_screen", "f11", "f11_in_search",
                  "record_to_pipe_and_terminal", "idle_wake_ups"):
        globals()[name](game, closer, shots)
    else:
        args, scale = SETUP.get(name, (["--windowed"], 1))
        with tempfile.TemporaryDirectory() as folder:
            pgn = os.path.join(folder, "games.pgn")
            pgn = next((a for a in args if a.endswith(".pgn")), pgn)
            args = [pgn if a == PGN_FILE else a for a in args]
            prefix, stdout = prepare(name, pgn)
            with Game(game, closer, args, scale=scale, prefix=prefix, stdout=stdout) as g:
                g.pgn = pgn
                SCENARIOS[name](g, shots)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()

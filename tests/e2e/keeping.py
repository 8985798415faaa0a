# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game keeping what it is asked to keep, and opening games where they stood.

usage: keeping.py NAME GAME WM_CLOSE [SHOT_DIR]
Every kept file lies in a scratch folder the XDG variables point at; HOME points at an
empty folder that must stay empty."""

import os
import re
import stat
import subprocess
import sys
import tempfile
import time

from harness import Game, row_y, same
from scenarios import (BACK, BOARD, COLOR, DIFFICULTY, EXIT, MAIN_MENU, RESTART, START, TYPE,
                       WHITE_MOVES, WHITE_PGN, WHITE_RECORD, check, close_and_expect_zero,
                       dated, printed, set_difficulty, until, wait_for_the_end, window_of)

# The white game cut after its second answer, as a game in progress.
HALF_PGN = WHITE_PGN.replace('[Result "1-0"]', '[Result "*"]').replace(
    "3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0", "*").replace("DATE", "2024.05.06")

# White blows up the black king with its first move: the game ends after one ply.
MATE_IN_ONE = "k7/p7/8/8/8/8/8/R3K3 w - - 0 1"


PANEL = (220, 0, 320, 240)


def folders(root):
    """The scratch XDG folders and an empty HOME, as the game's environment."""
    home = os.path.join(root, "home")
    os.mkdir(home)
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_STATE_HOME": os.path.join(root, "state"),
            "XDG_DATA_HOME": os.path.join(root, "data")}


def kept_game(env):
    return os.path.join(env["XDG_STATE_HOME"], "glimmerwick", "game")


def games_file(env):
    return os.path.join(env["XDG_DATA_HOME"], "glimmerwick", "games.pgn")


def read(path):
    with open(path) as f:
        return f.read()


def closed_in_the_middle(game, closer, root, close):
    """Two moves of the white game, the game closed (close(g)), started again with
    --remember: it stands where it was, "back" works on the whole record, and it plays on
    to the same end, record and saved game as a game never closed; the kept game is then
    cleared."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        set_difficulty(g, 2)
        g.press_row(START)
        for m in WHITE_MOVES[:2]:
            before = g.play(m)
        close(g)
        check(g.output() == "", "unexpected output: " + g.output())
    check(os.path.exists(kept_game(env)), "no game was kept")
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        check(same(g.wait_stable(), before), "the game does not stand where it was left")
        g.press_row(BACK)  # takes back d1f3 and its answer, then plays it again
        g.play(WHITE_MOVES[1])
        for m in WHITE_MOVES[2:]:
            g.play(m)
        wait_for_the_end(g)
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
        check(not os.path.exists(kept_game(env)), "the finished game is still kept")
        check(dated(read(games_file(env))) == WHITE_PGN, "saved game differs")
        close_and_expect_zero(g)
    check(os.listdir(env["HOME"]) == [], "something was written under HOME")


def resume_after_close(game, closer, root, shots):
    closed_in_the_middle(game, closer, root, close_and_expect_zero)


def resume_after_sigterm(game, closer, root, shots):
    def terminate(g):
        g.proc.terminate()
        check(g.wait_exit() == 0, f"status {g.proc.returncode}\n{g.output()}")
    closed_in_the_middle(game, closer, root, terminate)


def resume_after_close_in_slide(game, closer, root, shots):
    """A close at once after the human's move, while it slides or the computer thinks: the
    move is kept, and the game plays on from it to the same end."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        set_difficulty(g, 2)
        g.press_row(START)
        g.click_square("e2")
        g.click_square("e4")
        close_and_expect_zero(g)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.wait_stable()
        for m in WHITE_MOVES[1:]:
            g.play(m)
        wait_for_the_end(g)
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
        close_and_expect_zero(g)


def settings_kept(game, closer, root, shots):
    """Colour, difficulty, type, scale and sound are kept as they change; the next start shows
    the same settings; a switch on the command line wins over the kept scale; "main menu" clears
    the kept game."""
    env = folders(root)
    # The sound goes into files of SDL's disk audio driver: a file made is a sound played.
    heard = [os.path.join(root, f"heard{i}.raw") for i in (1, 2)]
    env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=heard[0])
    with Game(game, closer, ["--windowed", "--remember", "--scale", "2", "--sound"], scale=2,
              env=env) as g:
        g.press_row(COLOR)
        set_difficulty(g, 3)
        menu = g.press_row(TYPE)
        close_and_expect_zero(g)
    settings = read(os.path.join(env["XDG_CONFIG_HOME"], "glimmerwick", "settings"))
    check(settings == "glimmerwick settings 1\ncolour black\ndifficulty 3\ntype random\nscale 2\n"
          "sound on\n", "settings file:\n" + settings)
    env["SDL_DISKAUDIOFILE"] = heard[1]
    with Game(game, closer, ["--windowed", "--remember"], scale=2, env=env) as g:
        g.move_pointer(270, row_y(TYPE))  # where the pointer was
        # The panel as it was; the random type shuffles anew.
        check(same(g.wait_stable(), menu, PANEL), "the kept menu differs")
        g.press_row(START)
        g.wait_stable()
        check(os.path.exists(kept_game(env)), "the game in progress is not kept")
        g.press_row(MAIN_MENU)
        check(not os.path.exists(kept_game(env)), "the kept game was not cleared")
        close_and_expect_zero(g)
    check(os.path.exists(heard[1]), "the kept sound was not turned on")
    with Game(game, closer, ["--windowed", "--remember", "--scale", "1"], env=env) as g:
        check(g.window_shot().size == (320, 240), "the switch did not win over the kept scale")
        close_and_expect_zero(g)


def traced_until_killed(path, calls):
    """A prefix that starts the game under strace, which kills it with SIGKILL at the first
    of these system calls on path, before the call is made."""
    return ["strace", "-f", "-qq", "-o", "/dev/null", "-P", path,
            "-e", f"inject={calls}:signal=KILL:when=1"]


# Where a kill after the last move stops the game: with the kept game written and the game
# not yet saved, or saved and the kept game not yet cleared. ("?": a call that a processor
# lacks, such as open on arm64, is passed over.)
KILLED_AT = [("the saving", games_file, "?open,openat"),
             ("the clearing of the kept game", kept_game, "?unlink,unlinkat")]


def finished_game_survives_kills(game, closer, root, shots):
    """A kill at each system call after the last move: the finished game is still saved, once.
    The next start shows its end and saves it unless its file ends with it already, and
    clears the kept game."""
    for what, path_of, calls in KILLED_AT:
        case_root = os.path.join(root, path_of.__name__)
        os.mkdir(case_root)
        env = folders(case_root)
        # The leak check cannot run under a tracer; the other scenarios run it.
        traced = dict(env, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        with Game(game, closer, ["--windowed", "--remember"], env=traced,
                  prefix=traced_until_killed(path_of(env), calls)) as g:
            set_difficulty(g, 2)
            g.press_row(START)
            for m in WHITE_MOVES:
                g.click_square(m[:2])
                g.click_square(m[2:4])
                if m != WHITE_MOVES[-1]:
                    g.wait_stable()
            g.wait_exit(timeout=20)
            check(" wins!" not in g.output(), f"{what}: not killed:\n{g.output()}")
        check(os.path.exists(kept_game(env)), f"{what}: the finished game is not kept")
        saved_before = os.path.exists(games_file(env))
        with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
            wait_for_the_end(g)
            check(printed(g) == WHITE_RECORD, f"{what}: record differs:\n{g.output()}")
            close_and_expect_zero(g)
        check(dated(read(games_file(env))) == WHITE_PGN,
              f"{what} (saved before: {saved_before}): saved games:\n{read(games_file(env))}")
        check(not os.path.exists(kept_game(env)), f"{what}: the finished game is still kept")
        # Nothing but the lock that a game keeping the files holds.
        check(os.listdir(os.path.dirname(kept_game(env))) == ["lock"],
              f"{what}: state folder {os.listdir(os.path.dirname(kept_game(env)))}")


def stale_game_cleared_after_failed_write(game, closer, root, shots):
    """A file-size limit that the kept game outgrows after 1. e4 h5 2. Qf3+ f6: one line, the
    game goes on without keeping, and at its end the stale kept game is cleared all the
    same, so that it never opens again to be finished and saved a second time."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        set_difficulty(g, 2)
        g.press_row(START)
        for m in WHITE_MOVES[:2]:
            g.play(m)
        close_and_expect_zero(g)
    stale = read(kept_game(env))
    check("2. Qf3+ f6 *" in stale, "kept game:\n" + stale)
    # The record goes to a pipe, which no limit holds; what is said, to the file.
    read_end, write_end = os.pipe()
    limit = ["prlimit", f"--fsize={len(stale) + 1}"]
    with Game(game, closer, ["--windowed", "--remember"], env=env, prefix=limit,
              stdout=write_end) as g:
        os.close(write_end)
        for m in WHITE_MOVES[2:]:
            g.play(m)
        check(until(lambda: os.path.exists(games_file(env)), 30), "the game was not saved")
        check(until(lambda: not os.path.exists(kept_game(env)), 5), "the stale game is still kept")
        said = printed(g)
        check(said.count("\n") == 1 and "cannot keep the game in" in said, "said:\n" + said)
        close_and_expect_zero(g)
    with os.fdopen(read_end) as f:
        check(f.read() == WHITE_RECORD, "record differs")
    check(dated(read(games_file(env))) == WHITE_PGN, "saved games:\n" + read(games_file(env)))
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.wait_stable()
        close_and_expect_zero(g)
        check(printed(g) == "", "said:\n" + g.output())
    check(not os.path.exists(kept_game(env)), "a game is kept")
    check(dated(read(games_file(env))) == WHITE_PGN, "saved games:\n" + read(games_file(env)))


def settings_of(env):
    return read(os.path.join(env["XDG_CONFIG_HOME"], "glimmerwick", "settings"))


def full_screen_not_kept(game, closer, root, shots):
    """F11 and then a change of the settings on a screen without a 320x240 mode: the window's
    scale is kept, never the full screen's, and the next start opens the same window."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], screen=(1280, 1024), env=env) as g:
        g.wait_stable()
        g.keys("F11")
        g.full_screen(4)
        g.wait_stable()
        g.keys("d")
        g.wait_stable()
        g.keys("q")
        check(g.wait_exit() == 0, "no exit:\n" + g.output())
    settings = settings_of(env)
    check("\ndifficulty 1\n" in settings and "\nscale 1\n" in settings, "settings:\n" + settings)
    with Game(game, closer, ["--windowed", "--remember"], screen=(1280, 1024), env=env) as g:
        check(window_of(g)[0] == (320, 240), f"a {window_of(g)[0]} window, not the one it was")
        close_and_expect_zero(g)


def random_type_kept_with_game(game, closer, root, shots):
    """A kept random type and a kept game of that type, started again with a switch that the
    settings keep (the desktop entry's --sound, or --scale): the type stays random, in the
    file and in the menu."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.press_row(TYPE)
        g.move_pointer(270, row_y(EXIT))  # where "main menu" leaves it
        menu = g.wait_stable()
        g.press_row(START)
        g.play("e2e4")
        close_and_expect_zero(g)
    for args in (["--sound"], ["--scale", "1"]):
        env["SDL_AUDIODRIVER"] = "dummy"
        with Game(game, closer, ["--windowed", "--remember", *args], env=env) as g:
            g.wait_stable()
            check("\ntype random\n" in settings_of(env), f"{args}: settings:\n" + settings_of(env))
            g.press_row(MAIN_MENU)
            check(same(g.wait_stable(), menu, PANEL), f"{args}: the menu's type is not random")
            g.press_row(START)  # a game of the kept type, kept for the next round
            g.play("e2e4")
            close_and_expect_zero(g)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.press_row(MAIN_MENU)
        check(same(g.wait_stable(), menu, PANEL), "the next start's type is not random")
        close_and_expect_zero(g)
    # --fen's position stands in for the type, which the settings keep as it was.
    with Game(game, closer, ["--windowed", "--remember", "--fen", MATE_IN_ONE], env=env) as g:
        g.press_row(DIFFICULTY)
        check("\ndifficulty 1\ntype random\n" in settings_of(env), "settings:\n" + settings_of(env))
        close_and_expect_zero(g)
    # So does the start of --load's game, in the menu it leaves for, until "type" is pressed.
    half = os.path.join(root, "half.pgn")
    with open(half, "w") as f:
        f.write(HALF_PGN)
    with Game(game, closer, ["--windowed", "--remember", "--load", half], env=env) as g:
        g.press_row(MAIN_MENU)
        g.wait_stable()
        g.press_row(DIFFICULTY)
        check("\ntype random\n" in settings_of(env), "--load: settings:\n" + settings_of(env))
        g.press_row(TYPE)
        check("\ntype random\n" in settings_of(env), "--load, type: settings:\n" + settings_of(env))
        g.press_row(TYPE)
        check("\ntype standard\n" in settings_of(env),
              "--load, type twice: settings:\n" + settings_of(env))
        close_and_expect_zero(g)


def touch(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("cut off")


def two_games_at_once(game, closer, root, shots):
    """Two games with --remember at once: the first keeps the files; the second says so in
    one line, does not open the first's game and keeps nothing of its own. Once the first is
    gone, even killed, the next start keeps them again. What cut-off writes left is cleared at
    the start, and only by the game that keeps the files."""
    env = folders(root)
    state = os.path.dirname(kept_game(env))
    config = os.path.join(env["XDG_CONFIG_HOME"], "glimmerwick")
    left = [os.path.join(state, "game.new"), os.path.join(state, "game.new-Ab12Cd"),
            os.path.join(config, "settings.new"), os.path.join(config, "settings.new-x9Y8z7")]
    other = os.path.join(state, "game.newer")  # no temporary file
    for p in left + [other]:
        touch(p)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as first:
        fresh = first.wait_stable()
        check(not any(os.path.exists(p) for p in left) and os.path.exists(other),
              f"state folder {sorted(os.listdir(state))}, "
              f"config folder {sorted(os.listdir(config))}")
        first.press_row(START)
        first.play("e2e4")
        kept = read(kept_game(env))
        writing = os.path.join(state, "game.new-Zz99Zz")  # as if the first were writing now
        touch(writing)
        with Game(game, closer, ["--windowed", "--remember"], env=env) as second:
            check(same(second.wait_stable(), fresh), "the second game opened the first's")
            said = second.output()
            check(said.count("\n") == 1 and "another game with --remember" in said,
                  "said:\n" + said)
            second.press_row(DIFFICULTY)
            second.press_row(START)
            second.play("d2d4")
            check(read(kept_game(env)) == kept, "the second game wrote over the first's")
            check(os.path.exists(writing), "the second game removed the first's file")
            close_and_expect_zero(second)
            check(second.output() == said, "said:\n" + second.output())
        check(read(kept_game(env)) == kept, "the second game's close wrote over the first's")
        check(not os.path.exists(os.path.join(config, "settings")),
              "the second game kept its settings")
        first.play("d2d4")
        after = first.shot()
        check(read(kept_game(env)) != kept, "the first game no longer keeps its game")
        first.proc.kill()
        first.proc.wait()
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        check(same(g.wait_stable(), after), "the game killed is not opened where it stood")
        check(g.output() == "", "said:\n" + g.output())
        check(not os.path.exists(writing), "what the killed game left is still there")
        close_and_expect_zero(g)


def load_beside_kept(game, closer, root, shots):
    """--load and --fen with --remember while a game in progress is kept: that game is moved
    aside, with one line, when the game played is first kept, and never replaced; --fen's menu
    left without a game leaves it in place."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.press_row(START)
        g.play("e2e4")
        close_and_expect_zero(g)
    first = read(kept_game(env))
    half = os.path.join(root, "half.pgn")
    with open(half, "w") as f:
        f.write(HALF_PGN)
    with Game(game, closer, ["--windowed", "--remember", "--load", half], env=env) as g:
        g.wait_stable()
        said = g.output()
        check(said == f"glimmerwick: the game that was kept in {kept_game(env)} is moved aside to "
              f"{kept_game(env)}.old\n", "said:\n" + said)
        check(read(kept_game(env) + ".old") == first, "the game moved aside differs")
        check("2. Qf3+ f6 *" in read(kept_game(env)), "the game of --load is not kept")
        close_and_expect_zero(g)
    loaded = read(kept_game(env))
    with Game(game, closer, ["--windowed", "--remember", "--fen", MATE_IN_ONE], env=env) as g:
        g.press_row(DIFFICULTY)
        close_and_expect_zero(g)
        check(g.output() == "", "said:\n" + g.output())
    check(read(kept_game(env)) == loaded, "the kept game changed without a game")
    with Game(game, closer, ["--windowed", "--remember", "--fen", MATE_IN_ONE], env=env) as g:
        g.press_row(START)
        check(read(kept_game(env) + ".old.2") == loaded and "a1a7" not in read(kept_game(env)),
              "not moved aside: " + str(sorted(os.listdir(os.path.dirname(kept_game(env))))))
        check("moved aside to" in g.output() and g.output().count("\n") == 1,
              "said:\n" + g.output())
        close_and_expect_zero(g)


def destroy_window(g):
    """Destroys the window, as a window manager that dies or a session that ends does,
    rather than asking it to close."""
    subprocess.run(["xdotool", "windowclose", g.window], env=g.env, check=True, timeout=20)


def window_destroyed(game, closer, root, shots):
    """A window destroyed under the game ends it as a close does: in the menu, in the middle
    of a game (kept, and opened again where it stood), during the computer's search and at
    the end of a game (its record printed and saved), each with status 0 and nothing said."""
    env = folders(root)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.wait_stable()
        destroy_window(g)
        check(g.wait_exit() == 0, f"status {g.proc.returncode}:\n{g.output()}")
        check(g.output() == "", "said:\n" + g.output())
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        set_difficulty(g, 2)
        g.press_row(START)
        before = g.play(WHITE_MOVES[0])
        destroy_window(g)
        check(g.wait_exit() == 0, f"status {g.proc.returncode}:\n{g.output()}")
        check(g.output() == "", "said:\n" + g.output())
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        check(same(g.wait_stable(), before), "the game is not kept where it stood")
        for m in WHITE_MOVES[1:]:
            g.play(m)
        wait_for_the_end(g)
        destroy_window(g)
        check(g.wait_exit() == 0, f"status {g.proc.returncode}:\n{g.output()}")
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
    check(dated(read(games_file(env))) == WHITE_PGN, "saved game differs")
    # During a long search, while the thinking frames are drawn.
    with Game(game, closer, ["--windowed"], env=env) as g:
        set_difficulty(g, 6)
        menu = g.press_row(COLOR)
        g.click(270, row_y(START))  # the computer opens at difficulty 6
        check(until(lambda: not same(g.shot(), menu, BOARD), 5), "the game did not start")
        time.sleep(0.3)
        destroy_window(g)
        check(g.wait_exit() == 0, f"status {g.proc.returncode}:\n{g.output()}")
        check(g.output() == "", "said:\n" + g.output())


# What the X library looks for in HOME on its own (authority, input method, resources).
X_OWN = re.compile(r"^\.(Xauthority|XCompose|Xdefaults(-.*)?)$")


def home_untouched(game, closer, root, shots):
    """Without --remember the game reads and writes nothing under HOME, an empty read-only
    folder: every file call of the game is traced, and only the X library's own files are
    looked for there."""
    home = os.path.join(root, "home")
    os.mkdir(home)
    env = {"HOME": home}
    for v in ("XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"):
        env[v] = ""
    trace = os.path.join(root, "trace")
    os.chmod(home, stat.S_IRUSR | stat.S_IXUSR)
    prefix = ["strace", "-f", "-qq", "-e", "trace=%file", "-o", trace]
    # The leak check cannot run under a tracer; the other scenarios run it.
    env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    with Game(game, closer, ["--windowed"], env=env, prefix=prefix) as g:
        g.press_row(COLOR)
        g.press_row(DIFFICULTY)
        g.press_row(COLOR)
        g.press_row(START)
        g.play("e2e4")
        close_and_expect_zero(g)
        check(g.output() == "", "unexpected output: " + g.output())
    os.chmod(home, stat.S_IRWXU)
    check(os.listdir(home) == [], f"written under HOME: {os.listdir(home)}")
    touched = set(re.findall(re.escape(home) + r"/([^/\"]*)", read(trace)))
    check(touched and all(X_OWN.match(t) for t in touched), f"looked for under HOME: {touched}")


def unusable_files(game, closer, root, shots):
    """A corrupt kept game and kept settings from a newer version: one line each, both moved
    aside (never deleted), the menu as it is without them. A state folder that cannot be made:
    one line, and the game goes on."""
    env = folders(root)
    state = os.path.dirname(kept_game(env))
    config = os.path.join(env["XDG_CONFIG_HOME"], "glimmerwick")
    os.makedirs(state)
    os.makedirs(config)
    with open(kept_game(env), "w") as f:
        f.write("glimmerwick game 1\nhuman white\n\n1. e5 *\n")
    with open(os.path.join(config, "settings"), "w") as f:
        f.write("glimmerwick settings 9\ncolour black\n")
    with Game(game, closer, ["--windowed"]) as plain:
        fresh = plain.wait_stable()
        plain.press_row(START)
        started = plain.wait_stable()
        close_and_expect_zero(plain)
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        # The fresh menu, the message line over the board saying so until a game starts.
        told = g.wait_stable()
        if shots:
            told.save(f"{shots}/kept-game-unusable.png")
        check(same(told, fresh, PANEL) and not same(told, fresh, (15, 90, 215, 140)),
              "not the fresh menu with a message")
        said = g.output().splitlines()
        check(len(said) == 2 and all("moved aside" in l for l in said), "said:\n" + g.output())
        check(same(g.press_row(START), started), "the message stayed in the game")
        close_and_expect_zero(g)
    check(sorted(os.listdir(state)) == ["game", "game.bad", "lock"],
          f"state folder {os.listdir(state)}")
    check(read(kept_game(env) + ".bad").startswith("glimmerwick game 1\n"), "moved file differs")
    check(os.listdir(config) == ["settings.bad"], f"config folder {os.listdir(config)}")
    # A regular file where the state folder would be made.
    blocked = os.path.join(root, "blocked")
    with open(blocked, "w") as f:
        f.write("")
    env["XDG_STATE_HOME"] = blocked
    with Game(game, closer, ["--windowed", "--remember"], env=env) as g:
        g.press_row(START)
        g.play("e2e4")
        g.play("d2d4")
        said = printed(g)
        check(said.count("\n") == 1 and "cannot keep the game in" in said, "said:\n" + said)
        close_and_expect_zero(g)


def fen_start(game, closer, root, shots):
    """--fen: "start" plays from the position, "restart game" returns to it, the saved game
    records it; a position with black to move lets the computer open."""
    pgn = os.path.join(root, "games.pgn")
    with Game(game, closer, ["--windowed", "--fen", MATE_IN_ONE, "--pgn", pgn]) as g:
        start = g.press_row(START)
        if shots:
            start.save(f"{shots}/fen-start.png")
        g.play("a1a7")
        wait_for_the_end(g)
        check(" white wins!" in printed(g), "no win:\n" + g.output())
        check(same(g.press_row(RESTART), start), "restart did not return to the position")
        close_and_expect_zero(g)
    saved = read(pgn)
    check('[SetUp "1"]\n[FEN "k7/p7/8/8/8/8/8/R3K3 w Q - 0 1"]' in saved and "1. Rxa7# 1-0" in saved,
          "saved game:\n" + saved)
    replay = subprocess.run([os.environ["GLIMMERWICK_ENGINE"], "replay", "--pgn", pgn],
                            capture_output=True, text=True, timeout=60)
    check(replay.returncode == 0, "replay refused it: " + replay.stderr)
    with Game(game, closer, ["--windowed", "--fen", "k7/p7/8/8/8/8/8/R3K3 b - - 0 9"]) as g:
        menu = g.wait_stable()
        after = g.press_row(START)
        check(not same(after, menu), "the computer did not open")
        close_and_expect_zero(g)


def load_game(game, closer, root, shots):
    """--load: a game in progress opens where it stood and plays on to the white game's end;
    --game picks a game of the file; a finished game shows its end and is not saved again."""
    path = os.path.join(root, "two.pgn")
    with open(path, "w") as f:
        f.write(HALF_PGN + "\n" + WHITE_PGN.replace("DATE", "2024.05.07"))
    pgn = os.path.join(root, "games.pgn")
    with Game(game, closer, ["--windowed", "--load", path, "--game", "1", "--pgn", pgn]) as g:
        g.wait_stable()
        for m in WHITE_MOVES[2:]:
            g.play(m)
        wait_for_the_end(g)
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
        close_and_expect_zero(g)
    check(read(pgn) == WHITE_PGN.replace("DATE", "2024.05.06"), "saved game:\n" + read(pgn))
    os.unlink(pgn)
    with Game(game, closer, ["--windowed", "--load", path, "--pgn", pgn]) as g:
        end = wait_for_the_end(g)
        if shots:
            end.save(f"{shots}/load-end.png")
        check(printed(g) == WHITE_RECORD, "record differs:\n" + g.output())
        close_and_expect_zero(g)
    check(not os.path.exists(pgn), "a finished game was saved again")


def bad_input(game, closer, root, shots):
    """Positions this game cannot play and files without a game it can open: one line naming
    what is wrong, status 2, before any window opens."""
    files = {
        "missing.pgn": None,
        "bad-move.pgn": HALF_PGN.replace("2. Qf3+", "2. Qf4"),
        "other-variant.pgn": HALF_PGN.replace('"Glimmerwick"]', '"Atomic"]'),
        "empty.pgn": "",
        "pawn.pgn": '[Event "?"]\n[SetUp "1"]\n[FEN "k7/8/8/8/8/8/8/P3K3 w - - 0 1"]\n\n*\n',
        "second-pawn.pgn": HALF_PGN + '\n[Event "?"]\n[SetUp "1"]\n'
                           '[FEN "kp6/8/8/8/8/8/8/4K3 w - - 0 1"]\n\n*\n',
        "no-king.pgn": '[Event "?"]\n[Result "0-1"]\n[SetUp "1"]\n'
                       '[FEN "k7/8/8/8/8/8/8/8 w - - 0 1"]\n\n0-1\n',
    }
    for name, text in files.items():
        if text is not None:
            with open(os.path.join(root, name), "w") as f:
                f.write(text)
    cases = [
        (["--fen", "8/8/8/8/8/8/8/4K3"], "no black king"),
        (["--fen", "k7/8/8/8/8/8/8/8 w"], "no white king"),
        (["--fen", "kk6/8/8/8/8/8/8/4K3"], "more than one black king"),
        (["--fen", "k7/8/8/8/8/8/8/P3K3"], "a white pawn on a1"),
        (["--fen", "kp6/8/8/8/8/8/8/4K3"], "a black pawn on b8"),
        (["--fen", "k7/8/8/8/8/8/8/4K3 x"], "the side to move"),
        (["--fen", "k7/9/8/8/8/8/8/4K3"], "unexpected character"),
        (["--fen"], "needs a position"),
        (["--fen", "k7/8/8/8/8/8/8/4K3 w - - 0 1 x"], 'unexpected "x" after the six fields'),
        (["--load", "pawn.pgn"], "pawn.pgn: game 1: a white pawn on a1, the first or last rank"),
        (["--load", "second-pawn.pgn"], "game 2: a black pawn on b8, the first or last rank"),
        (["--load", "no-king.pgn"], "no-king.pgn: game 1: no white king"),
        (["--load", "missing.pgn"], "missing.pgn: cannot read it: No such file"),
        (["--load", "bad-move.pgn"], "bad-move.pgn: "),
        (["--load", "other-variant.pgn"], "other-variant.pgn: "),
        (["--load", "empty.pgn"], "empty.pgn: no game in it"),
        (["--load", "bad-move.pgn", "--game", "0"], "--game needs a number"),
        (["--load", root, "--game", "1"], "not a regular file"),
        (["--game", "2"], "--game goes with --load"),
    ]
    env = dict(os.environ, DISPLAY=":999")  # no window can open: the fault comes first
    for args, says in cases:
        r = subprocess.run([game, *args], capture_output=True, text=True, timeout=20, cwd=root, env=env)
        check(r.returncode == 2, f"{args}: status {r.returncode}: {r.stderr}")
        check(r.stderr.count("\n") == 1 and says in r.stderr, f"{args}: said {r.stderr!r}")
        check(r.stdout == "", f"{args}: printed {r.stdout!r}")


SCENARIOS = {f.__name__: f for f in [resume_after_close, resume_after_sigterm,
                                      resume_after_close_in_slide, settings_kept,
                                      finished_game_survives_kills,
                                      stale_game_cleared_after_failed_write,
                                      home_untouched, unusable_files, fen_start, load_game,
                                      bad_input, full_screen_not_kept,
                                      random_type_kept_with_game, two_games_at_once,
                                      load_beside_kept, window_destroyed]}


def main():
    name, game, closer = (os.path.abspath(a) if i else a for i, a in enumerate(sys.argv[1:4]))
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    with tempfile.TemporaryDirectory() as root:
        SCENARIOS[name](game, closer, root, shots)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a command-line program: help and version, the data folder wherever the game
is installed or built, faults that end start-up with one line, and no display.

    command_line_test.py GAME BUILD_DIR SOURCE_DIR [EMULATOR...]

EMULATOR: in a cross build, the command that runs a program of the build's processor (GAME
is then a script that does so); the installed copy is started through it.
"""
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GAME, BUILD, SOURCE = (os.path.abspath(a) for a in sys.argv[1:4])
EMULATOR = sys.argv[4:]
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    if not ok:
        failures.append(name)


def env(**changes):
    e = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "SDL_VIDEODRIVER", "GLIMMERWICK_DATA")}
    e.update(changes)
    return e


def run(args, timeout=20, **kw):
    return subprocess.run([GAME] + args, capture_output=True, text=True, timeout=timeout, **kw)


def one_line(stderr, start):
    return stderr.count("\n") == 1 and stderr.endswith("\n") and stderr.startswith(start)


def runs_until_closed(cmd, cwd, environment):
    """Starts the game on the dummy driver; it must still run a second later (so it found its
    pictures) and end with status 0 when told to quit."""
    p = subprocess.Popen(cmd, cwd=cwd, env=environment, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True)
    time.sleep(1.5)
    alive = p.poll() is None
    p.send_signal(signal.SIGTERM)
    out, err = p.communicate(timeout=20)
    return alive, p.returncode, out, err


def help_and_version():
    r = run(["--help"], env=env())
    check("--help prints the usage on standard output without a display",
          r.returncode == 0 and r.stdout.startswith("Usage: glimmerwick") and r.stderr == ""
          and "GLIMMERWICK_DATA" in r.stdout and "Exit status" in r.stdout, repr(r))
    check("--help names the scale, the saved games and the keys",
          all(w in r.stdout for w in ("--scale N", "--scale auto", "--pgn FILE", "Backspace", "Escape",
                                    "F11", "Shift+D", "--pad-buttons LIST",
                                    "0,1,6,7,12,13,14,15", "jstest")), repr(r))
    check("--help names what is kept and where, and the games opened",
          all(w in r.stdout for w in ("--remember", "--fen FEN", "--load FILE", "--game N",
                                      "$XDG_CONFIG_HOME", "$XDG_STATE_HOME", "$XDG_DATA_HOME",
                                      "nothing is read or written under $HOME")), repr(r))
    r = run(["--version"], env=env())
    check("--version", r.returncode == 0 and r.stdout.startswith("glimmerwick ")
          and r.stdout.count("\n") == 1 and r.stderr == "", repr(r))


def start_up_faults(scratch):
    dummy = env(SDL_VIDEODRIVER="dummy")
    r = run(["--data"], env=dummy)
    check("--data without a folder", r.returncode == 2
          and one_line(r.stderr, "The switch --data needs a folder"), repr(r))
    scale = "The switch --scale needs auto or a number from 1 to 9"
    pad = ("The switch --pad-buttons needs four or eight different button numbers from 0 to 99"
           " or -, such as 0,1,6,7,12,13,14,15")
    for args, says in ((["--scale"], scale), (["--scale", "10"], scale), (["--scale", "0"], scale),
                       (["--scale=22"], scale), (["--scale", "two"], scale),
                       (["--scale", "Auto"], scale), (["--scale="], scale),
                       (["--pgn"], "The switch --pgn needs a file"),
                       (["--pgn="], "The switch --pgn needs a file"),
                       # a switch where a value belongs is not taken as the value
                       (["--pgn", "--data", SOURCE], "The switch --pgn needs a file"),
                       (["--data", "--pgn", "games.pgn"], "The switch --data needs a folder"),
                       (["--scale", "-f"], scale),
                       (["--pad-buttons"], pad), (["--pad-buttons", "0,1,6"], pad),
                       (["--pad-buttons", "0,1,1,7"], pad), (["--pad-buttons=0,1,6,100"], pad),
                       (["--pad-buttons", "0,1,6,7,8"], pad), (["--pad-buttons", "A,B,C,D"], pad)):
        r = run(args, env=dummy)
        check(" ".join(args), r.returncode == 2 and one_line(r.stderr, says), repr(r))
    # A pad's list whose first button is left out is a value, not a switch.
    for args in (["--pad-buttons", "-,1,6,7"], ["--pad-buttons", "-,-,6,7,-,13,14,15"],
                 ["--pad-buttons=-,1,6,7"]):
        r = run(args + ["--version"], env=dummy)
        check(" ".join(args), r.returncode == 0 and r.stderr == "", repr(r))
    gone = os.path.join(scratch, "gone")
    want = f"Couldn't load black.png from the folder given by --data: {gone}/gfx/black.png (missing)\n"
    r = run(["--data", gone], env=dummy)
    check("--data names a folder without pictures", r.returncode == 2 and r.stderr == want, repr(r))
    r = run([], env=env(SDL_VIDEODRIVER="dummy", GLIMMERWICK_DATA=gone))
    check("GLIMMERWICK_DATA names a folder without pictures", r.returncode == 2
          and r.stderr == want.replace("--data", "GLIMMERWICK_DATA"), repr(r))

    # A folder name that would break the line or reach the terminal is shown quoted.
    for name, shown in (("two\nlines", "two\\nlines"), ("esc\x1b[2J", "esc\\x1b[2J")):
        odd = os.path.join(scratch, name)
        r = run(["--data", odd], env=dummy)
        want = (f'Couldn\'t load black.png from the folder given by --data: '
                f'"{scratch}/{shown}/gfx/black.png" (missing)\n')
        check("--data with a control byte is quoted: " + repr(name), r.returncode == 2
              and r.stderr == want, repr(r))
        r = run(["--load", odd], env=dummy)
        want = f'glimmerwick: "{scratch}/{shown}": cannot read it: No such file or directory\n'
        check("--load with a control byte is quoted: " + repr(name), r.returncode == 2
              and r.stderr == want, repr(r))

    fifo = os.path.join(scratch, "fifo")
    os.makedirs(os.path.join(fifo, "gfx"))
    os.mkfifo(os.path.join(fifo, "gfx", "black.png"))
    start = time.monotonic()
    try:
        r = run(["--data", fifo], env=dummy, timeout=10)
        check("a FIFO among the pictures is refused at once", r.returncode == 2
              and one_line(r.stderr, "Couldn't load black.png") and "(not a regular file)" in r.stderr
              and time.monotonic() - start < 5, repr(r))
    except subprocess.TimeoutExpired:
        check("a FIFO among the pictures is refused at once", False, "the game hung")


def unknown_switch():
    alive, rc, out, err = runs_until_closed([GAME, "--bogus", "--data", SOURCE], "/",
                                            env(SDL_VIDEODRIVER="dummy"))
    check("an unknown switch is reported on standard error and the game goes on",
          alive and rc == 0 and out == "" and err == 'Unknown parameter: "--bogus" \n',
          repr((alive, rc, out, err)))


def scale_and_pgn(scratch):
    saved = os.path.join(scratch, "games.pgn")
    alive, rc, out, err = runs_until_closed([GAME, "--scale", "3", "--pgn", saved, "--scale=auto",
                                             "--scale=2", "--data", SOURCE], "/", env(SDL_VIDEODRIVER="dummy"))
    check("--scale and --pgn start the game, which writes nothing before a game ends",
          alive and rc == 0 and out == "" and err == "" and not os.path.exists(saved),
          repr((alive, rc, out, err)))


def no_display():
    if os.path.exists("/dev/fb0"):
        print("skip no display: this machine has a framebuffer console")
        return
    master, slave = pty.openpty()
    r = subprocess.run([GAME], stdin=slave, stdout=slave, stderr=subprocess.PIPE, text=True,
                       env=env(TERM="xterm"), timeout=20)
    os.close(slave)
    shown = b""
    while select.select([master], [], [], 0.2)[0]:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    os.close(master)
    check("no display: one line and status 1, nothing drawn in the terminal",
          r.returncode == 1 and one_line(r.stderr, "no display: ") and shown == b"",
          repr((r.returncode, r.stderr, shown[:80])))


def installed_anywhere(scratch):
    prefix = os.path.join(scratch, "some", "where")
    r = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        check("install to a prefix", False, r.stderr)
        return
    programs = [os.path.join(prefix, d, "glimmerwick") for d in ("bin", "games")]
    program = next((p for p in programs if os.path.exists(p)), programs[0])
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)
    alive, rc, out, err = runs_until_closed(EMULATOR + [program], elsewhere,
                                            env(SDL_VIDEODRIVER="dummy"))
    check("installed under any prefix, started from any folder",
          alive and rc == 0 and err == "", repr((alive, rc, out, err)))
    r = subprocess.run(EMULATOR + [program, "--help"], capture_output=True, text=True, env=env())
    check("--help names the install's own data folder, and not the source tree",
          os.path.realpath(prefix) in r.stdout and SOURCE not in r.stdout, r.stdout)
    shutil.rmtree(os.path.join(prefix, "share"))
    r = subprocess.run(EMULATOR + [program], capture_output=True, text=True, cwd=elsewhere,
                       env=env(SDL_VIDEODRIVER="dummy"), timeout=20)
    check("an installed copy without its pictures never takes the source tree's, and names"
          " the paths it tried without a doubled slash",
          r.returncode == 2 and one_line(r.stderr, "Couldn't load ") and SOURCE not in r.stderr
          and "../gfx/" in r.stderr and "//" not in r.stderr, repr(r))


def build_tree_anywhere(scratch):
    """The game of a build folder, started from another folder, takes the source tree's
    pictures; its help says so."""
    elsewhere = os.path.join(scratch, "other")
    os.makedirs(elsewhere)
    alive, rc, out, err = runs_until_closed([GAME], elsewhere, env(SDL_VIDEODRIVER="dummy"))
    check("the build folder's game started from another folder finds the pictures",
          alive and rc == 0 and err == "", repr((alive, rc, out, err)))
    r = subprocess.run([GAME, "--help"], capture_output=True, text=True, cwd=elsewhere, env=env())
    check("its --help names the source tree", f"  {SOURCE}\n" in r.stdout, r.stdout)


def main():
    scratch = tempfile.mkdtemp(prefix="glimmerwick-cli-")
    try:
        help_and_version()
        start_up_faults(scratch)
        unknown_switch()
        scale_and_pgn(scratch)
        no_display()
        installed_anywhere(scratch)
        build_tree_anywhere(scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

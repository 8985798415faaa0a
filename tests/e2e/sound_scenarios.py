# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's sounds, end to end: the real game under Xvfb with SDL's disk audio driver,
which writes what would be heard into a file (16-bit mono samples at the game's rate, each
sound sample for sample when it plays alone).

usage: sound_scenarios.py NAME GAME WM_CLOSE"""

import os
import shutil
import struct
import sys
import tempfile
import time
import wave

from harness import Game, same
from scenarios import (BLACK_MOVES, CHANGE, COLOR, START, WHITE_MOVES, WHITE_RECORD, check,
                       close_and_expect_zero, close_at_once, finish_and_check, placement_board,
                       record_moves, rules_apply, set_difficulty, until)

SFX = os.path.join(os.getcwd(), "sfx")
RATE = 22050


def disk_audio(path):
    """The variables that send the game's sound into a file, a buffer every 23 ms (512
    samples, as the game mixes), so that the file fills as the sound would play."""
    return {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": path, "SDL_DISKAUDIODELAY": "23"}


def sound(name, seconds=None):
    """The samples of a sound file, or of its first seconds (its last ones when negative),
    as the disk driver writes them."""
    with wave.open(os.path.join(SFX, name), "rb") as w:
        frames = w.readframes(w.getnframes())
    if seconds is None:
        return frames
    n = int(abs(seconds) * RATE) * 2
    return frames[:n] if seconds > 0 else frames[-n:]


def heard(path, settle=0.3):
    """What was written so far, once the driver has had time to write it out."""
    time.sleep(settle)
    with open(path, "rb") as f:
        data = f.read()
    return data[:len(data) // 2 * 2]


def times(data, samples):
    """How often the samples occur in data, at sample boundaries."""
    count, at = 0, data.find(samples)
    while at >= 0:
        if at % 2 == 0:
            count += 1
        at = data.find(samples, at + 1)
    return count


def loud(data):
    """The number of samples that are not silence."""
    return sum(1 for (s,) in struct.iter_unpack("<h", data) if s != 0)


BLASTS = ["blast1.wav", "blast2.wav", "blast3.wav", "blast4.wav"]


def blast_for(destroyed):
    """The explosion the game plays for so many pieces destroyed: heavier as they grow."""
    return BLASTS[0 if destroyed <= 2 else 1 if destroyed <= 4 else 2 if destroyed <= 6 else 3]


def destroyed_by_last_move(record):
    """How many pieces the record's last move, a capture, blows up."""
    board = placement_board("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR")
    moves = record_moves(record)
    for frm, to in moves[:-1]:
        board = rules_apply(board, frm, to)
    frm, to = moves[-1]
    check(to in board, "the last move is a capture")
    return len(board) - len(rules_apply(board, frm, to))


def sound_heard(game, closer):
    """Two presses and a start, then quiet moves: only the presses and the slides are heard,
    each whole. Then the capture that ends the game: its explosion, as heavy as the pieces
    it destroys, and the win."""
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "heard.raw")
        with Game(game, closer, ["--windowed", "--sound"], env=disk_audio(raw)) as g:
            set_difficulty(g, 2)
            g.press_row(START)
            g.play(WHITE_MOVES[0])  # and the computer's quiet answer
            so_far = heard(raw)
            slide, press = sound("slide.wav"), sound("press.wav")
            check(times(so_far, press) == 3, f"three presses heard, not {times(so_far, press)}")
            check(times(so_far, slide) == 2, f"two slides heard, not {times(so_far, slide)}")
            check(loud(so_far) == 3 * loud(press) + 2 * loud(slide),
                  "something besides the presses and the slides was heard")
            finish_and_check(g, WHITE_MOVES[1:], WHITE_RECORD)
            close_and_expect_zero(g)
            check(g.output().count("No sound") == 0, "the sound was not on: " + g.output())
        everything = heard(raw, settle=0)
    blast = blast_for(destroyed_by_last_move(WHITE_RECORD))
    for b in BLASTS:
        n = times(everything, sound(b, 0.3))
        check(n == (1 if b == blast else 0), f"{b} heard {n} times")
    # The win follows the capture by its quake and fade, at least 0.8 s: the start of it
    # may mix with the tail of a heavy explosion, its last 0.35 s never.
    check(times(everything, sound("win.wav", -0.35)) == 1, "the win was not heard")
    check(times(everything, sound("warning.wav", 0.1)) == 0, "a warning was heard")
    print(f"sound_heard: {len(everything) // 2 / RATE:.1f} s written, {blast} for the capture")


def sound_warning(game, closer):
    """The computer's move that threatens the human's king turns the emblem red, and the
    warning sounds with it."""
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "heard.raw")
        with Game(game, closer, ["--windowed", "--sound"], env=disk_audio(raw)) as g:
            g.press_row(START)
            g.press_row(CHANGE)  # the computer plays white at difficulty 0: 1. d4
            check(until(lambda: times(heard(raw, 0), sound("slide.wav")) == 1, 30),
                  "the computer's first move was not heard")
            g.wait_stable()
            warning = sound("warning.wav")
            check(times(heard(raw), warning) == 0, "a warning before the king was in danger")
            g.play(BLACK_MOVES[0])  # 1... c6 2. Bg5+
            check(times(heard(raw), warning) == 1, "no warning when the emblem turned red")
            close_and_expect_zero(g)
    print("sound_warning: heard")


def sound_mute(game, closer):
    """N mutes: a press is not heard until N again; the key leaves the screen as it was."""
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "heard.raw")
        with Game(game, closer, ["--windowed", "--sound"], env=disk_audio(raw)) as g:
            before = g.wait_stable()
            g.keys("n")
            check(same(g.wait_stable(), before), "the N key changed the screen")
            g.press_row(COLOR)
            g.press_row(COLOR)
            press = sound("press.wav")
            check(times(heard(raw), press) == 0, "a press was heard while muted")
            g.keys("n")
            g.press_row(COLOR)
            check(times(heard(raw), press) == 1, "the press was not heard after unmuting")
            close_and_expect_zero(g)
    print("sound_mute: muted and unmuted")


def sound_off(game, closer):
    """Without --sound, and with --sound turned off again, no audio is opened at all."""
    for args in ([], ["--sound", "--nosound"], ["--sound", "-s"]):
        with tempfile.TemporaryDirectory() as folder:
            raw = os.path.join(folder, "heard.raw")
            with Game(game, closer, ["--windowed", *args], env=disk_audio(raw)) as g:
                g.press_row(START)
                g.play("e2e4")
                close_and_expect_zero(g)
                check(g.output() == "", f"{args}: unexpected output: {g.output()}")
            check(not os.path.exists(raw), f"{args}: the audio was opened")
    print("sound_off: no audio opened")


def replace(folder, name, how):
    path = os.path.join(folder, "sfx", name)
    os.remove(path)
    if how == "fifo":
        os.mkfifo(path)
    elif how == "text":
        with open(path, "w") as f:
            f.write("not a sound at all\n")
    elif how == "long":
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"\x10\x00" * RATE * 4)  # four seconds


# Each fault: what is done to the sounds (or the driver), and the line the game must write.
FAULTS = [
    ("no such driver", None, None, {"SDL_AUDIODRIVER": "nonesuch"},
     "No sound: the audio device cannot be opened: "),
    ("missing file", "press.wav", None, {}, "/sfx/press.wav: missing"),
    ("not a sound", "slide.wav", "text", {}, "/sfx/slide.wav: not a sound"),
    ("too long", "blast4.wav", "long", {}, "/sfx/blast4.wav: too long"),
    ("a FIFO", "win.wav", "fifo", {}, "/sfx/win.wav: not a regular file"),
]


def sound_faults(game, closer):
    """A driver that does not exist, and sound files missing, corrupt, too long or not a
    file: one line on standard error, and a game that goes on, silent."""
    failures = []
    for what, name, how, env, line in FAULTS:
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            os.makedirs(data)
            os.symlink(os.path.join(os.getcwd(), "gfx"), os.path.join(data, "gfx"))
            shutil.copytree(SFX, os.path.join(data, "sfx"))
            if name:
                replace(data, name, how)
            raw = os.path.join(folder, "heard.raw")
            with Game(game, closer, ["--windowed", "--sound", "--data", data],
                      env={**disk_audio(raw), **env}) as g:
                g.press_row(START)
                g.play("e2e4")
                close_and_expect_zero(g)
                lines = g.output().splitlines()
            ok = len(lines) == 1 and line in lines[0] and lines[0].startswith("No sound: ")
            print(f"{what}: {lines}")
            if not ok:
                failures.append(f"{what}: expected one line with {line!r}, got {lines}")
    check(not failures, "\n".join(failures))


SCENARIOS = {f.__name__: f for f in [sound_heard, sound_warning, sound_mute, sound_off,
                                      sound_faults]}


def main():
    name, game, closer = sys.argv[1:4]
    if name == "close_at_once_sound":
        with tempfile.TemporaryDirectory() as folder:
            close_at_once(game, closer, ["--windowed", "--sound"],
                          disk_audio(os.path.join(folder, "heard.raw")))
    else:
        SCENARIOS[name](game, closer)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()

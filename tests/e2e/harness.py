# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real game in a virtual X server, as a player would: pointer moves, presses and
keys with xdotool, screenshots with ImageMagick, a window manager's close request.
Positions are the game's own 320x240 screen pixels at any scale."""

import io
import os
import subprocess
import tempfile
import time

from PIL import Image, ImageChops

SQUARE = 25
MARGIN = 15
# Vertical centre of panel row j (1..6): the buttons' tops are 88 + 25 (j - 1), 22 high.
def row_y(j):
    return 88 + 25 * (j - 1) + 11


class Game:
    def __init__(self, game, closer, args=("--windowed",), scale=1):
        """With a scale, args should ask the game for it: the virtual screen is that large."""
        self.closer = closer
        self.scale = scale
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{320 * scale}x{240 * scale}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.out = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([game, *args], env=self.env, stdout=self.out,
                                     stderr=subprocess.STDOUT)
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Glimmerwick$"],
                               env=self.env, capture_output=True, text=True, timeout=20)
        self.window = found.stdout.split()[0]
        self.wait_drawn()

    def close_all(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.xvfb.kill()
        self.xvfb.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close_all()

    # What the screen shows.
    def window_shot(self):
        """The whole window as it is, scale x scale pixels for each of the game's."""
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.env,
                             capture_output=True, timeout=20).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def shot(self):
        """The game's 320x240 screen: one pixel (the middle one) of every block."""
        full = self.window_shot()
        if self.scale == 1:
            return full
        return full.resize((320, 240), Image.NEAREST)

    def wait_drawn(self, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            if self.shot().getbbox() is not None:
                return
            time.sleep(0.05)
        raise AssertionError("the game drew nothing")

    def wait_stable(self, quiet=0.4, timeout=60):
        """Waits until the screen has not changed for `quiet` seconds."""
        end = time.time() + timeout
        last = self.shot()
        since = time.time()
        while time.time() < end:
            time.sleep(0.05)
            now = self.shot()
            if ImageChops.difference(now, last).getbbox() is not None:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                return now
        raise AssertionError("the screen never came to rest")

    # The player's hand.
    def at(self, x, y):
        """The window position of a screen pixel: the middle of its block."""
        return str(x * self.scale + self.scale // 2), str(y * self.scale + self.scale // 2)

    # `strict` False: the window may be gone meanwhile (the game may have been told to exit).
    def click(self, x, y, button=1, strict=True):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, *self.at(x, y),
                        "click", str(button)], env=self.env, check=strict, timeout=20,
                       stderr=None if strict else subprocess.DEVNULL)

    def move_pointer(self, x, y, strict=True):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, *self.at(x, y)],
                       env=self.env, check=strict, timeout=20,
                       stderr=None if strict else subprocess.DEVNULL)

    def keys(self, *names, strict=True):
        """Presses and releases keys in turn (xdotool's names: Up, Return, KP_Enter ...)."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window, "key", "--delay", "30",
                        *names], env=self.env, check=strict, timeout=60,
                       stderr=None if strict else subprocess.DEVNULL)

    def click_square(self, name):
        x = ord(name[0]) - ord("a")
        y = 8 - int(name[1])
        self.click(MARGIN + SQUARE * x + SQUARE // 2, MARGIN + SQUARE * y + SQUARE // 2)

    def press_row(self, j, button=1):
        self.click(270, row_y(j), button)
        return self.wait_stable()

    def play(self, move):
        """Plays a move written like e2e4 and waits for the computer's answer."""
        self.click_square(move[:2])
        self.click_square(move[2:4])
        return self.wait_stable()

    # The end.
    def request_close(self):
        subprocess.run([self.closer, self.window], env=self.env, check=True, timeout=20)

    def wait_exit(self, timeout=5):
        return self.proc.wait(timeout=timeout)

    def output(self):
        self.out.seek(0)
        return self.out.read().decode()


def same(a, b, box=None):
    if box:
        a, b = a.crop(box), b.crop(box)
    return ImageChops.difference(a, b).getbbox() is None

# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real game in a virtual X server, as a player would: pointer moves, presses and
keys with xdotool, window dumps with xwd, a window manager's close request.
Positions are the game's own 320x240 screen pixels at any scale."""

import os
import select
import struct
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

SQUARE = 25
MARGIN = 15
# Vertical centre of panel row j (1..6): the buttons' tops are 88 + 25 (j - 1), 22 high.
def row_y(j):
    return 88 + 25 * (j - 1) + 11


class Presses:
    """A player's presses on the board and the panel, for anything that can click at the
    game's pixels and wait for its picture to settle (the window here, the page too)."""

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


class Game(Presses):
    def __init__(self, game, closer, args=("--windowed",), scale=1, env=None, prefix=(),
                 stdout=None, screen=None):
        """With a scale, args should ask the game for it: the virtual screen is that large,
        with room for a desktop's panel below (the window stays at 0,0: there is no window
        manager). screen: the virtual screen's (width, height) instead.
        env: variables to set or change for the game. prefix: a command that starts the game
        (such as prlimit with its limits). stdout: a file descriptor for the game's standard
        output; otherwise it goes with standard error to output()."""
        self.closer = closer
        self.scale = scale
        if screen is None:
            screen = (320 * scale, 240 * scale + (48 if scale > 1 else 0))
        self.screen = screen
        # Where the game's picture starts on the virtual screen: a window at 0,0, or the
        # full screen's picture centred on it (see full_screen).
        self.origin = (0, 0)
        self.focus = True  # keys go to the focused window; the full screen takes them all
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{screen[0]}x{screen[1]}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.env.update(env or {})
        self.out = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([*prefix, game, *args], env=self.env,
                                     stdout=self.out if stdout is None else stdout,
                                     stderr=subprocess.STDOUT if stdout is None else self.out)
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

    def __exit__(self, exc_type, *exc):
        # A scenario that failed because the game had ended says how it ended.
        if exc_type is not None and self.proc.poll() is not None:
            print(f"the game ended with status {self.proc.returncode}:\n{self.output()}",
                  file=sys.stderr)
        self.close_all()

    # What the screen shows.
    def root_shot(self):
        """The whole virtual screen: a dump of the root window (a few milliseconds, where a
        PNG screenshot takes a hundred or more, so that short states are seen and waits
        sample often)."""
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                             check=True, timeout=20).stdout
        return from_xwd(xwd)

    def window_shot(self):
        """The whole window as it is, scale x scale pixels for each of the game's."""
        full = self.root_shot()
        size = (320 * self.scale, 240 * self.scale)
        if full.size == size:
            return full
        x, y = self.origin
        return full.crop((x, y, x + size[0], y + size[1]))

    def full_screen(self, scale):
        """The game now fills the screen at this scale, its picture centred on it."""
        self.scale = scale
        self.origin = ((self.screen[0] - 320 * scale) // 2, (self.screen[1] - 240 * scale) // 2)
        self.focus = False

    def windowed(self, scale):
        """The game is back in its window at 0,0, at this scale."""
        self.scale = scale
        self.origin = (0, 0)
        self.focus = True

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

    def kept_waiting(self):
        """Seconds the game's main thread and the X server have spent ready to run but waiting
        for a processor: on a busy machine, time in which neither could change the screen."""
        return run_queue_wait(self.proc.pid) + run_queue_wait(self.xvfb.pid)

    def wait_stable(self, quiet=0.4, timeout=60):
        """Waits until the screen has not changed for `quiet` seconds in which the game and
        the X server could run (what they spent waiting for a processor does not count)."""
        end = time.time() + timeout
        last = self.shot()
        since, waited = time.time(), self.kept_waiting()
        while time.time() < end:
            time.sleep(0.05)
            now = self.shot()
            if ImageChops.difference(now, last).getbbox() is not None:
                last, since, waited = now, time.time(), self.kept_waiting()
            elif time.time() - since - (self.kept_waiting() - waited) >= quiet:
                return now
        raise AssertionError("the screen never came to rest")

    # The player's hand.
    def at(self, x, y):
        """The virtual screen's position of a game's screen pixel: the middle of its block.
        (Positions on the screen, not in the window, which the full screen moves.)"""
        return (str(self.origin[0] + x * self.scale + self.scale // 2),
                str(self.origin[1] + y * self.scale + self.scale // 2))

    # `strict` False: the window may be gone meanwhile (the game may have been told to exit).
    def click(self, x, y, button=1, strict=True):
        subprocess.run(["xdotool", "mousemove", *self.at(x, y), "click", str(button)],
                       env=self.env, check=strict, timeout=20,
                       stderr=None if strict else subprocess.DEVNULL)

    def move_pointer(self, x, y, strict=True):
        subprocess.run(["xdotool", "mousemove", *self.at(x, y)], env=self.env, check=strict,
                       timeout=20, stderr=None if strict else subprocess.DEVNULL)

    def keys(self, *names, strict=True):
        """Presses and releases keys in turn (xdotool's names: Up, Return, KP_Enter ...)."""
        focus = ["windowfocus", "--sync", self.window] if self.focus else []
        subprocess.run(["xdotool", *focus, "key", "--delay", "30", *names], env=self.env,
                       check=strict, timeout=60, stderr=None if strict else subprocess.DEVNULL)

    def hold(self, name, seconds):
        """Holds a key down for a while, as a thumb on a d-pad does."""
        focus = ["windowfocus", "--sync", self.window] if self.focus else []
        subprocess.run(["xdotool", *focus, "keydown", name, "sleep", str(seconds), "keyup", name],
                       env=self.env, check=True, timeout=60)

    # The end.
    def request_close(self, strict=True):
        """Sends the window manager's close request; returns when it left (time.monotonic)."""
        sent = subprocess.run([self.closer, self.window], env=self.env, check=strict,
                              timeout=20, capture_output=True, text=True)
        return float(sent.stdout) if sent.returncode == 0 else time.monotonic()

    def wait_exit(self, timeout=5):
        return self.proc.wait(timeout=timeout)

    def close_timed(self, timeout=5):
        """Requests a close; returns the exit status, the seconds from the request until the
        process was gone (seen through a pidfd at once, not by polling), and how much of
        that the game and the X server spent waiting for a processor."""
        pidfd = os.pidfd_open(self.proc.pid)
        try:
            sent = self.request_close()
            # Counted from after the request (not from before the closer started, which
            # takes its own time): what the game waited just before is missed, never added.
            waited = self.kept_waiting()
            gone = select.poll()
            gone.register(pidfd, select.POLLIN)
            if not gone.poll(timeout * 1000):
                raise AssertionError(f"the game was still running {timeout} s after the close")
            took = time.monotonic() - sent
            waited = self.kept_waiting() - waited  # the game is not reaped yet: still readable
        finally:
            os.close(pidfd)
        return self.wait_exit(), took, waited

    def output(self):
        self.out.seek(0)
        return self.out.read().decode()


def run_queue_wait(pid):
    """Seconds the main thread of process pid has spent runnable but not running."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return int(f.read().split()[1]) / 1e9
    except OSError:
        return 0.0


def from_xwd(data):
    """The picture in an X window dump of a 24-bit TrueColor screen, as RGB."""
    (header_size, _, _, depth, width, height, _, byte_order, _, _, _, bits_per_pixel,
     bytes_per_line, _, red_mask, _, _, _, _, ncolors) = struct.unpack(">20I", data[:80])
    # A window whose visual differs from the root's (SDL's DirectColor one on a screen it
    # does not fill) has the dump packed in 24 bits a pixel.
    if depth != 24 or bits_per_pixel not in (24, 32) or red_mask != 0xFF0000:
        raise AssertionError(f"unexpected screen: depth {depth}, {bits_per_pixel} bits")
    start = header_size + 12 * ncolors
    pixels = data[start:start + bytes_per_line * height]
    if bits_per_pixel == 24:
        raw = "BGR" if byte_order == 0 else "RGB"
    else:
        raw = "BGRX" if byte_order == 0 else "XRGB"
    return Image.frombytes("RGB", (width, height), pixels, "raw", raw, bytes_per_line)


def same(a, b, box=None):
    if box:
        a, b = a.crop(box), b.crop(box)
    return ImageChops.difference(a, b).getbbox() is None

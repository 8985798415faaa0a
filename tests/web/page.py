# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the game's page in a headless Chromium, as a player would: real pointer presses,
keys and touches through the browser's input, the canvas read back as pictures. A Page
answers as the X harness's Game does (shot, wait_stable, click, keys, output ...), so that
the same scripted games run on both. The page is served from the web build's folder on
127.0.0.1 by its own server, with or without the headers that allow threads."""

import base64
import io
import os
import subprocess
import sys
import time

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import Presses  # noqa: E402

# The X harness's key names, as the browser's.
KEYS = {"Up": Keys.UP, "Down": Keys.DOWN, "Left": Keys.LEFT, "Right": Keys.RIGHT,
        "Return": Keys.RETURN, "KP_Enter": Keys.ENTER, "space": Keys.SPACE,
        "BackSpace": Keys.BACKSPACE, "Escape": Keys.ESCAPE, "KP_Up": Keys.NUMPAD8,
        "KP_Down": Keys.NUMPAD2, "KP_Left": Keys.NUMPAD4, "KP_Right": Keys.NUMPAD6,
        "n": "n"}

# Counts the longest time the page's own loop went without running: what a player would
# see as a frozen page.
STALL_WATCH = """
window.stallWatch = {longest: 0, last: performance.now()};
setInterval(() => {
    const now = performance.now();
    stallWatch.longest = Math.max(stallWatch.longest, now - stallWatch.last);
    stallWatch.last = now;
}, 5);
"""

# Counts the changes of an area of the canvas (x, y, w, h), looked at every frame that the
# page shows: the frames of an animation that the player sees.
CHANGE_WATCH = """
const [x, y, w, h] = arguments;
const context = document.getElementById('view').getContext('2d');
const watch = window.changeWatch = {changes: 0, last: null, on: true};
(function look() {
    const d = context.getImageData(x, y, w, h).data;
    let hash = 0;
    for (let i = 0; i < d.length; i += 3) hash = (hash * 31 + d[i]) | 0;
    if (watch.last !== null && hash !== watch.last) watch.changes++;
    watch.last = hash;
    if (watch.on) requestAnimationFrame(look);
})();
"""

# The time from the first press on the canvas to the first change, after it, of the area
# the hint's move is written in: how long the hint took to show.
HINT_WATCH = """
const canvas = document.getElementById('canvas');
const context = document.getElementById('view').getContext('2d');
window.hintWatch = {pressed: 0, shown: 0, last: null};
canvas.addEventListener('mousedown', () => {
    if (!hintWatch.pressed) hintWatch.pressed = performance.now();
}, true);
(function look() {
    const d = context.getImageData(280, 115, 38, 18).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 3) h = (h * 31 + d[i]) | 0;
    if (hintWatch.pressed && !hintWatch.shown && hintWatch.last !== null && h !== hintWatch.last)
        hintWatch.shown = performance.now();
    hintWatch.last = h;
    requestAnimationFrame(look);
})();
"""


# Names every sound the page decodes by its file's size, and lists the sounds started, in
# order: installed before the page's own scripts run.
SOUND_WATCH = """
window.soundWatch = {decoded: [], played: [], states: []};
(function () {
    const proto = (self.BaseAudioContext || self.AudioContext).prototype;
    const decode = proto.decodeAudioData;
    const sizes = new WeakMap();
    proto.decodeAudioData = function (data, ok, fail) {
        const size = data.byteLength;
        return decode.call(this, data, (buffer) => {
            sizes.set(buffer, size);
            soundWatch.decoded.push(size);
            if (ok) ok(buffer);
        }, fail);
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...at) {
        soundWatch.played.push(sizes.get(this.buffer));
        soundWatch.states.push(this.context.state);
        return start.apply(this, at);
    };
})();
"""


class Page(Presses):
    def __init__(self, web_dir, args=(), isolated=False, build=None, window=(1000, 700),
                 profile=None, wait=True, sounds=False, scripts=()):
        """args: the game's arguments, each an arg= of the address. isolated: served with the
        headers that allow threads. build: "one" asks an isolated page for the one-thread
        game. profile: a folder for the browser's storage, kept across pages. wait: wait
        until the game has drawn. sounds: watch the sounds the page plays. scripts: more
        scripts to run before the page's own, in every page opened."""
        self.web_dir = web_dir
        self.server = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(web_dir, "serve.py"), web_dir, "--port", "0"] +
            ([] if isolated else ["--plain"]), stdout=subprocess.PIPE, text=True)
        self.url = self.server.stdout.readline().strip()
        options = Options()
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--mute-audio",
                  f"--window-size={window[0]},{window[1]}"]:
            options.add_argument(a)
        if profile:
            options.add_argument(f"--user-data-dir={profile}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        for source in ([SOUND_WATCH] if sounds else []) + list(scripts):
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": source})
        self.open(args, build, wait)

    def open(self, args=(), build=None, wait=True):
        query = "&".join(f"arg={a}" for a in args)
        if build:
            query += ("&" if query else "") + f"build={build}"
        self.driver.get(self.url + ("?" + query if query else ""))
        if not wait:
            return
        self.wait_started()

    def wait_started(self, what="the game did not start"):
        """Waits until the game runs and has drawn its first screen."""
        self.until(lambda: self.status().startswith("Playing"), 30, what)
        self.wait_drawn()

    def wait_offline_ready(self):
        """Waits until the page's service worker keeps its files and serves the page."""
        self.until(lambda: self.js("return navigator.serviceWorker.controller !== null"), 30,
                   "no service worker took the page")

    def caches(self):
        """The names of the browser's caches of the page's files, and each cache's files
        with their sizes in bytes: {name: {file: size}}."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (async () => {
                const all = {};
                for (const name of await caches.keys()) {
                    const cache = await caches.open(name);
                    all[name] = {};
                    for (const request of await cache.keys()) {
                        const body = await (await cache.match(request)).arrayBuffer();
                        all[name][new URL(request.url).pathname.slice(1)] = body.byteLength;
                    }
                }
                return all;
            })().then(done, (e) => done(String(e)));""")

    def go_offline(self):
        """Takes the network away: the browser's own conditions, and the server stopped."""
        self.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                           upload_throughput=0)
        self.server.kill()
        self.server.wait()

    def close_all(self):
        try:
            self.driver.quit()
        finally:
            self.server.kill()
            self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, exc_type, *exc):
        if exc_type is not None:
            print(f"the page said: {self.status()}\n{self.output()}", file=sys.stderr)
            for entry in self.driver.get_log("browser"):
                print(entry["message"], file=sys.stderr)
        self.close_all()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def until(self, seen, seconds, what):
        end = time.time() + seconds
        while time.time() < end:
            if seen():
                return
            time.sleep(0.02)
        raise AssertionError(what)

    def status(self):
        return self.js("return document.getElementById('status').textContent")

    def canvas(self):
        return self.driver.find_element("id", "canvas")

    def scale(self):
        """How many screen pixels of the page show one of the game's."""
        return self.js("return arguments[0].getBoundingClientRect().width / 320", self.canvas())

    # What the screen shows: the page's view of the game's canvas.
    def shot(self):
        data = self.js("return document.getElementById('view').toDataURL('image/png')")
        return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1]))).convert("RGB")

    def wait_drawn(self, timeout=20):
        self.until(lambda: self.shot().getbbox() is not None, timeout, "the game drew nothing")

    def wait_stable(self, quiet=0.4, timeout=60):
        end = time.time() + timeout
        last, since = self.shot(), time.time()
        while time.time() < end:
            time.sleep(0.05)
            now = self.shot()
            if ImageChops.difference(now, last).getbbox() is not None:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                return now
        raise AssertionError("the screen never came to rest")

    # The player's hand: positions are the game's 320x240 pixels, the middle of each block.
    def offset(self, x, y):
        k = self.scale()
        return (x + 0.5) * k - 160 * k, (y + 0.5) * k - 120 * k

    def click(self, x, y, button=1, strict=True):
        dx, dy = self.offset(x, y)
        chain = ActionChains(self.driver).move_to_element_with_offset(self.canvas(), dx, dy)
        (chain.context_click() if button == 3 else chain.click()).perform()

    def move_pointer(self, x, y, strict=True):
        dx, dy = self.offset(x, y)
        ActionChains(self.driver).move_to_element_with_offset(self.canvas(), dx, dy).perform()

    def keys(self, *names, strict=True):
        for n in names:
            ActionChains(self.driver).send_keys(KEYS[n]).perform()
            time.sleep(0.03)

    def hold_arrow(self, name, seconds):
        """Holds an arrow key down for that long, with the repeats a browser then sends."""
        code = {"Left": 37, "Up": 38, "Right": 39, "Down": 40}[name]
        key = {"key": "Arrow" + name, "code": "Arrow" + name, "windowsVirtualKeyCode": code,
               "nativeVirtualKeyCode": code}
        send = lambda kind, repeat: self.driver.execute_cdp_cmd(
            "Input.dispatchKeyEvent", {"type": kind, "autoRepeat": repeat, **key})
        send("rawKeyDown", False)
        for _ in range(int(seconds / 0.033)):  # about 30 repeats a second
            time.sleep(0.033)
            send("rawKeyDown", True)
        send("keyUp", False)

    def touch(self, x, y, fingers=1, hold=0.05, cancel=False):
        """Touches the canvas with one or two fingers (the second beside the first) for
        `hold` seconds; with `cancel` the browser then cancels the touch (as it does for a
        gesture of its own) rather than the finger lifting."""
        box = self.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top]",
                      self.canvas())
        k = self.scale()
        points = [{"x": box[0] + (x + 0.5) * k + 12 * i, "y": box[1] + (y + 0.5) * k, "id": i}
                  for i in range(fingers)]
        send = lambda kind, pts: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": pts})
        send("touchStart", points)
        time.sleep(hold)
        send("touchCancel" if cancel else "touchEnd", [])

    def burst(self, x, y, count):
        """count left presses at one place, sent at once as the page's own mouse events:
        far faster than a hand (or the browser's input) could."""
        self.js("""const [c, x, y, k, n] = arguments;
                   const r = c.getBoundingClientRect();
                   const at = {clientX: r.left + (x + 0.5) * k, clientY: r.top + (y + 0.5) * k,
                               button: 0, bubbles: true};
                   for (let i = 0; i < n; i++) {
                       c.dispatchEvent(new MouseEvent("mousedown", at));
                       c.dispatchEvent(new MouseEvent("mouseup", at));
                   }""", self.canvas(), x, y, self.scale(), count)

    # What the page says.
    def output(self):
        """The record the game printed, from the page's text area."""
        return self.js("return document.getElementById('record').value")

    def ended(self):
        shown = "return getComputedStyle(document.getElementById('ended')).display"
        return self.js(shown) != "none"

    def read_file(self, path):
        """A file of the game's storage (relative to its own folder), or None."""
        return self.js("try { return game.FS.readFile(arguments[0], {encoding: 'utf8'}); }"
                       " catch (e) { return null; }", path)

    def choose_scale(self, value):
        """Chooses a size in the list under the canvas, which starts the page again."""
        self.js("""const list = document.getElementById('scale');
                   list.value = arguments[0];
                   list.dispatchEvent(new Event('change'));""", value)
        self.until(lambda: "scale" in self.js("return location.search"), 10, "no new page")
        self.wait_started()
        self.wait_kept()

    def wait_kept(self):
        """Waits until the page has written the game's files to the browser's storage."""
        self.until(lambda: self.js("return game !== null && !game.keeping"), 10,
                   "the page never wrote its storage")

    def offered_download(self):
        """What the download button hands the browser to save."""
        self.js("""window.offered = null;
                   const make = URL.createObjectURL;
                   URL.createObjectURL = (blob) => {
                       blob.text().then((t) => { window.offered = t; });
                       return make(blob);
                   };""")
        self.js("document.getElementById('download').click()")
        self.until(lambda: self.js("return window.offered") is not None, 10,
                   "no download offered")
        return self.js("return window.offered")

    def sounds_played(self, sfx):
        """The sound files the page started so far, in order, named from the folder sfx."""
        names = {os.path.getsize(os.path.join(sfx, n)): n for n in os.listdir(sfx)}
        return [names.get(size, "?") for size in self.js("return soundWatch.played")]

    def sounds_decoded(self):
        return len(self.js("return soundWatch.decoded"))

    def watch_stalls(self):
        self.js(STALL_WATCH)

    def longest_stall(self):
        return self.js("return stallWatch.longest")

    def watch_changes(self, box):
        """Counts from now on the changes of an area (x, y, w, h) of the canvas."""
        self.js("if (window.changeWatch) changeWatch.on = false;")
        self.js(CHANGE_WATCH, *box)

    def changes(self):
        return self.js("return changeWatch.changes")

    def watch_hint(self):
        self.js(HINT_WATCH)

    def hint_seconds(self):
        return self.js("return (hintWatch.shown - hintWatch.pressed) / 1000")


#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Structure of the two font strips in gfx/ and the fit of the panel texts.

The game loads the strips with an alpha channel, so SDL blits them by alpha
and ignores the colour key: the background must be fully transparent, and
glyph pixels fully opaque (the key is still kept apart from them, for a
renderer that blits by key).
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "artwork"))
from PIL import Image  # noqa: E402
from make_artwork import MARKER, Strip  # noqa: E402

GFX = sys.argv[1] if len(sys.argv) > 1 else "gfx"
failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)


def strip(name):
    img = Image.open(os.path.join(GFX, name)).convert("RGBA")
    s = Strip(img)
    w, h = img.size
    px = img.load()
    expect(len(s.pos) == 2 * 95, "%s: %d marker runs, expected 95" % (name, len(s.pos) // 2))
    expect(s.pos and s.pos[0] == 0, "%s: does not start with a marker run" % name)
    for x in range(w):
        p = px[x, 0]
        expect(p == MARKER or p[:3] != MARKER[:3], "%s: magenta non-marker at (%d, 0)" % (name, x))
    key = px[0, h - 1]
    expect(key[3] == 0, "%s: background (key) pixel is not transparent" % name)
    bad = [(x, y) for y in range(1, h) for x in range(w)
           if px[x, y] != key and (px[x, y][3] != 255 or px[x, y][:3] == key[:3])]
    expect(not bad, "%s: %d glyph pixels not opaque or equal to the key, first %s"
           % (name, len(bad), bad[:1]))
    for k in range(94):
        expect(s.pos[2 * k + 2] > s.pos[2 * k + 1], "%s: glyph %r is empty" % (name, chr(33 + k)))
    return s


small = strip("SmallStone.png")
large = strip("StoneFont.png")

# panel texts: value column from x 290, labels from x 235, rules from x 30/45
for text, room in [("Pe2-e4", 30), ("Nf3-e5+", 30), ("-100", 30),
                   ("type standard", 85), ("restart game", 85), ("difficulty 6", 85),
                   ("4. When a pawn reaches the last rank", 190),
                   ("3. There is no en passent capturing.", 190)]:
    expect(small.width(text) <= room, "small font: %r is %d px, room %d"
           % (text, small.width(text), room))
# the message is centred with 1.4 times the small font's width
for text in ["congratulation", "you will loose", "white wins!", "you are black now"]:
    r = large.width(text) / small.width(text)
    expect(1.25 <= r <= 1.55, "large font: %r is %.2f times the small width" % (text, r))

for f in failures:
    print(f)
sys.exit(1 if failures else 0)

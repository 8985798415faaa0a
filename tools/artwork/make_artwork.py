#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generator of every picture in gfx/: board, pieces, panel, emblem and fonts.

    make_artwork.py --out DIR     write all pictures into DIR
    make_artwork.py --check DIR   regenerate into a temporary folder and compare
                                  the decoded pixels of every picture with DIR

The output is deterministic: no clock, no random state, only integer hashes,
PIL drawing and two font families from Debian (DejaVu and the X11 misc-fixed
bitmap fonts).  Run it with Debian's /usr/bin/python3, which has python3-pil.
"""

import argparse
import gzip
import io
import math
import os
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFilter, ImageFont, PcfFontFile

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
MISC = "/usr/share/fonts/X11/misc/"

SCREEN_W, SCREEN_H = 320, 240
SQ = 25                 # board square size (size of black.png)
BOARD_X0 = BOARD_Y0 = 15
PANEL_X = 225           # left edge of the button column
EMBLEM_POS = (235, 0)
EMBLEM_SIZE = (75, 62)  # must end above the "points" line at y 65
BUTTON_SIZE = (90, 22)  # rows are 25 px apart; texts at x 235, y = top + 2

MARKER = (255, 0, 255, 255)
# The strips' background: fully transparent, so that it vanishes whether the
# strip is blitted with its alpha channel or with its colour key (the key is
# read from this pixel at column 0 of the bottom row).  No glyph pixel has
# this RGB value.
SMALL_KEY = (0, 255, 0, 0)
LARGE_KEY = (0, 255, 0, 0)

# ---------------------------------------------------------------- helpers


def hash01(ix, iy, seed):
    """Deterministic pseudo-random value in [0, 1] for a lattice point."""
    n = (ix * 374761393 + iy * 668265263 + seed * 2246822519 + 0x9E3779B9) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    n = (n ^ (n >> 16)) & 0xFFFF
    return n / 65535.0


def value_noise(x, y, seed):
    """Smooth value noise, period 1 lattice, result in [0, 1]."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx = fx * fx * (3 - 2 * fx)
    sy = fy * fy * (3 - 2 * fy)
    a = hash01(ix, iy, seed)
    b = hash01(ix + 1, iy, seed)
    c = hash01(ix, iy + 1, seed)
    d = hash01(ix + 1, iy + 1, seed)
    top = a + (b - a) * sx
    bot = c + (d - c) * sx
    return top + (bot - top) * sy


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(round(v))


def wood_pixel(x, y, light, dark, seed, scale=1.0, vertical=False):
    """Colour of a wood grain at (x, y): long streaks along one axis."""
    if vertical:
        x, y = y, x
    warp = value_noise(x / (38.0 * scale), y / (9.0 * scale), seed) * 6.0
    fine = value_noise(x / (6.0 * scale), y / (1.3 * scale), seed + 7)
    t = math.sin((y / scale + warp) * 0.9 + value_noise(x / 60.0, y / 20.0, seed + 3) * 4.0)
    g = 0.5 + 0.32 * t + 0.18 * (fine - 0.5)
    g = max(0.0, min(1.0, g))
    return mix(dark, light, g)


def wood_image(w, h, light, dark, seed, scale=1.0, vertical=False):
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        for x in range(w):
            px[x, y] = wood_pixel(x, y, light, dark, seed, scale, vertical)
    return img


# ---------------------------------------------------------------- bitmap fonts


def load_pcf(name):
    """An X11 misc-fixed bitmap font, compiled by PIL (glyphs in .glyph)."""
    with gzip.open(MISC + name + ".pcf.gz") as fp:
        pf = PcfFontFile.PcfFontFile(io.BytesIO(fp.read()))
    pf.compile()
    return pf


def pcf_cell(pf, ch, cell_w, cell_h, ascent):
    """The glyph of ch as a cell_h list of strings over a cell_w wide cell."""
    _, dst, _, im = pf.glyph[ord(ch)]
    cell = [["."] * cell_w for _ in range(cell_h)]
    w, h = im.size
    for y in range(h):
        for x in range(w):
            if im.getpixel((x, y)):
                cx, cy = x + dst[0], y + dst[1] + ascent
                if 0 <= cx < cell_w and 0 <= cy < cell_h:
                    cell[cy][cx] = "#"
    return ["".join(r) for r in cell]


# Narrow replacements for the move texts (the value column starts at x 290,
# so a move like "Nf3-e5+" has 30 px): three-column digits, signs and "f".
SMALL_OVERRIDES = {
    "0": [".#.", "#.#", "#.#", "#.#", "#.#", ".#.", "..."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", "###", "..."],
    "2": ["##.", "..#", "..#", ".#.", "#..", "###", "..."],
    "3": ["##.", "..#", ".#.", "..#", "..#", "##.", "..."],
    "4": ["..#", ".##", "#.#", "###", "..#", "..#", "..."],
    "5": ["###", "#..", "##.", "..#", "..#", "##.", "..."],
    "6": [".##", "#..", "##.", "#.#", "#.#", ".#.", "..."],
    "7": ["###", "..#", "..#", ".#.", ".#.", ".#.", "..."],
    "8": [".#.", "#.#", ".#.", "#.#", "#.#", ".#.", "..."],
    "9": [".#.", "#.#", "#.#", ".##", "..#", "##.", "..."],
    "+": ["...", "...", ".#.", "###", ".#.", "...", "..."],
    "-": ["...", "...", "...", "###", "...", "...", "..."],
    "f": [".##", ".#.", "###", ".#.", ".#.", ".#.", "..."],
    "e": ["....", "....", ".##.", "#..#", "###.", ".###", "...."],
    "g": ["....", "....", ".###", "#..#", ".###", "...#", ".##."],
}

SMALL_FG = (240, 228, 198, 255)     # warm cream
SMALL_SHADOW = (18, 12, 8, 255)
SMALL_TOP_PAD = 5                   # centres the text on a 22 px button at top + 2
SMALL_CELL_H = 7                    # 5x7: ascent 6, descent 1


def small_glyph_bitmaps():
    """{char: rows of '#'/'.'} of the small font, trimmed to their ink."""
    pf = load_pcf("5x7")
    out = {}
    for code in range(33, 127):
        ch = chr(code)
        rows = SMALL_OVERRIDES.get(ch) or pcf_cell(pf, ch, 5, SMALL_CELL_H, 6)
        cols = [x for x in range(len(rows[0])) if any(r[x] == "#" for r in rows)]
        x0, x1 = cols[0], cols[-1]
        rows = [r[x0:x1 + 1] for r in rows]
        if ch == "!":
            # The space advances by the width of "!": give it room.
            rows = ["." + r + ".." for r in rows]
        out[ch] = rows
    return out


def small_font_glyphs():
    """(image, advance) of the 94 glyphs "!" .. "~"; the image is as wide
    as the advance: ink, then one column of spacing for the shadow."""
    glyphs = []
    bitmaps = small_glyph_bitmaps()
    height = SMALL_TOP_PAD + SMALL_CELL_H + 1
    for code in range(33, 127):
        rows = bitmaps[chr(code)]
        w = len(rows[0]) + 1            # one column of letter spacing
        img = Image.new("RGBA", (w, height), SMALL_KEY)
        px = img.load()
        ink = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c == "#"}
        for (x, y) in ink:
            if (x + 1, y + 1) not in ink:
                px[x + 1, y + 1 + SMALL_TOP_PAD] = SMALL_SHADOW
        for (x, y) in ink:
            px[x, y + SMALL_TOP_PAD] = SMALL_FG
        glyphs.append((img, w))
    return glyphs


LARGE_FONT = DEJAVU + "DejaVuSansCondensed-Bold.ttf"
LARGE_SIZE = 12
LARGE_OUTLINE = (30, 14, 4)
LARGE_TOP = (255, 246, 196)
LARGE_BOTTOM = (252, 170, 48)


def large_font_glyphs():
    """Outlined gold glyphs of the large font; every pixel opaque or key.

    Returns (image, own_width) pairs: column 0 of each image is the glyph's
    left outline, which the strip keeps under the marker run before the
    glyph, so that it is drawn over the right outline of the glyph before.
    """
    font = ImageFont.truetype(LARGE_FONT, LARGE_SIZE)
    ascent, descent = font.getmetrics()
    height = ascent + descent + 2          # one outline row above and below
    glyphs = []
    for code in range(33, 127):
        ch = chr(code)
        canvas = Image.new("L", (40, height), 0)
        ImageDraw.Draw(canvas).text((10, 1), ch, font=font, fill=255)
        canvas = canvas.point(lambda v: 0 if v < 48 else v)
        box = canvas.getbbox()
        x0, x1 = box[0], box[2]
        if ch == "!":
            x1 += 1                       # the space is as wide as "!"
        cov = canvas.crop((x0 - 1, 0, x1 + 1, height))
        w = cov.size[0]
        ring = cov.point(lambda v: 255 if v else 0).filter(ImageFilter.MaxFilter(3))
        img = Image.new("RGBA", (w, height), LARGE_KEY)
        px = img.load()
        cp, rp = cov.load(), ring.load()
        for y in range(height):
            fill = mix(LARGE_TOP, LARGE_BOTTOM, max(0.0, min(1.0, (y - 3) / (ascent - 2.0))))
            for x in range(w):
                a = cp[x, y] / 255.0
                if cp[x, y] > 0:
                    px[x, y] = mix(LARGE_OUTLINE, fill, min(1.0, a * 1.3)) + (255,)
                elif rp[x, y]:
                    px[x, y] = LARGE_OUTLINE + (255,)
        glyphs.append((img, w - 1))
    return glyphs


def font_strip(glyphs, key, run=1):
    """Lay glyphs into a strip under a marker row.

    glyphs are (image, own_width) pairs.  With run = 1 every glyph lies in
    its own columns.  With run = 2 the first column of an image lies under
    the second column of the marker run before it: the renderer draws half
    of each marker run with the glyph, one column to the left of the pen.
    """
    height = 1 + max(g.size[1] for g, _ in glyphs)
    width = run + sum(w + run for _, w in glyphs)
    strip = Image.new("RGBA", (width, height), key)
    px = strip.load()
    x = 0
    for i in range(run):
        px[x + i, 0] = MARKER
    for g, w in glyphs:
        strip.paste(g, (x + run - (g.size[0] - w), 1))
        x += run + w
        for i in range(run):
            px[x + i, 0] = MARKER
    return strip


# ------------------------------------------------------- font strip reading
# A reader of the strip format, used for drawing texts into the board picture
# and by the tests.


class Strip:
    def __init__(self, img):
        self.img = img.convert("RGBA")
        w, self.h = self.img.size
        px = self.img.load()
        self.pos = []
        x = 0
        while x < w:
            if px[x, 0] == MARKER:
                self.pos.append(x)
                while x < w - 1 and px[x, 0] == MARKER:
                    x += 1
                self.pos.append(x)
            x += 1

    def advance(self, ch):
        if ch == " ":
            return self.pos[2] - self.pos[1]
        k = ord(ch) - 33
        return self.pos[2 * k + 2] - self.pos[2 * k + 1]

    def width(self, text):
        return sum(self.advance(c) for c in text)

    def draw(self, target, x, y, text):
        p = self.pos
        for ch in text:
            if ch != " ":
                k = ord(ch) - 33
                sx = (p[2 * k] + p[2 * k + 1]) // 2
                sw = (p[2 * k + 2] + p[2 * k + 3]) // 2 - sx
                dx = x + int((p[2 * k + 1] - p[2 * k]) * -0.5)
                if dx < 0:
                    sx, sw, dx = sx - dx, sw + dx, 0
                glyph = self.img.crop((sx, 1, sx + sw, self.h))
                target.alpha_composite(glyph, (dx, y))
            x += self.advance(ch)


# ---------------------------------------------------------------- board


LIGHT_SQ = ((222, 194, 146), (196, 164, 116))
DARK_SQ = ((150, 102, 64), (118, 76, 46))
FRAME_WOOD = ((84, 54, 36), (50, 30, 20))
PANEL_WOOD = ((54, 38, 30), (36, 25, 20))


def panel_image():
    """The right-hand panel, x 225..319."""
    w = SCREEN_W - PANEL_X
    img = wood_image(w, SCREEN_H, PANEL_WOOD[0], PANEL_WOOD[1], 41, 1.6, vertical=True)
    d = ImageDraw.Draw(img)
    d.line([(0, 0), (0, SCREEN_H - 1)], fill=(20, 12, 8))
    d.line([(1, 0), (1, SCREEN_H - 1)], fill=(120, 86, 52))
    # a soft warm light falling from the emblem at the top
    px = img.load()
    cx, cy = EMBLEM_POS[0] - PANEL_X + EMBLEM_SIZE[0] / 2, 30
    for y in range(SCREEN_H):
        for x in range(2, w):
            r = math.hypot((x - cx) / 1.2, y - cy)
            k = max(0.0, 1.0 - r / 70.0) ** 2 * 0.35
            c = px[x, y]
            px[x, y] = (clamp8(c[0] + 70 * k), clamp8(c[1] + 45 * k), clamp8(c[2] + 16 * k))
    return img


def frame_image():
    """Dark wooden frame around the board (x 0..224)."""
    return wood_image(PANEL_X, SCREEN_H, FRAME_WOOD[0], FRAME_WOOD[1], 17, 1.3)


def square_image(light, seed):
    cols = LIGHT_SQ if light else DARK_SQ
    img = Image.new("RGB", (SQ, SQ))
    px = img.load()
    vertical = bool(seed % 2)
    for y in range(SQ):
        for x in range(SQ):
            px[x, y] = wood_pixel(x + seed * 31, y + seed * 17, cols[0], cols[1],
                                  seed, 0.7, vertical)
    return img


def draw_small_label(img, bitmaps, text, cx, cy, colour):
    """Centre a label drawn from the small font's bitmaps at (cx, cy)."""
    rows_list = [bitmaps[c] for c in text]
    w = sum(len(r[0]) + 1 for r in rows_list) - 1
    x = int(cx - w / 2 + 0.5)
    y = int(cy - 3)
    px = img.load()
    for rows in rows_list:
        for yy, r in enumerate(rows):
            for xx, c in enumerate(r):
                if c == "#":
                    px[x + xx + 1, y + yy + 1] = (20, 12, 8)
                    px[x + xx, y + yy] = colour
        x += len(rows[0]) + 1


def board_background():
    img = Image.new("RGB", (SCREEN_W, SCREEN_H))
    img.paste(frame_image(), (0, 0))
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = BOARD_X0, BOARD_Y0, BOARD_X0 + 8 * SQ, BOARD_Y0 + 8 * SQ
    # bevel around the board
    d.rectangle([x0 - 3, y0 - 3, x1 + 2, y1 + 2], outline=(30, 18, 10))
    d.rectangle([x0 - 2, y0 - 2, x1 + 1, y1 + 1], outline=(150, 108, 64))
    d.rectangle([x0 - 1, y0 - 1, x1, y1], outline=(24, 14, 8))
    for y in range(8):
        for x in range(8):
            img.paste(square_image((x + y) % 2 == 0, 1 + y * 8 + x),
                      (x0 + x * SQ, y0 + y * SQ))
    bitmaps = small_glyph_bitmaps()
    label = (226, 196, 140)
    for x in range(8):
        draw_small_label(img, bitmaps, "abcdefgh"[x], x0 + x * SQ + SQ / 2, y1 + 10, label)
    for y in range(8):
        draw_small_label(img, bitmaps, str(8 - y), x0 / 2, y0 + y * SQ + SQ / 2, label)
    img.paste(panel_image(), (PANEL_X, 0))
    return img


def rules_background():
    img = Image.new("RGB", (SCREEN_W, SCREEN_H))
    img.paste(frame_image(), (0, 0))
    # a recessed plaque of dark wood for the eleven lines of rules
    x0, y0, x1, y1 = 18, 22, 219, 207
    plaque = wood_image(x1 - x0, y1 - y0, (66, 44, 30), (44, 28, 20), 29, 1.8)
    img.paste(plaque, (x0, y0))
    d = ImageDraw.Draw(img)
    d.rectangle([x0 - 2, y0 - 2, x1 + 1, y1 + 1], outline=(24, 14, 8))
    d.rectangle([x0 - 1, y0 - 1, x1, y1], outline=(160, 118, 66))
    d.rectangle([x0, y0, x1 - 1, y1 - 1], outline=(28, 16, 10))
    img.paste(panel_image(), (PANEL_X, 0))
    return img


# ---------------------------------------------------------------- pieces

PIECE_GLYPHS = {
    "koenig": "\u265a",
    "dame": "\u265b",
    "turm": "\u265c",
    "laeufer": "\u265d",
    "springer": "\u265e",
    "bauer": "\u265f",
}
PIECE_FILL = (24, 22, 26)
PIECE_LINE = (236, 230, 218)
SS = 4   # supersampling factor


def piece_image(glyph):
    big = SQ * SS
    font = ImageFont.truetype(DEJAVU + "DejaVuSans.ttf", 21 * SS)
    stroke = SS
    # measure, then place: centred horizontally, standing on a common base line
    probe = Image.new("L", (big * 2, big * 2), 0)
    ImageDraw.Draw(probe).text((big // 2, big // 2), glyph, font=font, fill=255,
                               stroke_width=stroke, stroke_fill=255)
    bx0, by0, bx1, by1 = probe.getbbox()
    ox = big // 2 + (big - (bx1 - bx0)) // 2 - bx0
    oy = big // 2 + (big - SS * 1) - by1
    fill_mask = Image.new("L", (big, big), 0)
    line_mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(line_mask).text((ox, oy), glyph, font=font, fill=255,
                                   stroke_width=stroke, stroke_fill=255)
    ImageDraw.Draw(fill_mask).text((ox, oy), glyph, font=font, fill=255)
    line_mask = line_mask.resize((SQ, SQ), Image.BOX)
    fill_mask = fill_mask.resize((SQ, SQ), Image.BOX)
    img = Image.new("RGBA", (SQ, SQ), (0, 0, 0, 0))
    px = img.load()
    lp, fp = line_mask.load(), fill_mask.load()
    for y in range(SQ):
        for x in range(SQ):
            a = lp[x, y]
            if a == 0:
                continue
            f = fp[x, y] / max(1, a)
            c = mix(PIECE_LINE, PIECE_FILL, min(1.0, f))
            px[x, y] = c + (a,)
    return img


def select_image():
    img = Image.new("RGBA", (SQ, SQ), (0, 0, 0, 0))
    px = img.load()
    for y in range(SQ):
        for x in range(SQ):
            e = min(x, y, SQ - 1 - x, SQ - 1 - y)
            if e == 0:
                px[x, y] = (40, 20, 0, 230)
            elif e <= 2:
                px[x, y] = (255, 214, 64, 255)
            elif e == 3:
                px[x, y] = (255, 170, 40, 150)
            else:
                # a faint glow fading towards the middle
                a = int(90 * max(0.0, 1.0 - (e - 3) / 5.0))
                if a:
                    px[x, y] = (255, 230, 120, a)
    return img


def square_picture(light):
    return square_image(light, 0).convert("RGBA")


# ---------------------------------------------------------------- buttons


def button_image(highlight):
    w, h = BUTTON_SIZE
    S = SS
    mask = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=5 * S, fill=255)
    mask = mask.resize((w, h), Image.BOX)
    inner = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(inner).rounded_rectangle([S, S, w * S - 1 - S, h * S - 1 - S],
                                            radius=4 * S, fill=255)
    inner = inner.resize((w, h), Image.BOX)
    if highlight:
        top, bottom, rim = (196, 128, 44), (122, 66, 20), (255, 216, 128)
    else:
        top, bottom, rim = (76, 56, 44), (44, 32, 26), (124, 94, 66)
    img = Image.new("RGBA", (w, h))
    px = img.load()
    mp, ip = mask.load(), inner.load()
    for y in range(h):
        body = mix(top, bottom, y / (h - 1))
        if y == 1:
            body = mix(body, (255, 255, 255), 0.18)
        for x in range(w):
            t = ip[x, y] / 255.0
            px[x, y] = mix(rim, body, t) + (mp[x, y],)
    return img


# ---------------------------------------------------------------- emblem


def soft_disc(size, cx, cy, r, blur=0.0):
    """Antialiased disc mask (supersampled), optionally blurred."""
    w, h = size
    m = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(m).ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], fill=255)
    m = m.resize((w, h), Image.BOX)
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    return m


def orbit_mask(size, cx, cy, a, b, angle, width):
    w, h = size
    m = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(m)
    pts = []
    n = 180
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(n + 1):
        t = 2 * math.pi * i / n
        x, y = a * math.cos(t), b * math.sin(t)
        pts.append(((cx + x * ca - y * sa) * SS, (cy + x * sa + y * ca) * SS))
    d.line(pts, fill=255, width=int(width * SS), joint="curve")
    return m.resize((w, h), Image.BOX)


def layer(img, mask, colour, strength=1.0):
    col = Image.new("RGBA", img.size, colour + (0,))
    if strength != 1.0:
        mask = mask.point(lambda v: int(v * strength))
    col.putalpha(mask)
    img.alpha_composite(col)


def emblem(red, spin=0.0, phase=0.0, pulse=0.0):
    """The atom: a glowing nucleus and three orbits with an electron each."""
    size = EMBLEM_SIZE
    w, h = size
    cx, cy = (w - 1) / 2, (h - 1) / 2
    if red:
        orbit_c, glow_c, core_c, hot_c, el_c = (255, 96, 72), (230, 40, 20), (255, 90, 50), (255, 230, 200), (255, 200, 160)
    else:
        orbit_c, glow_c, core_c, hot_c, el_c = (170, 214, 255), (255, 150, 40), (255, 190, 80), (255, 250, 220), (220, 245, 255)
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    layer(img, soft_disc(size, cx, cy, 15, 6), glow_c, 0.55 + 0.15 * pulse)
    a, b = 30.5, 9.5
    for i in range(3):
        ang = spin + i * math.pi / 3
        om = orbit_mask(size, cx, cy, a, b, ang, 1.3)
        layer(img, om.filter(ImageFilter.GaussianBlur(1.2)), orbit_c, 0.5)
        layer(img, om, orbit_c, 0.95)
    layer(img, soft_disc(size, cx, cy, 7.5), core_c)
    layer(img, soft_disc(size, cx - 1.6, cy - 1.8, 3.6, 0.8), hot_c, 0.9)
    for i in range(3):
        ang = spin + i * math.pi / 3
        t = phase + i * 2 * math.pi / 3
        x, y = a * math.cos(t), b * math.sin(t)
        ex = cx + x * math.cos(ang) - y * math.sin(ang)
        ey = cy + x * math.sin(ang) + y * math.cos(ang)
        layer(img, soft_disc(size, ex, ey, 3.6, 1.2), el_c, 0.7)
        layer(img, soft_disc(size, ex, ey, 2.3), (255, 255, 255))
    return img


ANIM_FRAMES = 15


def anim_frame(n):
    """Frame n of the thinking cycle: electrons run once round their orbits
    while the orbits turn by a third (the atom looks the same again)."""
    f = n / ANIM_FRAMES
    return emblem(False, spin=f * 2 * math.pi / 3, phase=0.4 + f * 2 * math.pi,
                  pulse=0.5 + 0.5 * math.cos(f * 2 * math.pi))


# ---------------------------------------------------------------- all files


def build():
    """{file name: PIL image} of every picture."""
    files = {}
    files["black.png"] = square_picture(False)
    files["white.png"] = square_picture(True)
    files["select.png"] = select_image()
    files["board.png"] = board_background()
    files["wood.png"] = rules_background()
    files["button.png"] = button_image(True)
    files["button-light.png"] = button_image(False)
    for name, glyph in PIECE_GLYPHS.items():
        files[name + ".png"] = piece_image(glyph)
    files["atom.png"] = emblem(False)
    files["atom-rot.png"] = emblem(True)
    for n in range(ANIM_FRAMES):
        files["anim%d.png" % (n + 1)] = anim_frame(n)
    files["SmallStone.png"] = font_strip(small_font_glyphs(), SMALL_KEY)
    files["StoneFont.png"] = font_strip(large_font_glyphs(), LARGE_KEY, run=2)
    return files


def write_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, img in sorted(build().items()):
        img.save(os.path.join(out_dir, name), optimize=False)


def check(dir_):
    """Exit status 0 when every picture in dir_ has the generator's pixels."""
    with tempfile.TemporaryDirectory() as tmp:
        write_all(tmp)
        bad = []
        for name in sorted(os.listdir(tmp)):
            want = Image.open(os.path.join(tmp, name)).convert("RGBA")
            path = os.path.join(dir_, name)
            if not os.path.exists(path):
                bad.append((name, "missing"))
                continue
            have = Image.open(path).convert("RGBA")
            if have.size != want.size:
                bad.append((name, "size %dx%d, expected %dx%d" % (have.size + want.size)))
            elif have.tobytes() != want.tobytes():
                bad.append((name, "pixels differ"))
    for name, why in bad:
        print("%s: %s" % (name, why))
    if bad:
        print("gfx is not current: run %s --out %s" % (sys.argv[0], dir_))
        return 1
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    g = ap.add_mutually_exclusive_group(required=True)
    g.add_argument("--out", metavar="DIR")
    g.add_argument("--check", metavar="DIR")
    args = ap.parse_args()
    if args.out:
        write_all(args.out)
        return 0
    return check(args.check)


if __name__ == "__main__":
    sys.exit(main())

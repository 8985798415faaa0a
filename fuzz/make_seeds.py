#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets into fuzz/corpus (run once; the files are kept)."""
import io
import os
import struct

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
GFX = os.path.join(HERE, "..", "gfx")


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# font_fuzz: u16 w, u8 h, u8 mode, i16 x, i16 y, u8 len + text, u8 count + stretches, body.
def stretch_bytes(kinds):
    """Row 0 as (kind, length) pairs; kind 0 marker, 1 faint magenta, 2 zero, 3 all bits."""
    out = bytearray()
    for kind, length in kinds:
        while length > 0:
            part = min(length, 64)
            out.append(((part - 1) << 2) | kind)
            length -= part
    return bytes(out)


def font_seed(w, h, mode, x, y, text, kinds, body):
    stretches = stretch_bytes(kinds)
    assert len(text) < 256 and len(stretches) < 256
    return (struct.pack("<HBBhh", w, h, mode, x, y) + bytes([len(text)]) + text +
            bytes([len(stretches)]) + stretches + body)


def marker_kinds(strip):
    """The marker row of a real strip as stretches."""
    im = Image.open(os.path.join(GFX, strip)).convert("RGBA")
    kinds = []
    for x in range(im.size[0]):
        kind = 0 if im.getpixel((x, 0)) == (255, 0, 255, 255) else 2
        if kinds and kinds[-1][0] == kind:
            kinds[-1][1] += 1
        else:
            kinds.append([kind, 1])
    return im.size, kinds


def font_seeds():
    two_glyphs = [(0, 1), (2, 3), (0, 1), (2, 4), (0, 2)]
    write("font_fuzz", "two-glyphs", font_seed(11, 5, 3, 10, 10, b'! "!', two_glyphs, b"\x00\x80"))
    write("font_fuzz", "two-wide-runs", font_seed(12, 6, 7, -5, 230, b'""! !', [(0, 2), (2, 3), (0, 2), (2, 3), (0, 2)], b"\x10\xfe\x00"))
    write("font_fuzz", "edge-run", font_seed(8, 4, 1, 300, 0, b"!!!", [(2, 2), (0, 1), (2, 4), (0, 1)], b"\x40"))
    write("font_fuzz", "faint-markers", font_seed(10, 3, 0, 0, 0, b"!!", [(1, 1), (2, 3), (1, 1), (2, 3), (1, 2)], b"\x20"))
    write("font_fuzz", "empty", font_seed(0, 0, 3, 0, 0, b"", [], b""))
    write("font_fuzz", "wide-offscreen", font_seed(16000, 2, 51, 30000, -30000, b"~~ ~", [(0, 1), (2, 64), (0, 64)], b"\xfe\x01"))
    # More marker runs than the font has room for: markers on every second column.
    write("font_fuzz", "many-runs", font_seed(1000, 3, 3, 0, 100, bytes(range(33, 127)) + b"\xff", [], b"\xfe\x00"))
    for strip, text in (("SmallStone.png", b"difficulty 3 Pe2-e4 points"),
                        ("StoneFont.png", b"you may win ~}|{")):
        (w, h), kinds = marker_kinds(strip)
        write("font_fuzz", strip.split(".")[0].lower(),
              font_seed(w, h, 7, 235, 90, text, kinds, b"\x00\x00\xff\x30"))


def png(im, **options):
    out = io.BytesIO()
    im.save(out, "PNG", **options)
    return out.getvalue()


def picture_seeds():
    for name in ("select.png", "button.png", "bauer.png"):
        with open(os.path.join(GFX, name), "rb") as f:
            write("picture_fuzz", name, f.read())
    write("picture_fuzz", "1x1-rgba.png", png(Image.new("RGBA", (1, 1), (10, 20, 31, 128))))
    write("picture_fuzz", "palette.png", png(Image.new("P", (3, 2), 1)))
    write("picture_fuzz", "grey16.png", png(Image.new("I;16", (4, 3), 40000)))
    write("picture_fuzz", "grey-alpha.png", png(Image.new("LA", (9, 7), (90, 200))))
    data = png(Image.new("RGB", (30, 20), (1, 2, 3)))
    write("picture_fuzz", "truncated.png", data[: len(data) // 2])
    out = io.BytesIO()
    Image.new("RGB", (5, 4), (200, 100, 50)).save(out, "BMP")
    write("picture_fuzz", "small.bmp", out.getvalue())
    # Found by the fuzzer: BMP headers that make the picture library return a surface of
    # 1 bit per pixel with rows of no length, and one that asks for more memory than exists.
    write("picture_fuzz", "bmp-bits-per-pixel-513", bytes.fromhex(
        "424d760000000000000023000004a60000000023000004a60000010001020000" "0004"))
    write("picture_fuzz", "bmp-huge-size", bytes.fromhex(
        "424d762dffffffff00000000000100e7080000280000"
        "00e7000009040000180000f1000d0500"))


def engine_seeds():
    seeds = {
        "moves-start": "moves",
        "moves-fen": "moves\n--fen\nrnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
        "perft-divide": "perft\n--depth\n2\n--divide\n--fen\nr3k2r/8/8/8/8/8/8/R3K2R\n--side\nb",
        "check": "check\n--fen\n4k3/8/8/8/8/8/3q4/4K3",
        "eval-side": "eval\n--side\nb\n--fen\n8/P7/8/8/8/8/7p/K6k w",
        "search": "search\n--depth\n1\n--fen\n6k1/5ppp/8/8/8/8/5PPP/3Q2K1\n--threads\n1",
        "hint": "hint\n--depth\n0",
        "no-kings": "moves\n--fen\nQQQQQQQQ/QQQQQQQQ/8/8/8/8/qqqqqqqq/qqqqqqqq",
        "pawns-last-rank": "moves\n--fen\nPPPPPPPP/8/8/8/8/8/8/pppppppp\n--side\nb",
        "bad": "perft\n--depth\n9\n--fen\nrnbqkbnr/ppppppp/9/8 x",
        "help": "--help\nbench",
    }
    for name, text in seeds.items():
        write("engine_cli_fuzz", name, text.encode())


def pgn_seeds():
    seeds = {
        'castle-promote': '[SetUp "1"]\n[FEN "r3k2r/1P6/8/8/8/8/p7/R3K2R w KQkq - 0 1"]\n\n1. O-O O-O-O 2. b8=Q+ *\n',
        'game': '[Event "Casual game"]\n[Site "?"]\n[Date "2024.05.06"]\n[Round "-"]\n[White "Human"]\n[Black "Glimmerwick (difficulty 2)"]\n[Result "1-0"]\n[Variant "Glimmerwick"]\n\n1. e4 h5 2. Qf3+ f6 3. Qf5+ e6 4. Qg6+ Ke7 5. Qxf6# 1-0\n\n',
        'setup-comments': '[Variant "Glimmerwick"]\n[SetUp "1"]\n[FEN "nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN b - - 0 7"]\n\n7... e5 {a comment} (7... d5 8. d4) 8. e4!? ; the rest\n$1 *\n',
    }
    for name, text in seeds.items():
        write("pgn_fuzz", name, text.encode())


if __name__ == "__main__":
    font_seeds()
    picture_seeds()
    engine_seeds()
    pgn_seeds()

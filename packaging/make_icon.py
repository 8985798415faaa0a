# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the desktop icon from a picture of the game: scaled to fit a square of SIZE pixels,
centred on a transparent background.  usage: make_icon.py SOURCE.png OUTPUT.png SIZE"""

import sys

from PIL import Image


def main():
    source, output, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
    picture = Image.open(source).convert("RGBA")
    scale = size / max(picture.size)
    w, h = (max(1, round(d * scale)) for d in picture.size)
    picture = picture.resize((w, h), Image.LANCZOS)
    icon = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    icon.paste(picture, ((size - w) // 2, (size - h) // 2))
    icon.save(output, optimize=True)


if __name__ == "__main__":
    main()

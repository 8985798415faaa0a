# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package, tried as a new user would: its files and control data, installed
into a scratch root, the desktop entry, icons and manual pages checked, and the installed
game started from an unrelated folder under Xvfb the way the desktop entry starts it,
then closed by a window manager's request; and the game started where it was unpacked,
finding its pictures beside itself. Also a plain `cmake --install` of the test
build: menus and software centres find its files under DATAROOTDIR.

usage: package_test.py DEB_DIR SOURCE_DIR VERSION WM_CLOSE BUILD_DIR BINDIR DATADIR DATAROOTDIR

The scratch root is made with `dpkg -x`, which unpacks the package's files exactly where
`dpkg -i` puts them below the root; the package has no maintainer scripts (checked), so
nothing that an installation would do is left out, and the system's package database is
never touched. So that the installed copy runs unchanged at the very paths of a real
installation, the game runs in a private mount namespace in which the scratch root's /usr
is laid over /usr as a read-only overlay; only the game's own process sees it, and it ends
with it."""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageStat

from deb import (APP_ID, BINDIR, DATADIR, PREFIX, PROGRAMS, check, failures, finish, icon_files,
                 package, run)

DEB_DIR, SOURCE, VERSION, WM_CLOSE, BUILD = sys.argv[1:6]
PLAIN_BINDIR, PLAIN_DATADIR, PLAIN_DATAROOTDIR = sys.argv[6:9]
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
import harness  # noqa: E402

SKIP = 77


def pictures():
    return sorted(f for f in os.listdir(os.path.join(SOURCE, "gfx")) if f.endswith(".png"))


def sounds():
    return sorted(f for f in os.listdir(os.path.join(SOURCE, "sfx")) if f.endswith(".wav"))


def expected_files(bindir, datadir, dataroot, package_only):
    """Every file an installation holds, relative to its root or prefix."""
    files = {f"{bindir}/{p}" for p in PROGRAMS} | {f"{datadir}/gfx/{p}" for p in pictures()}
    files |= {f"{datadir}/sfx/{s}" for s in sounds()}
    files |= {f"{dataroot}/{f.removeprefix('usr/share/')}" for f in icon_files()}
    files |= {f"{dataroot}/applications/{APP_ID}.desktop",
              f"{dataroot}/metainfo/{APP_ID}.metainfo.xml",
              f"{dataroot}/man/man6/glimmerwick.6.gz", f"{dataroot}/man/man6/glimmerwick-engine.6.gz",
              f"{dataroot}/doc/glimmerwick/copyright", f"{dataroot}/doc/glimmerwick/changelog.gz"}
    if package_only:
        files |= {f"{dataroot}/doc/glimmerwick/changelog.Debian.gz",
                  f"{dataroot}/lintian/overrides/glimmerwick"}
    return files


def check_control(deb, tmp):
    fields = run("dpkg-deb", "--field", deb, "Package", "Version", "Section", "Depends").stdout
    check("Package: glimmerwick\n" in fields, "the package is called glimmerwick")
    check(f"Version: {VERSION}-1\n" in fields, f"the package's version is {VERSION}-1")
    check("Section: games\n" in fields, "the package is in the section games")
    for lib in ("libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2"):
        check(lib in fields, f"the package depends on {lib}")
    description = run("dpkg-deb", "--field", deb, "Description").stdout.splitlines()
    check(all(len(line) <= 80 for line in description), "the description's lines fit 80 columns")
    control = os.path.join(tmp, "control")
    subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
    check(sorted(os.listdir(control)) == ["control", "md5sums"],
          f"no maintainer scripts in the package: {sorted(os.listdir(control))}")
    return os.path.join(control, "md5sums")


def check_contents(deb):
    listing = run("dpkg-deb", "-c", deb).stdout.splitlines()
    files, owners = set(), set()
    for line in listing:
        parts = line.split()
        owners.add(parts[1])
        if not parts[0].startswith("d"):
            files.add(parts[5].removeprefix("./"))
    want = expected_files(BINDIR, DATADIR, "usr/share", True)
    check(owners == {"root/root"}, f"every file belongs to root: {owners}")
    check(files == want, f"the package holds exactly the expected files: missing "
                         f"{sorted(want - files)}, extra {sorted(files - want)}")


def check_icons(share):
    for size in (48, 64, 128):
        icon = Image.open(os.path.join(share, f"icons/hicolor/{size}x{size}/apps/glimmerwick.png"))
        check(icon.format == "PNG" and icon.size == (size, size), f"the icon is a {size}x{size} PNG")
    # The scalable icon, drawn at the emblem's size, looks like the emblem: on black, where
    # the pale orbits show, its pixels differ from the emblem's far less than an empty
    # picture's or the emblem's moved by a few pixels.
    svg = os.path.join(share, "icons/hicolor/scalable/apps/glimmerwick.svg")
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        r = run("rsvg-convert", "-w", "75", "-h", "75", "-o", f.name, svg)
        check(r.returncode == 0, "the scalable icon renders: " + r.stderr)
        drawn = Image.open(f.name).convert("RGBA")
    emblem = Image.open(os.path.join(SOURCE, "gfx", "atom.png")).convert("RGBA")

    def on_black(picture, dx=0, dy=0):
        square = Image.new("RGBA", (75, 75), (0, 0, 0, 255))
        square.alpha_composite(picture, (dx, (75 - picture.size[1]) // 2 + dy))
        return square.convert("L")

    def difference(a, b):
        return ImageStat.Stat(ImageChops.difference(a, b)).mean[0]

    blank = Image.new("RGBA", emblem.size, (0, 0, 0, 0))
    ours = difference(on_black(emblem), on_black(drawn))
    moved = difference(on_black(emblem), on_black(emblem, 3, 2))
    check(ours < difference(on_black(emblem), on_black(blank)) / 3 and ours < moved / 2,
          f"the scalable icon looks like the emblem: {ours:.1f} against {moved:.1f} moved")


def check_installed(root, md5sums):
    r = run("md5sum", "--check", "--quiet", md5sums, cwd=root)
    check(r.returncode == 0, "the unpacked files match the package's checksums " + r.stdout)
    for tool in PROGRAMS:
        check(os.access(os.path.join(root, BINDIR, tool), os.X_OK), f"{BINDIR}/{tool} runs")
    gfx = os.path.join(root, DATADIR, "gfx")
    for p in pictures():
        with open(os.path.join(SOURCE, "gfx", p), "rb") as a, open(os.path.join(gfx, p), "rb") as b:
            check(a.read() == b.read(), f"gfx/{p} is installed unchanged")
    for s in sounds():
        with open(os.path.join(SOURCE, "sfx", s), "rb") as a, \
                open(os.path.join(root, DATADIR, "sfx", s), "rb") as b:
            check(a.read() == b.read(), f"sfx/{s} is installed unchanged")

    share = os.path.join(root, "usr/share")
    desktop = os.path.join(share, "applications", APP_ID + ".desktop")
    r = run("desktop-file-validate", desktop)
    check(r.returncode == 0 and not r.stdout.strip(), "the desktop entry is valid: " + r.stdout)
    entry = dict(line.rstrip("\n").split("=", 1) for line in open(desktop) if "=" in line)
    command = entry.get("Exec", "").split()
    check(command == ["glimmerwick", "--scale", "auto", "--sound", "--remember", "--assist",
                      "--flip"],
          "the desktop entry runs glimmerwick in the largest window that fits, with sound, "
          "keeping the game between runs, with the board's marks and black's side turned")
    check(entry.get("StartupWMClass") == "glimmerwick",
          "the desktop entry names the window's class, which the game gives its window")
    check(entry.get("Icon") == "glimmerwick", "the desktop entry names the icon")
    check("BoardGame;" in entry.get("Categories", ""), "the desktop entry is a board game")
    check_icons(share)

    for page, text in (("glimmerwick.6.gz", f"{PREFIX}/share/games/glimmerwick/gfx/"),
                       ("glimmerwick-engine.6.gz", "EXIT STATUS")):
        r = run("man", "--warnings", "-l", os.path.join(share, "man/man6", page),
                env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", PAGER="cat"))
        check(r.returncode == 0 and not r.stderr.strip(), f"{page} renders without warnings: "
              + r.stderr)
        check(text in r.stdout, f"{page} shows {text}")

    engine = os.path.join(root, BINDIR, "glimmerwick-engine")
    r = run(engine, "perft", "--depth", "2")
    check(r.returncode == 0 and r.stdout == "400\n", "the installed engine counts perft 2: "
          + r.stdout)
    r = run(engine, "nonsense")
    check(r.returncode == 2 and len(r.stderr.splitlines()) == 1, "the engine rejects nonsense")
    return entry["Exec"]


def check_plain_install(tmp):
    """A plain install of the test build in the default layout, under a prefix of its own."""
    stage = os.path.join(tmp, "stage")
    r = run("cmake", "--install", BUILD, "--prefix", stage, "--strip")
    check(r.returncode == 0, "cmake --install works: " + r.stderr)
    files = {os.path.relpath(os.path.join(d, f), stage)
             for d, _, names in os.walk(stage) for f in names}
    want = expected_files(PLAIN_BINDIR, f"{PLAIN_DATADIR}/glimmerwick", PLAIN_DATAROOTDIR, False)
    check(files == want, f"cmake --install puts everything under DATAROOTDIR and DATADIR: "
                         f"missing {sorted(want - files)}, extra {sorted(files - want)}")
    for tool in PROGRAMS:
        sections = run("readelf", "-SW", os.path.join(stage, PLAIN_BINDIR, tool)).stdout
        check(" .comment " not in sections, f"a stripped install drops {tool}'s .comment")


# The game in a private mount namespace with the scratch root laid over /usr, started by
# the desktop entry's command from the folder `home`, with /usr/games on the PATH as
# Debian's login shells have it.
OVERLAY = ('mount -t overlay glimmerwick -o ro,lowerdir="$1:$2" "$2" && cd "$3" && '
           f'PATH="/{BINDIR}:$PATH" && export PATH && exec ')


def namespace_works(lower):
    r = run("unshare", "--mount", "--user", "--map-root-user", "sh", "-c", OVERLAY + "true",
            "sh", lower, PREFIX, "/")
    return r.returncode == 0, r.stderr.strip()


def play(command, args, shot_path, what, env=None):
    with harness.Game(command, WM_CLOSE, args=args, env=env) as game:
        shot = game.wait_stable()
        shot.save(shot_path)
        check(shot.convert("L").getextrema()[1] > 0, f"{what} drew its screen")
        game.request_close()
        status = game.wait_exit()
        check(status == 0, f"{what} ends with status 0 on a close request, not {status}")
        check("Couldn't load" not in game.output(), f"{what} found every picture: "
              + game.output())
        check("No sound" not in game.output(), f"{what} found every sound: " + game.output())


def play_unpacked(root, home):
    """The game where it was unpacked, from another folder: it finds its pictures beside
    itself by the install layout, the way a copy installed under any prefix does."""
    game = os.path.join(root, BINDIR, "glimmerwick")
    r = run(game, "--version")
    check(r.returncode == 0 and r.stdout == f"glimmerwick {VERSION}\n", "--version: " + r.stdout)
    r = run(game, "--help")
    check(r.returncode == 0 and f"  {os.path.join(root, DATADIR)}\n" in r.stdout,
          "--help names the data folder beside the unpacked game: " + r.stdout)
    play("sh", ["-c", 'cd "$1" && exec "$2"', "sh", home, game],
         os.path.join(BUILD, "tests", "package", "unpacked.png"), "the unpacked game")


def main():
    deb = package(DEB_DIR, VERSION)
    with tempfile.TemporaryDirectory(prefix="glimmerwick-package-") as tmp:
        md5sums = check_control(deb, tmp)
        check_contents(deb)
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg", "-x", deb, root], check=True)
        exec_line = check_installed(root, md5sums)
        check_plain_install(tmp)

        home = os.path.join(tmp, "home")
        os.mkdir(home)
        play_unpacked(root, home)
        lower = os.path.join(root, PREFIX.lstrip("/"))
        ok, why = namespace_works(lower)
        if failures:
            finish("")
        if not ok:
            print(f"SKIPPED running the installed game: no private overlay of {PREFIX} ({why})")
            sys.exit(SKIP)
        play("unshare", ["--mount", "--user", "--map-root-user", "sh", "-c", OVERLAY + exec_line,
                         "sh", lower, PREFIX, home],
             os.path.join(BUILD, "tests", "package", "installed.png"), "the installed game",
             env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": os.path.join(tmp, "heard.raw"),
                  "SDL_DISKAUDIODELAY": "23"})
    finish("the package installs, and the installed game starts and closes")


if __name__ == "__main__":
    main()

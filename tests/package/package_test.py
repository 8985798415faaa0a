# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package, tried as a new user would: built with CPack, installed into a scratch
root, its files checked, the installed game started from an unrelated folder under Xvfb the
way the desktop entry starts it, and closed by a window manager's request.

usage: package_test.py BUILD_DIR SOURCE_DIR WM_CLOSE PREFIX DATADIR

The scratch root is made with `dpkg -x`, which unpacks the package's files exactly where
`dpkg -i` puts them below the root; the package has no maintainer scripts (checked), so
nothing that an installation would do is left out, and the system's package database is
never touched. The game looks for its pictures in DATADIR, compiled in from the install
prefix. So that the installed copy runs unchanged at the very paths of a real installation,
the game runs in a private mount namespace in which the scratch root's PREFIX is laid over
PREFIX as a read-only overlay; only the game's own process sees it, and it ends with it."""

import os
import subprocess
import sys
import tempfile

from PIL import Image

BUILD, SOURCE, WM_CLOSE, PREFIX, DATADIR = sys.argv[1:6]
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
import harness  # noqa: E402

SKIP = 77
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def run(*cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def build_package(out):
    r = run("cpack", "-G", "DEB", "-B", out, "--config", os.path.join(BUILD, "CPackConfig.cmake"),
            cwd=BUILD)
    if r.returncode != 0:
        sys.exit("cpack failed:\n" + r.stdout + r.stderr)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    if len(debs) != 1:
        sys.exit(f"cpack made {debs}, expected one .deb")
    return os.path.join(out, debs[0])


def expected_files():
    pictures = sorted(f for f in os.listdir(os.path.join(SOURCE, "gfx")) if f.endswith(".png"))
    rel = os.path.relpath(DATADIR, PREFIX)
    files = {"bin/glimmerwick", "bin/glimmerwick-engine",
             "share/applications/glimmerwick.desktop",
             "share/icons/hicolor/64x64/apps/glimmerwick.png",
             "share/man/man6/glimmerwick.6.gz", "share/man/man6/glimmerwick-engine.6.gz"}
    files |= {f"{rel}/gfx/{p}" for p in pictures}
    return {os.path.join(PREFIX, f).lstrip("/") for f in files}, pictures


def check_control(deb, tmp):
    fields = run("dpkg-deb", "--field", deb, "Package", "Depends").stdout
    check("Package: glimmerwick" in fields, "the package is called glimmerwick")
    for lib in ("libsdl1.2debian", "libsdl-image1.2"):
        check(lib in fields, f"the package depends on {lib}")
    control = os.path.join(tmp, "control")
    subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
    check(sorted(os.listdir(control)) == ["control", "md5sums"],
          f"no maintainer scripts in the package: {sorted(os.listdir(control))}")
    return os.path.join(control, "md5sums")


def check_contents(deb, want):
    listing = run("dpkg-deb", "-c", deb).stdout.splitlines()
    files, owners = set(), set()
    for line in listing:
        parts = line.split()
        owners.add(parts[1])
        if not parts[0].startswith("d"):
            files.add(parts[5].removeprefix("./"))
    check(owners == {"root/root"}, f"every file belongs to root: {owners}")
    check(files == want, f"the package holds exactly the expected files: missing "
                         f"{sorted(want - files)}, extra {sorted(files - want)}")


def check_installed(root, md5sums, pictures):
    r = run("md5sum", "--check", "--quiet", md5sums, cwd=root)
    check(r.returncode == 0, "the unpacked files match the package's checksums " + r.stdout)
    prefix = os.path.join(root, PREFIX.lstrip("/"))
    for tool in ("glimmerwick", "glimmerwick-engine"):
        check(os.access(os.path.join(prefix, "bin", tool), os.X_OK), f"bin/{tool} runs")
    gfx = os.path.join(root, DATADIR.lstrip("/"), "gfx")
    for p in pictures:
        with open(os.path.join(SOURCE, "gfx", p), "rb") as a, open(os.path.join(gfx, p), "rb") as b:
            check(a.read() == b.read(), f"gfx/{p} is installed unchanged")

    desktop = os.path.join(prefix, "share/applications/glimmerwick.desktop")
    r = run("desktop-file-validate", desktop)
    check(r.returncode == 0 and not r.stdout.strip(), "the desktop entry is valid: " + r.stdout)
    entry = dict(line.split("=", 1) for line in open(desktop) if "=" in line)
    check(entry.get("Exec", "").strip() == "glimmerwick", "the desktop entry runs glimmerwick")
    check(entry.get("Icon", "").strip() == "glimmerwick", "the desktop entry names the icon")
    check("BoardGame;" in entry.get("Categories", ""), "the desktop entry is a board game")
    icon = Image.open(os.path.join(prefix, "share/icons/hicolor/64x64/apps/glimmerwick.png"))
    check(icon.format == "PNG" and icon.size == (64, 64), "the icon is a 64x64 PNG")

    for page, text in (("glimmerwick.6.gz", DATADIR + "/gfx/"),
                       ("glimmerwick-engine.6.gz", "EXIT STATUS")):
        r = run("man", "--warnings", "-l", os.path.join(prefix, "share/man/man6", page),
                env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", PAGER="cat"))
        check(r.returncode == 0 and not r.stderr.strip(), f"{page} renders without warnings: "
              + r.stderr)
        check(text in r.stdout, f"{page} shows {text}")

    engine = os.path.join(prefix, "bin", "glimmerwick-engine")
    r = run(engine, "perft", "--depth", "2")
    check(r.returncode == 0 and r.stdout == "400\n", "the installed engine counts perft 2: "
          + r.stdout)
    r = run(engine, "nonsense")
    check(r.returncode == 2 and len(r.stderr.splitlines()) == 1, "the engine rejects nonsense")
    return entry["Exec"].strip()


# The game in a private mount namespace with the scratch root laid over the prefix, started
# by the desktop entry's command from the folder `home`.
OVERLAY = ('mount -t overlay glimmerwick -o ro,lowerdir="$1:$2" "$2" && cd "$3" && '
           'PATH="$2/bin:$PATH" && export PATH && exec ')


def namespace_works(probe):
    r = run("unshare", "--mount", "--user", "--map-root-user", "sh", "-c", OVERLAY + "true",
            "sh", probe, PREFIX, "/")
    return r.returncode == 0, r.stderr.strip()


def play(root, exec_line, home, shot_path):
    lower = os.path.join(root, PREFIX.lstrip("/"))
    args = ["--mount", "--user", "--map-root-user", "sh", "-c", OVERLAY + exec_line, "sh",
            lower, PREFIX, home]
    with harness.Game("unshare", WM_CLOSE, args=args) as game:
        shot = game.wait_stable()
        shot.save(shot_path)
        check(shot.convert("L").getextrema()[1] > 0, "the installed game drew its screen")
        game.request_close()
        status = game.wait_exit()
        check(status == 0, f"the game ends with status 0 on a close request, not {status}")
        check("Couldn't load" not in game.output(), "every picture was found: " + game.output())


def main():
    with tempfile.TemporaryDirectory(prefix="glimmerwick-package-") as tmp:
        deb = build_package(os.path.join(tmp, "out"))
        print("package:", os.path.basename(deb))
        want, pictures = expected_files()
        md5sums = check_control(deb, tmp)
        check_contents(deb, want)
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg", "-x", deb, root], check=True)
        exec_line = check_installed(root, md5sums, pictures)

        home = os.path.join(tmp, "home")
        os.mkdir(home)
        ok, why = (namespace_works(os.path.join(root, PREFIX.lstrip("/")))
                   if os.path.isdir(PREFIX) else (False, f"{PREFIX} does not exist"))
        if failures:
            sys.exit(f"{len(failures)} check(s) failed")
        if not ok:
            print(f"SKIPPED running the installed game: no private overlay of {PREFIX} ({why})")
            sys.exit(SKIP)
        play(root, exec_line, home, os.path.join(BUILD, "tests", "package", "installed.png"))
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("the package installs, and the installed game starts and closes")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""What the package tests share: the package the recipe built, its layout, the release
named by the changelog, and a list of failed checks."""

import os
import re
import subprocess
import sys

# The Debian games layout of packaging/build-deb.sh, below the root.
PREFIX = "/usr"
BINDIR = "usr/games"
DATADIR = "usr/share/games/glimmerwick"
DOCDIR = "usr/share/doc/glimmerwick"
APP_ID = "org.example.glimmerwick"
PROGRAMS = ("glimmerwick", "glimmerwick-engine")
REVISION = "1"

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def finish(success):
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print(success)


def run(*cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def release(source):
    """(version, date) from the first line of the changelog."""
    with open(os.path.join(source, "packaging", "changelog")) as f:
        m = re.fullmatch(r"glimmerwick (\S+) \((\d{4}-\d\d-\d\d)\)\n", f.readline())
    if not m:
        sys.exit("packaging/changelog does not begin with \"glimmerwick VERSION (DATE)\"")
    return m.group(1), m.group(2)


def package(deb_dir, version):
    # The architecture packaged for: this machine's, or DEB_HOST_ARCH's in a cross build.
    arch = run("dpkg-architecture", "-qDEB_HOST_ARCH").stdout.strip()
    deb = os.path.join(deb_dir, f"glimmerwick_{version}-{REVISION}_{arch}.deb")
    if not os.path.isfile(deb):
        sys.exit(f"no package {deb}: packaging/build-deb.sh made {sorted(os.listdir(deb_dir))}")
    return deb


def icon_files():
    return {f"usr/share/icons/hicolor/{s}x{s}/apps/glimmerwick.png" for s in (48, 64, 128)} | {
        "usr/share/icons/hicolor/scalable/apps/glimmerwick.svg"}

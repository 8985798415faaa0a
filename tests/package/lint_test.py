# SPDX-License-Identifier: GPL-3.0-or-later
"""The package as a distribution's checkers see it: lintian with every tag shown, the
hardening of the programs, the AppStream metainfo with its launchable, the manual pages
under mandoc's lint, the machine-readable copyright file, and the release's version and
date, the same in the changelogs, the metainfo and the manual pages.

usage: lint_test.py DEB_DIR SOURCE_DIR VERSION"""

import datetime
import email.utils
import glob
import gzip
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

from debian.copyright import Copyright

from deb import (APP_ID, BINDIR, DOCDIR, PROGRAMS, REVISION, check, finish, package, release,
                 run)

DEB_DIR, SOURCE, VERSION = sys.argv[1:4]

# Tags below warning that lintian may still show, each with the reason it stays. An
# informational tag that is not here fails the test until it is fixed or explained.
EXPLAINED = {}


def lintian(deb):
    r = run("lintian", "--display-info", "--display-experimental", "--pedantic", "--show-overrides",
            "--fail-on", "none", deb)
    check(r.returncode == 0, "lintian ran: " + r.stderr)
    overridden = set()
    for line in r.stdout.splitlines():
        m = re.match(r"([A-Z]): glimmerwick(?: \S+)?: (\S+)", line)
        if not m:
            continue
        kind, tag = m.groups()
        if kind == "O":
            overridden.add(tag)
        else:
            check(kind not in "EW", "lintian: " + line)
            check(kind in "EW" or tag in EXPLAINED, "lintian, unexplained: " + line)
    # Each override carries its reason in the overrides file.
    with open(os.path.join(SOURCE, "packaging", "lintian-overrides")) as f:
        listed = {line.split()[1] for line in f if line.startswith("glimmerwick:")}
    check(overridden == listed, f"lintian used the overrides {sorted(overridden)}, the file "
                                f"lists {sorted(listed)}")


def hardening(root):
    for name in PROGRAMS:
        program = os.path.join(root, BINDIR, name)
        header = run("readelf", "-hlSdW", "--dyn-syms", program).stdout
        check("DYN (Position-Independent Executable file)" in header, f"{name} is PIE")
        check("GNU_RELRO" in header, f"{name} has a read-only relocation segment (relro)")
        check(re.search(r"\(FLAGS\)\s+BIND_NOW", header) is not None,
              f"{name} binds every symbol at start (now)")
        check("__stack_chk_fail" in header, f"{name} is built with the stack protector")
        check(re.search(r"__\w+_chk@", header) is not None,
              f"{name} calls the fortified functions")
        check(" .comment " not in header, f"{name} has no .comment section")


def appstream(root):
    metainfo = os.path.join(root, "usr/share/metainfo", APP_ID + ".metainfo.xml")
    for cmd in (("validate", metainfo), ("validate-tree", root)):
        r = run("appstreamcli", cmd[0], "--no-net", "--pedantic", cmd[1])
        check(r.returncode == 0 and r.stdout.strip().endswith("Validation was successful.")
              and not re.search(r"^\s*[EWIP]: ", r.stdout, re.M),
              f"appstreamcli {cmd[0]} passes without remarks: " + r.stdout + r.stderr)
    component = ET.parse(metainfo).getroot()
    check(component.get("type") == "desktop-application", "the metainfo is a desktop application")
    check(component.findtext("id") == APP_ID, "the metainfo's id is " + APP_ID)
    controls = {c.text for c in component.iterfind("./recommends/control")} | {
        c.text for c in component.iterfind("./supports/control")}
    check(controls == {"pointing", "keyboard", "gamepad"},
          f"the metainfo names the pointer, the keys and a gamepad: {controls}")
    length = component.find("./requires/display_length")
    check(length is not None and length.get("compare") == "ge" and length.text == "240",
          "the metainfo asks for a display of 240 pixels at the least")
    binaries = sorted(b.text for b in component.iterfind("./provides/binary"))
    check(binaries == sorted(PROGRAMS), f"the metainfo provides both programs: {binaries}")
    launch = component.find("launchable")
    check(launch is not None and launch.get("type") == "desktop-id"
          and launch.text == APP_ID + ".desktop", "the metainfo launches the desktop entry")
    check(os.path.isfile(os.path.join(root, "usr/share/applications", APP_ID + ".desktop")),
          "the desktop entry is named by the metainfo's id")
    return component.find("releases/release")


def pages(root):
    """The .TH line of each manual page."""
    headers = {}
    for name in PROGRAMS:
        page = os.path.join(root, "usr/share/man/man6", name + ".6.gz")
        with tempfile.NamedTemporaryFile(suffix=".6") as plain:
            plain.write(gzip.open(page).read())
            plain.flush()
            r = run("mandoc", "-T", "lint", "-W", "all", plain.name)
            check(r.returncode == 0 and not (r.stdout + r.stderr).strip(),
                  f"{name}.6 is clean under mandoc -T lint: " + r.stdout + r.stderr)
        headers[name] = next(line for line in gzip.open(page, "rt") if line.startswith(".TH "))
    return headers


def copyright_file(root):
    path = os.path.join(root, DOCDIR, "copyright")
    with open(path) as f:
        c = Copyright(f)
    check(c.header.format.rstrip("/").endswith("copyright-format/1.0"),
          "the copyright file is in copyright-format 1.0")
    defined = {p.license.synopsis for p in c.all_license_paragraphs()}
    used = set()
    for p in c.all_files_paragraphs():
        check(bool(p.copyright), f"{p.files} name their copyright")
        names = set(re.split(r" and | or ", p.license.synopsis))
        used |= names
        for pattern in p.files:
            check(glob.glob(os.path.join(SOURCE, pattern)), f"{pattern} matches files")
    check(used == defined, f"every licence used is written out once: used {sorted(used)}, "
                           f"written {sorted(defined)}")
    for p in c.all_license_paragraphs():
        check(len(p.license.text) > 50, f"the licence {p.license.synopsis} has its text")
    # The artwork's glyphs come from DejaVu (pieces, large font) and misc-fixed (small font,
    # board labels); everything else is the project's.
    for picture, licence in (("gfx/bauer.png", "GPL-3+ and Bitstream-Vera"),
                             ("gfx/StoneFont.png", "GPL-3+ and Bitstream-Vera"),
                             ("gfx/SmallStone.png", "GPL-3+ and public-domain"),
                             ("gfx/board.png", "GPL-3+ and public-domain"),
                             ("gfx/atom.png", "GPL-3+"), ("src/engine/board.cpp", "GPL-3+")):
        found = c.find_files_paragraph(picture)
        check(found is not None and found.license.synopsis == licence,
              f"{picture} is under {licence}")
    return c.header.upstream_contact


def changelogs(root, control):
    version, date = release(SOURCE)
    check(version == VERSION, f"the changelog's release {version} is the project's {VERSION}")
    with gzip.open(os.path.join(root, DOCDIR, "changelog.gz"), "rt") as f:
        check(f.readline() == f"glimmerwick {VERSION} ({date})\n", "changelog.gz is the release's")
    debian = os.path.join(root, DOCDIR, "changelog.Debian.gz")
    fields = {k: run("dpkg-parsechangelog", "-l", debian, "-S", k).stdout.strip()
              for k in ("Version", "Date", "Maintainer")}
    check(fields["Version"] == control["Version"] == f"{VERSION}-{REVISION}",
          f"changelog.Debian.gz names the package's version {control['Version']}: {fields}")
    day = email.utils.parsedate_to_datetime(fields["Date"]).date()
    check(day == datetime.date.fromisoformat(date), f"changelog.Debian.gz is dated {date}")
    check(fields["Maintainer"] == control["Maintainer"], "changelog.Debian.gz is the maintainer's")
    return date


def main():
    deb = package(DEB_DIR, VERSION)
    lintian(deb)
    control = {k: run("dpkg-deb", "--field", deb, k).stdout.strip()
               for k in ("Version", "Maintainer")}
    with tempfile.TemporaryDirectory(prefix="glimmerwick-lint-") as root:
        run("dpkg", "-x", deb, root, check=True)
        hardening(root)
        date = changelogs(root, control)
        release_tag = appstream(root)
        check(release_tag is not None and release_tag.get("version") == VERSION
              and release_tag.get("date") == date, f"the metainfo's release is {VERSION} of {date}")
        for name, header in pages(root).items():
            check(f" {date} " in header and f"Glimmerwick {VERSION}" in header,
                  f"{name}.6 is dated {date} and names {VERSION}: {header.strip()}")
        contact = copyright_file(root)
        check(contact == (control["Maintainer"],), "the copyright file names the maintainer")
    finish("lintian, AppStream and mandoc find nothing; hardening, copyright and dates hold")


if __name__ == "__main__":
    main()

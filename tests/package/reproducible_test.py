# SPDX-License-Identifier: GPL-3.0-or-later
"""The package builds bit for bit: built again by the same recipe, in a folder of another
name and length and at a later time, it must be the same bytes as the first.

usage: reproducible_test.py DEB_DIR VERSION AGAIN_DIR RECIPE [cmake options...]
"""

import os
import shutil
import subprocess
import sys
import tempfile

from deb import check, finish, package, run

DEB_DIR, VERSION, AGAIN = sys.argv[1:4]
RECIPE = sys.argv[4:]


def md5sums(deb, tmp):
    control = tempfile.mkdtemp(dir=tmp)
    subprocess.run(["dpkg-deb", "-e", deb, control], check=True)
    with open(os.path.join(control, "md5sums")) as f:
        return dict(reversed(line.split(None, 1)) for line in f.read().splitlines())


def main():
    first = package(DEB_DIR, VERSION)
    shutil.rmtree(AGAIN, ignore_errors=True)
    r = run(RECIPE[0], AGAIN, *RECIPE[1:])
    if r.returncode != 0:
        sys.exit(f"the second build failed:\n{r.stdout}{r.stderr}")
    second = package(AGAIN, VERSION)
    with open(first, "rb") as a, open(second, "rb") as b:
        same = a.read() == b.read()
    if not same:
        with tempfile.TemporaryDirectory() as tmp:
            one, two = md5sums(first, tmp), md5sums(second, tmp)
            differ = sorted(f for f in one.keys() | two.keys() if one.get(f) != two.get(f))
            fields = [run("dpkg-deb", "-I", d).stdout for d in (first, second)]
        check(False, f"{first} and {second} differ; files that differ: {differ or 'none'}"
              + ("" if fields[0] == fields[1] else "; and the control data"))
    shutil.rmtree(AGAIN, ignore_errors=True)
    finish(f"built twice, the same {os.path.getsize(first)} bytes")


if __name__ == "__main__":
    main()

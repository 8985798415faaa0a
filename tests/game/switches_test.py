#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's switches are described once, in the table --help prints; the manual page's
OPTIONS and the README's switch list must name the same switches with the same short forms:
switches_test.py GAME SOURCE_DIR"""
import os
import re
import subprocess
import sys


def from_help(game):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy")
    out = subprocess.run([game, "--help"], capture_output=True, text=True, env=env,
                         check=True).stdout
    found = {}
    for line in out.splitlines():
        m = re.match(r"^  (?:(-\w), |    )(--[a-z][a-z-]*)\b", line)
        if m:
            found[m.group(2)] = m.group(1)
    return found


def from_manual(page):
    text = open(page, encoding="utf-8").read()
    options = text[text.index(".SH OPTIONS"):]
    options = options[:options.index("\n.SH ", 1)]
    found = {}
    for head in re.findall(r"^\.TP\n(.*)$", options, re.M):
        head = head.replace("\\-", "-")
        long_name = re.search(r"--[a-z][a-z-]*", head).group(0)
        short = re.match(r"^\.BR? (-\w)\b", head)
        found[long_name] = short.group(1) if short else found.get(long_name)
    return found


def from_readme(readme):
    text = open(readme, encoding="utf-8").read()
    table = text[text.index("### Switches"):]
    found = {}
    for first in re.findall(r"^\| (`-[^|]*)\|", table, re.M):
        longs = re.findall(r"--[a-z][a-z-]*", first)
        shorts = re.findall(r"`(-[a-z])`", first)
        for n in longs:
            found[n] = shorts[0] if shorts and len(longs) == 1 else found.get(n)
    return found


def main():
    game, source = sys.argv[1:3]
    want = from_help(game)
    faults = []
    for where, got in (("the manual page", from_manual(os.path.join(source, "packaging", "glimmerwick.6.in"))),
                       ("the README", from_readme(os.path.join(source, "README.md")))):
        for name in sorted(set(want) - set(got)):
            faults.append(f"{where} does not name {name}")
        for name in sorted(set(got) - set(want)):
            faults.append(f"{where} names {name}, which --help does not")
        for name in sorted(set(want) & set(got)):
            if want[name] != got[name]:
                faults.append(f"{where} gives {name} the short form {got[name]}, --help {want[name]}")
    for f in faults:
        print(f)
    print(f"{len(want)} switches in --help; {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

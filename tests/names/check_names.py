#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every CTest test is named KIND.something and carries the label KIND, so that
`ctest -L KIND` runs exactly that part of the suite: check_names.py CTEST (in a build folder),
or check_names.py --self to see that a stray name is caught."""
import json
import re
import subprocess
import sys


def faults(tests):
    """The tests whose name does not start with one of their labels and a dot."""
    bad = []
    for test in tests:
        name = test["name"]
        labels = []
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels = prop["value"]
        kind = re.match(r"([a-z0-9_]+)\.", name)
        if not kind or kind.group(1) not in labels:
            bad.append(f"{name}: labels {labels or 'none'}")
    return bad


def main():
    if sys.argv[1:] == ["--self"]:
        sample = [{"name": "engine.x", "properties": [{"name": "LABELS", "value": ["engine"]}]},
                  {"name": "Cases.x", "properties": []},
                  {"name": "gfx.y", "properties": [{"name": "LABELS", "value": ["gui"]}]}]
        found = faults(sample)
        ok = len(found) == 2 and found[0].startswith("Cases.x") and found[1].startswith("gfx.y")
        print("stray names caught" if ok else f"not caught: {found}")
        return 0 if ok else 1
    out = subprocess.run([sys.argv[1], "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    tests = json.loads(out)["tests"]
    bad = faults(tests)
    for line in bad:
        print(line)
    print(f"{len(tests)} tests, {len(bad)} without a KIND. name and label KIND")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

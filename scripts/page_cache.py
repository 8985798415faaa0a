#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's service worker for the files of one build:

    page_cache.py TEMPLATE FOLDER FILE...

TEMPLATE is web/service-worker.js; FOLDER/service-worker.js gets the list of FILEs (the
page's files in FOLDER) and a build name made from what they hold, so that any change to
any of them gives the page a new cache, and the same files always the same one. Exit
status 2, with one line saying why, for bad arguments or a file it cannot read or write."""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) < 4:
        print("usage: page_cache.py TEMPLATE FOLDER FILE...", file=sys.stderr)
        return 2
    template, folder, names = sys.argv[1], sys.argv[2], sorted(set(sys.argv[3:]))
    digest = hashlib.sha256()
    try:
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            digest.update(f"{name}\0{len(data)}\0".encode())
            digest.update(data)
        with open(template) as f:
            text = f.read()
    except OSError as e:
        print(f"page_cache.py: cannot read {e.filename}: {e.strerror}", file=sys.stderr)
        return 2
    for old, new in (('const build = "BUILD";', f'const build = "{digest.hexdigest()[:16]}";'),
                     ("const files = [];", f"const files = {json.dumps(names)};")):
        if old not in text:
            print(f"page_cache.py: {template} has no line {old}", file=sys.stderr)
            return 2
        text = text.replace(old, new, 1)
    try:
        with open(os.path.join(folder, "service-worker.js"), "w") as f:
            f.write(text)
    except OSError as e:
        print(f"page_cache.py: cannot write {e.filename}: {e.strerror}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's service worker is written for the files of one build: it lists them, names
the build after what they hold (the same files the same name, any change another), and a
file or template it cannot read is one line and status 2, never a traceback.

usage: page_cache.py PAGE_CACHE_PY TEMPLATE"""

import os
import re
import subprocess
import sys
import tempfile


def run(script, template, folder, names):
    return subprocess.run([sys.executable, script, template, folder] + names,
                          capture_output=True, text=True)


def written(folder):
    """The build name and the list of files in folder's service worker."""
    with open(os.path.join(folder, "service-worker.js")) as f:
        text = f.read()
    return (re.search(r'const build = "([^"]*)";', text).group(1),
            re.search(r"const files = (.*);", text).group(1))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    script, template = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name in ("page.js", "glimmerwick.html"):
            with open(os.path.join(folder, name), "w") as f:
                f.write(f"the file {name}\n")
        names = ["page.js", "glimmerwick.html", "page.js"]
        r = run(script, template, folder, names)
        if r.returncode != 0:
            failures.append(f"a good build: status {r.returncode}: {r.stderr}")
        else:
            first, files = written(folder)
            if files != '["glimmerwick.html", "page.js"]':
                failures.append(f"the files listed: {files}")
            run(script, template, folder, names)
            if written(folder)[0] != first:
                failures.append("the same files gave another build name")
            with open(os.path.join(folder, "page.js"), "a") as f:
                f.write("changed\n")
            run(script, template, folder, names)
            if written(folder)[0] == first:
                failures.append("a changed file kept the build name")
        # Each fault: the arguments, and what its one line must say.
        bad_template = os.path.join(folder, "page.js")
        for args, says in (
                ([template, folder, "page.js", "missing.js"], "cannot read"),
                ([os.path.join(folder, "none.js"), folder, "page.js"], "cannot read"),
                ([template, os.path.join(folder, "none"), "page.js"], "cannot read"),
                ([bad_template, folder, "page.js"], "has no line"),
                ([template, folder], "usage")):
            r = subprocess.run([sys.executable, script] + args, capture_output=True, text=True)
            lines = r.stderr.splitlines()
            if r.returncode != 2 or len(lines) != 1 or says not in lines[0]:
                failures.append(f"{args[-1]}: status {r.returncode}, said {r.stderr!r}")
    for f in failures:
        print(f, file=sys.stderr)
    print("page_cache: a build's worker written, and each fault one line")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

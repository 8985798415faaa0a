#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's server hands out the page's files and nothing else: no folder listings, no
links out of its folder, nothing from the build trees beside the page, and one plain answer
(never a traceback) to a name no file can have.

usage: serve.py SERVE_PY"""

import http.client
import os
import socket
import subprocess
import sys
import tempfile

# Each request's target and the status it must get.
CASES = [
    ("/glimmerwick.html", 200),
    ("/glimmerwick.html?arg=--scale&arg=2", 200),
    ("/", 200),  # index.html
    ("/page.js", 200),
    ("/glimmerwick.wasm", 200),
    ("/one/", 404),  # a build tree: not listed
    ("/one/CMakeCache.txt", 404),
    ("/one/glimmerwick.js", 404),  # not even the page's kinds of file inside it
    ("/one", 404),
    ("/outside.html", 404),  # a link out of the folder
    ("/inside.html", 404),  # a link, even to a page file
    ("/serve.py", 404),
    ("/glimmerwick-engine", 404),
    ("/.hidden.js", 404),
    ("/%00", 404),
    ("/glimmerwick.html%00.png", 404),
    ("/%ff.html", 404),
    ("/..%2fsecret.html", 404),
    ("/../secret.html", 404),
    ("/%2e%2e/secret.html", 404),
    ("//etc/passwd", 404),
    ("/%5c..%5csecret.html", 404),
]

# Targets that http.client will not send, written on the socket as they are.
RAW_CASES = [
    (b"http://[x/index.html", 404),  # a host that is no address: an unclosed IPv6 one
    (b"http://[::1/index.html", 404),
]


def raw_status(port, method, target):
    """The status a request line with this very target gets, or its fault."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(method.encode() + b" " + target + b" HTTP/1.0\r\n\r\n")
        answer = b""
        while b"\r\n" not in answer:
            chunk = s.recv(4096)
            if not chunk:
                break
            answer += chunk
    parts = answer.split(b" ", 2)
    if len(parts) < 2 or not parts[0].startswith(b"HTTP/"):
        return f"no answer ({answer[:40]!r})"
    return int(parts[1])


def fixture(top):
    """A page folder as the web build leaves it, with a build tree and links beside it."""
    page = os.path.join(top, "page")
    os.makedirs(os.path.join(page, "one"))
    for name in ("glimmerwick.html", "index.html", "page.js", "glimmerwick.wasm", "serve.py",
                 "glimmerwick-engine", ".hidden.js", "one/CMakeCache.txt",
                 "one/glimmerwick.js"):
        with open(os.path.join(page, name), "w") as f:
            f.write(f"the file {name}\n")
    with open(os.path.join(top, "secret.html"), "w") as f:
        f.write("not the page's\n")
    os.symlink(os.path.join(top, "secret.html"), os.path.join(page, "outside.html"))
    os.symlink("index.html", os.path.join(page, "inside.html"))
    return page


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    failures = []
    with tempfile.TemporaryDirectory() as top:
        page = fixture(top)
        server = subprocess.Popen([sys.executable, sys.argv[1], page, "--port", "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            port = int(server.stdout.readline().split(":")[2].split("/")[0])
            for method in ("GET", "HEAD"):
                for target, want in CASES:
                    c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                    try:
                        c.request(method, target)
                        r = c.getresponse()
                        body = r.read()
                    except (OSError, http.client.HTTPException) as e:
                        failures.append(f"{method} {target}: no answer ({e})")
                        continue
                    finally:
                        c.close()
                    if r.status != want:
                        failures.append(f"{method} {target}: {r.status}, not {want}")
                    if r.status == 200 and method == "GET":
                        name = "index.html" if target == "/" else target[1:].split("?")[0]
                        if body != f"the file {name}\n".encode():
                            failures.append(f"{target}: the wrong body {body[:40]!r}")
                        if r.getheader("Cross-Origin-Embedder-Policy") != "require-corp":
                            failures.append(f"{target}: without the isolation headers")
                    if b"not the page's" in body or b"CMakeCache" in body:
                        failures.append(f"{target}: handed out {body[:60]!r}")
                for target, want in RAW_CASES:
                    try:
                        got = raw_status(port, method, target)
                    except OSError as e:
                        got = f"no answer ({e})"
                    if got != want:
                        failures.append(f"{method} {target.decode()}: {got}, not {want}")
        finally:
            server.terminate()
            _, errors = server.communicate(timeout=10)
    if errors:
        failures.append("the server said:\n" + errors)
    for f in failures:
        print(f, file=sys.stderr)
    print(f"serve: {len(CASES) + len(RAW_CASES)} requests, each by GET and HEAD")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

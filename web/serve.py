#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the game's page from a folder on 127.0.0.1 only, with the headers that make a page
cross-origin isolated, which the threaded game needs:

    serve.py [FOLDER] [--port N] [--plain]

--plain leaves the headers out (the page then runs the one-thread game). Port 0 picks a
free port; the address is printed on the first line.

Only the page's files are served: regular files (not links) at the top of the folder, of
the kinds a page is made of. Folders (the build trees among them) are never listed nor
entered, and "/" is index.html; anything else is "404 Not Found"."""
import argparse
import email.utils
import http.server
import os
import stat
import sys
import urllib.parse

# The kinds of file a page is made of, and how each is sent.
KINDS = {".html": "text/html; charset=utf-8", ".js": "text/javascript",
         ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".ico": "image/x-icon", ".svg": "image/svg+xml"}


def page_file(folder, target):
    """The file of the page that a request's target names, as (path, its lstat), or None."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(target).path, errors="strict")
    name = path[1:] if path.startswith("/") else None
    if name == "":
        name = "index.html"
    if (not name or "/" in name or "\\" in name or "\0" in name or name.startswith(".")
            or os.path.splitext(name)[1] not in KINDS):
        return None
    full = os.path.join(folder, name)
    try:
        st = os.lstat(full)
    except (OSError, ValueError):
        return None
    return (full, st) if stat.S_ISREG(st.st_mode) else None


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    isolated = True

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def answer(self, body):
        try:
            found = page_file(self.folder, self.path)
        except ValueError:  # bytes that are no UTF-8, a host that is no address
            found = None
        if found is None:
            self.send_error(404)
            return
        path, st = found
        try:
            # Opened without following a link that took the file's place meanwhile.
            fd = os.open(path, os.O_RDONLY | getattr(os, "O_NOFOLLOW", 0))
        except OSError:
            self.send_error(404)
            return
        with os.fdopen(fd, "rb") as f:
            st = os.fstat(f.fileno())
            if not stat.S_ISREG(st.st_mode):
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", KINDS[os.path.splitext(path)[1]])
            self.send_header("Content-Length", str(st.st_size))
            self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
            self.end_headers()
            if body:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away in the middle of a file is no fault of the server's.
        kind, err = sys.exc_info()[:2]
        if not issubclass(kind, (ConnectionError, TimeoutError)):
            print(f"serve.py: {kind.__name__}: {err}", file=sys.stderr)


def main():
    p = argparse.ArgumentParser(description="Serve the game's page on 127.0.0.1.")
    p.add_argument("folder", nargs="?", default=".")
    p.add_argument("--port", type=int, default=8000)
    p.add_argument("--plain", action="store_true", help="without the isolation headers")
    a = p.parse_args()
    if not 0 <= a.port <= 65535:
        p.error(f"no port {a.port}: ports go from 0 to 65535")
    if not os.path.isdir(a.folder):
        p.error(f"no folder {a.folder}")
    Handler.isolated = not a.plain
    Handler.folder = os.path.realpath(a.folder)
    try:
        server = Server(("127.0.0.1", a.port), Handler)
    except OSError as e:
        print(f"serve.py: cannot listen on 127.0.0.1:{a.port}: {e.strerror}", file=sys.stderr)
        return 1
    print(f"http://127.0.0.1:{server.server_address[1]}/glimmerwick.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

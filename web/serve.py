#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 only, with the headers that make a page cross-origin
isolated, which the threaded game needs:

    serve.py [FOLDER] [--port N] [--plain]

--plain leaves the headers out (the page then runs the one-thread game). Port 0 picks a
free port; the address is printed on the first line."""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    isolated = True
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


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
    handler = functools.partial(Handler, directory=a.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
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

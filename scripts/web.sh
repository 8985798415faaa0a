#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game for the browser: scripts/web.sh [DIR]   (DIR is build-web unless given)
# Installs Emscripten (and the browser the tests drive) when missing, builds the one-thread
# and the threaded game in DIR/one and DIR/threads, and gathers in DIR the page and every
# file it loads (its manifest, icons and service worker among them), all static: serve DIR
# from any web server and open glimmerwick.html (or index.html). DIR/glimmerwick-engine runs
# the analysis tool under node.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh web
out=$(realpath -m "${1:-build-web}")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Debian's Emscripten finds node's modules here only when told.
export NODE_PATH=/usr/share/nodejs

build() {
    emcmake cmake -S . -B "$out/$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMERWICK_TESTS=OFF \
        -DGLIMMERWICK_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr/local "$2" >/dev/null
    cmake --build "$out/$1" -j "$jobs"
}
build one -DGLIMMERWICK_WEB_THREADS=OFF
build threads -DGLIMMERWICK_WEB_THREADS=ON

cp "$out"/one/glimmerwick.js "$out"/one/glimmerwick.wasm "$out"/one/glimmerwick.data \
    "$out"/one/glimmerwick-search.js "$out"/one/glimmerwick-search.wasm "$out"/
cp "$out"/threads/glimmerwick-threads.js "$out"/threads/glimmerwick-threads.wasm \
    "$out"/threads/glimmerwick-threads.data "$out"/threads/glimmerwick-threads.worker.js "$out"/
cp web/glimmerwick.html web/page.js web/glimmerwick.webmanifest web/serve.py "$out"/
cp web/glimmerwick.html "$out"/index.html
# The icons the manifest names (the favicon among them), drawn as the desktop's.
icons=""
for size in 48 96 192 512; do
    /usr/bin/python3 packaging/make_icon.py gfx/atom.png "$out/icon-$size.png" $size
    icons="$icons icon-$size.png"
done
# What an earlier version of this script left beside the page.
rm -f "$out"/glimmerwick-engine.js "$out"/glimmerwick-engine.wasm
# The service worker that keeps this build's files for playing offline.
/usr/bin/python3 scripts/page_cache.py web/service-worker.js "$out" \
    glimmerwick.html index.html page.js glimmerwick.webmanifest $icons \
    glimmerwick.js glimmerwick.wasm glimmerwick.data glimmerwick-search.js \
    glimmerwick-search.wasm glimmerwick-threads.js \
    glimmerwick-threads.wasm glimmerwick-threads.data glimmerwick-threads.worker.js
# node 20 has a fetch of its own that this Emscripten's code mistakes for a browser's.
cat >"$out"/glimmerwick-engine <<'SCRIPT'
#!/bin/sh
exec node --no-experimental-fetch "$(dirname "$0")/one/tools/glimmerwick-engine.js" "$@"
SCRIPT
chmod +x "$out"/glimmerwick-engine
echo "Built $out/glimmerwick.html: serve it with $out/serve.py $out"

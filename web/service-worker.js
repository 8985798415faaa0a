// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the page in the browser's cache, so that after one visit the page
// opens and plays without the network. Each build has a cache of its own, named after what
// its files hold (scripts/page_cache.py writes the name and the list of files below):
// a new build's worker, found at a visit, fetches all of its files into its own cache while
// the old build's page goes on from the old cache. It takes over when the page asks it to,
// which a page does before it loads any of the game's files, and then throws the old
// caches away; so no page ever runs the files of two builds.
"use strict";

const build = "BUILD";
const files = [];
const cacheName = "glimmerwick-" + build;

self.addEventListener("install", (e) => {
    // Past the browser's own cache: the host's files as they are now, all or none.
    e.waitUntil(caches.open(cacheName).then((c) =>
        c.addAll(files.map((f) => new Request(f, { cache: "reload" })))));
});

self.addEventListener("activate", (e) => {
    e.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((n) => n.startsWith("glimmerwick-") && n !== cacheName)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener("message", (e) => {
    if (e.data === "take over") self.skipWaiting();
});

// The page's files from this build's cache (whatever the address's query: the game's
// arguments), the folder's own address as index.html; anything else from the network.
self.addEventListener("fetch", (e) => {
    const url = new URL(e.request.url);
    if (e.request.method !== "GET" || url.origin !== location.origin) return;
    const scope = new URL(self.registration.scope);
    const asked = url.pathname === scope.pathname ? new URL("index.html", scope).href : url.href;
    e.respondWith(caches.open(cacheName)
        .then((c) => c.match(asked, { ignoreSearch: true }))
        .then((kept) => kept || fetch(e.request)));
});

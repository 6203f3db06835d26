// Offline play: the first visit stores every file of the game in a cache named after the build,
// and from then on the page is served from it, network or not. A new build brings a new worker
// (its stamp differs), which stores the new files whole before it takes over and drops the old
// cache, so a page never mixes the files of two builds.
"use strict";
const CACHE = "chainup-@BUILD@";
const FILES = ["./", "index.html", "chainup.js", "chainup.wasm", "chainup.data", "manifest.webmanifest",
               "fonts/DejaVuSans-Bold.ttf", "icons/icon-256.png", "icons/icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
